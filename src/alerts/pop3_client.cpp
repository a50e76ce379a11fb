// The POP3 client.
#include "alerts/pop3_client.h"

#include "alerts/socket_wait.h"

#include <QRegularExpression>
#include <QTcpSocket>

namespace alerts {

Pop3Client::Pop3Client(QObject *parent) : QObject(parent), socket_(new QTcpSocket(this)) {
    connect(socket_, &QTcpSocket::readyRead, this, [this] { buffer_ += socket_->readAll(); });
}

Pop3Client::~Pop3Client() = default;

bool Pop3Client::statusLine() {
    const bool arrived = Wait_On_Socket(
        socket_, [this] { return buffer_.contains("\r\n"); }, TimeoutMs);
    if (!arrived) {
        socket_->abort();
        return false;
    }
    const qsizetype end = buffer_.indexOf("\r\n");
    lastLine_ = buffer_.left(end);
    buffer_.remove(0, end + 2);
    return lastLine_.startsWith("+OK");
}

bool Pop3Client::command(const QByteArray &line) {
    if (socket_->state() != QAbstractSocket::ConnectedState) return false;
    buffer_.clear();
    socket_->write(line + "\r\n");
    return statusLine();
}

bool Pop3Client::multiLine(QByteArray *text) {
    const bool arrived = Wait_On_Socket(
        socket_, [this] { return buffer_.startsWith(".\r\n") || buffer_.contains("\r\n.\r\n"); },
        TimeoutMs);
    if (!arrived) {
        socket_->abort();
        return false;
    }
    const qsizetype end = buffer_.startsWith(".\r\n") ? 0 : buffer_.indexOf("\r\n.\r\n") + 2;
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
    socket_->abort();
    buffer_.clear();
    socket_->connectToHost(host, Port);
    if (!statusLine()) {
        socket_->abort();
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
    if (socket_->state() == QAbstractSocket::ConnectedState) command("QUIT");
    socket_->abort();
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
