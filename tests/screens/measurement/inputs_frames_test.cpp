// Frames 41 and 42 with the digital input sub-frames on the recording document: the assignment rows of a
// layout and what a click in them sends, the refresh order of frame 42 with its shared row labels, block
// activity and moved check-box captions, and the sub-frame of a digital input swapped by its mode once
// the handler that changed the mode has returned, or kept while the mode stays.
#include <QMouseEvent>
#include <QPointer>

#include <array>
#include <functional>

#include "platform/check_list_box.h"
#include "platform/component_listing.h"
#include "platform/timer.h"
#include "shell/frames/deferred_reaction.h"
#include "screens/measurement/digital_input_frames.h"
#include "screens/measurement/tfr_sekcja_41.h"
#include "screens/measurement/tfr_sekcja_42.h"
#include "screens/screen_frames.h"
#include "shell/binding/component_names.h"
#include "tests/screens/measurement/shown_inputs.h"
#include "tests/shell/support/screen_fixture.h"

namespace {

// The first byte of this item's layout is the number of assignment rows, and its flags decide
// whether the box that holds them is shown.
constexpr std::uint32_t rows_host = 0x29000003;

// The row sits in the second byte: assignment(2) is 0x29020203. The item's chosen option is the
// input counted from 0, so 4 means input 5, and 255 means that the value is read from no input.
std::uint32_t assignment(int row)
{
    return item_id{0x29, std::uint8_t(row), 2, 3};
}
// The input sits in the third byte, in hex in the component names: input(10, 0x04) is 0x2A000A04,
// and inputs 10 to 12 appear there as 0A, 0B and 0C.
std::uint32_t input(int n, std::uint8_t field)
{
    return item_id{0x2A, 0, std::uint8_t(n), field};
}

class InputsFrames : public screen_fixture {
protected:
    InputsFrames() { register_measurement_frames(registry); }

    // The frame is looked up at each call because a rebuild of the screen replaces it. The helpers
    // built on this, such as row(), therefore give the new controls after a rebuild, while a
    // pointer kept from before may be dead.
    Tfr_sekcja_41* frame_41() { return dynamic_cast<Tfr_sekcja_41*>(frame(41)); }
    Tfr_sekcja_42* frame_42() { return dynamic_cast<Tfr_sekcja_42*>(frame(42)); }
    QWidget* rows_box() { return platform::find_component_as<QWidget>(frame_41(), "hh_29000003h"); }
    platform::check_list_box* row(int r)
    {
        return platform::find_component_as<platform::check_list_box>(
            rows_box(), QString::fromStdString("dd_29" + names::hex2(unsigned(r)) + "0203d"));
    }
    template <class T = QWidget>
    T* in_42(const char* name)
    {
        return platform::find_component_as<T>(frame_42(), name);
    }

    // A click on input `index` (0-based) of a row's check list.
    static void click_input(platform::check_list_box* list, int index)
    {
        // sendEvent delivers the press at once, so the list's handler has already returned when
        // this method does. The tests on postponed rebuilds rely on that.
        const QPoint at = list->item_rect(index).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, list->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(list, &press);
    }
};

std::vector<bool> checks(const platform::check_list_box& list)
{
    std::vector<bool> on;
    for (int i = 0; i < list.item_count(); ++i)
        on.push_back(list.checked(i));
    return on;
}

}  // namespace

