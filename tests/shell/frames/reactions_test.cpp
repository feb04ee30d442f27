/*
 * Drives frames with button clicks, typed entries and direct react_to_answer() calls, and checks
 * which frames the document's answer rebuilds, refreshes, hides or restacks. Each test sets
 * doc.sections before open(), because that list decides which frames are built, and may script
 * doc.replies and doc.on_call. The outcome is read from the window's frame list, the stacking
 * order and the calls the document recorded. A doc.take() before the action empties that record,
 * so calls made while opening are not counted.
 */
#include "shell/frames/deferred_reaction.h"
#include "tests/shell/support/screen_fixture.h"
#include "tests/shell/support/test_frames.h"

namespace {

class Reactions : public screen_fixture {
protected:
    Reactions() { register_test_frames(registry); }

    // A hidden frame still counts here, unlike in stacking(): a sender whose section left the list
    // is returned although it is no longer shown.
    std::vector<QString> frame_names()
    {
        std::vector<QString> result;
        for (auto* f : child->frames())
            result.push_back(f->objectName());
        return result;
    }
    // The frames in stacking order, bottom first (hidden ones left out).
    std::vector<QString> stacking()
    {
        std::vector<QString> result;
        // Qt moves a widget within its parent's children() when it is raised or lowered, so
        // walking this list gives the stacking order.
        for (QObject* c : child->client()->children())
            if (auto* f = qobject_cast<section_frame*>(c); f && !f->isHidden() && !f->objectName().isEmpty())
                result.push_back(f->objectName());
        return result;
    }
};

}  // namespace

TEST_F(Reactions, StructureChangeRebuildsEveryOtherFrameAndRefreshesTheSenderInPlace)
{
    doc.sections = {22, 32};
    open();
    section_frame* sender = frame(22);
    // A QPointer turns null when its frame is deleted, so the checks below can accept a frame that
    // is gone or merely hidden without touching freed memory.
    QPointer<section_frame> old_32 = frame(32);
    doc.take();
    doc.replies = {answer_structure};
    sender->gg_Click(*platform::find_component_as<platform::button>(sender, "gg_16000107g"));
    EXPECT_EQ(frame(22), sender);
    EXPECT_FALSE(sender->isHidden());
    ASSERT_NE(frame(32), nullptr);
    EXPECT_NE(frame(32), old_32.data());
    EXPECT_TRUE(old_32.isNull() || old_32->isHidden());
    EXPECT_EQ(frame_names(), (std::vector<QString>{"fr_sekcja_22", "fr_sekcja_32"}));
    auto calls = doc.take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "get_screen_sections"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "query_item 16000108"), 1);   // the sender refreshed
    EXPECT_EQ(calls.back(), "get_navigation_state");
}

TEST_F(Reactions, SenderWhoseSectionLeftTheListHidesAndTheListedFramesAreBuilt)
{
    doc.sections = {22};
    open();
    // The list changes while press_item is running, so the rebuild its answer causes already finds
    // section 22 missing.
    doc.on_call = [&](const std::string& call) {
        if (call.rfind("press_item", 0) == 0)
            doc.sections = {33, 34};
    };
    doc.replies = {answer_popup_rebuild};
    section_frame* sender = frame(22);
    sender->gg_Click(*platform::find_component_as<platform::button>(sender, "gg_16000107g"));
    // The sender's gg_Click() is still on the stack during the rebuild, so the frame is hidden and
    // kept rather than deleted.
    EXPECT_TRUE(sender->isHidden());
    EXPECT_EQ(frame_names(), (std::vector<QString>{"fr_sekcja_22", "fr_sekcja_33", "fr_sekcja_34"}));
    EXPECT_EQ(stacking(), (std::vector<QString>{"fr_sekcja_33", "fr_sekcja_34"}));
    // Frame 34 stands at frame 33's place; frame 33 fits the window.
    EXPECT_EQ(frame(34)->pos(), frame(33)->pos());
    EXPECT_EQ(child->size(), QSize(200, 100));
}

TEST_F(Reactions, FramesAreStackedByNameAfterEveryReaction)
{
    doc.sections = {34, 33};   // 34 built first lies below 33 until a reaction stacks them
    open();
    EXPECT_EQ(stacking(), (std::vector<QString>{"fr_sekcja_34", "fr_sekcja_33"}));
    // answer_value_changed does not refresh the frame, yet it restacks: 33 goes below 34 although
    // doc.sections still lists 34 first.
    frame(33)->react_to_answer(answer_value_changed);
    EXPECT_EQ(stacking(), (std::vector<QString>{"fr_sekcja_33", "fr_sekcja_34"}));
}

TEST_F(Reactions, CodesRefreshTheFrameOrNothing)
{
    doc.sections = {22};
    open();
    constexpr int never_answered = 5;   // no operation of the document answers it
    struct { int code; bool refreshes; bool toolbars; } cases[] = {
        {answer_nothing, false, false},       {answer_value_changed, false, true},
        {answer_items_changed, true, true},   {answer_popup_closed, false, false},
        {never_answered, false, false},       {answer_popup_refresh, true, true},
        {answer_question, false, false},
    };
    for (auto& c : cases) {
        doc.take();
        frame(22)->react_to_answer(c.code);
        auto calls = doc.take();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "query_item 16000108") == 1, c.refreshes) << c.code;
        // back() on an empty vector is undefined, and a code that does nothing may leave no calls.
        EXPECT_EQ(!calls.empty() && calls.back() == "get_navigation_state", c.toolbars) << c.code;
    }
}

TEST_F(Reactions, DeferredReactionWaitsUntilNoHandlerRuns)
{
    doc.sections = {22};
    open();
    int runs = 0;
    {
        handler_scope running;
        defer_reaction(frame(22), [&] { ++runs; }, 50);
        // The 50 ms run out within these 80 ms, but `running` is still alive, so the reaction is
        // held back until the block has ended.
        run_event_loop(80);
        EXPECT_EQ(runs, 0);
    }
    run_event_loop(80);
    EXPECT_EQ(runs, 1);
    run_event_loop(80);
    EXPECT_EQ(runs, 1);
}

TEST_F(Reactions, TypedEntryThatRebuildsTheScreenBeforeACommandLeavesTheFrameListWhole)
{
    // The entry still being typed is applied before a navigation command; when it changes the screen's
    // structure the frame list is rebuilt while the frames are being walked.
    doc.sections = {22, 32};
    open();
    child->show();
    QApplication::setActiveWindow(child.get());
    auto* edit = platform::find_component_as<platform::edit_box>(frame(22), "ee_16000108e");
    edit->setFocus();
    edit->setText("7");
    doc.on_call = [&](const std::string& call) {
        if (call.rfind("set_item_text", 0) == 0)
            doc.sections = {22, 32, 33, 34};
    };
    doc.replies = {answer_structure};
    doc.take();
    child->apply_typed_entry();
    // A single action shows that the rebuild, which happens while the entry is being applied, does
    // not send it a second time.
    EXPECT_EQ(doc.take_actions(), std::vector<std::string>{"set_item_text 16000108 '7' 0 0"});
    EXPECT_EQ(frame_names(),
              (std::vector<QString>{"fr_sekcja_22", "fr_sekcja_32", "fr_sekcja_33", "fr_sekcja_34"}));
}
