#include <gtest/gtest.h>

#include "tests/model/engine/engine_fixture.h"

namespace engine_test {
namespace {

struct UndoTest : engine_fixture {
    // Settings read from a file: the editor at group 1 with nothing to undo.
    byte_list open_saved_new_settings()
    {
        make();
        const byte_list file = s->save_file();
        open_file(file);
        EXPECT_NE(s, nullptr);
        return file;
    }
    bool can_undo() { return navigation(toolbar_editor)[0] == 0; }
    bool can_redo() { return navigation(toolbar_editor)[1] == 0; }
};

TEST_F(UndoTest, UndoOnAFreshFileRestoresItsBytesAndTheScreenOfTheChange)
{
    const byte_list file = open_saved_new_settings();
    EXPECT_FALSE(can_undo());
    // The screen of the change.
    ASSERT_EQ(s->run_command(go_to_group_command(group_other_settings)), answer_structure);
    ASSERT_EQ(edit_pressure("105"), answer_value_changed);
    EXPECT_TRUE(s->is_modified());
    EXPECT_TRUE(can_undo());
    EXPECT_FALSE(can_redo());
    ASSERT_EQ(s->run_command(go_to_group_command(group_relays)), answer_structure);    // moved on to group 5 since

    EXPECT_EQ(s->run_command(command_undo), answer_structure);
    EXPECT_EQ(s->save_file(), file);
    EXPECT_FALSE(s->is_modified());
    EXPECT_EQ(doc().where().group, group_other_settings);
    EXPECT_FALSE(can_undo());
    EXPECT_TRUE(can_redo());

    EXPECT_EQ(pressure_shown(), "101.33");
    EXPECT_EQ(s->run_command(command_redo), answer_structure);
    EXPECT_EQ(pressure_shown(), "105");
    EXPECT_TRUE(s->is_modified());
    EXPECT_FALSE(can_redo());
    EXPECT_EQ(s->run_command(command_redo), answer_nothing);
}

TEST_F(UndoTest, SixteenChangesLeaveFifteenUndoSteps)
{
    open_saved_new_settings();
    for (int kpa = 51; kpa <= 66; ++kpa) ASSERT_EQ(edit_pressure(std::to_string(kpa)), answer_value_changed);
    int undone = 0;
    while (s->run_command(command_undo) == answer_structure) ++undone;
    EXPECT_EQ(undone, 15);
    EXPECT_EQ(pressure_shown(), "51");   // the oldest state the ring still holds
    EXPECT_TRUE(s->is_modified());
    int redone = 0;
    while (s->run_command(command_redo) == answer_structure) ++redone;
    EXPECT_EQ(redone, 15);
    EXPECT_EQ(pressure_shown(), "66");
}

TEST_F(UndoTest, AnActionThatChangesNothingLeavesNoStep)
{
    open_saved_new_settings();
    ASSERT_EQ(edit_pressure("60"), answer_value_changed);
    EXPECT_EQ(edit_pressure("49.99"), answer_nothing);   // refused with a message
    EXPECT_EQ(presenter.texts.size(), 1u);
    ASSERT_EQ(change_settings(0x11), answer_items_changed);
    ASSERT_EQ(change_settings(0x11), answer_items_changed);   // the same value again
    EXPECT_EQ(doc().undo().undo_count, 2);
    EXPECT_EQ(s->run_command(command_undo), answer_structure);
    EXPECT_EQ(s->run_command(command_undo), answer_structure);
    EXPECT_FALSE(s->is_modified());
}

TEST_F(UndoTest, WizardChangesCountButLeaveNoUndoSteps)
{
    make();
    ASSERT_EQ(edit_pressure("70"), answer_value_changed);
    ASSERT_EQ(s->run_command(command_wizard_next), answer_structure);
    ASSERT_EQ(edit_pressure("71"), answer_value_changed);
    EXPECT_TRUE(s->is_modified());
    EXPECT_EQ(s->run_command(command_wizard_finish), answer_structure);
    EXPECT_FALSE(can_undo());
    EXPECT_TRUE(s->is_modified());
    EXPECT_EQ(s->run_command(command_undo), answer_nothing);
    EXPECT_EQ(pressure_shown(), "71");
}

TEST_F(UndoTest, ASavedStateOnceDiscardedNeverLooksUnmodifiedAgain)
{
    open_saved_new_settings();
    ASSERT_EQ(edit_pressure("61"), answer_value_changed);
    ASSERT_EQ(edit_pressure("62"), answer_value_changed);
    s->save_file();
    EXPECT_FALSE(s->is_modified());
    ASSERT_EQ(s->run_command(command_undo), answer_structure);
    EXPECT_TRUE(s->is_modified());
    // A new change discards the redo step that led back to the saved state.
    ASSERT_EQ(edit_pressure("63"), answer_value_changed);
    EXPECT_TRUE(s->is_modified());
    // No mix of undo, redo and further changes brings the document back to "unmodified".
    for (int round = 0; round < 20; ++round) {
        while (s->run_command(command_undo) == answer_structure) ASSERT_TRUE(s->is_modified()) << round;
        ASSERT_EQ(edit_pressure(std::to_string(70 + round)), answer_value_changed);
        ASSERT_TRUE(s->is_modified()) << round;
    }
    // Saving again makes the present state the saved one.
    s->save_file();
    EXPECT_FALSE(s->is_modified());
}

TEST_F(UndoTest, UndoAndRedoAtTheEndsOfTheRingDoNothing)
{
    open_saved_new_settings();
    EXPECT_EQ(s->run_command(command_undo), answer_nothing);
    EXPECT_EQ(s->run_command(command_redo), answer_nothing);
    EXPECT_FALSE(s->is_modified());
    EXPECT_EQ(doc().undo().ring_position, 0);
}

}  // namespace
}  // namespace engine_test