TEST_F(InputsFrames, Frame41MakesALinkAndACheckListForEachValueOfTheLayout)
{
    shown_inputs::fill(doc, {.rows = 3});
    // Row 3 must therefore come out with no input checked, whereas rows 1 and 2 each have one.
    doc.item(assignment(3)).chosen = 255;   // a value read from no input
    open();
    ASSERT_NE(frame_41(), nullptr);
    EXPECT_EQ(child->client()->size(), QSize(1457, 743));
    EXPECT_EQ(frame_42()->pos(), QPoint(282, 0));
    for (int r = 1; r <= 3; ++r) {
        SCOPED_TRACE(r);
        // The row is written here in decimal and in row() in hex; for rows 1 to 3 the two digits
        // are the same.
        const QString nn = QString("%1").arg(r, 2, 10, QChar('0'));
        auto* list = platform::find_component_as<platform::check_list_box>(rows_box(), "dd_29" + nn + "0203d");
        auto* link = platform::find_component_as<platform::label>(rows_box(), "bb_29" + nn + "0103b");
        ASSERT_NE(list, nullptr);
        ASSERT_NE(link, nullptr);
        // Rows are 24 pixels high and start at 23, so row 3 stands at 71; its link is 5 pixels
        // lower, at 76.
        EXPECT_EQ(list->geometry(), QRect(57, 23 + 24 * (r - 1), 204, 24));
        EXPECT_EQ(link->pos(), QPoint(8, 28 + 24 * (r - 1)));
        EXPECT_EQ(list->item_count(), 12);
        std::vector<bool> expected(12, false);
        if (r < 3)
            expected[std::size_t(r - 1)] = true;
        // Comparing the whole vector proves that the other inputs are unchecked as well, not just
        // that the right one is checked.
        EXPECT_EQ(checks(*list), expected);
        // Row 2's value is refused on the digital inputs ("~").
        EXPECT_EQ(list->item_enabled(9), r != 2);
        // Index 8 is input 9, the last one before the digital inputs, which stays open to all
        // three values.
        EXPECT_TRUE(list->item_enabled(8));
    }
    EXPECT_EQ(platform::find_component_as<platform::label>(rows_box(), "bb_29010103b")->caption(), "B.P");
    auto* header = platform::find_component_as<platform::check_list_box>(frame_41(), "dl_29010203d");
    ASSERT_EQ(header->item_count(), 12);
    EXPECT_EQ(header->item_text(11), "12");
    EXPECT_TRUE(header->is_header(0) && header->is_header(11));
    // Asks for visibility relative to the frame, so the answer does not depend on whether the
    // window itself has been shown.
    EXPECT_TRUE(header->isVisibleTo(frame_41()));
}

TEST_F(InputsFrames, Frame41RowsFollowTheLayoutAtEachRefresh)
{
    shown_inputs::fill(doc, {.rows = 2});
    open();
    // A QPointer turns null when its object is deleted, which is how the loop below sees that the
    // old row is gone.
    QPointer<platform::check_list_box> before = row(1);
    const struct {
        const char* what;
        int rows;
        bool host_shown;
    } layouts[] = {{"three values", 3, true}, {"none", 0, true}, {"host hidden", 2, false}};
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.what);
        // Each pass changes the document and then refreshes the same frame; the screen is not
        // rebuilt.
        doc.item(rows_host).layout = {std::uint8_t(layout.rows)};
        doc.item(rows_host).flags = layout.host_shown ? shown_inputs::shown_all : 0;
        frame_41()->refresh_frame();
        // Lets any deletion that waits for the event loop happen before the components are counted
        // and the old pointer is tested.
        run_event_loop();
        EXPECT_EQ(rows_box()->isHidden(), !layout.host_shown);
        // A hidden host gets no rows even though its layout still names two.
        const int made = layout.host_shown ? layout.rows : 0;
        int lists = 0;
        for (QObject* component : platform::owned_components(rows_box()))
            lists += qobject_cast<platform::check_list_box*>(component) != nullptr;
        EXPECT_EQ(lists, made);
        // Nothing of a row survives a refresh.
        EXPECT_TRUE(before.isNull());
        before = row(1);
    }
    // Without rows the header strip keeps the numbers of the last refresh that had them.
    auto* header = platform::find_component_as<platform::check_list_box>(frame_41(), "dl_29010203d");
    EXPECT_EQ(header->item_count(), 12);
}

TEST_F(InputsFrames, ACheckListClickSendsTheInputAndTheRebuildWaitsUntilTheClickHasReturned)
{
    shown_inputs::fill(doc, {.rows = 3});
    open();
    child->show();
    run_event_loop();
    doc.take();

    // A refused input ("~") sends nothing and stays unchecked.
    click_input(row(2), 10);
    // Index 10 is input 11, one of the digital inputs that row 2 refuses. The list itself stops
    // the click, so the document is not even asked.
    EXPECT_TRUE(doc.take_actions().empty());
    EXPECT_FALSE(row(2)->checked(10));

    // A choice the model refuses (0) leaves the row as the model has it.
    const std::vector<bool> as_before = checks(*row(2));
    // No reply is queued, so the document answers 0. The whole row is compared, since a wrong
    // change could clear the old check as well as set the new one.
    click_input(row(2), 4);
    EXPECT_EQ(doc.take_actions(), std::vector<std::string>{"choose_option 29020203 4"});
    EXPECT_EQ(checks(*row(2)), as_before);

    // An accepted choice (3) rebuilds the screen, after the click.
    doc.replies = {answer_structure};
    // Plays the model's part: the assignment changes while the choice is being sent, so the
    // rebuilt row finds input 5 chosen when it is filled.
    doc.on_call = [&](const std::string& call) {
        if (call.rfind("choose_option", 0) == 0)
            doc.item(assignment(2)).chosen = 4;
    };
    QPointer<platform::check_list_box> clicked = row(2);
    click_input(clicked, 4);
    // The list must outlive its own click, as its handler is still at work on it; deleting it
    // there would leave that handler running on a dead object.
    EXPECT_FALSE(clicked.isNull());
    auto calls = doc.take();
    // A rebuild asks for the screen's sections, so counting this call shows whether one has
    // happened: none while the click ran, exactly one once the event loop has run.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "get_screen_sections"), 0);
    run_event_loop();
    calls = doc.take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "get_screen_sections"), 1);
    EXPECT_TRUE(clicked.isNull());
    // The clicked list is gone by now, so row(2) must find the one made in its place, with the
    // check moved from index 1 to index 4.
    ASSERT_NE(row(2), nullptr);
    EXPECT_TRUE(row(2)->checked(4));
    EXPECT_FALSE(row(2)->checked(1));
}

