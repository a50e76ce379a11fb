// The weather-alert e-mail: the composer's rules with a recording sender, the SMTP
// dialogue against the real SMTP server and against scripted servers that fail.
#include "alerts/alert_mail.h"
#include "alerts/smtp_sender.h"
#include "core/program.h"
#include "fixture_server.h"
#include "mail_servers.h"
#include "platform/colours.h"
#include "platform/message_service.h"
#include "recording_proxy.h"
#include "scripted_smtp.h"
#include "test_env.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <ctime>
#include <gtest/gtest.h>

using alerts::AlertMailOptions;
using alerts::AlertMessage;
using core::Program;
using testing_support::FixtureServer;
using Smtp = testing_support::ScriptedSmtpServer;

namespace {

platform::ScriptedMessageService &messages() {
    return static_cast<platform::ScriptedMessageService &>(platform::MessageService::instance());
}

// One place's row as C strings: tip is the "CITY, ST" label and the other seven fill cells Label3
// to Label9 in this order (see place), so the field order must follow that cell range.
struct Row {
    const char *tip, *sky, *temp, *dew, *rh, *wind, *pres, *remarks;
};
// Austin's sky CLOUDY is in the default SkyConditions set in SetUp, so Austin alone alerts on sky;
// Tulsa's SUNNY and Dallas' long sky text do not match.
const Row Austin = {"AUSTIN, TX", "CLOUDY", "71", "60", "68%", "S10G20", "30.01R", ""};
const Row Tulsa = {"TULSA, OK", "SUNNY", "80", "50", "30%", "N5", "30.10S", ""};
const Row Dallas = {
    "DALLAS, TX", "THUNDERSTORM AND HEAVY RAIN", "78", "74", "88%", "SW25G40", "29.80F", "HAIL"};

// Each value is padded to a fixed field and ended with CRLF: place 30 characters ("AUSTIN, TX"
// plus 20 blanks), sky 20, temperature, dewpoint and humidity 5, wind and pressure 10. No Remarks
// line appears because Austin's remarks cell is empty.
const QString AustinBlock = "Current Conditions For: AUSTIN, TX                    \r\n"
                            "Sky: CLOUDY              \r\n"
                            "Temperature: 71   \r\n"
                            "Dewpoint: 60   \r\n"
                            "Humidity: 68%  \r\n"
                            "Wind: S10G20    \r\n"
                            "Pressure: 30.01R    \r\n";
// The sky text is cut to its 20-character field ("THUNDERSTORM AND HEA"), and a Remarks line,
// padded to 31 characters, appears because Dallas' remarks cell is not empty.
const QString DallasBlock = "Current Conditions For: DALLAS, TX                    \r\n"
                            "Sky: THUNDERSTORM AND HEA\r\n"
                            "Temperature: 78   \r\n"
                            "Dewpoint: 74   \r\n"
                            "Humidity: 88%  \r\n"
                            "Wind: SW25G40   \r\n"
                            "Pressure: 29.80F    \r\n"
                            "Remarks: HAIL                           \r\n";

// Each test runs Process_Email_Alerts on the shared Program grid loaded in SetUp. run() passes a
// sender that records every composed message in sent and answers with acceptSends, so the
// composer's rules are checked with no network.
struct AlertMail : ::testing::Test {
    testing_support::TestEnv env;
    Program &p = Program::instance();
    AlertMailOptions options;
    QList<AlertMessage> sent;
    // The result every recorded send reports to the composer; set it to false to make each send
    // fail.
    bool acceptSends = true;

    // The message service is shared, so boxes recorded by earlier tests are cleared first. The
    // defaults give Every Cycle (Cycle 1), all cities and sky alerts on CLOUDY and PARTLY CLOUDY,
    // so with these rows only Austin matches.
    void SetUp() override {
        messages().shown.clear();
        options.HostName = "localhost";
        options.UserName = "wx";
        options.SendTo = "me@localhost";
        options.Cycle = 1;
        options.AllCities = true;
        options.SkyConditions = {"CLOUDY", "PARTLY CLOUDY"};
        place(0, Austin);
        place(1, Tulsa);
        place(2, Dallas);
        options.RowCount = 3;
    }
    // The cells loop indexes by label - Label3, so Label3..Label9 must be seven consecutive
    // values. Label2 gets the tip's text before its first comma, e.g. "AUSTIN" from "AUSTIN, TX".
    void place(int row, const Row &r) {
        p.grid.setTip(row, r.tip);
        const char *cells[] = {r.sky, r.temp, r.dew, r.rh, r.wind, r.pres, r.remarks};
        for (int label = core::Label3; label <= core::Label9; ++label)
            p.grid.setCell(row, label, cells[label - core::Label3]);
        p.grid.setCell(row, core::Label2, QString(r.tip).section(',', 0, 0));
    }
    // As the tests below show, the result is "EMail Alert Processed", "Error Sending EMail
    // Alert!", or empty when the update is not due.
    QString run() {
        return alerts::Process_Email_Alerts(options, [this](const AlertMessage &m) {
            sent << m;
            return acceptSends;
        });
    }
};

} // namespace

// ---- The composer -----------------------------------------------------------------------

