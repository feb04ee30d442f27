/*
 * Drives pop-ups, questions and import requests through the operations of sett, and checks the
 * answer codes, the order of deletions and the state left in the document. Each test opens a test
 * pop-up whose edit runs a lambda, so what the lambda does happens inside an action of the engine.
 * A question, pop-up or import request made there takes the place of the lambda's own result in
 * the answer. The shared log gathers edits and deletions as they happen, so tests clear it before
 * steps whose order they compare in full.
 */
#include <gtest/gtest.h>

#include "model/texts/device_texts.h"
#include "tests/model/engine/engine_fixture.h"

namespace engine_test {
namespace {

using strings = std::vector<std::string>;

struct PopupQuestionTest : engine_fixture {
    void SetUp() override
    {
        make();
        // The screen reached here is a starting point for later checks: the message box test
        // expects the group to be still group_systems_and_results.
        ASSERT_EQ(s->run_command(command_wizard_finish), answer_structure);   // the editor
    }
    std::uint8_t open_count() { return doc().popups.count(); }
};

TEST_F(PopupQuestionTest, QuestionAnswersAreListedAndAnsweredWith128PlusN)
{
    // A pop-up's edit raises the question, so that it arises inside an action.
    ASSERT_EQ(open_popup("p", [this](std::uint32_t) {
                  const std::vector<const char*> answers = {"Remove", "Name and \xE4"};
                  raise_question<test_question>(log, answers, [](std::uint32_t index) {
                      return static_cast<std::uint8_t>(index == 1 ? answer_items_changed : answer_nothing);
                  });
                  // The lambda reports nothing, yet the press below answers answer_question,
                  // because the raised question overrides this result.
                  return std::uint8_t{answer_nothing};
              }),
              popup_formula);
    const std::uint32_t in_popup = item_id{popup_formula, 0, 0, 4};
    EXPECT_EQ(s->press_item(in_popup), answer_question);
    EXPECT_EQ(doc().question->item_id, in_popup);
    const string_list answers = s->get_answer_list();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], "Remove");
    EXPECT_NE(answers[1], "Name and \xE4");   // left the display character set

    log.clear();
    EXPECT_EQ(s->run_command(answer_command(1)), answer_items_changed);
    // Answering does not free the question, so a second answer can follow the first without
    // raising it again.
    EXPECT_EQ(s->run_command(answer_command(0)), answer_nothing);   // the question stays until the next action
    EXPECT_EQ(log, (strings{"answer 1", "answer 0"}));

    // The next action frees it (closing the pop-up is no action); then there is nothing to answer.
    EXPECT_EQ(s->run_command(command_close_popup), answer_popup_closed);
    ASSERT_NE(doc().question, nullptr);
    // Any item will do, even one outside the closed pop-up: the press counts as an action, and its
    // own answer does not matter here.
    s->press_item(item_id{54, 0, 0, 0});
    EXPECT_EQ(doc().question, nullptr);
    // With answer n sent as 128 + n, 126 gives 254, the last code before the 255 that closes a
    // pop-up.
    for (int answer : {0, 1, 72, 126}) EXPECT_EQ(s->run_command(answer_command(answer)), answer_nothing);
}

TEST_F(PopupQuestionTest, PopupOpensWithTheItemOfItsActionAndClosesWith255)
{
    EXPECT_EQ(s->run_command(command_close_popup), answer_nothing);   // none open
    ASSERT_EQ(open_popup("bottom", [this](std::uint32_t) {
                  ::open_popup<test_popup>(log, "nested", popup_admin_password, nullptr);
                  return std::uint8_t{answer_nothing};
              }, popup_new_user, item_id{56, 0, 1, 3}),
              popup_new_user);
    EXPECT_EQ(doc().popups[0]->opening_item, (item_id{56, 0, 1, 3}.packed()));   // the item that raised the question

    // Edits go to the top pop-up without the section byte; a pop-up opened there gets the full item id.
    const item_id in_popup{popup_new_user, 0, 2, 7};
    // The click goes to the bottom pop-up, whose edit opens the nested one, so the answer is the
    // id of the new pop-up.
    EXPECT_EQ(s->click_item(in_popup, false), popup_admin_password);
    EXPECT_EQ(open_count(), 2);
    EXPECT_EQ(doc().popups[1]->opening_item, in_popup.packed());
    EXPECT_EQ(log.back(), "bottom edit " + std::to_string(item_id{0, 0, 2, 7}.packed()));

    log.clear();
    EXPECT_EQ(s->run_command(command_close_popup), answer_popup_closed);
    EXPECT_EQ(s->run_command(command_close_popup), answer_popup_closed);
    // Each close takes the top of the stack, so the nested pop-up goes first and the one beneath
    // it second.
    EXPECT_EQ(log, (strings{"nested deleted", "bottom deleted"}));
    EXPECT_EQ(s->run_command(command_close_popup), answer_nothing);
}

