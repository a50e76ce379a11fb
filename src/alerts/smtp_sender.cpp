// The alert e-mail's SMTP dialogue.
#include "alerts/smtp_sender.h"

#include "alerts/socket_wait.h"

#include "core/program.h"
#include "platform/legacy_text.h"
#include "platform/message_service.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QNetworkProxy>
#include <QPointer>
#include <QTcpSocket>

namespace alerts {

namespace {
const QByteArray CrLf = "\r\n";

void status(const QString &text) {
    core::Program::instance().status.setPanel(1, text);
}

// True for the last line of a reply: its code is not followed by "-".
bool lastLine(const QByteArray &line) {
    return line.size() < 4 || line.at(3) != '-';
}
} // namespace

SmtpSender::SmtpSender(QObject *parent) : QObject(parent), Winsock1(new QTcpSocket(this)) {
    // The socket holds no more unread bytes than one whole reply may have.
    Winsock1->setReadBufferSize(MaxReplyBytes);
    // The mail server is reached straight, never through a web proxy of the system's.
    Winsock1->setProxy(QNetworkProxy::NoProxy);
    connect(Winsock1, &QTcpSocket::readyRead, this, &SmtpSender::Winsock1_DataArrival);
    connect(Winsock1, &QTcpSocket::bytesWritten, this, &SmtpSender::Winsock1_SendComplete);
}

SmtpSender::~SmtpSender() = default;

SmtpSender &SmtpSender::instance() {
    static QPointer<SmtpSender> sender;
    if (!sender) sender = new SmtpSender(QCoreApplication::instance());
    return *sender;
}

// Replies may come in pieces and several lines long ("250-" continues, "250 " ends). The
// first complete reply since the last command is kept; the bytes held never exceed one
// reply's limit.
void SmtpSender::Winsock1_DataArrival() {
    while (Winsock1->bytesAvailable() > 0) {
        if (tooLong_) {
            Winsock1->skip(Winsock1->bytesAvailable());
            return;
        }
        const qint64 room = MaxReplyBytes - pending_.size();
        pending_ += Winsock1->read(qMin(room, Winsock1->bytesAvailable()));
        scanReplies();
    }
}

// Looks for line ends only in the bytes not yet looked at.
void SmtpSender::scanReplies() {
    while (!tooLong_) {
        const qsizetype end = pending_.indexOf('\n', scanned_);
        if (end < 0) {
            scanned_ = pending_.size();
            if (scanned_ - lineStart_ > MaxReplyLineBytes || pending_.size() >= MaxReplyBytes)
                replyTooLong();
            return;
        }
        if (end - lineStart_ > MaxReplyLineBytes) return replyTooLong();
        scanned_ = end + 1;
        if (!lastLine(pending_.mid(lineStart_, end - lineStart_).trimmed())) {
            lineStart_ = scanned_;
            continue;
        }
        if (ServerReply.isEmpty()) ServerReply = QString::fromLatin1(pending_.left(scanned_));
        pending_.remove(0, scanned_);
        scanned_ = lineStart_ = 0;
    }
}

void SmtpSender::replyTooLong() {
    tooLong_ = true;
    pending_.clear();
    scanned_ = lineStart_ = 0;
}

// What arrived before a command is no reply to it.
void SmtpSender::clearReplies() {
    ServerReply.clear();
    pending_.clear();
    scanned_ = lineStart_ = 0;
    tooLong_ = false;
    if (Winsock1->bytesAvailable() > 0) Winsock1->skip(Winsock1->bytesAvailable());
}

void SmtpSender::Winsock1_SendComplete() {
    if (Winsock1->bytesToWrite() == 0) SendDone = -1;
}

// Until a complete reply, a reply past the limits, the time-out or the connection's end.
void SmtpSender::awaitReply() {
    const bool ended = Wait_On_Socket(
        Winsock1, [&] { return !ServerReply.isEmpty() || tooLong_; }, ReplyTimeoutMs);
    // A reply that came just before the server hung up is still read.
    if (!ended && Winsock1->bytesAvailable() > 0) Winsock1_DataArrival();
}

QString SmtpSender::failureText(const QString &code, const QString &step) const {
    QString what;
    if (!ServerReply.isEmpty()) {
        what = vb::Left(ServerReply.section('\n', 0, 0).trimmed(), 200);
    } else if (tooLong_) {
        what = QString("The mail server's reply is too long (more than %1 bytes, or a line of "
                       "more than %2).")
                   .arg(MaxReplyBytes)
                   .arg(MaxReplyLineBytes);
    } else if (Winsock1->state() != QAbstractSocket::UnconnectedState) {
        what = "No reply from the mail server in time.";
    } else if (Winsock1->error() == QAbstractSocket::RemoteHostClosedError) {
        what = "The mail server closed the connection.";
    } else {
        what = "Could not reach the mail server: " + Winsock1->errorString();
    }
    return what + "\r\nStep: " + step + ", expected reply " + code;
}

bool SmtpSender::Wait_Smtp_Reply(const QString &code, const QString &step) {
    awaitReply();
    if (!ServerReply.isEmpty() && vb::Left(ServerReply, 3) == code) {
        ServerReply.clear();
        return true;
    }
    const QString text = failureText(code, step);
    Winsock1->abort();
    platform::MsgBox(text, platform::mb::Critical, smtp_text::BoxTitle);
    clearReplies();
    return false;
}

bool SmtpSender::Wait_Send_Complete() {
    return Wait_On_Socket(
        Winsock1, [&] { return SendDone == -1; }, SendTimeoutMs);
}

void SmtpSender::send(const QByteArray &bytes) {
    Winsock1->write(bytes);
}

// A command's reply is the first one after it.
void SmtpSender::command(const QByteArray &line) {
    clearReplies();
    send(line);
}

bool SmtpSender::fail() {
    status(smtp_text::Problem);
    Winsock1->abort();
    return false;
}

namespace {

// Mail lines may hold at most 998 bytes before their CR LF, and servers refuse longer
// ones; a longer line is broken at its last blank within the limit, or at the limit.
constexpr qsizetype MaxLineBytes = 998;

void appendShortLines(QByteArrayList &out, QByteArray line) {
    while (line.size() > MaxLineBytes) {
        qsizetype cut = line.lastIndexOf(' ', MaxLineBytes - 1);
        if (cut <= 0) {
            cut = MaxLineBytes;
            // Never split a UTF-8 sequence: back up to the start of the character.
            while (cut > 0 && (uchar(line[cut]) & 0xC0) == 0x80)
                --cut;
        } else {
            cut += 1; // the blank stays at the end of the first piece
        }
        out << line.left(cut);
        line = line.mid(cut);
    }
    out << line;
}

} // namespace

QByteArray SmtpSender::Data_Lines(const QString &text) {
    QString unified = text;
    unified.replace("\r\n", "\n").replace('\r', '\n');
    QByteArrayList lines;
    for (const QString &line : unified.split('\n'))
        appendShortLines(lines, line.toUtf8());
    for (QByteArray &line : lines)
        if (line.startsWith('.')) line.prepend('.');
    return lines.join("\r\n");
}

QString SmtpSender::Header_Value(const QString &text) {
    QString value = text;
    value.remove('\r').remove('\n');
    return value;
}

QString SmtpSender::Date_Text(const QDateTime &when) {
    const int offset = when.offsetFromUtc() / 60;
    const int size = qAbs(offset);
    return QLocale::c().toString(when, "ddd, dd MMM yyyy hh:mm:ss") +
           QString::asprintf(" %c%02d%02d", offset < 0 ? '-' : '+', size / 60, size % 60);
}

bool SmtpSender::SendEmail(const QString &MailServerName, const QString &FromName,
                           const QString &FromEmailAddress, const QString &ToName,
                           const QString &ToEmailAddress, const QString &EmailSubject,
                           const QString &EmailBodyOfMessage) {
    Q_UNUSED(FromName);
    Q_UNUSED(EmailSubject);
    // 1. One dialogue at a time.
    if (Winsock1->state() != QAbstractSocket::UnconnectedState) return false;
    // 2. The envelope and the header block (the "From:" and "Subject:" lines are fixed).
    const QByteArray mailFrom =
        "MAIL FROM:<" + Header_Value(FromEmailAddress).toUtf8() + ">" + CrLf;
    const QByteArray rcptTo = "RCPT TO:<" + Header_Value(ToEmailAddress).toUtf8() + ">" + CrLf;
    QByteArray header = "From: Nubicast" + CrLf;
    header += "Date: " + Date_Text(QDateTime::currentDateTime()).toLatin1() + CrLf;
    header += "X-Mailer: Nubicast" + CrLf;
    if (HighPriority) header += "X-Priority: 1" + CrLf;
    header += "To: " + Header_Value(ToName).toUtf8() + CrLf;
    header += "Subject: Weather Alert!" + CrLf;
    // 3. Connect.
    clearReplies();
    Winsock1->connectToHost(MailServerName, RemotePort);
    // 4. The dialogue.
    if (!Wait_Smtp_Reply("220", "greeting")) return fail();
    status(smtp_text::Connecting);
    command("HELO Nubicast" + CrLf);
    if (!Wait_Smtp_Reply("250", "HELO")) return fail();
    status(smtp_text::Connected);
    command(mailFrom);
    status(smtp_text::Sending);
    if (!Wait_Smtp_Reply("250", "MAIL FROM")) return fail();
    command(rcptTo);
    if (!Wait_Smtp_Reply("250", "RCPT TO")) return fail();
    command("data" + CrLf);
    if (!Wait_Smtp_Reply("354", "DATA")) return fail();
    SendDone = 0;
    send(header + CrLf);
    if (!Wait_Send_Complete()) return fail();
    SendDone = 0;
    send(Data_Lines(EmailBodyOfMessage) + CrLf + CrLf);
    if (!Wait_Send_Complete()) return fail();
    command("." + CrLf);
    if (!Wait_Smtp_Reply("250", "end of message")) return fail();
    // 5. The message is sent: the server's answer to QUIT changes nothing.
    status(smtp_text::Disconnecting);
    if (Winsock1->state() == QAbstractSocket::ConnectedState) {
        command("QUIT" + CrLf);
        awaitReply();
    }
    Winsock1->abort();
    clearReplies();
    status(smtp_text::Ready);
    return true;
}

} // namespace alerts
