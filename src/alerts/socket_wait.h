// A bounded wait on a socket: events flow (the window stays alive) until a condition
// holds, the deadline passes or the connection is gone. Never spins: between checks it
// sleeps in an event loop that any socket event or the deadline wakes.
#pragma once

#include <QAbstractSocket>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace alerts {

template <typename Done> bool Wait_On_Socket(QAbstractSocket *socket, Done done, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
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
        limit.start(int(qMax<qint64>(0, deadline.remainingTime())));
        loop.exec();
    }
    return true;
}

} // namespace alerts
