// The system-time check: the time line cut by position, the season codes, the boxes of
// a good and a bad reading over HTTP and from a plain daytime server, and the clock
// corrected by the signed difference of minutes and seconds.
#include "core/hosts.h"
#include "info/time_check.h"
#include "info_harness.h"
#include "platform/system_clock.h"
#include "recording_proxy.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimeZone>

using testing_support::scriptedMessages;

namespace {
const QByteArray GoodLine = "\n51348 99-06-19 19:09:02 50 0 0 50.0 UTC(NIST) *\n";

struct TimeCheck : testing_support::InfoFixture {
    platform::FakeSystemClock clock;
    core::Hosts savedHosts = core::hosts();
    void SetUp() override {
        InfoFixture::SetUp();
        // Five hours behind Greenwich, as the example reading expects.
        clock.current = QDateTime(QDate(1999, 6, 19), QTime(14, 7, 55), QTimeZone(-5 * 3600));
        platform::SystemClock::install(&clock);
    }
    void TearDown() override {
        platform::SystemClock::install(nullptr);
        core::hosts() = savedHosts;
        InfoFixture::TearDown();
    }
};

QString lines(const QStringList &l) {
    return l.join("\r\n");
}

const QString VerifiedBox =
    lines({"Greenwich Mean Time", "Date: 06-19-99", "Greenwich Time: 19:09:02",
           "Daylight Savings Time", "The System Time: 14:07:55", "", "Time is Verified", "",
           "The time is from an Atomic Clock", "at the U.S. Naval Observatory.", "",
           "Would you like to set your System", "Clock to the exact time?"});
const int YesNoBox = platform::mb::YesNo | platform::mb::DefaultButton2 | platform::mb::Information;
} // namespace

TEST(TimeLine, CutByPositionWithTheSeasonOfItsCode) {
    const info::TimeFields f = info::Cut_Time_Line(QString::fromLatin1(GoodLine));
    EXPECT_EQ(f.date, "06-19-99");
    EXPECT_EQ(f.time, "19:09:02");
    EXPECT_EQ(f.season, "Daylight Savings Time");
    EXPECT_EQ(f.health, "0");

    // A failed download reads as empty fields.
    const info::TimeFields empty = info::Cut_Time_Line(QString());
    EXPECT_EQ(empty.date, "-");
    EXPECT_EQ(empty.time, "");
    EXPECT_EQ(empty.season, "Standard Time");
    EXPECT_EQ(empty.health, "");

    struct {
        double tt;
        const char *season;
    } seasons[] = {{0, "Standard Time"},
                   {50, "Daylight Savings Time"},
                   {12, "Daylight Savings Time"},
                   {1, "Daylight Savings Time"},
                   {49, "Daylight Savings Time"},
                   {51, "Standard Time"},
                   {63, "Standard Time"},
                   {99, "Standard Time"},
                   {100, ""},
                   {-1, ""},
                   {49.5, ""},
                   {0.5, ""}};
    for (const auto &s : seasons)
        EXPECT_EQ(info::Season_Text(s.tt), s.season) << s.tt;
    for (const auto &[tt, season] :
         {std::pair{"00", "Standard Time"}, std::pair{"63", "Standard Time"},
          std::pair{"12", "Daylight Savings Time"}}) {
        QString line = QString::fromLatin1(GoodLine);
        line.replace(25, 2, tt);
        EXPECT_EQ(info::Cut_Time_Line(line).season, season) << tt;
    }
}

TEST(TimeLine, CorrectionMovesByTheSignedMinutesAndSeconds) {
    const QTimeZone east(-5 * 3600), india(5 * 3600 + 1800);
    struct Case {
        QDateTime computer;
        const char *server;
        QDateTime expected;
    } cases[] = {
        {QDateTime(QDate(1999, 6, 19), QTime(14, 7, 55), east), "19:09:02",
         QDateTime(QDate(1999, 6, 19), QTime(14, 9, 2), east)},
        // Just before the hour with the server just past it: the next hour, not the same one.
        {QDateTime(QDate(1999, 6, 19), QTime(14, 59, 58), east), "20:00:02",
         QDateTime(QDate(1999, 6, 19), QTime(15, 0, 2), east)},
        // Just past the hour with the server just before it.
        {QDateTime(QDate(1999, 6, 19), QTime(15, 0, 3), east), "19:59:57",
         QDateTime(QDate(1999, 6, 19), QTime(14, 59, 57), east)},
        // Half an hour off Greenwich: the minutes follow the zone.
        {QDateTime(QDate(1999, 6, 19), QTime(14, 37, 55), india), "09:09:02",
         QDateTime(QDate(1999, 6, 19), QTime(14, 39, 2), india)},
        // Across midnight the date follows.
        {QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58), east), "05:00:01",
         QDateTime(QDate(2000, 1, 1), QTime(0, 0, 1), east)},
        // No server time: the clock stays.
        {QDateTime(QDate(1999, 6, 19), QTime(14, 7, 55), east), "",
         QDateTime(QDate(1999, 6, 19), QTime(14, 7, 55), east)},
    };
    for (const Case &c : cases) {
        const QDateTime got = info::Corrected_Time(c.computer, c.server);
        EXPECT_EQ(got, c.expected) << c.server;
        EXPECT_EQ(got.offsetFromUtc(), c.expected.offsetFromUtc());
    }
}

