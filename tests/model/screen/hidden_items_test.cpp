// Items where nothing stands: groups that are missing, paths past a group's children, ids out of range.
#include <gtest/gtest.h>

#include "model/params/par_opcja.h"
#include "model/texts/device_texts.h"
#include "tests/model/screen/screen_fixture.h"

namespace {

void expect_hidden(screen_fixture& f, std::uint32_t id)
{
    SCOPED_TRACE(testing::Message() << std::hex << id);
    f.doc.caption = "stale";
    f.run(id, operation_caption);
    EXPECT_EQ(f.doc.item_flags, 0);
    EXPECT_EQ(f.doc.caption, "");
    f.run(id, operation_help);
    EXPECT_EQ(f.doc.caption, "");
    EXPECT_EQ(f.run(id, operation_edit), answer_nothing);
}

}  // namespace

namespace {

// A settings root without its group [4], and a group [7] with its child 0 alone.
struct missing_groups_tree final : Par_Gr {
    missing_groups_tree() : Par_Gr("", 24)
    {
        auto* inputs = add(7, new Par_Gr("Inputs", 3));
        inputs->add(0, new Par_Poj("built"));
    }
};

}  // namespace

TEST(ScreenHidden, MissingGroupsAreHidden)
{
    screen_fixture f;
    f.kept_settings = f.doc.exchange_settings_tree(std::make_unique<missing_groups_tree>());
    f.at(3);
    // (Field 5 of frame 28 is a value list, which answers without the tree.)
    for (std::uint32_t id : {frame_item(20, 1, 3), frame_item(20, 1, 4), frame_item(24, 0, 4), frame_item(24, 0, 7),
                             frame_item(42, 1, 3), frame_item(42, 1, 0), frame_item(42, 2, 3), frame_item(42, 2, 0)})
        expect_hidden(f, id);
    EXPECT_EQ(f.caption(frame_item(54, 0, 48)), "");   // [21]: no such child here, hidden by the walk
    EXPECT_EQ(f.doc.item_flags, 0);

    // So are the items of an administration tree without its groups.
    auto admin = std::make_unique<Par_Gr>("", 4);
    f.kept_admin = f.doc.exchange_admin_tree(std::move(admin));
    for (std::uint32_t id : {frame_item(56, 1, 3), frame_item(56, 0, 4), frame_item(56, 0, 7)}) expect_hidden(f, id);
}

TEST(ScreenHidden, GeneralSettingsShowOnTheOtherSettingsScreen)
{
    screen_fixture f;
    f.at(8);
    std::uint8_t flags = 0;
    EXPECT_EQ(f.doc.query_item(frame_item(54, 0, 48), flags), "Barom pres");
    EXPECT_EQ(flags, item_shown | item_enabled | item_editable);
    EXPECT_EQ(f.doc.get_edit_text(), "101.33");
    EXPECT_EQ(f.doc.unit_text, "kPa");
    EXPECT_EQ(f.doc.presentation_kind, 8);
    f.run(frame_item(54, 0, 48), operation_help);
    EXPECT_EQ(f.doc.caption, device_text(39));

    // Daylight saving as an inverted check box: "Auto adjust" is option 0, so the box is checked.
    EXPECT_EQ(f.doc.query_item(frame_item(54, 0, 50), flags), "DST");
    EXPECT_NE(flags & item_checked, 0);
    f.run(frame_item(54, 0, 50), operation_edit);
    EXPECT_EQ(f.doc.operation, 1);
    f.doc.query_item(frame_item(54, 0, 50), flags);
    EXPECT_EQ(flags & item_checked, 0);

    screen_fixture imperial(7);
    imperial.at(8);
    imperial.doc.query_item(frame_item(54, 0, 48), flags);
    EXPECT_EQ(imperial.doc.get_edit_text(), "1.0000");
}