TEST_F(InputsFrames, ALinkClickSendsItsValueAndTheSecondaryButton)
{
    shown_inputs::fill(doc, {.rows = 2});
    open();
    doc.take();
    auto* link = platform::find_component_as<platform::label>(rows_box(), "bb_29020103b");
    // The handler is called directly with each button. Both send the link's own item, and the
    // right button adds the word "secondary".
    link->on_mouse_down(*link, {Qt::RightButton, 2, 2});
    link->on_mouse_down(*link, {Qt::LeftButton, 2, 2});
    EXPECT_EQ(doc.take_actions(),
              (std::vector<std::string>{"click_item 29020103 secondary", "click_item 29020103"}));
}

TEST_F(InputsFrames, Frame42RefreshesInItsOrderThenMakesTheSubFramesByTheirModes)
{
    shown_inputs::fill(doc, {.rows = 0, .letters = "CDE"});
    doc.sections = {42};
    open();
    // The expected order is written out pass by pass: eight fields for each of inputs 1 to 6, two
    // for each of 7 to 9, nine shared fields for inputs 1 to 9, then the digital inputs one at a
    // time. That makes 48 + 6 + 81 + 36 = 171 queries, and a change of order fails as surely as a
    // missing one.
    std::vector<std::string> expected;
    auto ask = [&](int n, std::initializer_list<int> fields) {
        for (int field : fields)
            expected.push_back(recording_sett::hex(input(n, std::uint8_t(field))));
    };
    for (int n = 1; n <= 6; ++n)
        ask(n, {0x05, 0x11, 0x12, 0x0C, 0x04, 0x10, 0x06, 0x0B});
    for (int n = 7; n <= 9; ++n)
        ask(n, {0x17, 0x16});
    // This pass runs over both blocks, so input 9 is the last to be asked for these fields; the
    // shared row labels depend on it.
    for (int n = 1; n <= 9; ++n)
        ask(n, {0x15, 0x03, 0x13, 0x14, 0x20, 0x21, 0x22, 0x23, 0x24});
    // Field 0 is the title of a digital input, and its caption is the letter that selects the
    // sub-frame: C, D or E.
    ask(10, {0x00, 0x05, 0x07, 0x08, 0x09, 0x0A, 0x0C, 0x03, 0x04, 0x06, 0x0B});
    ask(11, {0x00, 0x05, 0x0D, 0x0E, 0x0C, 0x03, 0x04, 0x0F, 0x0B});
    ask(12, {0x00, 0x05, 0x18, 0x19, 0x03, 0x04, 0x30, 0x40, 0x31, 0x41, 0x32, 0x33, 0x34, 0x42, 0x43, 0x44});
    EXPECT_EQ(doc.take_queries(), expected);

    // Slots 0 to 2 belong to inputs 10 to 12 and stand 229 pixels apart. The last column names a
    // control that must exist within that sub-frame.
    const struct {
        int slot;
        const char* name;
        int left;
        const char* own_control;
    } made[] = {{0, "fr_sekcja_42we0A", 486, "ee_2A000A07e"},
                {1, "fr_sekcja_42we0B", 715, "dd_2A000B0Fd"},
                {2, "fr_sekcja_42we0C", 944, "cc_2A000C44c"}};
    for (const auto& m : made) {
        sub_frame* sub = frame_42()->input_frames[std::size_t(m.slot)];
        ASSERT_NE(sub, nullptr) << m.name;
        EXPECT_EQ(sub->objectName(), m.name);
        EXPECT_EQ(sub->pos(), QPoint(m.left, 412));
        // Frame 42 owns its sub-frames, so they go when it goes.
        EXPECT_EQ(platform::owner_of(sub), frame_42());
        EXPECT_NE(platform::find_component(sub, m.own_control), nullptr) << m.own_control;
    }
    EXPECT_NE(dynamic_cast<Tfr_sekcja_42_czest*>(frame_42()->input_frames[0]), nullptr);
    EXPECT_NE(dynamic_cast<Tfr_sekcja_42_impuls*>(frame_42()->input_frames[1]), nullptr);
    EXPECT_NE(dynamic_cast<Tfr_sekcja_42_stan*>(frame_42()->input_frames[2]), nullptr);
    // The sub-frames are not frames of the screen.
    EXPECT_EQ(child->frames().size(), 1u);

    // A letter of no digital mode, or a hidden title, makes no sub-frame.
    doc.item(input(10, 0)).caption = "B";
    // Both the flags and the caption of this title are cleared, while input 10 keeps a visible
    // title with a letter that selects nothing. Slot 2 is left alone and must survive the refresh.
    doc.item(input(11, 0)).flags = 0;
    doc.item(input(11, 0)).caption = "";
    frame_42()->refresh_frame();
    // The event loop has not run yet: a slot without a sub-frame is already null when
    // refresh_frame returns, so its pointer cannot be used without a test.
    EXPECT_EQ(frame_42()->input_frames[0], nullptr);
    EXPECT_EQ(frame_42()->input_frames[1], nullptr);
    EXPECT_NE(frame_42()->input_frames[2], nullptr);
}

