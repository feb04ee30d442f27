#include "tools/screen_render/screen_picture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include "platform/application.h"
#include "platform/timer.h"
#include "shell/child/tfr_child.h"
#include "shell/frames/dialog_frame.h"

namespace {

// How long the actions, a dialog's showing and the deferred reactions may take in all.
constexpr int time_limit_ms = 30000;

// The dialog whose modal loop runs innermost, or null.
QWidget* innermost_dialog()
{
    return qobject_cast<dialog_frame*>(QApplication::activeModalWidget());
}

// Goes to screen group `group` with the document's own navigation: in the editor the group's "Go to"
// command; in the set-up wizard BACK to its first step, then `group` steps forward. An empty text when
// done, else why not.
QString go_to_group(TfrChild& child, int group)
{
    sett& document = child.document();
    const auto go = [&](std::uint8_t command) {
        const bool moved = document.run_command(command) == answer_structure;
        if (moved)
            child.rebuild_screen();
        return moved;
    };
    std::uint8_t mode = toolbar_wizard;
    document.get_navigation_state(mode);
    if (mode == toolbar_editor) {
        // Group 0 is the wizard's first step only; there is no "Go to" command for it in the editor.
        if (group < 1 || group > command_last_group - command_first_group + 1)
            return QString("group %1 has no \"Go to\" command in the editor").arg(group);
        go(go_to_group_command(group));
        return {};
    }
    constexpr int wizard_back_button = 0;
    for (int step = 0; step < 256 && document.get_navigation_state(mode).at(wizard_back_button) != button_disabled; ++step)
        if (!go(command_wizard_back))
            break;
    for (int step = 0; step < group; ++step)
        go(command_wizard_next);
    return {};
}

// Whether a reaction of the screen still waits in the event loop: a frame's deferred reaction or timer.
bool reactions_pending(const QWidget& window)
{
    for (const QTimer* clock : window.findChildren<QTimer*>())
        if (clock->isActive())
            return true;
    for (const platform::timer* clock : window.findChildren<platform::timer*>())
        if (clock->enabled() && clock->interval() > 0)
            return true;
    return false;
}

// Takes the actions one at a time from the event loop. An action that opens a dialog runs the dialog's
// modal loop inside itself; the next step then comes from that loop, so that the following actions and
// the picture find the dialog there. Once the picture is taken, the dialogs still open are closed one by
// one, each step waiting until the action that opened the closed one has returned.
class action_run {
public:
    action_run(TfrChild& child, const screen_choice& choice, const screen_visitor& visit)
        : child_(child), actions_(choice.actions), visit_(visit)
    {
        clock_.start();
    }

    // The next step, on the next turn of whichever event loop runs then (a dialog's modal loop or the
    // caller's).
    void schedule() { QTimer::singleShot(1, &context_, [this] { step(); }); }
    bool finished() const { return finished_; }

    QImage picture;
    QString error;

private:
    void step();
    void draw(QWidget* dialog);

    TfrChild& child_;
    const std::vector<screen_action>& actions_;
    const screen_visitor& visit_;
    QObject context_;
    QElapsedTimer clock_;
    std::size_t next_ = 0;
    // For each action still running, the innermost dialog when it started: while that dialog is still the
    // innermost one, the action has not opened another and only lets the loop turn.
    std::vector<QPointer<QWidget>> running_;
    bool drawn_ = false;
    bool finished_ = false;
};

void action_run::step()
{
    QWidget* top = innermost_dialog();
    const bool late = clock_.elapsed() > time_limit_ms;
    if (!running_.empty() && running_.back() == top && !late) {
        schedule();
        return;
    }
    if (!drawn_) {
        if (next_ < actions_.size() && error.isEmpty() && !late) {
            const screen_action& action = actions_[next_++];
            // The answers after an action answer what it asks.
            for (; next_ < actions_.size() && actions_[next_].is_answer() && error.isEmpty(); ++next_)
                error = queue_screen_answer(actions_[next_]);
            if (action.is_answer() && error.isEmpty())
                error = queue_screen_answer(action);
            if (!error.isEmpty() || action.is_answer()) {
                schedule();
                return;
            }
            if (action.what == screen_action::kind::go_to) {
                // The screen's own navigation, as the toolbar gives it: not from inside a dialog.
                error = top ? QString("goto:%1 while dialog %2 is open").arg(action.number).arg(top->objectName())
                            : go_to_group(child_, action.number);
                schedule();
                return;
            }
            running_.emplace_back(top);
            schedule();
            std::vector<QWidget*> holders;
            if (top)
                holders.push_back(top);
            else
                holders.assign(child_.frames().begin(), child_.frames().end());
            const QString failed = perform_screen_action(action, holders);
            if (!failed.isEmpty() && error.isEmpty())
                error = failed;
            running_.pop_back();
            return;
        }
        if (!top && error.isEmpty() && reactions_pending(child_) && !late) {
            schedule();
            return;
        }
        if (late && error.isEmpty())
            error = "the actions did not finish in time";
        if (error.isEmpty())
            draw(top);
        drawn_ = true;
    }
    if (auto* dialog = qobject_cast<dialog_frame*>(top)) {
        dialog->set_modal_result(platform::modal_cancel);   // its close box
        schedule();
        return;
    }
    finished_ = true;
}

void action_run::draw(QWidget* dialog)
{
    platform::process_messages();
    if (dialog) {
        picture = dialog->grab().toImage();
        if (visit_)
            visit_({dialog});
        return;
    }
    picture = child_.client()->grab().toImage();
    // A frame that rebuilt the screen from its own handler stays in the list, hidden, until the next
    // rebuild: it is no part of what the window shows.
    std::vector<QWidget*> shown;
    for (QWidget* frame : child_.frames())
        if (!frame->isHidden())
            shown.push_back(frame);
    if (visit_)
        visit_(shown);
}

}  // namespace

QImage screen_picture(std::unique_ptr<sett> document, const screen_choice& choice, frame_registry& registry,
                      QString& error, const screen_visitor& visit)
{
    no_main_window host;
    TfrChild child(host, std::move(document), registry);
    if (choice.dialog) {
        if (!registry.has_dialog(choice.number)) {
            error = QString("dialog %1 has no frame").arg(choice.number);
            return {};
        }
    } else if (error = go_to_group(child, choice.number); !error.isEmpty()) {
        return {};
    }
    platform::process_messages();

    action_run run(child, choice, visit);
    run.schedule();
    if (choice.dialog) {
        // The dialog as the document window opens it: shown modally over the window, the actions and the
        // picture inside its modal loop.
        child.show_popup(choice.number);
    }
    QEventLoop loop;
    while (!run.finished())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    platform::process_messages();
    if (!run.error.isEmpty()) {
        error = run.error;
        return {};
    }
    return run.picture;
}
