// Frames 41 and 42 with the real settings model in the real document window: values assigned to inputs
// by frame 41's rows, and the mode of digital input 10 changed in its sub-frame from frequency to pulse
// to two-state and back, with undo and redo after each change.
#include <QMouseEvent>
#include <QPointer>

#include <functional>

#include "model/document/sett_qr7.h"
#include "model/inputs/par_przyp.h"
#include "model/inputs/par_wej.h"
#include "model/sett_fields_inputs.h"
#include "platform/check_list_box.h"
#include "screens/measurement/digital_input_frames.h"
#include "screens/measurement/tfr_sekcja_42.h"
#include "screens/generated_rows.h"
#include "screens/screen_frames.h"
#include "shell/binding/component_names.h"
#include "tests/model/relay_recount.h"
#include "tests/screens/measurement/inputs_documents.h"
#include "tests/shell/support/screen_fixture.h"
#include "tests/support/user_gestures.h"

namespace {

class InputsRealModel : public screen_fixture {
protected:
    InputsRealModel()
    {
        select_device_language(1);
        set_message_presenter([this](const std::string& text, int) {
            messages.push_back(text);
            return true;
        });
        register_measurement_frames(registry);
        child = std::make_unique<TfrChild>(main, inputs.make(), registry);
        child->show();
        run_event_loop();
    }
    ~InputsRealModel() override { set_message_presenter({}); }

    sett& document() { return child->document(); }
    sett_qr7& model() { return static_cast<sett_qr7&>(document()); }
    Tfr_sekcja_42* frame_42() { return dynamic_cast<Tfr_sekcja_42*>(frame(42)); }
    sub_frame* input_10() { return frame_42()->input_frames[0]; }
    template <class T>
    T* in_42(const std::string& name)
    {
        return platform::find_component_as<T>(frame_42(), QString::fromStdString(name));
    }
    std::uint8_t mode_10()
    {
        current_document = &model();
        return static_cast<Par_Wej1*>(input_of_document(9))->mode();
    }

    // Chooses option `index` in the mode list of input 10's sub-frame and lets its answer be carried out.
    void choose_mode_10(int index)
    {
        auto* mode = platform::find_component_as<platform::combo_box>(input_10(), "dd_2A000A03d");
        ASSERT_NE(mode, nullptr);
        ASSERT_TRUE(mode->isEnabled());
        mode->choose(index);
        run_event_loop_until_timers_fired(frame_42());
    }
    // A toolbar command as the main window gives it.
    void command(std::uint8_t code)
    {
        if (document().run_command(code) == answer_structure) child->rebuild_screen();
        run_event_loop();
    }

    inputs_document inputs;
    std::vector<std::string> messages;
};

}  // namespace

TEST_F(InputsRealModel, Frame41AssignsTheValueOfItsRow)
{
    auto* rows = platform::find_component_as<QWidget>(frame(41), "hh_29000003h");
    ASSERT_NE(rows, nullptr);
    // One row per value that needs an input: the three applications' and the auxiliary value.
    EXPECT_NE(platform::find_component(rows, "dd_290B0203d"), nullptr);
    EXPECT_EQ(platform::find_component(rows, "dd_290C0203d"), nullptr);
    auto* row = platform::find_component_as<platform::check_list_box>(rows, "dd_29010203d");   // A's flow
    ASSERT_NE(row, nullptr);
    const QPoint at = row->item_rect(2).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, row->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(row, &press);
    run_event_loop();
    current_document = &model();
    EXPECT_EQ(input_assignment_of_document()->input_of(measuring::a_flow), 2);
    // The rebuilt row shows it checked, and input 3's column is enabled.
    row = platform::find_component_as<platform::check_list_box>(
        platform::find_component_as<QWidget>(frame(41), "hh_29000003h"), "dd_29010203d");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->checked(2));
    auto* mode_3 = platform::find_component_as<QWidget>(frame_42(), "dd_2A000303d");
    ASSERT_NE(mode_3, nullptr);
    EXPECT_TRUE(mode_3->isEnabled());
}

