#include "shell/frames/deferred_reaction.h"

#include <QApplication>
#include <QPointer>

#include "platform/components.h"
#include "platform/timer.h"

namespace {
int running_handlers = 0;
}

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
    auto* clock = new platform::timer(context);
    clock->set_interval(delay_ms);
    clock->on_timer = [reaction = std::move(reaction)](platform::timer& sender) {
        if (handler_scope::any_running())
            return;   // the timer stays enabled and tries again
        sender.set_enabled(false);
        sender.deleteLater();
        reaction();
    };
    clock->set_enabled(true);
}
