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
#include <QThread>

template <typename Done> void core::Pump_Wait(double seconds, Done done) {
    if (seconds <= 0) return;
    QDeadlineTimer deadline(qint64(seconds * 1000));
    while (!deadline.hasExpired() && !done() && !Program_Closing()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
}