TEST_F(PopupQuestionTest, FinishedPopupsAnswerByTheirPlaceOnTheStack)
{
    // The nested pop-up finishes with 6; it is deleted, not the one under it.
    std::uint8_t nested_result = answer_value_changed;
    // The result is captured by reference, so the test can change what the nested pop-up returns
    // while it is already open.
    ASSERT_EQ(open_popup("bottom", [this, &nested_result](std::uint32_t) {
                  ::open_popup<test_popup>(log, "nested", popup_user_password,
                                           [&nested_result](std::uint32_t) { return nested_result; });
                  return std::uint8_t{answer_nothing};
              }),
              popup_formula);
    ASSERT_EQ(s->press_item(1), popup_user_password);
    EXPECT_EQ(s->press_item(2), answer_value_changed);   // an edit that does not finish passes its result through
    nested_result = popup_finished;
    log.clear();
    // A pop-up remains beneath the finished one, and the caller is told to refresh it instead of
    // receiving popup_finished.
    EXPECT_EQ(s->press_item(3), answer_popup_refresh);
    EXPECT_EQ(log, (strings{"nested edit 3", "nested deleted"}));
    ASSERT_EQ(open_count(), 1);
    EXPECT_EQ(doc().popups[0]->popup_id(), popup_formula);
}

TEST_F(PopupQuestionTest, PopupFinishingWhileOpeningAnotherDeletesItselfOnly)
{
    ASSERT_EQ(open_popup("first", [this](std::uint32_t) {
                  ::open_popup<test_popup>(log, "second", popup_configurator, nullptr);
                  // By the time this result is handled, the second pop-up is on top. The finished
                  // one must therefore be removed by its identity, since removing the top would
                  // delete the second.
                  return popup_finished;   // finished, and opened the next one
              }),
              popup_formula);
    log.clear();
    EXPECT_EQ(s->press_item(5), popup_configurator);
    // The first pop-up was opened through a question, which lives until the next action. That
    // action is this press, so the question's deletion comes before the edit.
    EXPECT_EQ(log, (strings{"question deleted", "first edit 5", "first deleted"}));
    ASSERT_EQ(open_count(), 1);
    EXPECT_EQ(doc().popups[0]->popup_id(), popup_configurator);
    EXPECT_EQ(doc().popups[0]->opening_item, 5u);
}

TEST_F(PopupQuestionTest, ASixthPopupIsRefused)
{
    // The action captures itself by reference, so every pop-up can open another with the same
    // behaviour. The variable must outlive all the presses below.
    action open_next = [this, &open_next](std::uint32_t) {
        ::open_popup<test_popup>(log, "p" + std::to_string(open_count() + 1), popup_new_value, open_next);
        return std::uint8_t{answer_nothing};
    };
    ASSERT_EQ(open_popup("p1", open_next, popup_new_value), popup_new_value);
    for (int i = 2; i <= 5; ++i) ASSERT_EQ(s->press_item(0), popup_new_value) << i;
    ASSERT_EQ(open_count(), 5);
    log.clear();
    EXPECT_EQ(s->press_item(0), answer_nothing);
    EXPECT_EQ(open_count(), 5);
    // The sixth pop-up is created, refused and deleted at once. Its name is p6 because five were
    // open when the name was built.
    EXPECT_EQ(log, (strings{"p5 edit 0", "p6 deleted"}));
}

TEST_F(PopupQuestionTest, WorkInAnOpenPopupIsOneUndoStepWhenItFinishes)
{
    std::uint8_t result = answer_value_changed;
    ASSERT_EQ(open_popup("editing", [this, &result](std::uint32_t) {
                  // Each press adds one to the byte directly in the image, so the three presses
                  // leave 3.
                  ++doc().image[changed_byte];
                  return result;
              }),
              popup_formula);
    EXPECT_EQ(s->press_item(0), answer_value_changed);
    EXPECT_EQ(s->press_item(0), answer_value_changed);
    // The image has already changed twice, but an unfinished pop-up's work does not yet count as a
    // modification.
    EXPECT_FALSE(s->is_modified());
    result = popup_finished;
    s->press_item(0);
    EXPECT_EQ(open_count(), 0);
    EXPECT_TRUE(s->is_modified());
    EXPECT_EQ(doc().undo().undo_count, 1);
    EXPECT_EQ(s->run_command(command_undo), answer_structure);
    // One undo goes from 3 straight back to 0, so the values 1 and 2 were never kept as steps of
    // their own.
    EXPECT_EQ(doc().image[changed_byte], 0);
}

