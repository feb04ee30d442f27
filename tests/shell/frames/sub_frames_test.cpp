// A frame with a sub-frame, as frame 42 holds one for each digital input: the sub-frame's names, owner
// and place, the frame's Timer1 that reacts to the sub-frame's answers, and entries still being typed in
// a sub-frame.
#include "shell/frames/sub_frames.h"
#include "tests/shell/support/screen_fixture.h"
#include "tests/shell/support/test_frames.h"

namespace {

// The letters ss and ww are replaced by the section and channel, so one table serves any channel:
// with "2A" and "0B", ee_ss00ww07e becomes ee_2A000B07e, the box of item edit_11. Label1 has
// neither and keeps its name.
const platform::layout_row input_rows[] = {
    {K::label, "dl_ss00ww03d", "", 6, 12, 0, 0, -1, "Mode___", ""},
    {K::combo_box, "dd_ss00ww03d", "", 108, 9, 100, 21, 0, "", ""},
    {K::label, "el_ss00ww07e", "", 6, 40, 0, 0, -1, "", ""},
    {K::edit, "ee_ss00ww07e", "", 60, 37, 60, 21, 1, "", ""},
    {K::label, "Label1", "", 106, 40, 0, 0, -1, "=", ""},
};

class input_sub_frame : public sub_frame {
public:
    input_sub_frame(sub_frame_host& frame, sett& model, const QString& section_hex, const QString& channel_hex)
        : sub_frame(frame, model, section_hex, channel_hex, {input_rows})
    {
        resize(224, 281);
    }
};

const platform::layout_row inputs_rows[] = {
    {K::shape, "SHds11", "", 710, 404, 234, 291, -1, "", ""},
    {K::edit, "ee_2A000105e", "", 110, 46, 100, 21, 0, "", ""},
};

// Frame 42 with the sub-frame of input 11 alone, made anew at each refresh.
class inputs_frame : public sub_frame_host {
public:
    static constexpr int section_number = 42;
    inputs_frame(screen_window& child, sett& model) : sub_frame_host(child, model, section_number, {inputs_rows}, {}) {}

    // Each refresh releases the sub-frame and makes another, so it must not run inside one of that
    // sub-frame's own handlers. This is why the frame's reaction to a sub-frame's answer has to
    // wait for Timer1.
    void refresh_frame() override
    {
        sub_frame_host::refresh_frame();
        if (input_11)
            platform::release_component(input_11);
        input_11 = frame_registry::create<input_sub_frame>(*this, model, "2A", "0B");
        // Places the sub-frame inside shape SHds11: its 224 width from x = 715 ends at 939, within
        // the shape's 710 to 944.
        input_11->move(715, 412);
        // Opening the screen makes the first refresh, so one refreshing reaction brings the count
        // to 2.
        ++refreshes;
    }
    void react_to_answer(int code) override
    {
        reactions.push_back(code);
        // The hook runs before the base class reacts, so it measures when the reaction starts, not
        // how long it takes. Calling an empty std::function would throw, hence the test.
        if (on_reaction)
            on_reaction();
        sub_frame_host::react_to_answer(code);
    }

    // Null until the first refresh, then replaced at each one; a pointer to it or to its controls
    // must not be kept across a refresh.
    input_sub_frame* input_11 = nullptr;
    std::function<void()> on_reaction;
    int refreshes = 0;
    std::vector<int> reactions;
};

constexpr std::uint32_t edit_11 = 0x2A000B07;

class SubFrames : public screen_fixture {
protected:
    SubFrames()
    {
        registry.add<inputs_frame>();
        register_test_frames(registry);
        doc.sections = {42};
        doc.item(edit_11) = {.caption = "f1", .edit_text = "10", .unit = "Hz"};
        open();
        // Qt gives a box the keyboard focus only in a shown, active window, which the test of a
        // typed entry depends on.
        child->show();
        QApplication::setActiveWindow(child.get());
        frame_42 = dynamic_cast<inputs_frame*>(frame(42));
        doc.take();
    }

    // Looked up anew at each call, because a refresh replaces the box along with its sub-frame.
    platform::edit_box* edit() { return platform::find_component_as<platform::edit_box>(frame_42->input_11, "ee_2A000B07e"); }
    // The sub-frame's edit box sends its entry.
    void send_entry(const char* text)
    {
        edit()->setText(text);
        frame_42->input_11->ee_Exit(*edit());
    }

    inputs_frame* frame_42 = nullptr;
};

}  // namespace