TEST_F(InputsFrames, RowLabelsTakeTheColumnFilledLastAndGreyWithTheirBlock)
{
    shown_inputs::fill(doc, {.rows = 0});
    doc.sections = {42};
    // The columns of inputs 1 to 6 share one label and write to it in turn, so the text of input 6
    // must replace this one.
    doc.item(input(1, 0x10)).caption = "Transmitter 1";
    doc.item(input(6, 0x10)).caption = "Transmitter 6";
    doc.item(input(6, 0x0B)).caption = "Cutoff 6";
    // This field is filled for inputs 1 to 9 in one pass and labelled in both blocks. Input 9
    // comes last, so its text ends up in the upper label as well as the lower one.
    doc.item(input(9, 0x24)).caption = "Text 9";
    // The lower block's mode lists are left enabled, so that the two blocks must differ: the upper
    // labels turn grey and the lower ones do not.
    for (int n = 1; n <= 6; ++n)
        doc.item(input(n, 0x03)).flags = item_shown;   // every mode list of the upper block disabled
    open();
    EXPECT_EQ(in_42<platform::label>("dl_2A000110d")->caption(), "Transmitter 6");
    EXPECT_EQ(in_42<platform::label>("cl_2A00010Bc")->caption(), "Cutoff 6");
    EXPECT_EQ(in_42<platform::label>("cl_2A000124c")->caption(), "Text 9");
    EXPECT_EQ(in_42<platform::label>("cl_2A000724c")->caption(), "Text 9");
    // The caption has moved to the row label; left in the box too, it would appear twice in the
    // row.
    for (const char* name : {"cc_2A00010Bc", "cc_2A00060Bc", "cc_2A000124c", "cc_2A000724c"})
        EXPECT_EQ(in_42<platform::check_box>(name)->text(), "") << name;
    // This box is the exception: it keeps its caption although a separate label, Lpr_zd, stands in
    // its row.
    EXPECT_EQ(in_42<platform::check_box>("cc_2A000122c")->text(), QString::fromStdString(shown_inputs::text(263)));
    for (const char* name : {"dl_2A000103d", "el_2A000111e", "cl_2A000124c", "Lpr_zd"})
        EXPECT_FALSE(in_42(name)->isEnabled()) << name;
    for (const char* name : {"dl_2A000703d", "el_2A000717e", "cl_2A000724c", "Lrtd_zd"})
        EXPECT_TRUE(in_42(name)->isEnabled()) << name;
}

