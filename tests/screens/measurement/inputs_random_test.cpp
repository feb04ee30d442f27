// A seeded random sequence of clicks, choices and texts on screen group 4 (frames 41 and 42 with the
// digital input sub-frames) through the real document window, with now and then a toolbar command
// (undo, redo, back, forward) and the way back to group 4 when a link led elsewhere. It must end without
// a crash, a sanitizer report or a diagnostic of the answer dispatcher: once on the real model with
// values to assign (every ten steps the relays' counters are checked, and the report that Save would write
// beside the file must say what the file says), once on the recording document
// with every item shown, answering at random and changing the digital inputs' modes and the assignment's
// rows under the screen.
//
// The test command runs 1,000 steps of each. The full sequence of 10,000 steps, in the sanitizer build of
// the test command (build/test) or any other:
//
//     K316_RANDOM_STEPS=10000 QT_QPA_PLATFORM=offscreen build/test/tests/test_screens_measurement
//         --gtest_filter='InputsRandom.*'
//
// (K316_RANDOM_SEED chooses another seed.)
#include <QMouseEvent>
#include <QPointer>

#include <random>

#include "platform/check_list_box.h"
#include "platform/timer.h"
#include "screens/screen_frames.h"
#include "shell/frames/sub_frames.h"
#include "tests/model/relay_recount.h"
#include "tests/model/saved_report.h"
#include "tests/screens/measurement/inputs_documents.h"
#include "tests/screens/measurement/shown_inputs.h"
#include "tests/shell/support/screen_fixture.h"

namespace {

int environment_number(const char* name, int otherwise)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : otherwise;
}

const char* const typed_texts[] = {"", "0", "12.5", "-3", "2,75", "1e30", "99999999", "abc", "-0", " 7 ", "0.000001"};

class random_walk {
public:
    random_walk(TfrChild& child, unsigned seed) : child_(child), random_(seed) {}

    std::mt19937& random() { return random_; }
    int steps_taken = 0;
    int actions = 0;   // steps that found a control to use

    // Runs `steps` steps; `before_step` may change the document first.
    void run(int steps, const std::function<void()>& before_step = {})
    {
        for (int step = 0; step < steps; ++step) {
            if (before_step)
                before_step();
            if (pick(20) == 0)
                command();
            else
                use_a_control();
            settle();
            ++steps_taken;
        }
    }

private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    // The controls a user can reach: shown and enabled bound controls of the frames, of frame 41's rows
    // and of the sub-frames.
    void collect(const QObject* owner, std::vector<QPointer<QWidget>>& into)
    {
        for (QObject* component : platform::owned_components(owner)) {
            auto* widget = qobject_cast<QWidget*>(component);
            if (!widget || !widget->isVisible() || !widget->isEnabled())
                continue;
            const QString name = widget->objectName();
            if (qobject_cast<sub_frame*>(widget) || qobject_cast<platform::scroll_box*>(widget))
                collect(widget, into);
            if (name.size() >= 12 && name[2] == '_')
                into.emplace_back(widget);
        }
    }

    void use_a_control()
    {
        std::vector<QPointer<QWidget>> reachable;
        for (section_frame* frame : child_.frames())
            if (frame->isVisible())
                collect(frame, reachable);
        std::erase_if(reachable, [](const QPointer<QWidget>& w) {
            return !qobject_cast<platform::combo_box*>(w) && !qobject_cast<platform::edit_box*>(w) &&
                   !qobject_cast<platform::check_box*>(w) && !qobject_cast<platform::check_list_box*>(w) &&
                   !(qobject_cast<platform::label*>(w) && w->objectName().startsWith("bb_"));
        });
        if (reachable.empty())
            return;
        QWidget* control = reachable[std::size_t(pick(int(reachable.size())))];
        ++actions;
        if (auto* combo = qobject_cast<platform::combo_box*>(control)) {
            if (combo->count() == 0)
                return;
            combo->choose(pick(combo->count()));
        } else if (auto* edit = qobject_cast<platform::edit_box*>(control)) {
            edit->setText(typed_texts[pick(int(std::size(typed_texts)))]);
            int enter = 13;
            if (pick(2))
                platform::fire(edit->on_key_press, *edit, enter);
            else
                platform::fire(edit->on_exit, *edit);
        } else if (auto* box = qobject_cast<platform::check_box*>(control)) {
            box->click();
        } else if (auto* list = qobject_cast<platform::check_list_box*>(control)) {
            if (list->item_count() == 0)
                return;
            const QPoint at = list->item_rect(pick(list->item_count())).center();
            QMouseEvent press(QEvent::MouseButtonPress, at, list->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
            QApplication::sendEvent(list, &press);
        } else if (auto* link = qobject_cast<platform::label*>(control)) {
            const Qt::MouseButton button = pick(3) ? Qt::LeftButton : Qt::RightButton;
            platform::fire(link->on_mouse_down, *link, platform::mouse_press{button, 1, 1});
        }
    }

    // A toolbar command as the main window gives it, or the way back to the inputs screen.
    void command()
    {
        sett& document = child_.document();
        const byte_list inputs_screen = {41, 42};
        std::uint8_t code = document.get_screen_sections() == inputs_screen
                                ? std::uint8_t(pick(4))   // undo, redo, back, forward
                                : go_to_group_command(4);
        child_.apply_typed_entry();
        if (document.run_command(code) == answer_structure)
            child_.rebuild_screen();
    }

    // What the event loop does after a handler: the deferred reactions and deletions, and now and then
    // the 50 ms of frame 42's Timer1.
    void settle()
    {
        run_event_loop();
        if (pick(3) == 0) {
            platform::timer::fire_enabled_timers();
            run_event_loop();
        }
    }

    TfrChild& child_;
    std::mt19937 random_;
};

// No answer of the document or step of the walk led the dispatcher to report an unknown code.
void expect_no_diagnostics(const platform::scripted_services& script)
{
    for (const auto& message : script.message_log)
        EXPECT_EQ(message.text.indexOf("co_dalej"), -1) << message.text.toStdString();
}

// The inputs screen of a document in a document window of the measurement frames, shown.
class InputsRandom : public ::testing::Test {
protected:
    InputsRandom()
    {
        test_application();
        select_device_language(1);
        register_measurement_frames(registry);
    }
    ~InputsRandom() override { set_message_presenter({}); }

