// Lists of process values: which entries each list mode shows, highlighting, and what the wizard lets
// the user click.
#include <gtest/gtest.h>

#include "tests/model/screen/screen_fixture.h"

namespace {

struct lists_fixture : screen_fixture {
    lists_fixture()
    {
        use_fake_values();
        values.give(0, 0);
        values.give(2, 0, true, 2);    // needs a temperature input
        values.give(54, 0);            // added to A
        values.give(55, 3, true, 1);   // added to X, needs an input
        values.give(56, 3);
    }
    byte_list layout(std::uint32_t id)
    {
        run(id, operation_caption);
        return doc.grid_layout;
    }
};

}  // namespace

TEST(ScreenValueLists, ModesPickTheirEntries)
{
    lists_fixture f;
    f.at(1);
    struct list_case {
        std::uint32_t id;
        int count;
    };
    const list_case cases[] = {
        {frame_item(22, 1, 5), 2},   // 0x24: A's own values
        {frame_item(22, 1, 6), 1},   // 0x68: added to A
        {frame_item(22, 1, 9), 2},   // 0x78: added to X
        {frame_item(22, 2, 9), 0},   // added to Y
        {frame_item(33, 0, 34), 3},  // 0x1c: A's whole row
        {frame_item(32, 0, 3), 2},   // 0x16
        {frame_item(32, 0, 9), 1},   // 0x5a
        {frame_item(41, 1, 3), 2},   // 0x41: the values that need an input
    };
    for (const list_case& c : cases)
        EXPECT_EQ(f.layout(c.id), byte_list{static_cast<std::uint8_t>(c.count)}) << std::hex << c.id;

    EXPECT_EQ(f.caption(frame_item(22, 1, 9, 2)), "value");
    f.run(frame_item(22, 1, 9, 3), operation_caption);
    EXPECT_EQ(f.doc.item_flags, 0);
    f.run(frame_item(22, 0, 5, 1), operation_caption);   // no system 0
    EXPECT_EQ(f.doc.item_flags, 0);
}

TEST(ScreenValueLists, WholeRowHighlightsThePositionsValue)
{
    lists_fixture f;
    f.at(3, 0, 2);
    for (int cell = 1; cell <= 3; ++cell) {
        f.run(frame_item(33, 0, 34, cell), operation_caption);
        EXPECT_EQ((f.doc.item_flags & item_highlighted) != 0, cell == 2) << cell;
    }
    f.run(frame_item(22, 1, 5, 2), operation_caption);   // a part of a row highlights nothing
    EXPECT_EQ(f.doc.item_flags & item_highlighted, 0);
}

TEST(ScreenValueLists, WizardLetsOnlyRemovableAuxiliaryValuesBeClicked)
{
    lists_fixture f;
    f.at(1, 0, 0, true);
    struct click_case {
        std::uint32_t id;
        bool enabled;
    };
    const click_case cases[] = {
        {frame_item(22, 1, 5, 1), false},   // A's own value
        {frame_item(22, 1, 6, 1), true},    // value 54 in a removable list
        {frame_item(33, 0, 34, 3), false},  // value 54 in a list that cannot remove it
        {frame_item(22, 1, 9, 1), true},
    };
    for (const click_case& c : cases) {
        f.run(c.id, operation_caption);
        EXPECT_EQ((f.doc.item_flags & item_enabled) != 0, c.enabled) << std::hex << c.id;
        EXPECT_EQ(f.run(c.id, operation_edit), answer_nothing);   // the wizard does not move
    }
}

TEST(ScreenValueLists, SecondaryClickOnAMainValueDoesNothing)
{
    lists_fixture f;
    f.at(4);
    EXPECT_EQ(f.run(frame_item(41, 1, 3, 1), operation_edit, true), answer_nothing);
    EXPECT_EQ(f.doc.question, nullptr);
    EXPECT_EQ(f.run(frame_item(41, 1, 3, 1), operation_popup_done), answer_popup_closed);
}