TEST_F(InputsFrames, CheckBoxCaptionsStayInTheRowLabelsAfterAClick)
{
    shown_inputs::fill(doc, {.rows = 0, .letters = "EEE"});
    doc.sections = {42};
    open();
    // Changed after the opening, so the label can show it only if the click fills the box again
    // and sends the caption on to the row label.
    doc.item(input(1, 0x0B)).caption = "Cutoff now";
    // One reply for each click to come: two boxes of the frame and one of the sub-frame.
    doc.replies = {answer_value_changed, answer_value_changed, answer_value_changed};
    for (const char* name : {"cc_2A00010Bc", "cc_2A00030Bc"})
        in_42<platform::check_box>(name)->click();
    EXPECT_EQ(in_42<platform::label>("cl_2A00010Bc")->caption(), "Cutoff now");
    for (const char* name : {"cc_2A00010Bc", "cc_2A00030Bc"})
        EXPECT_EQ(in_42<platform::check_box>(name)->text(), "") << name;
    // The open column of a two-state input shows no caption, after a refresh and after a click.
    sub_frame* state = frame_42()->input_frames[0];
    // The letter E gave input 10 the two-state sub-frame in slot 0. Its two columns have a check
    // box each for the same event, and just the one of field 0x32 carries the text.
    auto* open_event = platform::find_component_as<platform::check_box>(state, "cc_2A000A42c");
    EXPECT_EQ(open_event->text(), "");
    EXPECT_NE(platform::find_component_as<platform::check_box>(state, "cc_2A000A32c")->text(), "");
    open_event->click();
    EXPECT_EQ(open_event->text(), "");
    EXPECT_EQ(doc.take_actions().back(), "press_item 2A000A42");
}

TEST_F(InputsFrames, AModeChosenInASubFrameSwapsItForTheNewModesAfterItsHandlerReturned)
{
    shown_inputs::fill(doc, {.rows = 0, .letters = "CCC"});
    doc.sections = {42};
    open();
    child->show();
    run_event_loop();
    QPointer<sub_frame> frequency = frame_42()->input_frames[1];
    ASSERT_TRUE(dynamic_cast<Tfr_sekcja_42_czest*>(frequency.data()));
    auto* mode = platform::find_component_as<platform::combo_box>(frequency, "dd_2A000B03d");
    doc.replies = {answer_items_changed};
    // Changes the title from C to D at the moment the choice arrives, so the refresh that follows
    // the answer finds a new mode. The exact text of the call is matched so that no other call
    // sets it off.
    doc.on_call = [&](const std::string& call) {
        if (call == "choose_option 2A000B03 1")
            doc.item(input(11, 0)).caption = "D";
    };
    mode->choose(1);
    // Inside the handler and right after it, the sub-frame whose list was used still stands.
    EXPECT_EQ(frame_42()->input_frames[1], frequency.data());
    EXPECT_TRUE(frequency->isVisible());
    // The swap waits for a timer of frame 42, so the loop has to run until that timer has fired.
    run_event_loop_until_timers_fired(frame_42());
    EXPECT_TRUE(frequency.isNull());
    sub_frame* pulse = frame_42()->input_frames[1];
    ASSERT_TRUE(dynamic_cast<Tfr_sekcja_42_impuls*>(pulse));
    // The new sub-frame takes over the slot and the name of the old one, so code that finds it by
    // name goes on working.
    EXPECT_EQ(pulse->objectName(), "fr_sekcja_42we0B");
    EXPECT_TRUE(pulse->isVisible());
    EXPECT_NE(platform::find_component(pulse, "dd_2A000B0Fd"), nullptr);
}

