// The system-time check: the time line cut by position, the season codes, the boxes of
// a good and a bad reading over HTTP and from a plain daytime server, and the clock
// corrected by the signed difference of minutes and seconds.
#include "core/hosts.h"
#include "info/time_check.h"
#include "info_harness.h"
#include "platform/system_clock.h"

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
