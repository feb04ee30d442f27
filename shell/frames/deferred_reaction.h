// Reactions that must wait until the event handler that asked for them has returned: a rebuild that a
// row or a sub-frame requests from inside its own handler would otherwise delete the control whose
// event is running. A deferred reaction also waits while a handler of any control is still running
// (a modal box or menu of another handler is open).
#pragma once

#include <QObject>

#include <functional>

// Marks a handler of a bound control as running while it lives.
class handler_scope {
public:
    handler_scope();
    ~handler_scope();
    handler_scope(const handler_scope&) = delete;
    handler_scope& operator=(const handler_scope&) = delete;

    static bool any_running();
};

// Runs `reaction` once no handler is running any more, through the event loop (a platform timer, so
// tests fire it at once with platform::timer::fire_enabled_timers). Dropped when `context` is deleted.
void defer_reaction(QObject* context, std::function<void()> reaction, int delay_ms = 0);
