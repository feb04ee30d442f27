// Fields the engine answers itself: intro texts, the system selector, titles, the input's sub-frame
// letter, the main screen grid, the media screen and the password buttons.
#include <gtest/gtest.h>

#include "model/params/par_opcja.h"
#include "model/texts/device_texts.h"
#include "tests/model/file/media_record.h"
#include "tests/model/screen/screen_fixture.h"

TEST(ScreenAnswers, IntroTextsByGroupAndWizardStep)
{
    screen_fixture f;
    struct intro_case {
        int group;
        bool wizard;
        int text;   // -1: none
    };
    const intro_case cases[] = {
        {0, false, -1}, {1, false, 731}, {9, false, 34}, {11, false, 730}, {12, false, -1},
        {0, true, 740}, {2, true, 742},  {3, true, 733}, {10, true, 739},
    };
    for (const intro_case& c : cases) {
        f.at(c.group, 0, 0, c.wizard);
        const std::string expected = c.text < 0 ? "" : device_text(c.text);
        for (int section : {20, 33, 56}) {
            for (screen_operation op : {operation_caption, operation_help}) {
                f.run(frame_item(section, 0, 1), op);
                EXPECT_EQ(f.doc.caption, expected) << c.group << " " << c.wizard << " " << section;
            }
        }
        EXPECT_EQ(f.run(frame_item(22, 0, 1), operation_edit), answer_nothing);
    }
}

TEST(ScreenAnswers, SystemSelectorListsSystemsWithValues)
{
    screen_fixture f;
    f.use_fake_values();
    f.values.give(0, 0);
    f.values.give(55, 4);   // an auxiliary value of Y
    f.values.give(20, 1, false);   // an inactive value of B shows only in groups 2 and 3

    f.at(5, 4);
    f.run(frame_item(50, 0, 2), operation_caption);
    EXPECT_EQ(f.doc.grid_layout, byte_list{2});
    EXPECT_EQ(f.caption(frame_item(50, 0, 2, 1)), "A");
    EXPECT_EQ(f.doc.item_flags & item_highlighted, 0);
    EXPECT_EQ(f.caption(frame_item(50, 0, 2, 2)), "Y");
    EXPECT_NE(f.doc.item_flags & item_highlighted, 0);
    f.run(frame_item(50, 0, 2, 3), operation_caption);
    EXPECT_EQ(f.doc.item_flags, 0);

    // Group 2 shows the three main systems, with values or not.
    f.at(2, 1);
    f.run(frame_item(24, 0, 2), operation_caption);
    EXPECT_EQ(f.doc.grid_layout, byte_list{3});
    EXPECT_EQ(f.caption(frame_item(24, 0, 2, 3)), "C");
    EXPECT_EQ(f.doc.item_flags & item_highlighted, 0);

    // The wizard has no selector.
    f.at(2, 0, 0, true);
    f.run(frame_item(24, 0, 2, 1), operation_caption);
    EXPECT_EQ(f.doc.item_flags, 0);
    EXPECT_EQ(f.run(frame_item(24, 0, 2, 1), operation_edit), answer_nothing);
}

TEST(ScreenAnswers, TitlesEndWithTheSystemLetter)
{
    screen_fixture f;
    struct title_case {
        std::uint32_t id;
        int system;
        std::string caption;
    };
    const title_case cases[] = {
        {frame_item(24, 0, 0), 0, "SETTINGS OF MAIN APPLICATION A"},
        {frame_item(27, 0, 0), 2, "SETTINGS OF MAIN APPLICATION C"},
        {frame_item(53, 0, 0), 1, "MAIN SCREEN OF APPLICATION B"},
        {frame_item(53, 0, 0), 5, "MAIN SCREEN OF APPLICATION Z"},
    };
    for (const title_case& c : cases) {
        f.at(7, c.system);
        EXPECT_EQ(f.caption(c.id), c.caption);
        EXPECT_EQ(f.doc.item_flags, item_shown | item_enabled | item_editable);
    }
    EXPECT_EQ(f.caption(frame_item(53, 0, 6)), device_text(89));
    EXPECT_EQ(f.caption(frame_item(36, 0, 12)), device_text(448));
}

namespace {

const text_ref seven_modes[] = {fixed_ref("0"), fixed_ref("1"), fixed_ref("2"), fixed_ref("3"), fixed_ref("4"),
                                fixed_ref("5"), fixed_ref("6"), fixed_ref("7"), end_ref()};

// A settings root whose child 7 holds inputs 1 and 2, each with its mode option at child 0.
struct inputs_tree final : Par_Gr {
    Par_Opcja* modes[2];
    inputs_tree() : Par_Gr("", 8)
    {
        auto* inputs = add(7, new Par_Gr("Inputs", 3));
        for (int i = 0; i < 2; ++i) {
            auto* input = inputs->add(i + 1, new Par_Gr("Input", 1));
            modes[i] = input->add(0, new Par_Opcja("Mode", seven_modes));
        }
    }
};

}  // namespace

TEST(ScreenAnswers, InputSubFrameLetterFollowsTheModeOption)
{
    screen_fixture f;
    auto tree = std::make_unique<inputs_tree>();
    inputs_tree* t = tree.get();
    f.kept_settings = f.doc.exchange_settings_tree(std::move(tree));
    f.at(4);
    const char* letters = "BBAACDE";
    for (std::uint8_t mode = 0; mode < 7; ++mode) {
        t->modes[1]->value = mode;
        EXPECT_EQ(f.caption(frame_item(42, 2, 0)), std::string(1, letters[mode])) << int(mode);
    }
    t->modes[1]->value = 7;   // a mode beyond the letters
    f.run(frame_item(42, 2, 0), operation_caption);
    EXPECT_EQ(f.doc.item_flags, 0);
    f.run(frame_item(42, 3, 0), operation_caption);   // an input the group does not have
    EXPECT_EQ(f.doc.item_flags, 0);
}

