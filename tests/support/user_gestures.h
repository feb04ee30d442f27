// A user's gestures on a control, delivered as the window system delivers them: to the control itself
// whether it is enabled or not (Qt hands a greyed control the clicks on it), and marked as the user's, so
// that the application gives the focus as a click or the wheel gives it. A gesture stops where the
// control goes in the middle of it.
#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QSpontaneKeyEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include <array>
#include <optional>

enum class gesture { left_click, right_click, double_click, key, wheel, tab };
inline constexpr std::array<gesture, 6> every_gesture = {gesture::left_click, gesture::right_click, gesture::double_click,
                                                         gesture::key,        gesture::wheel,       gesture::tab};

inline const char* gesture_name(gesture g)
{
    switch (g) {
    case gesture::left_click: return "left click";
    case gesture::right_click: return "right click";
    case gesture::double_click: return "double click";
    case gesture::key: return "key 5";
    case gesture::wheel: return "wheel step";
    case gesture::tab: return "Tab";
    }
    return "";
}

namespace gesture_events {

// Whether the control is still there to take the rest of the gesture.
inline bool deliver(const QPointer<QWidget>& to, QEvent& event)
{
    if (!to) return false;
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(to.data(), &event);
    return !to.isNull();
}

// At `at` in the control, or its centre.
inline bool mouse(const QPointer<QWidget>& to, QEvent::Type type, Qt::MouseButton button,
                  std::optional<QPoint> where = std::nullopt)
{
    if (!to) return false;
    const QPoint at = where.value_or(to->rect().center());
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, to->mapToGlobal(at), button, held, Qt::NoModifier);
    return deliver(to, event);
}

inline bool key(const QPointer<QWidget>& to, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    if (!deliver(to, press)) return false;
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    return deliver(to, release);
}

}  // namespace gesture_events

inline void perform(QWidget& control, gesture g)
{
    using namespace gesture_events;
    const QPointer<QWidget> to = &control;
    switch (g) {
    case gesture::left_click:
        mouse(to, QEvent::MouseButtonPress, Qt::LeftButton) && mouse(to, QEvent::MouseButtonRelease, Qt::LeftButton);
        break;
    case gesture::right_click: {
        // The context menu comes with the press, as on X11.
        if (!mouse(to, QEvent::MouseButtonPress, Qt::RightButton)) break;
        const QPoint at = to->rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, to->mapToGlobal(at));
        deliver(to, menu) && mouse(to, QEvent::MouseButtonRelease, Qt::RightButton);
        break;
    }
    case gesture::double_click:
        mouse(to, QEvent::MouseButtonPress, Qt::LeftButton) && mouse(to, QEvent::MouseButtonRelease, Qt::LeftButton) &&
            mouse(to, QEvent::MouseButtonPress, Qt::LeftButton) && mouse(to, QEvent::MouseButtonDblClick, Qt::LeftButton) &&
            mouse(to, QEvent::MouseButtonRelease, Qt::LeftButton);
        break;
    case gesture::key: key(to, Qt::Key_5, "5"); break;
    case gesture::wheel: {
        const QPointF at = QPointF(to->rect().center());
        QWheelEvent wheel(at, to->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        deliver(to, wheel);
        break;
    }
    case gesture::tab: key(to, Qt::Key_Tab, "\t"); break;
    }
}

// Closes the pop-ups a gesture opened (a list's entries, a context menu), as a click elsewhere does.
inline void dismiss_popups()
{
    for (int left = 8; left > 0; --left) {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) break;
        popup->close();
    }
}

// While it stands, a menu that opens is closed from the event loop as soon as it can: one that runs its
// own loop (a context menu may) would wait for a user.
class menus_dismissed : public QObject {
public:
    menus_dismissed() { qApp->installEventFilter(this); }
    ~menus_dismissed() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QMenu*>(watched)) {
            const QPointer<QMenu> menu = static_cast<QMenu*>(watched);
            QTimer::singleShot(0, this, [menu] {
                if (menu) menu->close();
            });
        }
        return false;
    }
};