TEST_F(SubFrames, ASubFrameStandsOnItsFrameWithItsChannelInItsNames)
{
    ASSERT_NE(frame_42, nullptr);
    input_sub_frame* sub = frame_42->input_11;
    EXPECT_EQ(sub->objectName(), "fr_sekcja_42we0B");
    EXPECT_EQ(platform::owner_of(sub), frame_42);
    EXPECT_EQ(sub->parentWidget(), frame_42);
    EXPECT_EQ(&sub->child, child.get());
    EXPECT_EQ(sub->section(), 42);
    EXPECT_EQ(sub->section_hex, "2A");
    EXPECT_EQ(sub->channel_hex, "0B");
    for (const char* name : {"dl_2A000B03d", "dd_2A000B03d", "el_2A000B07e", "ee_2A000B07e", "Label1"})
        EXPECT_NE(platform::find_component(sub, name), nullptr) << name;
    EXPECT_EQ(edit()->text(), "10");
    EXPECT_EQ(platform::find_component_as<platform::label>(sub, "el_2A000B07e")->caption(), "f1");
    EXPECT_EQ(sub->pos(), QPoint(715, 412));
    EXPECT_TRUE(sub->isVisible());
    // The window lists only the frame; the sub-frame is reached through its owner, not through
    // child->frames().
    EXPECT_EQ(child->frames(), std::vector<section_frame*>{frame_42});
}

TEST_F(SubFrames, TheFrameReactsToASubFramesAnswer50MsLaterOnceAndTheLastAnswerWins)
{
    auto* timer_1 = platform::find_component_as<platform::timer>(frame_42, "Timer1");
    ASSERT_NE(timer_1, nullptr);
    EXPECT_FALSE(timer_1->enabled());
    // Each send_entry() takes the next reply. The code is kept in the timer's tag, so a later
    // answer overwrites the one still waiting.
    doc.replies = {answer_structure, answer_popup_refresh, answer_items_changed};
    send_entry("12");
    EXPECT_TRUE(timer_1->enabled());
    EXPECT_EQ(timer_1->interval(), 50);
    EXPECT_EQ(platform::tag_of(timer_1), answer_structure);
    send_entry("13");
    EXPECT_EQ(platform::tag_of(timer_1), answer_popup_refresh);
    QPointer<input_sub_frame> asking = frame_42->input_11;
    QElapsedTimer since_last;
    send_entry("14");
    // The timer was restarted inside send_entry(), slightly before this clock starts, so the
    // measured time can come out a little short of 50 ms.
    since_last.start();
    EXPECT_EQ(platform::tag_of(timer_1), answer_items_changed);
    EXPECT_TRUE(frame_42->reactions.empty());   // nothing inside the sub-frame's handlers
    qint64 reacted_after = -1;
    frame_42->on_reaction = [&] { reacted_after = since_last.elapsed(); };
    run_event_loop_until_timers_fired(frame_42);
    EXPECT_EQ(frame_42->reactions, std::vector<int>{answer_items_changed});
    EXPECT_GE(reacted_after, 45);   // 50 ms from the last answer (the loop's timers may round a little)
    EXPECT_FALSE(timer_1->enabled());
    // The refresh made a new sub-frame; the one whose handler asked is gone.
    EXPECT_EQ(frame_42->refreshes, 2);
    EXPECT_TRUE(asking.isNull());
    // Twice the interval passes here, so a timer that kept repeating would add a second reaction.
    run_event_loop(100);
    EXPECT_EQ(frame_42->reactions.size(), 1u);
}

TEST_F(SubFrames, ASubFramesStructureAnswerRebuildsTheScreenOutsideItsHandler)
{
    doc.on_call = [&](const std::string& call) {
        if (call.rfind("set_item_text", 0) == 0)
            doc.sections = {42, 32};
    };
    doc.replies = {answer_structure};
    send_entry("5");
    // The document already lists two sections, but the screen has not followed: the entry's
    // handler has returned and the reaction waits in Timer1.
    EXPECT_EQ(child->frames().size(), 1u);
    run_event_loop_until_timers_fired(frame_42);
    ASSERT_EQ(child->frames().size(), 2u);
    EXPECT_EQ(child->frames()[1]->objectName(), "fr_sekcja_32");
    // frame_42 can still be read after the rebuild because the reacting frame is refreshed in
    // place, not replaced.
    EXPECT_EQ(frame_42->reactions, std::vector<int>{answer_structure});
}

TEST_F(SubFrames, AnEntryTypedInASubFrameIsSentBeforeACommand)
{
    edit()->setFocus();
    edit()->setText("7");
    // The call is made on the window, yet it has to find the focused box inside a sub-frame that
    // the window's own frame list does not hold.
    child->apply_typed_entry();
    EXPECT_EQ(doc.take_actions(), std::vector<std::string>{"set_item_text 2A000B07 '7' 0 0"});
}
