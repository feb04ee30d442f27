#include "platform/timer.h"

#include <QPointer>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

std::vector<timer*>& live_timers()
{
    static std::vector<timer*> timers;
    return timers;
}

}  // namespace

timer::timer(QObject* parent) : QObject(parent)
{
    live_timers().push_back(this);
    connect(&clock_, &QTimer::timeout, this, [this] { elapse(); });
    restart();
}

timer::~timer()
{
    std::erase(live_timers(), this);
}

void timer::set_enabled(bool on)
{
    enabled_ = on;
    restart();
}

void timer::set_interval(int milliseconds)
{
    interval_ = std::max(0, milliseconds);
    restart();
}

void timer::restart()
{
    clock_.stop();
    if (enabled_ && interval_ > 0) clock_.start(interval_);
}

void timer::elapse()
{
    if (enabled_) fire(on_timer, *this);
}

int timer::fire_enabled_timers()
{
    std::vector<QPointer<timer>> due;
    // Only what the message loop would fire: a timer of interval 0 never elapses.
    for (timer* t : live_timers())
        if (t->enabled_ && t->interval_ > 0) due.emplace_back(t);
    int fired = 0;
    for (const QPointer<timer>& t : due) {
        if (!t || !t->enabled_) continue;   // a handler that ran before may have stopped or deleted it
        t->elapse();
        ++fired;
    }
    return fired;
}

}  // namespace platform
