#include <gtest/gtest.h>

#include "model/archives/archive_lists.h"
#include "model/tree/presentation.h"
#include "tests/model/functions/functions_fixture.h"

namespace functions_test {
namespace {

constexpr std::uint8_t this_totaliser_kind(int variant)
{
    return static_cast<std::uint8_t>(presentation_totaliser_variant + 1 + variant);
}
constexpr int description = 558;   // "Record this process value in the main archive."
constexpr std::uint8_t checked = item_highlighted | item_checked;

// A list leaf of each kind over bit fields of the test, served by the fixture's document, whose active
// values of A lie in rows of 8 and 2: heat powers, flows, pressure, temperature, density, ...
struct ArchiveListsTest : functions_fixture {
    archive_bits value_bits{};
    archive_bits totaliser_bits{};
    Par_ArPola values{"Values", archived_values, value_bits, 2, description};
    Par_ArPola totalisers{"Totalisers", archived_totalisers, totaliser_bits, 15, text_archive};

    struct shown {
        std::string caption;
        std::uint8_t flags;
    };
    shown fill(Par_ArPola& list, std::uint8_t kind)
    {
        serving_scope serving(doc());
        doc().presentation_kind = kind;
        doc().caption.clear();
        doc().item_flags = item_shown | item_enabled;
        list.fill();
        return {doc().caption, doc().item_flags};
    }
    byte_list layout(Par_ArPola& list)
    {
        doc().grid_layout.clear();
        fill(list, presentation_grid_layout);
        return doc().grid_layout;
    }
    std::uint8_t apply(Par_ArPola& list, std::uint8_t kind)
    {
        serving_scope serving(doc());
        doc().presentation_kind = kind;
        return list.apply();
    }
    std::string report(Par_ArPola& list)
    {
        serving_scope serving(doc());
        std::string line;
        list.report_line(line);
        return line;
    }
    void clean()
    {
        serving_scope serving(doc());
        values.clear_unlisted();
        totalisers.clear_unlisted();
    }
};

TEST(ArchiveTotaliserCodes, BaseAndVariantOfEachValue)
{
    struct code_case {
        int value, variant, code;
    };
    const code_case cases[] = {
        {0, 0, 0},     {3, 3, 15},   {9, 0, 16},   {11, 3, 27},    // A's rates
        {18, 0, 28},   {47, 1, 81},                                 // B's first rate, C's last
        {54, 0, 84},   {61, 3, 115},                                // the auxiliary values X..Z
        {4, 0, -1},    {17, 2, -1},  {62, 0, -1},  {-1, 0, -1}, {0, 4, -1},   // no totalisers there
    };
    for (const code_case& c : cases) EXPECT_EQ(totaliser_code(c.value, c.variant), c.code) << c.value << "/" << c.variant;
    for (int code = 0; code < totaliser_code_count; ++code)
        EXPECT_EQ(totaliser_code(totaliser_code_value(code), code % 4), code) << code;
    EXPECT_EQ(totaliser_code_value(totaliser_code_count), -1);
    EXPECT_EQ(totaliser_code_value(-1), -1);
}

TEST_F(ArchiveListsTest, ValuesGridSwitchesItemsUpToTheLimit)
{
    EXPECT_EQ(layout(values), (byte_list{8, 2}));
    EXPECT_EQ(fill(values, 0).caption, "A.P");
    EXPECT_EQ(fill(values, 0).flags & checked, 0);
    EXPECT_EQ(fill(values, 2 * 8).flags, 0);   // no third row
    EXPECT_EQ(fill(values, 8 + 2).flags, 0);   // the second row holds 2
    EXPECT_EQ(apply(values, 8 + 2), answer_nothing);

    EXPECT_EQ(apply(values, 0), answer_value_changed);
    EXPECT_EQ(fill(values, 0).flags & checked, checked);
    EXPECT_EQ(apply(values, mass_flow), answer_value_changed);
    const archive_bits full = value_bits;
    EXPECT_EQ(full[0], 1 << heat_power | 1 << mass_flow);

    // A third item is refused with the device's message, the list unchanged.
    EXPECT_EQ(apply(values, volume_flow), answer_nothing);
    EXPECT_EQ(value_bits, full);
    ASSERT_EQ(presenter.texts.size(), 1u);
    EXPECT_NE(presenter.texts[0].find("No more than 15"), std::string::npos) << presenter.texts[0];
    EXPECT_EQ(presenter.kinds[0], message_ok);

    // Unticking one makes room.
    EXPECT_EQ(apply(values, 0), answer_value_changed);
    EXPECT_EQ(apply(values, volume_flow), answer_value_changed);
    EXPECT_EQ(value_bits[0], 1 << mass_flow | 1 << volume_flow);

    // The current value's check box: the description as caption; an inactive value has none.
    show_value(mass_flow);
    const shown current = fill(values, presentation_current_value);
    EXPECT_EQ(current.caption, "Record this process value in the main archive.");
    EXPECT_EQ(current.flags & checked, checked);
    EXPECT_EQ(apply(values, presentation_current_value), answer_value_changed);
    EXPECT_FALSE(values.holds(mass_flow));
    doc().set_position_value(8);   // A's enthalpy, absent here (the editor never goes there)
    EXPECT_EQ(fill(values, presentation_current_value).flags, 0);
    EXPECT_EQ(apply(values, presentation_current_value), answer_nothing);
}

TEST_F(ArchiveListsTest, ReportNamesTheItemsSetInListOrder)
{
    EXPECT_EQ(report(values), "Values -> ");
    apply(values, mass_flow);
    apply(values, 0);
    EXPECT_EQ(report(values), "Values -> A.P, A.qm");
}

TEST_F(ArchiveListsTest, TotaliserGridFollowsTheTotalisersThatAreOn)
{
    constexpr int instance_1 = 1, instance_h = 3, unresettable = 1;
    show_value(volume_flow);
    ASSERT_EQ(choose(totaliser_item(instance_1, totaliser_field::mode), unresettable), answer_structure);
    ASSERT_EQ(choose(totaliser_item(instance_h, totaliser_field::mode), unresettable), answer_structure);
    EXPECT_EQ(layout(totalisers), (byte_list{2}));
    EXPECT_EQ(fill(totalisers, 1).caption, "A.\x1B\x1EHq\x1Ev");
    EXPECT_EQ(fill(totalisers, 2).flags, 0);

    EXPECT_EQ(apply(totalisers, 0), answer_value_changed);
    const shown h = fill(totalisers, this_totaliser_kind(2));
    EXPECT_EQ(h.caption, "Archive");
    EXPECT_EQ(h.flags & checked, 0);
    EXPECT_EQ(apply(totalisers, this_totaliser_kind(2)), answer_value_changed);
    EXPECT_EQ(fill(totalisers, 1).flags & checked, checked);
    // Totaliser 2 is off: the value's screen shows its box with the caption its row takes, not
    // clickable, and it takes no tick.
    const shown off = fill(totalisers, this_totaliser_kind(1));
    EXPECT_EQ(off.caption, "Archive");
    EXPECT_EQ(off.flags, item_shown);
    EXPECT_EQ(apply(totalisers, this_totaliser_kind(1)), answer_nothing);
    EXPECT_EQ(report(totalisers), "Totalisers -> A.Tot1:qv, A.TotH:qv");

    // Switched off, totaliser H leaves the list at the clean-up.
    ASSERT_EQ(choose(totaliser_item(instance_h, totaliser_field::mode), 0), answer_structure);
    clean();
    EXPECT_FALSE(totalisers.holds(totaliser_code(volume_flow, 2)));
    EXPECT_TRUE(totalisers.holds(totaliser_code(volume_flow, 0)));
}

TEST_F(ArchiveListsTest, CleanUpKeepsOnlyActiveValues)
{
    value_bits[0] = 1 << heat_power;
    value_bits[1] = 1 << (8 - 8);               // 8: absent
    value_bits[2] = 1 << (20 - 16);             // 20: B has no installation
    value_bits[15] = 0x80;                      // no such value
    totaliser_bits.fill(0xFF);                  // every totaliser is off
    clean();
    archive_bits only_heat_power{};
    only_heat_power[0] = 1 << heat_power;
    EXPECT_EQ(value_bits, only_heat_power);
    EXPECT_EQ(totaliser_bits, archive_bits{});
}

TEST_F(ArchiveListsTest, MovesItsSixteenBytes)
{
    std::array<std::uint8_t, archive_list_bytes + 1> image{};
    for (int i = 0; i < archive_list_bytes; ++i) image[i] = static_cast<std::uint8_t>(i + 1);
    image_cursor at = image.data();
    values.transfer(at, transfer_read);
    EXPECT_EQ(at, image.data() + archive_list_bytes);
    EXPECT_EQ(value_bits[15], 16);
    value_bits[0] = 0xAA;
    at = image.data();
    values.transfer(at, transfer_write);
    EXPECT_EQ(image[0], 0xAA);
    EXPECT_EQ(image[archive_list_bytes], 0);
    values.reset();
    EXPECT_EQ(value_bits, archive_bits{});
}

}  // namespace
}  // namespace functions_test