TEST_F(AlertMail, FrequencyRuleRunsTheDueUpdatesOnly) {
    // For each Cycle and X text, this table lists which of seven updates run, starting from a
    // cycle counter of 0. With Cycle 2 and X "3", updates 1, 4 and 7 run. X values of "1", "2",
    // "0", empty and "x" all give every second update.
    struct Case {
        int cycle;
        const char *x;
        QList<int> due; // of updates 1 to 7
    } cases[] = {
        {1, "", {1, 2, 3, 4, 5, 6, 7}}, {2, "3", {1, 4, 7}},    {2, "1", {1, 3, 5, 7}},
        {2, "2", {1, 3, 5, 7}},         {2, "0", {1, 3, 5, 7}}, {2, "", {1, 3, 5, 7}},
        {2, "x", {1, 3, 5, 7}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString("cycle %1 X '%2'").arg(c.cycle).arg(c.x).toStdString());
        // Resetting the counter makes each case start at update 1 from the same state.
        p.vars.AlertCycleCount = 0;
        options.Cycle = c.cycle;
        options.CycleNumber = c.x;
        QList<int> due;
        for (int update = 1; update <= 7; ++update) {
            const QString result = run();
            // An empty result means the update was skipped. Because the recording sender accepts,
            // any other result must be the success text.
            if (!result.isEmpty()) {
                EXPECT_EQ(result, "EMail Alert Processed");
                due << update;
            }
        }
        EXPECT_EQ(due, c.due);
    }
}

// Numbers beyond the 16-bit range in the options end the run with its error result, never
// with a fault out of the composer: an X the cycle counter cannot reach, and thresholds.
TEST_F(AlertMail, NumbersBeyondTheRangeGiveTheErrorResult) {
    options.Cycle = 2;
    options.CycleNumber = "99999";
    // Starting one below the 16-bit maximum of 32767 lets two runs reach the limit. The first run
    // counts up and is not due; the second would have to go past 32767 and gives the error result
    // with no send.
    p.vars.AlertCycleCount = 32766;
    EXPECT_EQ(run(), ""); // counted up to the last value the counter holds
    EXPECT_EQ(p.vars.AlertCycleCount, 32767);
    EXPECT_EQ(run(), "Error Sending EMail Alert!");
    EXPECT_TRUE(sent.isEmpty());

    options.Cycle = 1;
    struct Case {
        const char *low, *high;
    } cases[] = {{"1e19", ""}, {"", "99999"}, {"-40000", ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.low) + "/" + c.high);
        options.SkyConditions.clear();
        // Here a box counts as ticked exactly when its text is non-empty.
        options.LowTempOn = *c.low != 0;
        options.TempLow = c.low;
        options.HighTempOn = *c.high != 0;
        options.TempHigh = c.high;
        EXPECT_EQ(run(), "Error Sending EMail Alert!");
        EXPECT_TRUE(sent.isEmpty());
    }
}

// Cycle 0 is Once Only. Tulsa's sky is set to PARTLY CLOUDY, so Austin and Tulsa both alert. With
// sends failing, the run stops at the first send and AlertSent stays false. Once sends are
// accepted, both go out and AlertSent becomes true. After that, runs return empty and send
// nothing.
TEST_F(AlertMail, OnceOnlyIsUsedUpByASuccessAndKeptByAFailure) {
    options.Cycle = 0;
    p.grid.setCell(1, core::Label3, "PARTLY CLOUDY"); // two places with alerts
    acceptSends = false;
    EXPECT_EQ(run(), "Error Sending EMail Alert!");
    EXPECT_FALSE(p.vars.AlertSent);
    EXPECT_EQ(sent.size(), 1); // the run stops at the failed send
    acceptSends = true;
    sent.clear();
    EXPECT_EQ(run(), "EMail Alert Processed");
    EXPECT_TRUE(p.vars.AlertSent);
    EXPECT_EQ(sent.size(), 2);
    EXPECT_EQ(run(), "");
    EXPECT_EQ(sent.size(), 2);
    // Nothing due: the next update still looks.
    p.vars.AlertSent = false;
    options.SkyConditions.clear();
    EXPECT_EQ(run(), "EMail Alert Processed");
    EXPECT_FALSE(p.vars.AlertSent);
}