namespace {

// Groups as long as the device's: screens [1] with 11 lines, the display screens of value 0 of
// system A at [1, 1, 6] with 4 lines, and the Ethernet port [18] with 7.
struct short_groups_tree final : Par_Gr {
    short_groups_tree() : Par_Gr("", 24)
    {
        auto* screens = add(1, new Par_Gr("Screens", 11));
        for (int i = 0; i < 11; ++i)
            if (i != 1) screens->add(i, new Par_Poj("line"));
        auto* of_a = screens->add(1, new Par_Gr("A", 7));
        auto* of_value = of_a->add(6, new Par_Gr("Value", 4));
        for (int i = 0; i < 4; ++i) of_value->add(i, new Par_Poj("screen"));
        auto* ethernet = add(18, new Par_Gr("Ethernet", 7));
        for (int i = 0; i < 7; ++i) ethernet->add(i, new Par_Poj("port"));
    }
};

}  // namespace

TEST(ScreenHidden, PathsPastTheirGroupsAreHidden)
{
    screen_fixture f;
    f.kept_settings = f.doc.exchange_settings_tree(std::make_unique<short_groups_tree>());
    f.at(3, 0, 0);
    struct span_case {
        int section, first_shown, last_shown, first_hidden, last_hidden;
    };
    const span_case cases[] = {
        {33, 3, 7, 16, 31},
        {53, 9, 11, 13, 64},
        {54, 32, 37, 39, 47},
    };
    for (const span_case& c : cases) {
        for (int field = c.first_shown; field <= c.last_shown; ++field) {
            if (c.section == 33 && field == 6) continue;   // the value's own group line, [1, 1, 6]
            f.run(frame_item(c.section, 0, field), operation_caption);
            EXPECT_NE(f.doc.item_flags, 0) << c.section << " " << field;
        }
        for (int field = c.first_hidden; field <= c.last_hidden; ++field) {
            if (c.section == 53 && field == 12) continue;   // [1, 0]
            expect_hidden(f, frame_item(c.section, 0, field));
        }
    }
}

TEST(ScreenHidden, IdsOutsideTheirRangesAreHiddenWithoutAWalk)
{
    screen_fixture f;
    echo_root* root = f.echo_trees().first;
    f.use_fake_values();
    f.values.give(3, 0);
    f.values.value[3].flags = 0x2d;   // active, a distance to saturation
    f.at(3, 0, 3);
    for (std::uint32_t id : {frame_item(20, 0, 3), frame_item(22, 0, 8), frame_item(53, 0, 200), frame_item(53, 0, 193),
                             frame_item(40, 5, 3), frame_item(40, 0, 7), frame_item(40, 3, 8), frame_item(49, 1, 9, 0),
                             frame_item(49, 0, 5), frame_item(33, 0, 3), frame_item(33, 0, 20), frame_item(24, 0, 200),
                             frame_item(24, 0, 15), frame_item(37, 0, 3), frame_item(42, 1, 30), frame_item(50, 1, 7),
                             frame_item(21, 0, 3), frame_item(99, 0, 3), frame_item(0, 0, 3), frame_item(54, 1, 72)})
        expect_hidden(f, id);
    EXPECT_EQ(root->walks, 0);

    // The distance to saturation keeps its value list.
    f.run(frame_item(33, 0, 34), operation_caption);
    EXPECT_EQ(f.doc.grid_layout, byte_list{1});

    // The current output line of the display screens is not part of the wizard.
    f.values.value[3].flags = 0x29;
    f.at(3, 0, 3, true);
    expect_hidden(f, frame_item(33, 0, 37));
    f.at(3, 0, 3, false);
    EXPECT_EQ(f.caption(frame_item(33, 0, 37)), "14.0");

    // The totaliser's line of field 8 exists in Polish only.
    select_device_language(0);
    EXPECT_EQ(f.caption(frame_item(40, 3, 8)), "11.0.3.2.1");
    expect_hidden(f, frame_item(40, 1, 8));
    select_device_language(1);
}