TEST_F(PopupQuestionTest, EditOperationsHandTheirInputToTheEngine)
{
    std::string seen;
    std::uint8_t flags_seen = 0;
    ASSERT_EQ(open_popup("input", [&](std::uint32_t) {
                  tree_context& d = *current_document;
                  // A click or press carries no text and leaves the pointer null, which must not
                  // be used to build a string.
                  seen = d.entered_text ? d.entered_text : "(none)";
                  flags_seen = d.item_flags;
                  return std::uint8_t{answer_nothing};
              }),
              popup_formula);
    s->click_item(1, true);
    EXPECT_EQ(flags_seen, item_secondary);
    EXPECT_EQ(seen, "(none)");
    s->press_item(1);
    EXPECT_EQ(flags_seen, 0);
    s->choose_option(1, 3);
    EXPECT_EQ(doc().chosen_index, 3);
    s->click_picture(1, true, 159, 79);
    EXPECT_EQ(flags_seen, item_secondary);
    EXPECT_EQ(doc().picture_x, 159);
    EXPECT_EQ(doc().picture_y, 79);

    s->set_item_text(1, "12.5", 2, 1);
    EXPECT_EQ(seen, "12.5");
    int length = 0, start = 0;
    s->get_edit_selection(length, start);
    // The length and start differ on purpose, so that swapping the two would be noticed.
    EXPECT_EQ(length, 2);
    EXPECT_EQ(start, 1);
    // The entered text is reachable only during the operation; afterwards the pointer is null
    // again.
    EXPECT_EQ(doc().entered_text, nullptr);
    s->set_item_text(1, std::string(6000, '7'), 0, 0);
    // A text of 6000 characters is cut to its first 4999.
    EXPECT_EQ(seen, std::string(4999, '7'));
}

TEST_F(PopupQuestionTest, AnOperationDuringAMessageBoxIsRefused)
{
    std::vector<int> nested;
    presenter.during_message = [&] {
        // The odd starting value shows that a refused query still writes the flags: they come back
        // as 0, with an empty text.
        std::uint8_t flags = 99;
        nested.push_back(s->press_item(1));
        nested.push_back(s->run_command(command_close_popup));
        nested.push_back(s->run_command(go_to_group_command(group_relays)));
        nested.push_back(static_cast<int>(s->query_item(barometric_pressure_item, flags).size()));
        nested.push_back(flags);
        nested.push_back(current_document == &doc());
    };
    ASSERT_EQ(open_popup("asking", [](std::uint32_t) {
                  device_message_box("Sure?", message_yes_no);
                  return std::uint8_t{answer_value_changed};
              }),
              popup_formula);
    auto other = new_settings(settings_type_metric);
    // Another document is made current first, so that the last check can tell restoring the
    // pointer from merely leaving it on the document just served.
    current_document = &doc_of(*other);
    EXPECT_EQ(s->press_item(1), answer_value_changed);
    // Three refused operations, an empty text, cleared flags, and 1 because the asking document is
    // current while the box is open.
    EXPECT_EQ(nested, (std::vector<int>{answer_nothing, answer_nothing, answer_nothing, 0, 0, 1}));
    EXPECT_EQ(open_count(), 1);
    EXPECT_EQ(doc().where().group, group_systems_and_results);
    // The pointer goes back to the document served before.
    EXPECT_EQ(current_document, &doc_of(*other));
}

TEST_F(PopupQuestionTest, AnImportRequestAsksForAFileUntilTheNextAction)
{
    ASSERT_EQ(open_popup("configurator", [](std::uint32_t) {
                  request_import(import_medium);
                  return std::uint8_t{answer_nothing};
              }),
              popup_formula);
    EXPECT_EQ(s->import_file({1, 2, 3}), answer_nothing);   // none pending yet
    EXPECT_EQ(s->press_item(1), answer_import);
    ASSERT_NE(doc().import, nullptr);
    EXPECT_EQ(doc().import->kind, import_medium);
    s->import_file({1, 2, 3});
    EXPECT_EQ(doc().import, nullptr);   // consumed
    // The request is made again because the import above consumed the first, and the last check
    // needs one pending.
    EXPECT_EQ(s->press_item(1), answer_import);
    EXPECT_EQ(s->run_command(command_close_popup), answer_popup_closed);
    s->press_item(item_id{54, 0, 0, 0});
    EXPECT_EQ(doc().import, nullptr);   // freed by the next action
}

}  // namespace
}  // namespace engine_test