TEST_F(AlertMail, TemperatureAlertsNeedTheirBoxAndRoundHalvesToEven) {
    options.SkyConditions.clear();
    options.AllCities = false;
    struct Case {
        const char *temp;
        bool lowOn;
        const char *low;
        bool highOn;
        const char *high;
        const char *lines;
    } cases[] = {
        {"34.4", true, "35", true, "89", "Your Low Temperature Alert is Active!\r\n"},
        {"34.6", true, "35", true, "89", ""},
        {"34.5", true, "35", false, "", "Your Low Temperature Alert is Active!\r\n"}, // 34
        {"34.4", false, "35", true, "89", ""}, // "TEMP <" unticked
        {"90", true, "35", true, "89.5", ""},  // 89.5 rounds to 90
        {"91", true, "35", false, "89", ""},   // "TEMP >" unticked
        {"91", true, "", true, "89", "Your High Temperature Alert is Active!\r\n"},
        {"91", true, "35", true, "", ""}, // empty high box
        {"", true, "35", true, "89", ""}, // empty cell
        {"-5F", true, "35", true, "89", "Your Low Temperature Alert is Active!\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.temp);
        // Only row 0's temperature cell changes between cases; each case starts with an empty sent
        // list.
        p.grid.setCell(0, core::Label4, c.temp);
        options.LowTempOn = c.lowOn;
        options.TempLow = c.low;
        options.HighTempOn = c.highOn;
        options.TempHigh = c.high;
        sent.clear();
        EXPECT_EQ(run(), "EMail Alert Processed");
        const QString lines = c.lines;
        if (lines.isEmpty()) {
            EXPECT_TRUE(sent.isEmpty());
        } else {
            // The ASSERT keeps sent[0] from being read when nothing was sent. The body must open
            // with the alert lines and a blank line before the conditions block.
            ASSERT_EQ(sent.size(), 1);
            EXPECT_TRUE(sent[0].EmailBodyOfMessage.startsWith(lines + "\r\nCurrent Conditions"))
                << sent[0].EmailBodyOfMessage.toStdString();
        }
    }
}

// Both boxes are on with thresholds 75 and 89. Austin's 71 is below 75, giving the sky and low
// lines in that order. Tulsa's 80 and Dallas' 78 lie inside the range, and Dallas' sky is changed
// to a text not in the list, so only Austin is sent. The From address is UserName@HostName, and
// ToName repeats SendTo.
TEST_F(AlertMail, MessageHoldsTheAlertLinesAndTheCutConditions) {
    options.LowTempOn = options.HighTempOn = true;
    options.TempLow = "75";
    options.TempHigh = "89";
    p.grid.setCell(2, core::Label3, "PARTLYCLDY"); // not the item PARTLY CLOUDY
    ASSERT_EQ(run(), "EMail Alert Processed");
    ASSERT_EQ(sent.size(), 1);
    const AlertMessage &m = sent[0];
    EXPECT_EQ(m.MailServerName, "localhost");
    EXPECT_EQ(m.FromName, "Nubicast Messanger");
    EXPECT_EQ(m.FromEmailAddress, "wx@localhost");
    EXPECT_EQ(m.ToName, "me@localhost");
    EXPECT_EQ(m.ToEmailAddress, "me@localhost");
    EXPECT_EQ(m.EmailSubject, "Nubicast Alert");
    EXPECT_EQ(m.EmailBodyOfMessage, "Your Sky Conditions Alert is Active!\r\n"
                                    "Your Low Temperature Alert is Active!\r\n"
                                    "\r\n" +
                                        AustinBlock + "\r\n");
    // Long values are cut to the field (a temperature keeps five characters).
    p.grid.setCell(0, core::Label4, "71.23456");
    // This 43-character place name must come out cut to the 30-character place field. The
    // 50-character remarks come out cut to 31 characters.
    p.grid.setTip(0, "LLANFAIRPWLLGWYNGYLLGOGERYCHWYRNDROBWLL, UK");
    p.grid.setCell(0, core::Label9, QString(50, 'R'));
    sent.clear();
    run();
    ASSERT_EQ(sent.size(), 1);
    const QString body = sent[0].EmailBodyOfMessage;
    EXPECT_TRUE(body.contains("\r\nTemperature: 71.23\r\n"));
    EXPECT_TRUE(body.contains("Current Conditions For: LLANFAIRPWLLGWYNGYLLGOGERYCHWY\r\n"));
    EXPECT_TRUE(body.contains("\r\nRemarks: " + QString(31, 'R') + "\r\n"));
}

// Row 1 (Tulsa) has a raised pending flag with City Warning ticked. Row 2 (Dallas) has clear flags
// but a red indicator with State Warning ticked. Each goes as its own message, named by city or by
// state. The body ends with the warnings page fetched through the fixture proxy with tags removed
// ("<b>FLOOD</b> WATCH" becomes "FLOOD WATCH"), or with the "No Current Warnings" line when the
// page reports none.
TEST_F(AlertMail, WarningSentenceNamesTheCityOrTheStateAndSendsAlone) {
    FixtureServer server;
    // A port of zero means the fixture server did not start.
    ASSERT_NE(server.start(), 0);
    testing_support::useFixtureProxy(server.port());
    p.vars.InetTimeOut = 2;
    options.SkyConditions.clear();
    // Each warnings page is served from the folder of the row's hourly page, with allwarnings.html
    // in place of hourly.html.
    p.vars.SiteURL[1] = "http://roundup.invalid/iwin/ok/hourly.html";
    p.vars.SiteURL[2] = "http://roundup.invalid/iwin/tx/hourly.html";
    server.add("http://roundup.invalid/iwin/ok/allwarnings.html",
               "<p>No Warnings currently in Effect</p>");
    server.add("http://roundup.invalid/iwin/tx/allwarnings.html", "<b>FLOOD</b> WATCH\r\n");
    // Row 1: flags raised, "City Warning" ticked. Row 2: acknowledged (flags clear) but the
    // indicator still red, "State Warning" ticked.
    p.vars.WarnPending[1] = -1;
    p.grid.setWarning(2, platform::Red);
    options.CityWarning = true;
    options.StateWarning = true;
    ASSERT_EQ(run(), "EMail Alert Processed");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_TRUE(sent[0].EmailBodyOfMessage.startsWith(
        "There appears to be a Weather Warning issued for TULSA!\r\n\r\n\r\nCurrent"));
    EXPECT_TRUE(sent[0].EmailBodyOfMessage.endsWith("\r\nNo Current Warnings for TULSA"));
    EXPECT_EQ(sent[1].EmailBodyOfMessage,
              "There appears to be a Weather Warning issued for TX!\r\n\r\n\r\n" + DallasBlock +
                  "\r\nFLOOD WATCH\r\n");
    // The dark-red phase counts as red; without "State Warning" nothing is sent.
    p.grid.setWarning(2, 0x000080u);
    // With City Warning off, only Dallas' state warning goes out; Tulsa's raised flag alone sends
    // nothing.
    options.CityWarning = false;
    sent.clear();
    run();
    EXPECT_EQ(sent.size(), 1);
    options.StateWarning = false;
    sent.clear();
    run();
    EXPECT_TRUE(sent.isEmpty());
}

// The sending callback records the selected row and the Sound and Visual switches as they stand
// during each send. Both during and after the run they must equal what the test set.
TEST_F(AlertMail, RunLeavesTheSelectionAndTheAlertSwitchesAlone) {
    p.vars.CurrentCity = 1;
    p.menu.Sound = true;
    p.menu.Visual = true;
    int16_t seenCity = -1;
    bool seenSound = false, seenVisual = false;
    alerts::Process_Email_Alerts(options, [&](const AlertMessage &) {
        seenCity = p.vars.CurrentCity;
        seenSound = p.menu.Sound;
        seenVisual = p.menu.Visual;
        return true;
    });
    EXPECT_EQ(seenCity, 1);
    EXPECT_TRUE(seenSound && seenVisual);
    EXPECT_EQ(p.vars.CurrentCity, 1);
    EXPECT_TRUE(p.menu.Sound && p.menu.Visual);
    // "Selected City" uses the selected row only; a row outside the grid is an error.
    options.AllCities = false;
    p.vars.CurrentCity = 0;
    sent.clear();
    EXPECT_EQ(run(), "EMail Alert Processed");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent[0].EmailBodyOfMessage.contains("AUSTIN"));
    // Row 12 lies beyond the three-row grid, so the selected-city run must return the error
    // result.
    p.vars.CurrentCity = 12;
    EXPECT_EQ(run(), "Error Sending EMail Alert!");
}

