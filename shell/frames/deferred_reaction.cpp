#include "shell/frames/deferred_reaction.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>

namespace {

int running_handlers = 0;

// How long a reaction that found a handler still running waits before it tries again (a modal box or
// menu of another handler may stay open for long; the reaction does not poll the loop meanwhile).
constexpr int retry_ms = 20;

}  // namespace

handler_scope::handler_scope()
{
    ++running_handlers;
}

handler_scope::~handler_scope()
{
    --running_handlers;
}

bool handler_scope::any_running()
{
    return running_handlers > 0 || QApplication::activeModalWidget() || QApplication::activePopupWidget();
}

void defer_reaction(QObject* context, std::function<void()> reaction, int delay_ms)
{
    // A single-shot timer of the event loop: 0 ms is the next turn of the loop. It belongs to the
    // context, so it goes with it, and it deletes itself once the reaction has run.
    auto* clock = new QTimer(context);
    clock->setSingleShot(true);
    QObject::connect(clock, &QTimer::timeout, clock, [clock, reaction = std::move(reaction)] {
        if (handler_scope::any_running()) {
            clock->start(retry_ms);
            return;
        }
        clock->deleteLater();
        reaction();
    });
    clock->start(std::max(0, delay_ms));
}
