// A screen group or dialog shown by the real document window on a fresh document, for tests that go
// through every control of it (tests/screens/every_screen.h names the screens).
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/components.h"
#include "platform/timer.h"
#include "shell/child/tfr_child.h"
#include "shell/frames/dialog_frame.h"
#include "tests/screens/every_screen.h"

// What the event loop does after a handler returns: posted events, deferred deletions, and the deferred
// reactions' timers come due.
inline void settle_screen()
{
    for (int turn = 0; turn < 2; ++turn) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::timer::fire_enabled_timers();
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What shows the screen now: the window's frames, or the dialog while it is open (nothing once closed).
using screen_holders = std::function<std::vector<QWidget*>()>;
using window_visitor = std::function<void(TfrChild& window, const screen_holders& shown)>;

// The components (widgets) that the holders own, and those that these own in turn (a sub-frame's, a
// scroll box's rows), in creation order.
inline std::vector<QWidget*> components_of(const std::vector<QWidget*>& holders)
{
    std::vector<QWidget*> found;
    const std::function<void(QObject*)> collect = [&](QObject* owner) {
        for (QObject* component : platform::owned_components(owner)) {
            if (auto* widget = qobject_cast<QWidget*>(component)) found.push_back(widget);
            collect(component);
        }
    };
    for (QWidget* holder : holders) collect(holder);
    return found;
}

namespace screen_visit_detail {

// Visits the first dialog shown when asked to, from inside its modal loop, and closes it afterwards with
// its close box; closes every other dialog that opens at once (a user's click may open one anywhere).
class dialog_watch : public QObject {
public:
    dialog_watch(TfrChild& window, const window_visitor& visit, bool visit_first)
        : window_(window), visit_(visit), visit_first_(visit_first)
    {
        qApp->installEventFilter(this);
    }
    ~dialog_watch() override { qApp->removeEventFilter(this); }
    bool visited = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = event->type() == QEvent::Show ? qobject_cast<dialog_frame*>(watched) : nullptr;
        if (!dialog) return false;
        const QPointer<dialog_frame> shown = dialog;
        const bool visit = std::exchange(visit_first_, false);
        QTimer::singleShot(0, this, [this, shown, visit] {
            if (visit && shown) {
                visited = true;
                QApplication::setActiveWindow(shown);
                visit_(window_, [shown] {
                    return shown && shown->isVisible() ? std::vector<QWidget*>{shown.data()} : std::vector<QWidget*>{};
                });
            }
            if (shown && shown->isVisible()) shown->set_modal_result(platform::modal_cancel);
        });
        return false;
    }

private:
    TfrChild& window_;
    const window_visitor& visit_;
    bool visit_first_;
};

}  // namespace screen_visit_detail

// Opens the screen on a fresh document of the place in a document window and hands `visit` the window
// and what shows the screen: a group's frames, or the dialog, visited inside its modal loop as the window
// runs it. A dialog that a gesture opens is closed at once. False when the dialog's pop-up did not open.
inline bool visit_screen(const settings_place& place, screen_ref screen, const window_visitor& visit)
{
    std::unique_ptr<sett> document = open_settings(place);
    if (!reach_screen(*document, place.editor, screen)) return false;
    no_main_window host;
    TfrChild window(host, std::move(document), every_frame());
    // Shown and active, as the user has it: the focus moves and edit boxes are left only there.
    window.show();
    QApplication::setActiveWindow(&window);
    settle_screen();
    screen_visit_detail::dialog_watch dialogs(window, visit, screen.dialog);
    if (!screen.dialog) {
        visit(window, [&window] { return std::vector<QWidget*>(window.frames().begin(), window.frames().end()); });
        return true;
    }
    window.show_popup(screen.number);
    settle_screen();
    return dialogs.visited;
}