// ---- The SMTP dialogue ------------------------------------------------------------------

namespace {

// This fixture reuses the composer setup but drives the singleton SmtpSender over real sockets,
// with 400 ms timeouts so failing cases end quickly. panel1 collects every text shown in status
// panel 1. The readyRead hook samples the sender's reply buffer after each arrival. Both
// connections use listening as context, so they are dropped when the fixture is destroyed, while
// the sender and status model live on.
struct SmtpDialogue : AlertMail {
    alerts::SmtpSender &sender = alerts::SmtpSender::instance();
    QStringList panel1;
    qsizetype replyBufferPeak = 0; // the most reply bytes the sender held after an arrival
    QObject listening;             // ends the recordings with the test
    void SetUp() override {
        AlertMail::SetUp();
        sender.ReplyTimeoutMs = 400;
        sender.SendTimeoutMs = 400;
        QObject::connect(&p.status, &core::StatusBarModel::panelChanged, &listening,
                         [this](int index, const QString &text) {
                             if (index == 1) panel1 << text;
                         });
        QObject::connect(sender.Winsock1, &QTcpSocket::readyRead, &listening, [this] {
            replyBufferPeak = qMax(replyBufferPeak, sender.ReplyBufferBytes());
        });
    }
    // The sender is shared across tests, so its port and its 50000 and 45000 ms timeouts are put
    // back here.
    void TearDown() override {
        sender.RemotePort = 25;
        sender.ReplyTimeoutMs = 50000;
        sender.SendTimeoutMs = 45000;
    }
};

// These are the texts panel 1 shows, in order, for one message sent without trouble.
const QStringList Stages = {"Connecting....", "Connected", "Sending Message", "Disconnecting....",
                            "Ready...."};

// Header lines and body of a stored message.
std::pair<QStringList, QByteArray> split(const QByteArray &message) {
    // This relies on the message holding a blank line. Headers are the text before it, split at
    // CRLF, and the body starts four bytes later.
    const qsizetype end = message.indexOf("\r\n\r\n");
    return {QString::fromLatin1(message.left(end)).split("\r\n"), message.mid(end + 4)};
}

} // namespace

