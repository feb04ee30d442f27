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

// Runs `reaction` through the event loop `delay_ms` after now (0: on the next turn of the loop), and
// later while a handler is still running then. Dropped when `context` is deleted first.
void defer_reaction(QObject* context, std::function<void()> reaction, int delay_ms = 0);
