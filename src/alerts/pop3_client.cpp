// The POP3 client.
#include "alerts/pop3_client.h"

#include "alerts/socket_wait.h"

#include <QNetworkProxy>
#include <QRegularExpression>
#include <QTcpSocket>

namespace alerts {

Pop3Client::Pop3Client(QObject *parent) : QObject(parent), socket_(new QTcpSocket(this)) {
    // The socket holds little ahead of the reply buffer, so the bounds below hold.
    socket_->setReadBufferSize(64 * 1024);
    // The mail server is reached straight, never through a web proxy of the system's.
    socket_->setProxy(QNetworkProxy::NoProxy);
}

Pop3Client::~Pop3Client() = default;

bool Pop3Client::Connected() const {
    return socket_->state() == QAbstractSocket::ConnectedState;
}

void Pop3Client::drop() {
    socket_->abort();
    buffer_ = QByteArray();
}

void Pop3Client::pull(qsizetype limit) {
    const qint64 room = qMin<qint64>(limit - buffer_.size(), socket_->bytesAvailable());
    if (room <= 0) return;
    buffer_ += socket_->read(room);
    peak_ = qMax(peak_, buffer_.size());
}

qsizetype Pop3Client::awaitEnd(qsizetype limit, bool multi) {
    // Each wake-up searches only what arrived since the last one (and the few bytes
    // before it that a line end may straddle).
    qsizetype scanned = 0;
    qsizetype end = -1;
    auto ended = [&] {
        pull(limit);
        if (multi) {
            if (buffer_.startsWith(".\r\n")) {
                end = 0;
            } else {
                const qsizetype at = buffer_.indexOf("\r\n.\r\n", qMax<qsizetype>(0, scanned - 4));
                if (at >= 0) end = at + 2;
            }
        } else {
            end = buffer_.indexOf("\r\n", qMax<qsizetype>(0, scanned - 1));
        }
        scanned = buffer_.size();
        return end >= 0 || buffer_.size() >= limit;
    };
    // No end in time, or none within the bound: the server is not speaking POP3 to us.
    if (!Wait_On_Socket(socket_, ended, TimeoutMs) || end < 0) {
        drop();
        return -1;
    }
    return end;
}

bool Pop3Client::statusLine() {
    const qsizetype end = awaitEnd(StatusLineLimit, false);
    if (end < 0) return false;
    lastLine_ = buffer_.left(end);
    buffer_.remove(0, end + 2);
    return lastLine_.startsWith("+OK");
}

bool Pop3Client::command(const QByteArray &line) {
    if (!Connected()) return false;
    buffer_.clear();
    socket_->skip(socket_->bytesAvailable()); // nothing of an earlier reply is this one's
    socket_->write(line + "\r\n");
    return statusLine();
}

bool Pop3Client::multiLine(QByteArray *text) {
    const qsizetype end = awaitEnd(MultiLineLimit, true);
    if (end < 0) return false;
    QList<QByteArray> lines = buffer_.left(end).split('\n');
    buffer_.remove(0, end + 3);
    text->clear();
    for (QByteArray &line : lines) {
        if (line.startsWith('.')) line.remove(0, 1);
        *text += line + '\n';
    }
    text->chop(1);
    return true;
}

int Pop3Client::Connect(const QString &host, const QString &user, const QString &password) {
    drop();
    socket_->connectToHost(host, Port);
    if (!statusLine()) {
        drop();
        return NoGreeting;
    }
    // A line break inside a value would start a command of its own.
    auto value = [](QString text) { return text.remove('\r').remove('\n').toUtf8(); };
    if (!command("USER " + value(user)) || !command("PASS " + value(password))) return LoginRefused;
    return Ok;
}

int Pop3Client::MessageCount() {
    if (!command("STAT")) return -1;
    const QList<QByteArray> parts = lastLine_.split(' ');
    bool ok = false;
    const int count = parts.size() > 1 ? parts[1].toInt(&ok) : 0;
    return ok ? count : -1;
}

bool Pop3Client::FetchHeader(int n) {
    subject_.clear();
    uid_.clear();
    QByteArray header;
    if (!command("TOP " + QByteArray::number(n) + " 0") || !multiLine(&header)) return false;
    subject_ = Header_Subject(header);
    if (!command("UIDL " + QByteArray::number(n))) return false;
    const QList<QByteArray> parts = lastLine_.simplified().split(' ');
    if (parts.size() < 3) return false;
    uid_ = QString::fromLatin1(parts[2]);
    return true;
}

bool Pop3Client::Delete(int n) {
    return command("DELE " + QByteArray::number(n));
}

void Pop3Client::Quit() {
    if (Connected()) command("QUIT");
    drop();
}

QString Pop3Client::Header_Subject(const QByteArray &header) {
    QString subject;
    bool inSubject = false;
    for (QByteArray line : header.split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        if (inSubject && (line.startsWith(' ') || line.startsWith('\t'))) {
            subject += QString::fromUtf8(line);
            continue;
        }
        if (inSubject) break;
        if (line.toLower().startsWith("subject:")) {
            inSubject = true;
            subject = QString::fromUtf8(line.mid(8));
        }
    }
    return subject.replace('\t', ' ').trimmed();
}

} // namespace alerts