// TZ set to "IST-5:30" with tzset puts local time five and a half hours east of UTC, so the Date
// header must end in +0530. The old TZ value is restored at the end.
TEST_F(SmtpDialogue, RealServerReceivesOneMessagePerAlertedPlaceIntact) {
    // The machine's zone is half an hour off a whole hour east of UTC for this test.
    const QByteArray oldTz = qgetenv("TZ");
    qputenv("TZ", "IST-5:30");
    tzset();
    testing_support::SmtpServer smtp;
    ASSERT_TRUE(smtp.start());
    FixtureServer web;
    ASSERT_NE(web.start(), 0);
    testing_support::useFixtureProxy(web.port());
    p.vars.InetTimeOut = 5;
    ASSERT_TRUE(web.addFile("http://roundup.invalid/iwin/tx/allwarnings.html",
                            testing_support::fixturesFolder() + "/alerts/allwarnings.html"));
    p.vars.SiteURL[2] = "http://roundup.invalid/iwin/tx/hourly.html";
    // The pending flag on row 2, with City Warning, adds Dallas' warning message. Sky CLOUDY alone
    // adds Austin's, so two messages are expected.
    p.vars.WarnSoundPending[2] = -1;
    options.CityWarning = true;
    options.SkyConditions = {"CLOUDY"};
    options.HighPriority = true;
    sender.RemotePort = smtp.port();
    sender.ReplyTimeoutMs = 10000;
    sender.SendTimeoutMs = 10000;

    // The one-argument call sends through the SMTP sender, as the messages stored by the server
    // show.
    EXPECT_EQ(alerts::Process_Email_Alerts(options), "EMail Alert Processed");
    // Between the two messages the warnings page is fetched, with its own texts.
    EXPECT_EQ(panel1, Stages +
                          QStringList({"Nubicast Contacting Host Site ..... Please Wait",
                                       "Nubicast Recovering DATA ..... Please Wait",
                                       "Nubicast DATA Request Successful"}) +
                          Stages);
    EXPECT_TRUE(messages().shown.isEmpty());
    EXPECT_TRUE(p.vars.AlertSent);

    const QList<QByteArray> mail = smtp.messages();
    ASSERT_EQ(mail.size(), 2);
    // 19800 seconds is 5 h 30 min. The zone is checked only after the header loop, so a wrong
    // local zone shows as its own failure.
    const QString zone = QDateTime::currentDateTime().offsetFromUtc() == 19800 ? "+0530" : "?";
    const QRegularExpression date("^Date: (Mon|Tue|Wed|Thu|Fri|Sat|Sun), \\d\\d "
                                  "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \\d{4} "
                                  "\\d\\d:\\d\\d:\\d\\d \\+0530$");
    for (const QByteArray &message : mail) {
        const auto [headers, body] = split(message);
        // Eight header lines are expected: the two envelope addresses, then the composed headers,
        // with X-Priority present because HighPriority is set.
        ASSERT_EQ(headers.size(), 8);
        EXPECT_EQ(headers[0], "X-MailFrom: wx@localhost");
        EXPECT_EQ(headers[1], "X-RcptTo: me@localhost");
        EXPECT_EQ(headers[2], "From: Nubicast");
        EXPECT_TRUE(date.match(headers[3]).hasMatch()) << headers[3].toStdString();
        EXPECT_EQ(headers[4], "X-Mailer: Nubicast");
        EXPECT_EQ(headers[5], "X-Priority: 1");
        EXPECT_EQ(headers[6], "To: me@localhost");
        EXPECT_EQ(headers[7], "Subject: Weather Alert!");
    }
    EXPECT_EQ(zone, "+0530");
    // The bodies as composed, the lone "." and the ".TONIGHT..." lines included.
    EXPECT_EQ(
        split(mail[0]).second,
        ("Your Sky Conditions Alert is Active!\r\n\r\n" + AustinBlock + "\r\n\r\n\r\n").toLatin1());
    // The fixture page holds a lone "." and lines starting with dots. They must reach the server
    // unchanged, which depends on the leading-dot stuffing tested in SmtpDataLines below.
    const QString warnings = "\r\nTORNADO WARNING FOR DALLAS COUNTY\r\n.\r\n"
                             ".TONIGHT...STORMS LIKELY. LOWS IN THE 60S.\r\n"
                             ".THURSDAY...CLEARING.\r\n..\r\nEND OF WARNING\r\n\r\n";
    EXPECT_EQ(split(mail[1]).second,
              ("There appears to be a Weather Warning issued for DALLAS!\r\n\r\n\r\n" +
               DallasBlock + "\r\n" + warnings + "\r\n\r\n")
                  .toLatin1());

    // Without "High Mail Priority" the header block has no priority line.
    options.HighPriority = false;
    // Selected City with row 0 sends only Austin, making three stored messages. Dropping
    // X-Priority leaves the other headers in the same order, so the tail from index 4 must match.
    options.AllCities = false;
    p.vars.CurrentCity = 0;
    EXPECT_EQ(alerts::Process_Email_Alerts(options), "EMail Alert Processed");
    ASSERT_EQ(smtp.messages().size(), 3);
    const QStringList headers = split(smtp.messages()[2]).first;
    EXPECT_FALSE(headers.contains("X-Priority: 1"));
    EXPECT_EQ(headers.mid(4),
              QStringList({"X-Mailer: Nubicast", "To: me@localhost", "Subject: Weather Alert!"}));
    if (oldTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldTz);
    tzset();
}

// The scripted server sends the HELO reply in three pieces. The sender must wait for the last "250
// " line before going on, and MAIL FROM and RCPT TO carry the addresses in angle brackets.
TEST_F(SmtpDialogue, MultiLineRepliesAreTakenWholeAndAddressesBracketed) {
    Smtp script;
    // The HELO reply comes in separate pieces, a moment apart.
    script.answers[Smtp::Hello] =
        Smtp::reply({"250-scripted greets Nubicast\r\n", "250-SIZE 1000\r\n", "250 HELP\r\n"});
    const quint16 port = script.start();
    ASSERT_NE(port, 0);
    sender.RemotePort = port;
    options.HostName = "127.0.0.1";
    options.Cycle = 0;
    options.RowCount = 1;
    EXPECT_EQ(alerts::Process_Email_Alerts(options), "EMail Alert Processed");
    // commands holds one list per connection; Once Only with one row makes exactly one connection.
    ASSERT_EQ(script.commands.size(), 1);
    EXPECT_EQ(script.commands[0], QStringList({"HELO Nubicast", "MAIL FROM:<wx@127.0.0.1>",
                                               "RCPT TO:<me@localhost>", "data", "QUIT"}));
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_TRUE(script.messages[0].data.endsWith(AustinBlock.toLatin1() + "\r\n\r\n\r\n"));
    EXPECT_EQ(panel1, Stages);
    EXPECT_TRUE(messages().shown.isEmpty());
    EXPECT_TRUE(p.vars.AlertSent);

    // While the socket is still in use a call sends nothing and shows nothing.
    sender.Winsock1->connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(sender.Winsock1->waitForConnected(5000));
    panel1.clear();
    auto allCommands = [&script] {
        QStringList all;
        for (const QStringList &session : script.commands)
            all += session;
        return all;
    };
    const QStringList before = allCommands();
    EXPECT_FALSE(sender.SendEmail("127.0.0.1", "", "wx@127.0.0.1", "me", "me@localhost", "", "x"));
    EXPECT_TRUE(panel1.isEmpty());
    EXPECT_EQ(allCommands(), before);
    sender.Winsock1->abort();
}

