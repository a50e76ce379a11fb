// The timer control over QTimer.
#include "platform/timer_control.h"

namespace platform {

TimerControl::TimerControl(int interval, bool enabled, QObject *parent)
    : QObject(parent), interval_(interval), enabled_(enabled) {
    // Each timeout of the inner QTimer is re-raised as this object's Timer signal, so owners
    // connect to TimerControl and never to the QTimer.
    connect(&timer_, &QTimer::timeout, this, &TimerControl::Timer);
    apply();
}

void TimerControl::setEnabled(bool on) {
    // Enabling an enabled timer leaves its count running.
    if (on == enabled_) return;
    enabled_ = on;
    timer_.stop();
    apply();
    emit changed();
}

void TimerControl::setInterval(int ms) {
    // Negative intervals become 0, which apply() treats as stopped. For example, -5 is stored as 0
    // and the timer does not fire.
    interval_ = ms < 0 ? 0 : ms;
    timer_.stop();
    apply();
    emit changed();
}

void TimerControl::setHeld(bool held) {
    if (held == held_) return;
    held_ = held;
    if (held_) timer_.stop();
    apply();
}

void TimerControl::apply() {
    if (enabled_ && !held_ && interval_ > 0) {
        // The timer is started only when it is idle or its interval differs, so an apply() with
        // nothing changed keeps the count that is running; setEnabled, setInterval and setHeld
        // stop it first when they need a fresh count.
        if (!timer_.isActive() || timer_.interval() != interval_) timer_.start(interval_);
    } else {
        timer_.stop();
    }
}

} // namespace platform
