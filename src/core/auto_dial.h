// Dial-up control: is a dial-up connection up, dial a named entry, hang up.
#pragma once

#include <QString>

namespace core {

// True when a dial-up connection is up.
bool Is_Connected();
// Starts the named connection, then waits the pause (the leading number of pauseText,
// in seconds; none when it has no number) with events flowing. Always true.
bool Dial_Entry(const QString &entryName, const QString &pauseText);
// Takes down every active dial-up connection; true when at least one was taken down.
bool Hang_Up();

// True once a close of the program has been requested.
bool Program_Closing();

// Waits up to the given seconds with events flowing, or until done() says so, or until the
// program is being closed (its windows are gone and it must end at once). Measured on a
// monotonic clock, so no wait is stretched by midnight or a clock change.
template <typename Done> void Pump_Wait(double seconds, Done done);
void Pump_Wait(double seconds);

} // namespace core

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "platform/legacy_text.h"

namespace core {
// How often a wait looks at its condition when no event has come in the meantime: only a
// condition that no event announces needs it (a dial-up connection coming up, which is
// asked of the connection manager's own program at each look).
constexpr int PumpLookMs = 500;
// Waits longer than this (some thirty thousand years) have no deadline.
constexpr long long MaxTimedWaitMs = 1'000'000'000'000'000LL;
} // namespace core

// The wait sleeps in the event loop: an event (a reply, a click, a timer) wakes it, and a
// look timer wakes it at least every PumpLookMs, so a long pause costs two wake-ups a
// second rather than a hundred.
template <typename Done> void core::Pump_Wait(double seconds, Done done) {
    if (!(seconds > 0)) return;
    // A pause read from a setting may be beyond any timer ("1e19"): it lasts until done()
    // or the program's close, as a wait of that length would.
    const std::optional<long long> ms = vb::TryWhole(seconds * 1000);
    const QDeadlineTimer deadline =
        ms && *ms < MaxTimedWaitMs ? QDeadlineTimer(*ms) : QDeadlineTimer(QDeadlineTimer::Forever);
    QTimer look;
    look.setSingleShot(true);
    while (!deadline.hasExpired() && !done() && !Program_Closing()) {
        look.start(deadline.isForever()
                       ? PumpLookMs
                       : int(std::clamp<qint64>(deadline.remainingTime(), 1, PumpLookMs)));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}