// A warnings page may hold lines longer than mail allows (998 bytes); they are broken at a
// blank, or at the limit without splitting a character, and every piece is dot-stuffed.
TEST(SmtpDataLines, LongLinesAreBrokenWithinTheLimit) {
    // The 300 words of five characters, minus the final blank, make 1499 characters. "é" is two
    // UTF-8 bytes, so the solid line is 1 + 700 * 2 = 1401 bytes. The input mixes a CRLF and a
    // lone LF as line ends.
    const QString words = QString("WORD ").repeated(300).trimmed();       // 1499 characters
    const QString solid = QString(".") + QString("\u00e9").repeated(700); // 1401 bytes
    const QByteArray data = alerts::SmtpSender::Data_Lines("short\r\n" + words + "\n" + solid);
    // Splitting on LF keeps each line's CR, except on the last piece, which has no line end. 998
    // bytes plus one stuffed dot plus the CR gives the bound of 1000.
    const QByteArrayList lines = data.split('\n');
    for (const QByteArray &line : lines)
        EXPECT_LE(line.size(), 1000) << line.left(20).toStdString(); // 998 + "." + CR
    EXPECT_EQ(lines.first(), "short\r");
    // The CR is dropped from every middle piece, and the last piece is appended whole. The LF
    // between the words and the solid line comes back as a break like any other, so the text
    // should join with no separator.
    QByteArray rejoined;
    for (const QByteArray &line : lines.mid(1, lines.size() - 2))
        rejoined += line.chopped(1);
    rejoined += lines.last();
    // Only line breaks (and the doubled leading dot) were added.
    EXPECT_EQ(QString::fromUtf8(rejoined.mid(0, words.size())), words);
    EXPECT_EQ(QString::fromUtf8(rejoined.mid(words.size())), "." + solid);
    EXPECT_TRUE(lines[1].endsWith(" \r"));                                 // broken after a blank
    EXPECT_TRUE(QString::fromUtf8(lines.last()).toUtf8() == lines.last()); // whole characters
}

namespace {

// Problem is the last panel-1 text after any failed step. TooLong is the box text when a reply
// passes 65536 bytes in all or 4096 in one line.
const QString Problem = "Problem Sending Email....";
const QString TooLong =
    "The mail server's reply is too long (more than 65536 bytes, or a line of more than 4096).";

} // namespace