    TfrChild& open(std::unique_ptr<sett> document)
    {
        child = std::make_unique<TfrChild>(host, std::move(document), registry);
        child->show();
        run_event_loop();
        return *child;
    }

    platform::scripted_services::installation ui;
    frame_registry registry;
    no_main_window host;
    std::unique_ptr<TfrChild> child;
    inputs_document inputs;   // goes before the document window's document
    const unsigned seed = unsigned(environment_number("K316_RANDOM_SEED", 16));
};

}  // namespace

TEST_F(InputsRandom, ClicksChoicesAndTextsOnTheRealModelEndSound)
{
    std::mt19937 answers(seed);
    set_message_presenter([&](const std::string&, int) { return answers() % 2 == 0; });
    // Values of every input category and an auxiliary value on input 10 to assign, whose inputs take
    // every mode and whose reactions choose relays.
    ASSERT_EQ(open(inputs.make()).frames().size(), 2u);

    random_walk walk(*child, seed);
    int steps_left = environment_number("K316_RANDOM_STEPS", 1000);
    while (steps_left > 0) {
        const int steps = std::min(steps_left, 10);
        walk.run(steps);
        steps_left -= steps;
        ASSERT_TRUE(relay_usage_holds(*inputs.doc)) << "after " << walk.steps_taken << " steps";
        ASSERT_TRUE(report_matches_saved_file(child->document(), [this](sett_qr7& read) {
            inputs.installation.serve(read);
        })) << "after " << walk.steps_taken << " steps";
    }
    EXPECT_GT(walk.actions, walk.steps_taken / 2);
    expect_no_diagnostics(*ui);
    EXPECT_FALSE(child->document().save_file().empty());
    EXPECT_NE(read_settings_file(child->document().save_file()), nullptr);
}

TEST_F(InputsRandom, ClicksChoicesAndTextsWithEveryItemShownEndSound)
{
    auto owned = std::make_unique<recording_sett>();
    recording_sett& doc = *owned;
    shown_inputs::fill(doc, {.rows = 5});
    doc.answers = {"Remove"};
    random_walk walk(open(std::move(owned)), seed);
    std::mt19937& random = walk.random();
    const int codes[] = {answer_nothing, answer_value_changed, answer_items_changed, answer_structure, answer_question};
    // Every edit and command answers at random; an answer may change the modes and rows under the screen,
    // as the model's would.
    doc.on_call = [&](const std::string&) {
        doc.replies.push_back(codes[random() % std::size(codes)]);
        if (random() % 4 == 0) {
            const int n = 10 + int(random() % 3);
            doc.item(item_id{0x2A, 0, std::uint8_t(n), 0}).caption = std::string(1, "CDEB"[random() % 4]);
        }
        if (random() % 8 == 0)
            doc.item(0x29000003).layout = {std::uint8_t(random() % 24)};
    };
    walk.run(environment_number("K316_RANDOM_STEPS", 300), [&] {
        doc.take();
        if (random() % 2)
            ui->answer_menu(0);
    });
    EXPECT_GT(walk.actions, walk.steps_taken / 2);
    expect_no_diagnostics(*ui);
}