TEST_F(TimeCheck, GoodReadingOverHttpSetsTheClockOnYes) {
    const QString url = info::TimeServerURL();
    EXPECT_EQ(url, "http://" + core::hosts().TimeHost + ":14/index.html");
    server.add(url, GoodLine, "text/plain");

    // No: nothing set.
    scriptedMessages().answers = {platform::mb::No};
    info::GreenwichTime_Click();
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(shown()[0].prompt, VerifiedBox);
    EXPECT_EQ(shown()[0].buttons, YesNoBox);
    EXPECT_EQ(shown()[0].title, "Nubicast Time");
    EXPECT_TRUE(clock.setTimes.isEmpty());
    EXPECT_EQ(server.count(url), 1);

    // Yes: read again, the clock set to the local hour with the server's minutes.
    shown().clear();
    scriptedMessages().answers = {platform::mb::Yes};
    info::GreenwichTime_Click();
    EXPECT_EQ(server.count(url), 3);
    ASSERT_EQ(clock.setTimes.size(), 1);
    EXPECT_EQ(clock.setTimes[0].time(), QTime(14, 9, 2));
    EXPECT_EQ(clock.setTimes[0].date(), QDate(1999, 6, 19));
    ASSERT_EQ(shown().size(), 2);
    EXPECT_EQ(shown()[1].prompt, "The time has been set!");
    EXPECT_EQ(shown()[1].buttons, platform::mb::Exclamation);
    EXPECT_EQ(shown()[1].title, "Nubicast");

    // The time service refuses: said so.
    shown().clear();
    clock.accept = false;
    scriptedMessages().answers = {platform::mb::Yes};
    info::GreenwichTime_Click();
    EXPECT_EQ(clock.setTimes.size(), 2);
    ASSERT_EQ(shown().size(), 2);
    EXPECT_EQ(shown()[1].prompt, "An Error Occured!\r\n\r\nThe time has not been set!");
    EXPECT_EQ(shown()[1].buttons, platform::mb::Exclamation);
    EXPECT_EQ(shown()[1].title, "Nubicast");
}

TEST_F(TimeCheck, BadHealthOrNoReadingShowsTheTimeError) {
    const QString url = info::TimeServerURL();
    QByteArray bad = GoodLine;
    bad[30] = '1';
    struct Case {
        const char *what;
        QByteArray body;
        int status;
        QString box;
    } cases[] = {
        {"health 1", bad, 200,
         lines({"Greenwich Mean Time", "Date: 06-19-99", "Time: 19:09:02", "Daylight Savings Time",
                "", "Time Error", "", ""})},
        {"error page", "<html>Service unavailable</html>", 503,
         lines({"Greenwich Mean Time", "Date: -", "Time: ", "Standard Time", "", "Time Error", "",
                ""})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        shown().clear();
        server.add(url, c.body, "text/plain");
        server.setStatus(url, c.status);
        info::GreenwichTime_Click();
        ASSERT_EQ(shown().size(), 1);
        EXPECT_EQ(shown()[0].prompt, c.box);
        EXPECT_EQ(shown()[0].buttons, platform::mb::Information);
        EXPECT_EQ(shown()[0].title, "Nubicast Time");
        EXPECT_TRUE(clock.setTimes.isEmpty());
    }
}

TEST_F(TimeCheck, PlainDaytimeServerWithoutHeaders) {
    // A daytime server: the line on connection, then it closes.
    QTcpServer daytime;
    ASSERT_TRUE(daytime.listen(QHostAddress::LocalHost, 0));
    int connections = 0;
    QObject::connect(&daytime, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *s = daytime.nextPendingConnection()) {
            ++connections;
            s->write(GoodLine);
            s->disconnectFromHost();
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
    core::Program::instance().proxy.Access = 0; // "Use Normal Access"
    core::hosts().TimeHost = "127.0.0.1";
    core::hosts().TimePort = daytime.serverPort();

    scriptedMessages().answers = {platform::mb::Yes};
    info::GreenwichTime_Click();
    ASSERT_EQ(shown().size(), 2);
    EXPECT_EQ(shown()[0].prompt, VerifiedBox);
    EXPECT_EQ(shown()[1].prompt, "The time has been set!");
    ASSERT_EQ(clock.setTimes.size(), 1);
    EXPECT_EQ(clock.setTimes[0].time(), QTime(14, 9, 2));
    EXPECT_GE(connections, 2);
    EXPECT_EQ(server.total(), 0); // nothing through the proxy
}

namespace {
// The good line with its date (positions 8-15) or time (17-24) replaced; the health digit
// stays "0" at position 31.
QByteArray withField(int from, const QByteArray &field) {
    QByteArray line = GoodLine;
    line.replace(from - 1, 8, field.leftJustified(8, ' ', true));
    return line;
}

// A time server on 127.0.0.1, reached directly, that answers its n-th request with
// lines[n] (the last line again once they run out).
struct SequenceServer {
    QTcpServer server;
    QList<QByteArray> lines;
    int requests = 0;
    SequenceServer() {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *s = server.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    if (!s->peek(64 * 1024).contains("\r\n\r\n")) return;
                    s->readAll();
                    const QByteArray line = lines.value(qMin(requests, int(lines.size()) - 1));
                    ++requests;
                    s->write("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                             QByteArray::number(line.size()) + "\r\n\r\n" + line);
                    s->disconnectFromHost();
                });
            }
        });
        core::Program::instance().proxy.Access = 0; // "Use Normal Access"
        core::hosts().TimeHost = "127.0.0.1";
        core::hosts().TimePort = server.serverPort();
    }
};
} // namespace

