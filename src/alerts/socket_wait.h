// A bounded wait on a socket: events flow (the window stays alive) until a condition
// holds, the deadline passes or the connection is gone. Never spins: between checks it
// sleeps in an event loop that any socket event, the deadline or the program's end wakes.
// Once the program is ending the wait closes the connection and ends at once.
#pragma once

#include "platform/program_end.h"

#include <QAbstractSocket>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace alerts {

template <typename Done> bool Wait_On_Socket(QAbstractSocket *socket, Done done, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (platform::ProgramEnd::Ending()) {
            socket->abort();
            return false;
        }
        if (done()) return true;
        if (deadline.hasExpired() || socket->state() == QAbstractSocket::UnconnectedState)
            return false;
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(socket, &QAbstractSocket::readyRead, &loop, &QEventLoop::quit);
        QObject::connect(socket, &QAbstractSocket::bytesWritten, &loop, &QEventLoop::quit);
        QObject::connect(socket, &QAbstractSocket::stateChanged, &loop, &QEventLoop::quit);
        QObject::connect(socket, &QAbstractSocket::errorOccurred, &loop, &QEventLoop::quit);
        QObject::connect(&platform::ProgramEnd::instance(), &platform::ProgramEnd::Begun, &loop,
                         &QEventLoop::quit);
        limit.start(int(qMax<qint64>(0, deadline.remainingTime())));
        loop.exec();
    }
}

} // namespace alerts
