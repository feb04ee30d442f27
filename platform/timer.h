// Timers: the class library's repeating timer with Interval, Enabled and Tag, on the one user-interface
// thread. As there, a timer of interval 0 never fires. Tests may fire the due timers at once instead of
// waiting; deferred work of the screens runs on the real event loop in the tests.
#pragma once

#include <QObject>
#include <QTimer>

#include "platform/events.h"

namespace platform {

class timer : public QObject {
    Q_OBJECT
public:
    explicit timer(QObject* parent = nullptr);
    ~timer() override;

    // Enabling (or changing the interval of an enabled timer) starts the interval anew.
    void set_enabled(bool on);
    bool enabled() const { return enabled_; }
    void set_interval(int milliseconds);
    int interval() const { return interval_; }

    event_handler<timer> on_timer;

    // Test hook: runs the handler of every enabled timer of a non-zero interval once, as if its interval
    // had passed. Returns how many fired.
    static int fire_enabled_timers();

private:
    void restart();
    void elapse();
    QTimer clock_;
    bool enabled_ = true;
    int interval_ = 1000;
};

}  // namespace platform