// A failure at any step shows what failed, keeps "Once Only" due and leaves the reply
// buffer bounded; the next update sends the message once more. A reply before the step's
// command (the stray "250" after "354") is never taken for the step's reply.
TEST_F(SmtpDialogue, FailuresShowTheStepAndTheReplyAndKeepTheAlertDue) {
    // These are the panel texts before the failure. A greeting failure shows none, a HELO failure
    // shows "Connecting....", and any later failure shows the first three stages.
    const QStringList atGreeting;
    const QStringList toHelo = {"Connecting...."};
    const QStringList toMail = {"Connecting....", "Connected", "Sending Message"};
    using Script = QMap<Smtp::Step, Smtp::Answer>;
    // received counts 2 only when the failure comes after the message data was sent, because the
    // data reached the server in both updates. Earlier failures leave it at 1.
    struct Case {
        const char *name;
        Smtp::Step step; // the step that fails
        Script script;   // the first connection's answers that differ from the usual
        QString box;
        QStringList panel;        // before "Problem Sending Email...."
        int received;             // times the message reached the server over the two updates
        bool unreachable = false; // the first update finds no server on the port
    } cases[] = {
        {"greeting refused", Smtp::Greeting,
         Script{{Smtp::Greeting, Smtp::reply({"554 5.7.1 No mail from you here, go away\r\n"})}},
         "554 5.7.1 No mail from you here, go away\r\nStep: greeting, expected reply 220",
         atGreeting, 1},
        {"greeting silent", Smtp::Greeting, Script{{Smtp::Greeting, Smtp::silent()}},
         "No reply from the mail server in time.\r\nStep: greeting, expected reply 220", atGreeting,
         1},
        {"connection refused", Smtp::Greeting, Script{},
         "Could not reach the mail server: Connection refused\r\n"
         "Step: greeting, expected reply 220",
         atGreeting, 1, true},
        {"closed at once", Smtp::Greeting, Script{{Smtp::Greeting, Smtp::hangUp()}},
         "The mail server closed the connection.\r\nStep: greeting, expected reply 220", atGreeting,
         1},
        {"greeting without line end", Smtp::Greeting,
         Script{{Smtp::Greeting, Smtp::endless("220 ", "x")}},
         TooLong + "\r\nStep: greeting, expected reply 220", atGreeting, 1},
        {"HELO refused", Smtp::Hello,
         Script{{Smtp::Hello, Smtp::reply({"501 5.5.4 Syntax: HELO hostname\r\n"})}},
         "501 5.5.4 Syntax: HELO hostname\r\nStep: HELO, expected reply 250", toHelo, 1},
        {"endless HELO reply", Smtp::Hello,
         Script{{Smtp::Hello, Smtp::endless("250-scripted\r\n", "250-PIPELINING\r\n")}},
         TooLong + "\r\nStep: HELO, expected reply 250", toHelo, 1},
        {"MAIL FROM refused", Smtp::MailFrom,
         Script{{Smtp::MailFrom, Smtp::reply({"550 5.7.1 Sender rejected\r\n"})}},
         "550 5.7.1 Sender rejected\r\nStep: MAIL FROM, expected reply 250", toMail, 1},
        {"RCPT TO refused", Smtp::RcptTo,
         Script{{Smtp::RcptTo, Smtp::reply({"550-5.1.1 No such user\r\n", "550 5.1.1 Bye\r\n"})}},
         "550-5.1.1 No such user\r\nStep: RCPT TO, expected reply 250", toMail, 1},
        {"DATA refused", Smtp::Data,
         Script{{Smtp::Data, Smtp::reply({"554 5.5.1 No valid recipients\r\n"})}},
         "554 5.5.1 No valid recipients\r\nStep: DATA, expected reply 354", toMail, 1},
        {"message refused", Smtp::EndOfMessage,
         Script{{Smtp::EndOfMessage, Smtp::reply({"554 5.7.1 Message refused\r\n"})}},
         "554 5.7.1 Message refused\r\nStep: end of message, expected reply 250", toMail, 2},
        // A "250" before the message is no answer to its final ".".
        {"stray 250 before the message", Smtp::EndOfMessage,
         Script{{Smtp::Data, Smtp::reply({"354 go ahead\r\n250 stray\r\n"})},
                {Smtp::EndOfMessage, Smtp::reply({"554 5.7.1 Message refused\r\n"})}},
         "554 5.7.1 Message refused\r\nStep: end of message, expected reply 250", toMail, 2},
        {"endless reply to the message", Smtp::EndOfMessage,
         Script{{Smtp::EndOfMessage, Smtp::endless("", "250-still thinking\r\n")}},
         TooLong + "\r\nStep: end of message, expected reply 250", toMail, 2},
        {"hung up after the message", Smtp::EndOfMessage,
         Script{{Smtp::EndOfMessage, Smtp::hangUp()}},
         "The mail server closed the connection.\r\nStep: end of message, expected reply 250",
         toMail, 2},
    };
    options.Cycle = 0;
    options.HostName = "127.0.0.1";
    options.RowCount = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Smtp script;
        // An unreachable case scripts nothing, and its first update goes to a closed port.
        if (!c.unreachable) script.script[0] = c.script;
        const quint16 port = script.start();
        ASSERT_NE(port, 0);
        sender.RemotePort = c.unreachable ? testing_support::closedPort() : port;
        p.vars.AlertSent = false;
        messages().shown.clear();
        panel1.clear();
        replyBufferPeak = 0;

        EXPECT_EQ(alerts::Process_Email_Alerts(options), "Error Sending EMail Alert!");
        EXPECT_FALSE(p.vars.AlertSent);
        ASSERT_EQ(messages().shown.size(), 1);
        EXPECT_EQ(messages().shown[0].prompt, c.box);
        EXPECT_EQ(messages().shown[0].buttons, platform::mb::Critical);
        EXPECT_EQ(messages().shown[0].title, "Nubicast E-Mail Alert");
        EXPECT_EQ(panel1, c.panel + QStringList{Problem});
        EXPECT_EQ(p.status.panel(1), Problem);
        // The commands up to the failed step, and no QUIT after it.
        const QStringList dialogue = {"HELO Nubicast", "MAIL FROM:<wx@127.0.0.1>",
                                      "RCPT TO:<me@localhost>", "data"};
        if (!c.unreachable) {
            ASSERT_FALSE(script.commands.isEmpty());
            // The step values serve as counts of commands sent up to the failing step: greeting 0,
            // HELO 1, MAIL FROM 2, RCPT TO 3, DATA 4. The end of message is capped at 4, since
            // "data" is the last command sent.
            EXPECT_EQ(script.commands[0], dialogue.mid(0, qMin(int(c.step), 4)));
        }
        // After a failure the socket must be closed and the reply buffer emptied. The buffer must
        // also never have held more than MaxReplyBytes, and an endless server must have been cut
        // off before its own limit.
        EXPECT_EQ(sender.Winsock1->state(), QAbstractSocket::UnconnectedState);
        EXPECT_LE(replyBufferPeak, alerts::SmtpSender::MaxReplyBytes);
        EXPECT_EQ(sender.ReplyBufferBytes(), 0);
        EXPECT_LT(script.endlessBytes, Smtp::EndlessLimit);

        // The next update sends it again, and that is the last time.
        sender.RemotePort = port;
        messages().shown.clear();
        EXPECT_EQ(alerts::Process_Email_Alerts(options), "EMail Alert Processed");
        EXPECT_EQ(alerts::Process_Email_Alerts(options), "");
        EXPECT_TRUE(messages().shown.isEmpty());
        // received counts the data arrivals; accepted counts messages the server took, and that
        // must be exactly one.
        EXPECT_EQ(script.received("AUSTIN"), c.received);
        EXPECT_EQ(script.accepted("AUSTIN"), 1);
    }
}

// Once the server took the message after its final ".", the message is sent, whatever
// happens at QUIT: no box, and "Once Only" does not send it again.
TEST_F(SmtpDialogue, MessageTakenIsSentWhateverHappensAtQuit) {
    struct Case {
        const char *name;
        Smtp::Step step;
        Smtp::Answer answer;
    } cases[] = {
        {"hung up after taking it", Smtp::EndOfMessage, Smtp::hangUp({"250 2.0.0 Ok: queued\r\n"})},
        {"hung up at QUIT", Smtp::Quit, Smtp::hangUp()},
        {"silent at QUIT", Smtp::Quit, Smtp::silent()},
        {"QUIT refused", Smtp::Quit, Smtp::reply({"500 5.5.2 What?\r\n"})},
        {"endless reply to QUIT", Smtp::Quit, Smtp::endless("", "221-bye\r\n")},
    };
    options.Cycle = 0;
    options.HostName = "127.0.0.1";
    options.RowCount = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Smtp script;
        // script[0] changes only the first connection's answer at the chosen step; the others keep
        // the usual replies.
        script.script[0][c.step] = c.answer;
        sender.RemotePort = script.start();
        ASSERT_NE(sender.RemotePort, 0);
        p.vars.AlertSent = false;
        messages().shown.clear();
        panel1.clear();
        // Each case must count as sent on the first update, with no box, the normal stages, and no
        // second send.
        EXPECT_EQ(alerts::Process_Email_Alerts(options), "EMail Alert Processed");
        EXPECT_EQ(alerts::Process_Email_Alerts(options), "");
        EXPECT_TRUE(p.vars.AlertSent);
        EXPECT_TRUE(messages().shown.isEmpty());
        EXPECT_EQ(panel1, Stages);
        EXPECT_EQ(sender.Winsock1->state(), QAbstractSocket::UnconnectedState);
        EXPECT_EQ(script.received("AUSTIN"), 1);
        EXPECT_EQ(script.accepted("AUSTIN"), 1);
    }
}

