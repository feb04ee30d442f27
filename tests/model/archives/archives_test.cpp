/*
 * Exercises the main and hourly archive settings through a whole settings document: items are
 * shown, chosen, clicked or pressed by their ids, and the results are checked against the screens,
 * the text report and the bytes of the document's image. The fixture keeps one document, whose
 * current position decides which value's totalisers an item addresses, so a test moves to a value
 * or to the archives group before it touches their items. Archive lists are bit fields that the
 * archives screen and a value's own check boxes both change. The tests cover defaults, translated
 * options, the limit of 15, and the dropping of entries whose value or totaliser is not active.
 */
#include <gtest/gtest.h>

#include "model/archives/archives.h"
#include "model/sett_fields_functions.h"
#include "model/sett_fields_values.h"
#include "tests/model/functions/functions_fixture.h"
#include "tests/model/image_bytes.h"

namespace functions_test {
namespace {

// The main archive takes 20 bytes: two interval bytes, a 16-byte list of values, then the mode and
// the file size. The hourly archive follows directly, 10776 + 20 = 10796, with its totaliser list
// before its value list.
constexpr std::size_t main_archive_offset = 10776;
constexpr std::size_t main_values_offset = main_archive_offset + 2;
constexpr std::size_t hourly_totalisers_offset = 10796;
constexpr std::size_t hourly_values_offset = hourly_totalisers_offset + archive_list_bytes;

// Section 52; a grid cell's item names its row in the instance byte.
constexpr std::uint32_t archive_item(int field, int row = 0, int cell = 0)
{
    return item_id{52, std::uint8_t(cell), std::uint8_t(row), std::uint8_t(field)};
}
// The check boxes of a value's own screens: the value in each archive, and its totalisers hourly.
constexpr std::uint32_t main_archive_box = item_id{33, 0, 0, value_screens_field::main_archive};
constexpr std::uint32_t hourly_archive_box = item_id{33, 0, 0, value_screens_field::hourly_archive};
// Variants count from 0 but item instances from 1, so totaliser H, variant 2, is instance 3.
constexpr std::uint32_t hourly_totaliser_box(int variant)
{
    return totaliser_item(variant + 1, totaliser_field::hourly_archive);
}

// A ticked box carries both flags; the tests compare with the whole mask for a tick and with 0 for
// none.
constexpr std::uint8_t checked = item_highlighted | item_checked;

struct ArchivesTest : functions_fixture {
    byte_list layout(int field)
    {
        // The layout is fetched from the settings after the query for the grid's own item, row 0
        // and cell 0, so the query has to come first.
        std::uint8_t flags = 0;
        s->query_item(archive_item(field), flags);
        return s->get_grid_layout();
    }
    // Bits count from the lowest of each byte: bit 14 is found in byte 1, shifted down by 6.
    bool bit_at(std::size_t offset, int bit) { return doc().image[offset + bit / 8] >> (bit % 8) & 1; }
    // The totaliser's item names no value, so the value must be made current first. The answer is
    // handed back for the caller to check.
    int switch_totaliser_on(int v, int variant)
    {
        show_value(v);
        return choose(totaliser_item(variant + 1, 3), 1);   // unresettable
    }
};

TEST_F(ArchivesTest, NewSettingsRecordNothing)
{
    for (int type : {settings_type_metric, settings_type_imperial}) {
        auto fresh = new_settings(type);
        sett_qr7& d = static_cast<sett_qr7&>(*fresh);
        EXPECT_EQ(offset_of(d, *d.settings_tree()->child(root_main_archive)->as_group()), main_archive_offset);
        EXPECT_EQ(offset_of(d, *d.settings_tree()->child(root_hourly_archive)->as_group()), hourly_totalisers_offset);
        // Both intervals start at option 4, which is "5 s"; the empty list, the mode and the file
        // size are the 18 zeros.
        EXPECT_EQ(image_at(d, main_archive_offset, 20), expected_bytes{}.u8(4, 2).u8(0, 18).b);
        EXPECT_EQ(image_at(d, hourly_totalisers_offset, 32), image_bytes(32, 0));
        EXPECT_TRUE(writes_itself_again(*fresh));
    }

    const shown_item interval = show(archive_item(archive_field::interval_1));
    ASSERT_EQ(interval.options.size(), std::size_t{archive_interval_count});
    EXPECT_EQ(interval.options[interval.chosen], "5 s");
    EXPECT_EQ(interval.options[11], "1 min");
    EXPECT_EQ(interval.options[12], "2 mins");
    EXPECT_EQ(interval.options.back(), "PAUSE");
    EXPECT_EQ(chosen_text(archive_item(archive_field::interval_2)), "5 s");
    EXPECT_EQ(chosen_text(archive_item(archive_field::mode)), "Overwrite");
    const shown_item size = show(archive_item(archive_field::file_size));
    EXPECT_EQ(size.options.size(), 12u);
    EXPECT_EQ(size.options[size.chosen], "Entire memory");
    EXPECT_EQ(size.options.back(), "Month");

    // The image stores the index of the chosen option itself, so 30 and 9 turn up unchanged in the
    // second and the last byte of the main archive.
    EXPECT_EQ(choose(archive_item(archive_field::interval_2), 30), answer_value_changed);
    EXPECT_EQ(choose(archive_item(archive_field::file_size), 9), answer_value_changed);
    EXPECT_EQ(doc().image[main_archive_offset + 1], 30);
    EXPECT_EQ(doc().image[main_archive_offset + 19], 9);
}

TEST(ArchiveIntervals, FollowTheDeviceLanguageOfTheNewSettings)
{
    struct language_case {
        int language;
        const char* five_seconds;
        const char* two_minutes;
        const char* one_day;
        const char* pause;
    };
    const language_case cases[] = {
        {0, "co 5 sek", "co 2 min", "co 24 h", "PRZERWA"}, {2, "5 s", "2 min", "24 h", "PAUSE"},
        {3, "5 Sek.", "2 Min.", "24 h", "PAUSE"},          {5, "5 seg", "2 min", "24 h", "PAUSA"},
    };
    for (const language_case& c : cases) {
        select_device_language(c.language);
        auto s = new_settings(settings_type_metric);
        // Language 1 is restored before the options are read, so the translated texts must come
        // from the language the settings were made in. Doing it ahead of the assertions also keeps
        // a failure from leaving another language selected for later tests.
        select_device_language(1);
        std::uint8_t flags = 0, chosen = 255;
        s->query_item(archive_item(archive_field::interval_1), flags);
        const string_list options = s->get_option_list(chosen);
        ASSERT_EQ(options.size(), std::size_t{archive_interval_count}) << c.language;
        EXPECT_EQ(options[chosen], c.five_seconds);
        EXPECT_EQ(options[12], c.two_minutes);
        EXPECT_EQ(options[29], c.one_day);
        EXPECT_EQ(options[30], c.pause);
    }
}

TEST_F(ArchivesTest, HourlyTotalisersTakeFifteen)
{
    // Sixteen totalisers: 1 and 2 of A's seven rates, and H of two of them.
    for (int v : rate_values)
        for (int variant : {0, 1}) ASSERT_EQ(switch_totaliser_on(v, variant), answer_structure) << v;
    // 7 rates with 2 totalisers each give 14, and these two make 16, one more than the list takes.
    ASSERT_EQ(switch_totaliser_on(heat_power, 2), answer_structure);
    ASSERT_EQ(switch_totaliser_on(mass_flow, 2), answer_structure);
    ASSERT_EQ(doc().go_to_position(group_archives, keep_position, keep_position), answer_structure);
    // The grid runs through the totalisers value by value and wraps after 7, so 16 make rows of 7,
    // 7 and 2. Heat power's 1, 2 and H fill the first three cells, which is why cell 3 of row 1 is
    // an H.
    EXPECT_EQ(layout(archive_field::hourly_totalisers), (byte_list{7, 7, 2}));
    EXPECT_EQ(show(archive_item(archive_field::hourly_totalisers, 1, 3)).caption, "A.\x1B\x1EHP");

    // Rows and cells count from 1: k = 14 gives row 3, cell 1, leaving the sixteenth totaliser at
    // row 3, cell 2.
    for (int k = 0; k < 15; ++k)
        ASSERT_EQ(s->click_item(archive_item(archive_field::hourly_totalisers, 1 + k / 7, 1 + k % 7), false),
                  answer_value_changed)
            << k;
    // A copy of the 16 list bytes, taken before the refused click, to show that the refusal
    // changes none of them.
    const byte_list full(doc().image.begin() + hourly_totalisers_offset, doc().image.begin() + hourly_values_offset);
    EXPECT_EQ(s->click_item(archive_item(archive_field::hourly_totalisers, 3, 2), false), answer_nothing);
    ASSERT_EQ(presenter.texts.size(), 1u);
    EXPECT_NE(presenter.texts[0].find("No more than 15 totalisers"), std::string::npos);
    EXPECT_EQ(show(archive_item(archive_field::hourly_totalisers, 3, 2)).flags & checked, 0);
    EXPECT_EQ(byte_list(doc().image.begin() + hourly_totalisers_offset, doc().image.begin() + hourly_values_offset),
              full);

    // Clicking a ticked item clears it; with 14 left, the sixteenth totaliser fits and no second
    // message appears.
    EXPECT_EQ(s->click_item(archive_item(archive_field::hourly_totalisers, 1, 1), false), answer_value_changed);
    EXPECT_EQ(s->click_item(archive_item(archive_field::hourly_totalisers, 3, 2), false), answer_value_changed);
    EXPECT_EQ(show(archive_item(archive_field::hourly_totalisers, 3, 2)).flags & checked, checked);
    EXPECT_EQ(presenter.texts.size(), 1u);
}

TEST_F(ArchivesTest, AValuesOwnScreensSwitchItsArchiving)
{
    // The totaliser has to be on before its archive box can take a tick.
    switch_totaliser_on(volume_flow, 2);
    show_value(volume_flow);
    EXPECT_EQ(show(main_archive_box).caption, "Record this process value in the main archive.");
    EXPECT_EQ(show(hourly_archive_box).caption, "Record this value in the hourly archive");
    EXPECT_EQ(show(hourly_totaliser_box(2)).caption, "Archive");

    EXPECT_EQ(s->press_item(main_archive_box), answer_value_changed);
    EXPECT_EQ(s->press_item(hourly_archive_box), answer_value_changed);
    EXPECT_EQ(s->press_item(hourly_totaliser_box(2)), answer_value_changed);
    // Value lists use the value's number as the bit, while the totaliser list uses totaliser_code,
    // which reserves four codes for each value that has totalisers.
    EXPECT_TRUE(bit_at(main_values_offset, volume_flow));
    EXPECT_TRUE(bit_at(hourly_values_offset, volume_flow));
    EXPECT_TRUE(bit_at(hourly_totalisers_offset, totaliser_code(volume_flow, 2)));
    EXPECT_EQ(show(main_archive_box).flags & checked, checked);

    // The archives screen shows the same items set.
    ASSERT_EQ(doc().go_to_position(group_archives, keep_position, keep_position), answer_structure);
    EXPECT_EQ(show(archive_item(archive_field::main_values, 1, 4)).caption, "A.q\x1Ev");
    EXPECT_EQ(show(archive_item(archive_field::main_values, 1, 4)).flags & checked, checked);
    // It stands in the first cell because it is the one totaliser switched on.
    EXPECT_EQ(show(archive_item(archive_field::hourly_totalisers, 1, 1)).flags & checked, checked);

    const std::string report = s->export_text();
    // Matching neighbouring lines in one string checks their order as well as their text.
    EXPECT_NE(report.find("\r\n    Archived process values -> A.qv\r\n    Mode -> Overwrite"), std::string::npos)
        << report;
    EXPECT_NE(report.find("\r\n    Archived totalisers -> A.TotH:qv\r\n    Archived process values -> A.qv"),
              std::string::npos)
        << report;

    // Switched off, the totaliser leaves the hourly list at once; the value stays.
    show_value(volume_flow);
    // Instance 3 is totaliser H, and option 0 switches it off.
    ASSERT_EQ(choose(totaliser_item(3, 3), 0), answer_structure);
    EXPECT_FALSE(bit_at(hourly_totalisers_offset, totaliser_code(volume_flow, 2)));
    EXPECT_TRUE(bit_at(hourly_values_offset, volume_flow));
}

TEST_F(ArchivesTest, ItemsOfAFileThatNoLongerExistLeaveAtTheNextEdit)
{
    // A file whose hourly list is full of values: A's heat power and fourteen values of B, which has no
    // installation here, and totalisers that are off.
    const std::size_t at = hourly_values_offset;
    // One value here, six in 0xFC and eight in 0xFF add up to 15, the limit.
    doc().image[at] = 1 << heat_power;
    doc().image[at + 2] = 0xFC;   // values 18..23
    doc().image[at + 3] = 0xFF;   // 24..31
    // Codes 0 to 7, the four totalisers of each of the first two values.
    doc().image[hourly_totalisers_offset] = 0xFF;
    // Byte 7, bit 7 is value 7 * 8 + 7 = 63.
    doc().image[main_values_offset + 7] = 0x80;   // no such value
    open_image();
    ASSERT_EQ(doc().go_to_position(group_archives, keep_position, keep_position), answer_structure);

    // They show nowhere and are not reported, and do not fill the list.
    EXPECT_EQ(layout(archive_field::hourly_totalisers), byte_list{});
    const std::string report = s->export_text();
    EXPECT_NE(report.find("\r\n    Archived process values -> A.P\r\n"), std::string::npos) << report;
    // Ticking mass flow succeeds only if the fourteen stale values are dropped before the limit is
    // checked; otherwise the list would count as full and a message would appear.
    EXPECT_EQ(s->click_item(archive_item(archive_field::hourly_values, 1, 3), false), answer_value_changed);
    EXPECT_TRUE(presenter.texts.empty());
    EXPECT_EQ(doc().image[at], 1 << heat_power | 1 << mass_flow);
    EXPECT_EQ(doc().image[at + 2], 0);
    EXPECT_EQ(doc().image[at + 3], 0);
    // The edit was made in the hourly value list, yet the hourly totalisers and the main archive's
    // list are cleaned too.
    EXPECT_EQ(doc().image[hourly_totalisers_offset], 0);
    EXPECT_EQ(doc().image[main_values_offset + 7], 0);
}

}  // namespace
}  // namespace functions_test
