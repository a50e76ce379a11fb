// The fixture HTTP server for tests.
#include "fixture_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace testing_support {

// The listening server is a child of this object, so it is deleted with it; each new connection is
// handed to onNewConnection.
FixtureServer::FixtureServer(QObject *parent) : QObject(parent), server_(new QTcpServer(this)) {
    connect(server_, &QTcpServer::newConnection, this, &FixtureServer::onNewConnection);
}

FixtureServer::~FixtureServer() = default;

quint16 FixtureServer::start() {
    // Calling start again while listening returns the same port; port 0 lets the system pick a
    // free one.
    if (!server_->isListening() && !server_->listen(QHostAddress::LocalHost, 0)) return 0;
    return server_->serverPort();
}

quint16 FixtureServer::port() const {
    return server_->serverPort();
}

// Entries are keyed by the exact request target, so a later add for the same address replaces both
// body and type.
void FixtureServer::add(const QString &url, const QByteArray &body, const QByteArray &contentType) {
    bodies_[url] = body;
    types_[url] = contentType;
}

bool FixtureServer::addFile(const QString &url, const QString &path,
                            const QByteArray &contentType) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    add(url, f.readAll(), contentType);
    return true;
}

void FixtureServer::setMode(const QString &url, Mode mode) {
    modes_[url] = mode;
}

void FixtureServer::release(const QString &url) {
    modes_[url] = Mode::Serve;
    // Each held socket is erased before it is answered, so the iterator stays valid and no socket
    // is answered twice.
    for (auto it = held_.begin(); it != held_.end();) {
        if (it.value() != url) {
            ++it;
            continue;
        }
        QTcpSocket *socket = it.key();
        it = held_.erase(it);
        answer(socket, url);
    }
}

bool FixtureServer::loadMap(const QString &mapFile) {
    QFile f(mapFile);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    const QDir base = QFileInfo(mapFile).absoluteDir();
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QStringList parts = line.split('\t', Qt::SkipEmptyParts);
        if (parts.size() < 2) continue;
        const QString path = QDir::isAbsolutePath(parts[1]) ? parts[1] : base.filePath(parts[1]);
        if (!addFile(parts[0], path)) return false;
    }
    return true;
}

// Only the counters are cleared; bodies, types, modes and statuses stay as set.
void FixtureServer::resetCounts() {
    counts_.clear();
    requests_.clear();
    requestBodies_.clear();
    total_ = 0;
}

void FixtureServer::onNewConnection() {
    // The loop takes every pending connection, and the destroyed handler drops the socket from
    // pending_ and held_ so no stale pointer stays there.
    while (QTcpSocket *socket = server_->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [this, socket] {
            pending_.remove(socket);
            held_.remove(socket);
        });
    }
}

QByteArray FixtureServer::reply(const QString &target) const {
    const QByteArray body = bodies_.value(target);
    const int code = statuses_.value(target, 200);
    // Any status other than 200 gets the reason " Error", e.g. setStatus(url, 503) gives "HTTP/1.1
    // 503 Error".
    return "HTTP/1.1 " + QByteArray::number(code) + (code == 200 ? " OK" : " Error") +
           "\r\nContent-Type: " + types_.value(target) +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

void FixtureServer::onReadyRead(QTcpSocket *socket) {
    // Bytes are kept per socket until a whole request is there, and the loop serves every complete
    // request already buffered.
    QByteArray &buffer = pending_[socket];
    buffer += socket->readAll();
    while (true) {
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0) return;
        const QByteArray head = buffer.left(end);
        // Request bodies (form posts) are read by their length and kept.
        qsizetype bodyLength = 0;
        for (const QByteArray &line : head.split('\n')) {
            if (line.toLower().startsWith("content-length:"))
                bodyLength = line.mid(15).trimmed().toLongLong();
        }
        // With the blank line ending at 100 and Content-Length 20, 124 bytes are needed before the
        // request is taken.
        if (buffer.size() < end + 4 + bodyLength) return;
        const QByteArray requestBody = buffer.mid(end + 4, bodyLength);
        buffer.remove(0, end + 4 + bodyLength);

        const QList<QByteArray> requestLine = head.left(head.indexOf('\r')).split(' ');
        const QString target =
            requestLine.size() > 1 ? QString::fromLatin1(requestLine[1]) : QString();
        // Counting comes before the mode, so refused, held and cut-off requests are counted too.
        ++total_;
        counts_[target] += 1;
        requests_.append(target);
        requestBodies_.append(requestBody);

        Mode mode = modes_.value(target, Mode::Serve);
        // Only Serve and Slow fall back to 404 for an unmapped address; the other modes act on it
        // anyway.
        if ((mode == Mode::Serve || mode == Mode::Slow) && !bodies_.contains(target))
            mode = Mode::NotFound;
        switch (mode) {
        case Mode::Refuse:
            socket->abort();
            return;
        case Mode::Delay:
            // Returning leaves any further request in the buffer until the socket's next
            // readyRead.
            held_[socket] = target;
            return;
        case Mode::NotFound: {
            const QByteArray page = "<html><body>404 File Not Found</body></html>";
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Type: text/html\r\nContent-Length: " +
                          QByteArray::number(page.size()) + "\r\n\r\n" + page);
            break;
        }
        case Mode::CutOff: {
            // The announced length is 1000 more than the body and only half the body is sent, e.g.
            // an unmapped address gets 2000 'x', announced as 3000 with 1000 sent.
            const QByteArray body = bodies_.value(target, QByteArray(2000, 'x'));
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + types_.value(target, "text/html") +
                          "\r\nContent-Length: " + QByteArray::number(body.size() + 1000) +
                          "\r\n\r\n" + body.left(body.size() / 2));
            socket->flush();
            // The timer belongs to the socket, so it does not fire after the socket is gone.
            QTimer::singleShot(50, socket, [socket] { socket->disconnectFromHost(); });
            return;
        }
        case Mode::Serve:
            socket->write(reply(target));
            break;
        case Mode::Slow:
            QTimer::singleShot(slowDelayMs, socket,
                               [socket, bytes = reply(target)] { socket->write(bytes); });
            break;
        case Mode::Drip: {
            const QByteArray bytes = reply(target);
            // The header part includes the blank line, so the body starts at the fifth byte after
            // the first "\r\n\r\n".
            const qsizetype head = bytes.indexOf("\r\n\r\n") + 4;
            socket->write(bytes.left(head));
            auto *drip = new QTimer(socket);
            // The count of bytes sent lives in the timer's "sent" property; the timer stops once
            // the body is out or the socket is no longer connected.
            connect(drip, &QTimer::timeout, socket, [socket, drip, rest = bytes.mid(head)] {
                const qsizetype sent = drip->property("sent").toLongLong();
                if (sent >= rest.size() || socket->state() != QAbstractSocket::ConnectedState)
                    return drip->stop();
                socket->write(rest.mid(sent, 1));
                drip->setProperty("sent", sent + 1);
            });
            drip->start(dripIntervalMs);
            break;
        }
        }
    }
}

// A held request answered as Serve would have answered it.
void FixtureServer::answer(QTcpSocket *socket, const QString &target) {
    socket->write(reply(target));
}

} // namespace testing_support