// "All Cities" with the second of three messages refused: the run reports the failure and
// stops; the next update sends the second and the third, never the first again.
TEST_F(SmtpDialogue, AllCitiesResendsOnlyTheMessagesNotTaken) {
    struct Case {
        const char *name;
        Smtp::Step step;
        Smtp::Answer answer;
        QString box;
        int tulsaReceived;
    } cases[] = {
        {"recipient refused", Smtp::RcptTo, Smtp::reply({"452 4.2.2 Mailbox full\r\n"}),
         "452 4.2.2 Mailbox full\r\nStep: RCPT TO, expected reply 250", 1},
        {"message refused", Smtp::EndOfMessage, Smtp::reply({"554 5.7.1 Message refused\r\n"}),
         "554 5.7.1 Message refused\r\nStep: end of message, expected reply 250", 2},
    };
    options.Cycle = 0;
    options.HostName = "127.0.0.1";
    // All three places match the sky list, so each run opens one connection per place in row
    // order.
    options.SkyConditions = {"CLOUDY", "SUNNY", "THUNDERSTORM AND HEAVY RAIN"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Smtp script;
        // script[1] fails the second connection, Tulsa's. Austin's message was taken and must not
        // be sent again. Tulsa and Dallas go on the next update, for four connections in all.
        script.script[1][c.step] = c.answer;
        sender.RemotePort = script.start();
        ASSERT_NE(sender.RemotePort, 0);
        p.vars.AlertSent = false;
        messages().shown.clear();

        EXPECT_EQ(alerts::Process_Email_Alerts(options), "Error Sending EMail Alert!");
        ASSERT_EQ(messages().shown.size(), 1);
        EXPECT_EQ(messages().shown[0].prompt, c.box);
        EXPECT_EQ(p.status.panel(1), Problem);
        EXPECT_FALSE(p.vars.AlertSent);
        EXPECT_EQ(alerts::Process_Email_Alerts(options), "EMail Alert Processed");
        EXPECT_TRUE(p.vars.AlertSent);
        EXPECT_EQ(alerts::Process_Email_Alerts(options), "");
        EXPECT_EQ(messages().shown.size(), 1);
        EXPECT_EQ(script.commands.size(), 4); // Austin, Tulsa; Tulsa, Dallas
        EXPECT_EQ(script.received("AUSTIN"), 1);
        // Tulsa counts 2 receipts when its refusal came after the data was sent, and 1 when RCPT
        // TO was refused.
        EXPECT_EQ(script.received("TULSA"), c.tulsaReceived);
        EXPECT_EQ(script.received("DALLAS"), 1);
        for (const char *place : {"AUSTIN", "TULSA", "DALLAS"})
            EXPECT_EQ(script.accepted(place), 1) << place;
    }
    // Under "Every Cycle" every update sends every message.
    options.Cycle = 1;
    Smtp script;
    sender.RemotePort = script.start();
    alerts::Process_Email_Alerts(options);
    alerts::Process_Email_Alerts(options);
    EXPECT_EQ(script.accepted("AUSTIN"), 2);
    EXPECT_EQ(script.accepted("DALLAS"), 2);
}

// With a web proxy in the environment, the message goes straight to the mail server whatever
// the proxy option and after a web download through that proxy; the proxy sees only the
// download.
TEST_F(SmtpDialogue, MessageGoesStraightToTheMailServerWhateverTheProxyOption) {
    // The proxy is set in the environment for the whole test. Each stage may first do a web
    // download; across the send, the proxy's recorded lines must not change.
    testing_support::RecordingProxy proxy;
    ASSERT_NE(proxy.start(), 0);
    testing_support::ProxyEnvironment environment(proxy.port());
    ASSERT_TRUE(environment.inEffect());
    Smtp script;
    sender.RemotePort = script.start();
    ASSERT_NE(sender.RemotePort, 0);
    // The mail host is not localhost, yet the message must still reach the scripted server on
    // RemotePort.
    options.HostName = testing_support::ElsewhereHost;
    options.RowCount = 1;

    const testing_support::ProxyStage stages[] = {
        {"fresh run", false, -1},
        {"after a download with \"Use Proxy Default\"", true, 1},
        {"back on \"Use Normal Access\"", false, 0},
    };
    int sent = 0;
    for (const testing_support::ProxyStage &stage : stages) {
        SCOPED_TRACE(stage.what);
        EXPECT_TRUE(testing_support::enterStage(stage, proxy));
        const QStringList seenByProxy = proxy.lines();
        EXPECT_EQ(alerts::Process_Email_Alerts(options), "EMail Alert Processed");
        EXPECT_EQ(script.accepted("AUSTIN"), ++sent);
        EXPECT_EQ(proxy.lines(), seenByProxy);
    }
    EXPECT_TRUE(messages().shown.isEmpty());
    // Only the one download stage made a proxy connection; no send went through the proxy.
    EXPECT_EQ(proxy.connections, 1); // the download alone
}
