// The system-time check.
#include "info/time_check.h"

#include "core/download.h"
#include "core/hosts.h"
#include "core/program.h"
#include "platform/inet_control.h"
#include "platform/legacy_text.h"
#include "platform/message_service.h"
#include "platform/program_end.h"
#include "platform/system_clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimeZone>
#include <QUrl>

#include <array>
#include <optional>

namespace info {

namespace {
// Joins the lines of the message boxes below and ends their lines.
const QString CRLF = QStringLiteral("\r\n");

// A daytime server sends its line and closes; one that speaks HTTP sends headers first.
QString readRaw(const QString &host, int port, int timeoutSeconds) {
    QTcpSocket socket;
    // Straight to the time server: a web proxy passes no daytime answer.
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.connectToHost(host, quint16(port));
    // One deadline covers both connecting and reading; a timeout of zero or less becomes 60
    // seconds.
    const QDeadlineTimer deadline(timeoutSeconds > 0 ? timeoutSeconds * 1000 : 60000);
    const auto ending = [] { return platform::ProgramEnd::Ending(); };
    // Polling in 50 ms steps with event processing keeps the window responsive and lets a program
    // end stop the wait.
    while (socket.state() != QAbstractSocket::ConnectedState &&
           socket.state() != QAbstractSocket::UnconnectedState && !deadline.hasExpired() &&
           !ending()) {
        socket.waitForConnected(50);
        QCoreApplication::processEvents();
    }
    if (socket.state() != QAbstractSocket::ConnectedState || ending()) return QString();
    // The HTTP request is sent in every case; a daytime server ignores it and sends its line.
    socket.write("GET /index.html HTTP/1.0\r\n\r\n");
    QByteArray data;
    // Reading ends when the server closes, the deadline passes, 64 KiB have arrived or the program
    // ends.
    while (socket.state() != QAbstractSocket::UnconnectedState && !deadline.hasExpired() &&
           data.size() < 64 * 1024 && !ending()) {
        socket.waitForReadyRead(50);
        data += socket.readAll();
        QCoreApplication::processEvents();
    }
    if (ending()) return QString();
    // Picks up bytes that arrived after the last loop pass.
    data += socket.readAll();
    if (data.startsWith("HTTP/")) {
        const qsizetype body = data.indexOf("\r\n\r\n");
        // Headers without a blank line after them leave no body, so the result is empty.
        data = body < 0 ? QByteArray() : data.mid(body + 4);
    }
    return QString::fromLatin1(data);
}

QString yesNoText(const TimeFields &f, const QString &systemTime) {
    return QStringList{"Greenwich Mean Time",
                       "Date: " + f.date,
                       "Greenwich Time: " + f.time,
                       f.season,
                       "The System Time: " + systemTime,
                       "",
                       "Time is Verified",
                       "",
                       "The time is from an Atomic Clock",
                       "at the U.S. Naval Observatory.",
                       "",
                       "Would you like to set your System",
                       "Clock to the exact time?"}
        .join(CRLF);
}

QString errorText(const TimeFields &f) {
    return QStringList{"Greenwich Mean Time",
                       "Date: " + f.date,
                       "Time: " + f.time,
                       f.season,
                       "",
                       "Time Error",
                       "",
                       ""}
        .join(CRLF);
}

void notSet() {
    platform::MsgBox("An Error Occured!" + CRLF + CRLF + "The time has not been set!",
                     platform::mb::Exclamation, "Nubicast");
}
} // namespace

QString TimeServerURL() {
    const core::Hosts &h = core::hosts();
    return QString("http://%1:%2/index.html").arg(h.TimeHost).arg(h.TimePort);
}

// The two-digit flag is 0 or 51 to 99 for standard time and 1 to 50 for daylight time; anything
// else, such as 100, a negative value or 50.5, gives an empty text.
QString Season_Text(double tt) {
    if (tt == 0 || (tt >= 51 && tt <= 99)) return QStringLiteral("Standard Time");
    if (tt == 50 || (tt >= 1 && tt <= 49)) return QStringLiteral("Daylight Savings Time");
    return QString();
}

namespace {
// Three two-digit numbers separated by `separator`, as "19:09:02" or "06-19-99".
std::optional<std::array<int, 3>> threeNumbers(const QString &text, QChar separator) {
    if (text.size() != 8 || text[2] != separator || text[5] != separator) return std::nullopt;
    std::array<int, 3> n{};
    for (int k = 0; k < 3; ++k) {
        const QChar tens = text[3 * k], ones = text[3 * k + 1];
        // isDigit also accepts non-ASCII digits, so the check for codes above 127 keeps only "0"
        // to "9".
        if (!tens.isDigit() || !ones.isDigit() || tens.unicode() > 127 || ones.unicode() > 127)
            return std::nullopt;
        n[size_t(k)] = tens.digitValue() * 10 + ones.digitValue();
    }
    return n;
}
} // namespace

bool Time_Fields_Readable(const TimeFields &f) {
    const auto date = threeNumbers(f.date, '-'); // MM-DD-YY
    const auto time = threeNumbers(f.time, ':'); // HH:MM:SS
    if (!date || !time) return false;
    // The year is 2000 plus the two digits, and impossible dates fail: "02-30-24" is rejected.
    if (!QDate(2000 + (*date)[2], (*date)[0], (*date)[1]).isValid()) return false;
    return (*time)[0] < 24 && (*time)[1] < 60 && (*time)[2] < 60;
}

TimeFields Cut_Time_Line(const QString &line) {
    TimeFields f;
    // Traced on a line whose eighth character starts "YY-MM-DD HH:MM:SS TT", then five characters,
    // then the health digit: the date becomes "MM-DD-YY", the time "HH:MM:SS", TT the season flag,
    // and the health is character 7 + 9 + 9 + 5 + 1 = 31 of the line.
    QString s = vb::Mid(line, 8);
    f.date = vb::Mid(s, 4, 5) + "-" + vb::Mid(s, 1, 2);
    s = vb::Mid(s, 10);
    f.time = vb::Left(s, 8);
    s = vb::Mid(s, 10);
    f.season = Season_Text(vb::Val(vb::Left(s, 2)));
    s = vb::Mid(s, 6);
    f.health = vb::Left(s, 1);
    return f;
}

QString Fetch_Time_Line() {
    platform::InetControl &inet = core::Program::instance().Inet1;
    core::Setup_Inet(inet);
    const QString url = TimeServerURL();
    const QString text = inet.OpenURL(url);
    // An HTTP answer is used only below status 400; only a failed transfer falls through to the
    // raw socket.
    if (!inet.Failed()) return inet.ResponseCode() < 400 ? text : QString();
    if (inet.Cancelled()) return QString();
    // Through a proxy only HTTP serves; directly, a plain daytime answer serves too.
    if (inet.AccessType == platform::InetControl::icNamedProxy) return QString();
    const QUrl address(url);
    // The raw read uses port 14 when the address names no port.
    return readRaw(address.host(), address.port(14), inet.RequestTimeout);
}

QDateTime Corrected_Time(const QDateTime &computer, const QString &serverTime) {
    const QTime server = QTime::fromString(serverTime, "HH:mm:ss");
    if (!server.isValid()) return computer;
    // The computer's own Greenwich time: in a time zone half an hour off the hour its
    // minutes differ from local ones.
    const QTime utc = computer.toUTC().time();
    // Only minutes and seconds are compared, since the hours of a time zone differ; the difference
    // is folded into plus or minus 30 minutes, so server 12:00:10 against UTC 11:59:50 gives 10 −
    // 3590 = −3580, plus 3600, which is 20 seconds.
    int diff = (server.minute() * 60 + server.second()) - (utc.minute() * 60 + utc.second());
    if (diff > 1800) diff -= 3600;
    if (diff < -1800) diff += 3600;
    return computer.addSecs(diff);
}

void GreenwichTime_Click() {
    platform::SystemClock &clock = platform::SystemClock::instance();
    platform::InetControl &inet = core::Program::instance().Inet1;
    // A request stopped because the program ends ends the command without a word.
    const TimeFields first = Cut_Time_Line(Fetch_Time_Line());
    if (inet.Cancelled()) return;
    // A health digit other than "0" or an unreadable date or time shows the error box without
    // offering to set the clock.
    if (first.health != "0" || !Time_Fields_Readable(first)) {
        platform::MsgBox(errorText(first), platform::mb::Information, "Nubicast Time");
        return;
    }
    // DefaultButton2 makes No the default answer.
    const int answer = platform::MsgBox(yesNoText(first, clock.now().toString("HH:mm:ss")),
                                        platform::mb::YesNo | platform::mb::DefaultButton2 |
                                            platform::mb::Information,
                                        "Nubicast Time");
    if (answer != platform::mb::Yes) return;

    // The time is fetched again so the clock is set from a reading taken after the user answered.
    const QString line = Fetch_Time_Line();
    if (inet.Cancelled()) return;
    // Character 31 is the health digit, as traced in Cut_Time_Line.
    if (vb::Mid(line, 31, 1) != "0") {
        notSet();
        return;
    }
    // The clock is set only from a time that was read.
    const TimeFields second = Cut_Time_Line(line);
    if (!Time_Fields_Readable(second)) {
        notSet();
        return;
    }
    // The computer time is read again just before setting, so the correction applies to the
    // current moment.
    const bool set = clock.setLocalTime(Corrected_Time(clock.now(), second.time));
    QCoreApplication::processEvents();
    if (!set) {
        notSet();
        return;
    }
    platform::MsgBox("The time has been set!", platform::mb::Exclamation, "Nubicast");
}

} // namespace info