TEST_F(InputsRealModel, Input10GoesFromFrequencyToPulseToTwoStatesAndBackWithUndoAfterEach)
{
    struct step {
        const char* what;
        std::function<void()> act;
        std::uint8_t mode;
        bool (*shows)(sub_frame*);
    };
    const auto frequency = [](sub_frame* f) { return dynamic_cast<Tfr_sekcja_42_czest*>(f) != nullptr; };
    const auto pulse = [](sub_frame* f) { return dynamic_cast<Tfr_sekcja_42_impuls*>(f) != nullptr; };
    const auto two_states = [](sub_frame* f) { return dynamic_cast<Tfr_sekcja_42_stan*>(f) != nullptr; };
    ASSERT_TRUE(frequency(input_10()));
    const step steps[] = {
        {"to pulse", [&] { choose_mode_10(1); }, mode_pulse, pulse},
        {"undo", [&] { command(command_undo); }, mode_frequency, frequency},
        {"redo", [&] { command(command_redo); }, mode_pulse, pulse},
        {"to two states", [&] { choose_mode_10(2); }, mode_state, two_states},
        {"undo", [&] { command(command_undo); }, mode_pulse, pulse},
        {"redo", [&] { command(command_redo); }, mode_state, two_states},
        {"back to frequency", [&] { choose_mode_10(0); }, mode_frequency, frequency},
        {"undo", [&] { command(command_undo); }, mode_state, two_states},
        {"redo", [&] { command(command_redo); }, mode_frequency, frequency},
    };
    for (const step& s : steps) {
        SCOPED_TRACE(s.what);
        QPointer<sub_frame> before = input_10();
        s.act();
        EXPECT_EQ(mode_10(), s.mode);
        ASSERT_NE(input_10(), nullptr);
        EXPECT_TRUE(s.shows(input_10()));
        EXPECT_EQ(input_10()->objectName(), "fr_sekcja_42we0A");
        EXPECT_TRUE(input_10()->isVisible());
        EXPECT_TRUE(before.isNull());   // every refresh made it anew
        EXPECT_TRUE(relay_usage_holds(model()));
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(InputsRealModel, AReactionsRelayFollowsTheModeThroughUndo)
{
    choose_mode_10(2);
    auto* alarm = platform::find_component_as<platform::combo_box>(input_10(), "dd_2A000A30d");
    ASSERT_NE(alarm, nullptr);
    alarm->choose(2);   // RL1
    run_event_loop_until_timers_fired(frame_42());
    current_document = &model();
    Par_MPk& relays = *model().groups.relay_outputs;
    EXPECT_EQ(relays.usage_of(0), 1u);
    choose_mode_10(0);
    EXPECT_EQ(relays.usage_of(0), 0u);
    command(command_undo);
    EXPECT_EQ(relays.usage_of(0), 1u);
    EXPECT_TRUE(relay_usage_holds(model()));
}

// A row label of a block stands beside the block's first column for all its inputs: it shows its caption
// while any input of the block shows the row's list or box, whichever input was filled last, and goes
// only when none does.
TEST_F(InputsRealModel, ARowLabelShowsWhileAnyInputOfItsBlockShowsTheRow)
{
    const auto check_row_labels = [&](const char* state) {
        SCOPED_TRACE(state);
        int checked = 0;
        for (QObject* component : platform::owned_components(frame_42())) {
            auto* label = qobject_cast<platform::label*>(component);
            const std::string name = label ? label->objectName().toStdString() : std::string();
            const bool row_label = name.size() == 12 && (name.starts_with("dl_2A") || name.starts_with("el_2A")) &&
                                   (name.substr(7, 2) == "01" || name.substr(7, 2) == "07");
            if (!row_label)
                continue;
            const int first = std::stoi(name.substr(7, 2));
            bool shown = false;
            for (int input = first; input < first + (first == 1 ? 6 : 3); ++input) {
                std::string control = name;
                control[1] = name[0];
                control.replace(7, 2, names::hex2(unsigned(input)));
                auto* widget = platform::find_component_as<QWidget>(frame_42(), QString::fromStdString(control));
                shown = shown || (widget && !widget->isHidden());
            }
            EXPECT_EQ(!label->isHidden(), shown) << name;
            if (shown) {
                EXPECT_FALSE(label->text().isEmpty()) << name;
            }
            ++checked;
        }
        EXPECT_GT(checked, 10);
    };
    // Input 1 alone in use: the later inputs hide their lists and boxes.
    {
        const serving_scope serving(model());
        model().groups.value_inputs->assign_input(measuring::a_flow, 0);
        static_cast<Param&>(*model().settings_tree()).refresh_after_change();
    }
    child->rebuild_screen();
    run_event_loop();
    check_row_labels("input 1 in use");
    inputs.fill_every_input();
    child->rebuild_screen();
    run_event_loop();
    check_row_labels("every input in use");
}

// The current inputs share one label for the low end of their range, which each column names by its
// own range ("0 mA" in 0-20mA, "4 mA" in 4-20mA): the label names every column's, whichever column was
// filled last, after a refresh and after one box's refill.
TEST_F(InputsRealModel, TheLowEndsRowLabelNamesTheLowEndOfEveryColumn)
{
    inputs.fill_every_input();   // input 2 in 0-20mA, the other current inputs in 4-20mA
    child->rebuild_screen();
    run_event_loop();
    const auto low_ends = [&] { return in_42<platform::label>("el_2A000111e")->caption(); };
    EXPECT_EQ(low_ends(), "0/4 mA");
    const auto choose_range = [&](int input, const QString& range) {
        auto* mode = in_42<platform::combo_box>(control_name('d', item_id{42, 0, std::uint8_t(input), input_field::mode}));
        for (int i = 0; i < mode->count(); ++i)
            if (mode->itemText(i) == range)
                mode->choose(i);
        run_event_loop();
    };
    for (int input = 1; input <= 6; ++input)
        choose_range(input, "0-20mA");
    EXPECT_EQ(low_ends(), "0 mA");
    choose_range(6, "4-20mA");
    EXPECT_EQ(low_ends(), "0/4 mA");
    // An edit answered 1 refills its box and writes its column's caption into the label.
    auto* low_end = in_42<platform::edit_box>("ee_2A000111e");
    low_end->setText("1");
    low_end->on_exit(*low_end);
    run_event_loop();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(low_ends(), "0/4 mA");
}

// A number typed with a blank before it into a box of a digital input's sub-frame, and the box left with
// Tab: the box shows the number as the document holds it, as the boxes of the main screen do.
TEST_F(InputsRealModel, ASubFramesBoxShowsWhatTheDocumentHoldsAfterAnEntry)
{
    inputs.fill_every_input();
    child->rebuild_screen();
    child->window()->activateWindow();
    run_event_loop();
    int tried = 0;
    for (int slot = 0; slot < Tfr_sekcja_42::digital_input_count; ++slot) {
        std::vector<QString> names;
        for (QObject* component : platform::owned_components(frame_42()->input_frames[std::size_t(slot)]))
            if (auto* box = qobject_cast<QWidget*>(component);
                box && component->objectName().startsWith("ee_") && !box->isHidden() && box->isEnabled())
                names.push_back(component->objectName());
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            auto* box = platform::find_component_as<platform::edit_box>(frame_42()->input_frames[std::size_t(slot)], name);
            ASSERT_NE(box, nullptr);
            const QString held = box->text();
            if (held.isEmpty())
                continue;
            box->setFocus();
            gesture_events::key(box, Qt::Key_Home, {});
            gesture_events::key(box, Qt::Key_Space, " ");
            EXPECT_EQ(box->text(), " " + held);
            gesture_events::key(box, Qt::Key_Tab, "\t");
            run_event_loop_until_timers_fired(frame_42());
            box = platform::find_component_as<platform::edit_box>(frame_42()->input_frames[std::size_t(slot)], name);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), held);
            ++tried;
        }
    }
    EXPECT_GT(tried, 3);
}