TEST(TimeLine, OnlyARealDateAndTimeAreAReading) {
    struct Case {
        const char *what;
        QByteArray line;
        bool readable;
    } cases[] = {
        {"good", GoodLine, true},
        {"midnight, last second of the day", withField(17, "23:59:59"), true},
        {"leap day", withField(8, "00-02-29"), true},
        {"letters for the time", withField(17, "ab:cd:ef"), false},
        {"hour 25", withField(17, "25:09:02"), false},
        {"hour 24", withField(17, "24:00:00"), false},
        {"minute 61", withField(17, "19:61:02"), false},
        {"second 60", withField(17, "19:09:60"), false},
        {"signed field", withField(17, "-1:09:02"), false},
        {"time cut short", withField(17, "19:09"), false},
        {"time empty", withField(17, ""), false},
        {"wrong separators", withField(17, "19.09.02"), false},
        {"month 13", withField(8, "99-13-19"), false},
        {"day 32", withField(8, "99-06-32"), false},
        {"30 February", withField(8, "99-02-30"), false},
        {"month 0", withField(8, "99-00-19"), false},
        {"letters for the date", withField(8, "yy-mm-dd"), false},
        {"line cut short", GoodLine.left(22), false},
        {"empty", QByteArray(), false},
        {"a web page", "<html><body>Service unavailable, try again at 19:09:02 0</body></html>",
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(info::Time_Fields_Readable(info::Cut_Time_Line(QString::fromLatin1(c.line))),
                  c.readable);
    }
}

// A health digit of "0" in front of something that is no time: the time error, never the
// question, and the clock stays as it was.
TEST_F(TimeCheck, ReplyThatIsNoTimeIsTheTimeError) {
    const QString url = info::TimeServerURL();
    struct Case {
        const char *what;
        QByteArray line;
        const char *date;
        const char *time;
    } cases[] = {
        {"letters", withField(17, "ab:cd:ef"), "06-19-99", "ab:cd:ef"},
        {"hour 25", withField(17, "25:09:02"), "06-19-99", "25:09:02"},
        {"minute 61", withField(17, "19:61:02"), "06-19-99", "19:61:02"},
        {"month 13", withField(8, "99-13-19"), "13-19-99", "19:09:02"},
        {"day 32", withField(8, "99-06-32"), "06-32-99", "19:09:02"},
        {"time cut short", withField(17, "19:09"), "06-19-99", "19:09   "},
        {"time empty", withField(17, ""), "06-19-99", "        "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.line[30], '0');
        shown().clear();
        server.add(url, c.line, "text/plain");
        scriptedMessages().answers = {platform::mb::Yes};
        info::GreenwichTime_Click();
        ASSERT_EQ(shown().size(), 1);
        EXPECT_EQ(shown()[0].prompt, lines({"Greenwich Mean Time", QString("Date: ") + c.date,
                                            QString("Time: ") + c.time, "Daylight Savings Time", "",
                                            "Time Error", "", ""}));
        EXPECT_EQ(shown()[0].buttons, platform::mb::Information);
        EXPECT_EQ(shown()[0].title, "Nubicast Time");
        EXPECT_TRUE(clock.setTimes.isEmpty());
        EXPECT_EQ(server.count(url), 1); // no second reading
        server.resetCounts();
    }
}

// A good first reading and a second one that is no time: "not set", the clock untouched.
TEST_F(TimeCheck, SecondReadingThatIsNoTimeLeavesTheClock) {
    for (const QByteArray &second : {withField(17, "ab:cd:ef"), withField(17, "19:61:02"),
                                     withField(8, "99-13-19"), withField(17, "19:09")}) {
        SCOPED_TRACE(second.toStdString());
        SequenceServer daytime;
        daytime.lines = {GoodLine, second};
        shown().clear();
        scriptedMessages().answers = {platform::mb::Yes};
        info::GreenwichTime_Click();
        EXPECT_EQ(daytime.requests, 2);
        ASSERT_EQ(shown().size(), 2);
        EXPECT_EQ(shown()[0].prompt, VerifiedBox);
        EXPECT_EQ(shown()[1].prompt, "An Error Occured!\r\n\r\nThe time has not been set!");
        EXPECT_TRUE(clock.setTimes.isEmpty());
        EXPECT_EQ(clock.current.time(), QTime(14, 7, 55));
    }
    // The same server with two good readings still sets the clock.
    SequenceServer daytime;
    daytime.lines = {GoodLine};
    shown().clear();
    scriptedMessages().answers = {platform::mb::Yes};
    info::GreenwichTime_Click();
    ASSERT_EQ(shown().size(), 2);
    EXPECT_EQ(shown()[1].prompt, "The time has been set!");
    ASSERT_EQ(clock.setTimes.size(), 1);
    EXPECT_EQ(clock.setTimes[0].time(), QTime(14, 9, 2));
}

namespace {
// A time server on 127.0.0.1 that gives the good line to every connection: as a daytime
// server (the line at once, then it hangs up) or over HTTP.
struct GoodTimeServer {
    QTcpServer server;
    int connections = 0;
    explicit GoodTimeServer(bool http) {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, [this, http] {
            while (QTcpSocket *s = server.nextPendingConnection()) {
                ++connections;
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                if (!http) {
                    s->write(GoodLine);
                    s->disconnectFromHost();
                    continue;
                }
                QObject::connect(s, &QTcpSocket::readyRead, s, [s] {
                    if (!s->peek(64 * 1024).contains("\r\n\r\n")) return;
                    s->readAll();
                    s->write("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                             QByteArray::number(GoodLine.size()) + "\r\n\r\n" + GoodLine);
                    s->disconnectFromHost();
                });
            }
        });
    }
};
} // namespace

// With a web proxy in the environment and "Use Normal Access", the time is read straight
// from the time server, over HTTP or from a plain daytime answer, in a fresh run and after a
// web download through that proxy with "Use Proxy Default"; the proxy sees only the download.
TEST_F(TimeCheck, ReadingGoesStraightToTheTimeServerWithNormalAccess) {
    testing_support::RecordingProxy proxy;
    ASSERT_NE(proxy.start(), 0);
    testing_support::ProxyEnvironment environment(proxy.port());
    ASSERT_TRUE(environment.inEffect());
    const testing_support::ProxyStage stages[] = {
        {"fresh run", false, -1},
        {"after a download with \"Use Proxy Default\", back on \"Use Normal Access\"", true, 0},
    };
    for (const bool http : {false, true}) {
        for (const testing_support::ProxyStage &stage : stages) {
            SCOPED_TRACE(std::string(http ? "HTTP, " : "daytime, ") + stage.what);
            GoodTimeServer time(http);
            core::hosts().TimeHost = testing_support::ElsewhereHost;
            core::hosts().TimePort = time.server.serverPort();
            core::Program::instance().proxy = core::ProxyOptions(); // as a fresh run has it
            EXPECT_TRUE(testing_support::enterStage(stage, proxy));
            const QStringList seenByProxy = proxy.lines();
            const int connections = proxy.connections;
            shown().clear();
            clock.setTimes.clear();
            scriptedMessages().answers = {platform::mb::Yes};
            info::GreenwichTime_Click();
            EXPECT_EQ(shown().size(), 2);
            EXPECT_EQ(shown().value(0).prompt.section("\r\n", 6, 6), "Time is Verified");
            EXPECT_EQ(shown().value(1).prompt, "The time has been set!");
            EXPECT_EQ(clock.setTimes.size(), 1);
            EXPECT_GE(time.connections, 2);
            EXPECT_EQ(proxy.lines(), seenByProxy);
            EXPECT_EQ(proxy.connections, connections);
        }
    }
    EXPECT_EQ(server.total(), 0); // nor through the fixture server
}