TEST(ScreenAnswers, MainScreenGridShowsValuesAndTotalisers)
{
    screen_fixture f;
    f.use_fake_values();
    f.values.give(18, 1);             // B: its first value, totalisers 1 and H
    f.values.masks.mask[18] = 0b0101;
    f.values.give(20, 1);
    f.values.give(57, 1);             // an auxiliary value of B with totaliser L
    f.values.masks.mask[57] = 0b1000;
    f.at(7, 1);

    f.run(frame_item(53, 0, 5), operation_caption);
    EXPECT_EQ(f.doc.grid_layout, (byte_list{3, 3}));   // the value row, then one row of three codes

    // Row 1 is the value row; row 2 holds value 18 with variants 0 and 2, then value 57 with variant 3.
    EXPECT_EQ(f.caption(frame_item(53, 1, 5, 3)), "value");
    EXPECT_EQ(f.caption(frame_item(53, 2, 5, 1)), "\x1B\x1E" "1value");
    EXPECT_EQ(f.caption(frame_item(53, 2, 5, 2)), "\x1B\x1E" "Hvalue");
    EXPECT_EQ(f.caption(frame_item(53, 2, 5, 3)), "\x1B\x1E" "Lvalue");
    for (std::uint32_t beyond :
         {frame_item(53, 1, 5, 4), frame_item(53, 2, 5, 4), frame_item(53, 3, 5, 1), frame_item(53, 0, 5, 1)}) {
        f.run(beyond, operation_caption);
        EXPECT_EQ(f.doc.item_flags, 0) << std::hex << beyond;
        EXPECT_EQ(f.run(beyond, operation_edit), answer_nothing);
    }

    // A click selects the cell, which the next refresh highlights.
    EXPECT_EQ(f.run(frame_item(53, 2, 5, 2), operation_edit), answer_items_changed);
    EXPECT_EQ(f.doc.derived().selected_cell, frame_item(53, 2, 5, 2));
    f.run(frame_item(53, 2, 5, 2), operation_caption);
    EXPECT_NE(f.doc.item_flags & item_highlighted, 0);
    f.run(frame_item(53, 2, 5, 1), operation_caption);
    EXPECT_EQ(f.doc.item_flags & item_highlighted, 0);
}

TEST(ScreenAnswers, MediaScreenListsTheUserRecords)
{
    screen_fixture f;
    put_media_record(f.doc.media, 0, 'S', "Syrup", 128, true);
    put_media_record(f.doc.media, 128, 130, "Curve", 64, false);
    f.doc.read_trees();
    f.at(10);

    f.run(frame_item(55, 0, 3), operation_caption);
    EXPECT_EQ(f.doc.grid_layout, byte_list{1});
    EXPECT_EQ(f.caption(frame_item(55, 1, 3, 1)), "Syrup");
    EXPECT_EQ(f.caption(frame_item(55, 2, 3, 1)), "S");
    EXPECT_EQ(f.caption(frame_item(55, 3, 3, 1)), "128");
    f.run(frame_item(55, 1, 3, 2), operation_caption);
    EXPECT_EQ(f.doc.item_flags, 0);

    f.run(frame_item(55, 0, 5), operation_caption);
    EXPECT_EQ(f.doc.grid_layout, byte_list{1});
    EXPECT_EQ(f.caption(frame_item(55, 1, 5, 1)), "Curve");
    EXPECT_EQ(f.caption(frame_item(55, 2, 5, 1)), "64");
    EXPECT_EQ(f.caption(frame_item(55, 0, 7)), std::to_string(65472 - 192));
    EXPECT_EQ(f.caption(frame_item(55, 0, 4)), device_text(629));

    f.run(frame_item(55, 0, 4), operation_help);
    EXPECT_EQ(f.doc.caption, "");

    // Adding one asks for a file of the button's kind.
    f.doc.start_editor();
    for (std::uint8_t kind : {0, 1}) {
        EXPECT_EQ(f.doc.click_item(frame_item(55, 0, 4 + 2 * kind), false), answer_import);
        ASSERT_NE(f.doc.import, nullptr);
        EXPECT_EQ(f.doc.import->kind, kind);
    }
}

TEST(ScreenAnswers, NewSettingsHaveTheWholeMediaBlockFree)
{
    screen_fixture f;
    f.at(10);
    EXPECT_EQ(f.caption(frame_item(55, 0, 7)), "65472");
    f.run(frame_item(55, 0, 3), operation_caption);
    EXPECT_EQ(f.doc.grid_layout, byte_list{0});
}

TEST(ScreenAnswers, PasswordButtons)
{
    screen_fixture f;
    f.at(8);
    EXPECT_EQ(f.caption(frame_item(54, 0, 38)), "Password");
    EXPECT_EQ(f.run(frame_item(54, 0, 38), operation_edit), answer_nothing);
    // The finished pop-up hands nothing back.
    EXPECT_EQ(f.run(frame_item(54, 0, 38), operation_popup_done), answer_popup_closed);
    f.at(11);
    EXPECT_EQ(f.caption(frame_item(56, 0, 6)), "CHANGE THE ADMIN PASSWORD");
    EXPECT_EQ(f.run(frame_item(56, 0, 6), operation_popup_done), answer_popup_closed);
}
