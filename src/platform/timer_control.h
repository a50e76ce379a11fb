// The timer control of the original windows: an Enabled flag and an Interval in
// milliseconds, firing Timer() while enabled. Its owner can hold it while nothing would
// show its work (a hidden window), so that idle windows do not wake the processor.
#pragma once

#include <QObject>
#include <QTimer>

namespace platform {

class TimerControl : public QObject {
    Q_OBJECT
  public:
    TimerControl(int interval, bool enabled, QObject *parent = nullptr);

    bool Enabled() const { return enabled_; }
    // Enabling a disabled timer starts a fresh count of Interval milliseconds.
    void setEnabled(bool on);
    int Interval() const { return interval_; }
    // An interval of 0 never fires. Changing the interval of an enabled timer restarts it.
    void setInterval(int ms);
    // Closed, the timer keeps its Enabled value but does not count.
    void setHeld(bool held);
    bool held() const { return held_; }
    // True while the timer is really counting.
    bool running() const { return timer_.isActive(); }

  signals:
    void Timer();
    // Enabled or Interval was set (an owner that paces other work by them follows).
    void changed();

  private:
    void apply();

    QTimer timer_;
    int interval_;
    bool enabled_;
    bool held_ = false;
};

} // namespace platform
