// The computer clock: its local time of day, and setting it through the system's time
// service (timedatectl, which asks the desktop user for authorisation), behind a service
// that tests fake.
#pragma once

#include <QDateTime>
#include <QList>

namespace platform {

class SystemClock {
  public:
    virtual ~SystemClock() = default;
    virtual QDateTime now() const = 0;
    // Sets the local date and time; true when the system took it.
    virtual bool setLocalTime(const QDateTime &when) = 0;

    static SystemClock &instance();
    // Installs a clock (tests install a fake one); the caller keeps ownership, nullptr
    // goes back to the real one.
    static void install(SystemClock *clock);
};

// A clock that stands still at `current` and records what it is asked to set.
class FakeSystemClock : public SystemClock {
  public:
    QDateTime current;
    QList<QDateTime> setTimes;
    bool accept = true;

    QDateTime now() const override { return current; }
    bool setLocalTime(const QDateTime &when) override {
        setTimes.append(when);
        if (accept) current = when;
        return accept;
    }
};

} // namespace platform
