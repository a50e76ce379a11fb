// The alert e-mail's SMTP dialogue.
#include "alerts/smtp_sender.h"

#include "alerts/socket_wait.h"

#include "core/program.h"
#include "platform/legacy_text.h"
#include "platform/message_service.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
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
    connect(Winsock1, &QTcpSocket::readyRead, this, &SmtpSender::Winsock1_DataArrival);
    connect(Winsock1, &QTcpSocket::bytesWritten, this, &SmtpSender::Winsock1_SendComplete);
}

SmtpSender::~SmtpSender() = default;

SmtpSender &SmtpSender::instance() {
    static QPointer<SmtpSender> sender;
    if (!sender) sender = new SmtpSender(QCoreApplication::instance());
    return *sender;
}

// Replies may come in pieces and several lines long ("250-" continues, "250 " ends); a
// complete reply replaces the one before it.
void SmtpSender::Winsock1_DataArrival() {
    pending_ += Winsock1->readAll();
    for (;;) {
        qsizetype next = 0;
        bool complete = false;
        for (qsizetype end; !complete && (end = pending_.indexOf('\n', next)) >= 0;) {
            complete = lastLine(pending_.mid(next, end - next).trimmed());
            next = end + 1;
        }
        if (!complete) return;
        ServerReply = QString::fromLatin1(pending_.left(next));
        pending_.remove(0, next);
    }
}

void SmtpSender::Winsock1_SendComplete() {
    if (Winsock1->bytesToWrite() == 0) SendDone = -1;
}

bool SmtpSender::Wait_Smtp_Reply(const QString &code) {
    const bool arrived = Wait_On_Socket(
        Winsock1, [&] { return !ServerReply.isEmpty() && vb::Left(ServerReply, 3) == code; },
        ReplyTimeoutMs);
    if (arrived) {
        ServerReply.clear();
        return true;
    }
    Winsock1->abort();
    platform::MsgBox(vb::Left(ServerReply, 30), platform::mb::Critical, smtp_text::BoxTitle);
    ServerReply.clear();
    return false;
}

bool SmtpSender::Wait_Send_Complete() {
    return Wait_On_Socket(
        Winsock1, [&] { return SendDone == -1; }, SendTimeoutMs);
}

void SmtpSender::send(const QByteArray &bytes) {
    Winsock1->write(bytes);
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
    ServerReply.clear();
    pending_.clear();
    Winsock1->connectToHost(MailServerName, RemotePort);
    // 4. The dialogue.
    if (!Wait_Smtp_Reply("220")) return fail();
    status(smtp_text::Connecting);
    send("HELO Nubicast" + CrLf);
    if (!Wait_Smtp_Reply("250")) return fail();
    status(smtp_text::Connected);
    send(mailFrom);
    status(smtp_text::Sending);
    if (!Wait_Smtp_Reply("250")) return fail();
    send(rcptTo);
    if (!Wait_Smtp_Reply("250")) return fail();
    send("data" + CrLf);
    if (!Wait_Smtp_Reply("354")) return fail();
    SendDone = 0;
    send(header + CrLf);
    if (!Wait_Send_Complete()) return fail();
    SendDone = 0;
    send(Data_Lines(EmailBodyOfMessage) + CrLf + CrLf);
    if (!Wait_Send_Complete()) return fail();
    send("." + CrLf);
    if (!Wait_Smtp_Reply("250")) return fail();
    status(smtp_text::Disconnecting);
    send("QUIT" + CrLf);
    if (!Wait_Smtp_Reply("221")) return fail();
    Winsock1->abort();
    status(smtp_text::Ready);
    return true;
}

} // namespace alerts