TEST_F(InputsFrames, ASubFrameKeptForTheSameModeListsAsOneMadeAnew)
{
    shown_inputs::fill(doc, {.rows = 0, .letters = "CDE"});
    doc.sections = {42};
    open();
    // Each step changes what the sub-frames show, hiding and disabling controls that showed before and
    // showing others; the refresh keeps every sub-frame, and the frame lists as one made anew.
    const struct {
        const char* what;
        // The changes add up: the second step starts from what the first left in the document, so
        // controls go from shown to hidden and back on the same sub-frames.
        std::function<void()> change;
    } steps[] = {
        {"unit as a text, a point disabled, a reaction hidden",
         [&] {
             // The unit has two controls, a list in field 4 and a text in field 5. One is hidden
             // as the other is shown, and the next step turns them round again.
             doc.item(input(10, 0x04)).flags = 0;
             doc.item(input(10, 0x05)) = {.caption = "Unit", .flags = shown_inputs::shown_all, .edit_text = "t/h"};
             doc.item(input(10, 0x08)).flags = item_shown;
             doc.item(input(11, 0x0F)).flags = 0;
             doc.item(input(12, 0x40)).flags = 0;
             doc.item(input(12, 0x18)).flags = item_shown;
             doc.item(input(12, 0x32)).flags = item_shown;
         }},
        {"unit as a list again, the point and the characteristic hidden",
         [&] {
             doc.item(input(10, 0x04)).flags = shown_inputs::shown_all;
             doc.item(input(10, 0x05)).flags = 0;
             // Disabled in the first step and hidden in this one, so the refresh must undo one
             // state and apply the other.
             doc.item(input(10, 0x08)).flags = 0;
             doc.item(input(10, 0x06)).flags = 0;
             doc.item(input(11, 0x0F)).flags = shown_inputs::shown_all;
             doc.item(input(11, 0x0E)).flags = 0;
             doc.item(input(12, 0x32)).flags = 0;
         }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        std::array<QPointer<sub_frame>, 3> before;
        // Held as QPointers, so a sub-frame deleted by the refresh would read as null and fail the
        // comparison below.
        for (std::size_t slot = 0; slot < before.size(); ++slot)
            before[slot] = frame_42()->input_frames[slot];
        step.change();
        frame_42()->refresh_frame();
        run_event_loop();
        for (std::size_t slot = 0; slot < before.size(); ++slot)
            ASSERT_EQ(frame_42()->input_frames[slot], before[slot].data());
        // Must be taken before the rebuild, which replaces the frame. The rebuilt frame is filled
        // from the same document, so any state left over on the kept sub-frames shows up as a
        // difference between the two lists.
        const QStringList kept = platform::list_components(frame_42(), frame_42()->objectName());
        child->rebuild_screen();
        run_event_loop();
        EXPECT_EQ(kept.join('\n').toStdString(),
                  platform::list_components(frame_42(), frame_42()->objectName()).join('\n').toStdString());
    }
}

TEST_F(InputsFrames, ASubFramesAnswerWaitingWhenTheScreenIsRebuiltIsDropped)
{
    shown_inputs::fill(doc, {.rows = 0, .letters = "CCC"});
    doc.sections = {41, 42};
    open();
    // Kept apart from frame_42(), which after the rebuild gives the new frame.
    QPointer<Tfr_sekcja_42> replaced = frame_42();
    auto* edit = platform::find_component_as<platform::edit_box>(replaced->input_frames[0], "ee_2A000A07e");
    doc.replies = {answer_structure};
    edit->setText("5");
    // The answer asks for a rebuild, but it comes from a sub-frame's handler and so only waits on
    // the frame's timer.
    edit->on_exit(*edit);
    // The screen is rebuilt for another reason before the waiting answer is acted on. The old
    // frame lives on until the event loop runs, with its timer still to elapse.
    child->rebuild_screen();
    const std::vector<section_frame*> screen = child->frames();
    doc.take();
    // The replaced frame's Timer1 elapses before the frame is deleted.
    platform::timer::fire_enabled_timers();
    // Acting on the old answer would build the screen a second time, so neither the frames nor the
    // log may change when the timer fires.
    EXPECT_EQ(child->frames(), screen);
    EXPECT_TRUE(doc.take().empty());
    run_event_loop();
    EXPECT_TRUE(replaced.isNull());
}

TEST_F(InputsFrames, ASubFramesAnswerWaitsWhileAnotherHandlerRuns)
{
    shown_inputs::fill(doc, {.rows = 2, .letters = "CCC"});
    doc.sections = {41, 42};
    open();
    QPointer<section_frame> assignment = frame_41();
    auto* edit = platform::find_component_as<platform::edit_box>(frame_42()->input_frames[0], "ee_2A000A07e");
    // This answer calls for a rebuild, which would replace frame 41 as well as the frame that
    // holds the edit box.
    doc.replies = {answer_structure};
    edit->setText("5");
    edit->on_exit(*edit);
    doc.take();
    {
        // A link's handler of frame 41 runs a question's menu, in whose loop Timer1 elapses: frame 41 must
        // outlive it.
        handler_scope link_handler;
        platform::timer::fire_enabled_timers();
        run_event_loop(30);
        EXPECT_FALSE(assignment.isNull());
        const auto calls = doc.take();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "get_screen_sections"), 0);
    }
    // With the scope closed the answer is no longer held back: it must not have been lost, and it
    // must lead to one rebuild, not one for each time the timer fired.
    run_event_loop(60);
    const auto calls = doc.take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "get_screen_sections"), 1);
    EXPECT_TRUE(assignment.isNull());
}
