// The mail check against a real POP3 server (Dovecot) and the web-mail checks against pages
// of the fixture server.
#include "alerts/mail_check.h"
#include "alerts/pop3_client.h"
#include "alerts/scramble.h"
#include "alerts/web_mail.h"
#include "core/hosts.h"
#include "core/program.h"
#include "fixture_server.h"
#include "mail_servers.h"
#include "platform/legacy_text.h"
#include "platform/message_service.h"
#include "platform/settings_store.h"
#include "recording_proxy.h"
#include "scripted_pop3_server.h"
#include "test_env.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>

using core::Program;
using testing_support::FixtureServer;

namespace {

platform::ScriptedMessageService &messages() {
    return static_cast<platform::ScriptedMessageService &>(platform::MessageService::instance());
}

void slot(int n, const QString &host, const QString &user, const QString &password) {
    const QString stem = QString::number(n);
    platform::SettingsStore::SaveSetting(platform::AppName, "EMail", "Site" + stem, host);
    platform::SettingsStore::SaveSetting(platform::AppName, "EMail", "Name" + stem, user);
    platform::SettingsStore::SaveSetting(platform::AppName, "EMail", "Pass" + stem,
                                         alerts::Scrambled(password));
}

struct MailCheck : ::testing::Test {
    testing_support::TestEnv env;
    Program &p = Program::instance();
    alerts::MailCheckOptions options;
    QStringList seen;
    QList<bool> alertSwitch; // what the check did to "Active"
    QStringList tips;
    QStringList panel1;
    QObject listening;

    void SetUp() override {
        messages().shown.clear();
        options.StartSubject = "Start Sending Weather Alerts";
        options.StopSubject = "Stop Sending Weather Alerts";
        alerts::Pop3TimeoutMs = 5000;
        alerts::WebMailTimeoutMs = 5000;
        QObject::connect(&p.status, &core::StatusBarModel::panelChanged, &listening,
                         [this](int index, const QString &text) {
                             if (index == 1) panel1 << text;
                         });
    }
    void TearDown() override {
        alerts::Pop3Port = 110;
        alerts::Pop3TimeoutMs = 30000;
        alerts::WebMailTimeoutMs = 45000;
    }
    alerts::MailCheckWindows windows() {
        alerts::MailCheckWindows w;
        w.SetAlertActive = [this](bool on) { alertSwitch << on; };
        w.SetMailTip = [this](const QString &tip) { tips << tip; };
        return w;
    }
    void check() { alerts::Check_All_Mail(options, seen, windows()); }
    // "&Now": the check and its summary box; returns the box's text.
    QString now() {
        messages().shown.clear();
        alerts::Check_Mail_Now(options, seen, windows());
        if (messages().shown.size() != 1) return "<no box>";
        EXPECT_EQ(messages().shown[0].buttons, platform::mb::Information);
        EXPECT_EQ(messages().shown[0].title, "Nubicast E-Mail Check");
        return messages().shown[0].prompt;
    }
};

} // namespace

// ---- POP3 -------------------------------------------------------------------------------

TEST_F(MailCheck, NewMessagesAreCountedOnceAndAnnounced) {
    testing_support::Pop3Server pop;
    ASSERT_TRUE(pop.start({"user:password"}));
    alerts::Pop3Port = pop.port();
    for (const char *subject : {"Forecast for Monday", "Storm warning", "Hello"})
        pop.deliver("user", subject);
    slot(1, "127.0.0.1", "user", "password");

    EXPECT_EQ(now(), "Your E-Mail Box at 127.0.0.1 has 3 unread messages.\r\n");
    EXPECT_EQ(panel1, QStringList({"Nubicast Contacting E-Mail Site # 1",
                                   "Nubicast Checking E-Mail at Site # 1",
                                   "E-Mail Site # 1 checked.", "E-Mail Site Check Completed."}));
    EXPECT_EQ(p.vars.NewMail, -1);
    EXPECT_EQ(p.vars.MailOnce, -1);
    EXPECT_EQ(tips, QStringList({"E-Mail at  - 127.0.0.1"}));
    EXPECT_EQ(pop.messageCount("user"), 3); // reading deletes nothing

    p.vars.NewMail = p.vars.MailOnce = 0;
    EXPECT_EQ(now(), "At this time there is no new E-Mail.");
    EXPECT_EQ(p.vars.NewMail, 0);

    pop.deliver("user", "One more");
    EXPECT_EQ(now(), "Your E-Mail Box at 127.0.0.1 has 1 unread message.\r\n");
    EXPECT_TRUE(alertSwitch.isEmpty());
}

TEST_F(MailCheck, StartAndStopSubjectsSwitchTheAlertMail) {
    testing_support::Pop3Server pop;
    ASSERT_TRUE(pop.start({"user:password"}));
    alerts::Pop3Port = pop.port();
    slot(1, "127.0.0.1", "user", "password");
    options.StartActive = options.StopActive = true;

    // Any letter case; with "Delete After Read" the command message is gone afterwards.
    options.DeleteAfterRead = true;
    pop.deliver("user", "start sending WEATHER alerts");
    pop.deliver("user", "Weekly news");
    check();
    EXPECT_EQ(alertSwitch, QList<bool>({true}));
    EXPECT_EQ(pop.messageCount("user"), 1);

    options.DeleteAfterRead = false;
    pop.deliver("user", "Stop Sending Weather Alerts");
    check();
    EXPECT_EQ(alertSwitch, QList<bool>({true, false}));
    EXPECT_EQ(pop.messageCount("user"), 2);

    // A start message seen before changes nothing; with "Start Is Active" off, a new one
    // changes nothing either.
    pop.deliver("user", "Start Sending Weather Alerts");
    options.StartActive = false;
    check();
    options.StartActive = true;
    check();
    EXPECT_EQ(alertSwitch, QList<bool>({true, false}));
}

TEST_F(MailCheck, FailedAndBlankSlotsAndSharedUniqueIds) {
    // Two mailboxes whose unique ids are the same (ids made from the file names).
    testing_support::Pop3Server pop;
    ASSERT_TRUE(pop.start({"anna:one", "bert:two"}, "%f"));
    alerts::Pop3Port = pop.port();
    pop.deliver("anna", "For Anna");
    pop.deliver("bert", "For Bert");
    slot(1, "127.0.0.1", "anna", "wrong");
    slot(2, "127.0.0.1", "bert", "two");
    platform::SettingsStore::SaveSetting(platform::AppName, "EMail", "Site3", "127.0.0.1");
    platform::SettingsStore::SaveSetting(platform::AppName, "EMail", "Name3", "anna");
    // Pass3 left unset: "Blank"
    slot(4, "localhost", "anna", "one");

    EXPECT_EQ(now(), "E-Mail Site # 1 not available.\r\n"
                     "Your E-Mail Box at 127.0.0.1 has 1 unread message.\r\n"
                     "Your E-Mail Box at LOCALHOST has 1 unread message.\r\n");
    EXPECT_EQ(
        panel1,
        QStringList({"Nubicast Contacting E-Mail Site # 1", "E-Mail Site # 1 not available.",
                     "Nubicast Contacting E-Mail Site # 2", "Nubicast Checking E-Mail at Site # 2",
                     "E-Mail Site # 2 checked.", "Nubicast Contacting E-Mail Site # 4",
                     "Nubicast Checking E-Mail at Site # 4", "E-Mail Site # 4 checked.",
                     "E-Mail Site Check Completed."}));
    EXPECT_EQ(tips, QStringList({"E-Mail at  - 127.0.0.1 - localhost"}));

    // Only the failed log-in left: the summary names it instead of "no new E-Mail".
    p.status.setPanel(1, "");
    EXPECT_EQ(now(), "E-Mail Site # 1 not available.\r\n");
}

TEST_F(MailCheck, SilentOrMissingServerEndsAfterTheTimeOut) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    alerts::Pop3Port = silent.serverPort();
    alerts::Pop3TimeoutMs = 300;
    slot(1, "127.0.0.1", "user", "password");
    EXPECT_EQ(now(), "E-Mail Site # 1 not available.\r\n");
    EXPECT_EQ(panel1.last(), "E-Mail Site # 1 not available.");
    alerts::Pop3Port = testing_support::closedPort();
    EXPECT_EQ(now(), "E-Mail Site # 1 not available.\r\n");
    EXPECT_EQ(p.vars.NewMail, 0);
}

// ---- POP3 servers that break off -------------------------------------------------------

namespace {
using Act = testing_support::ScriptedPop3Server::Act;

const char *actName(Act act) {
    switch (act) {
    case Act::Silent:
        return "silent";
    case Act::Drop:
        return "drop";
    case Act::Error:
        return "-ERR";
    default:
        return "other";
    }
}
} // namespace

TEST_F(MailCheck, ACheckBrokenOffAfterTheLogInReportsTheSiteAndFindsTheMessagesLater) {
    const char *verbs[] = {"STAT", "TOP", "UIDL"};
    const Act acts[] = {Act::Silent, Act::Drop, Act::Error};
    alerts::Pop3TimeoutMs = 300;
    slot(1, "127.0.0.1", "user", "password");
    for (const char *verb : verbs) {
        for (Act act : acts) {
            SCOPED_TRACE(std::string(verb) + " " + actName(act));
            testing_support::ScriptedPop3Server pop;
            ASSERT_TRUE(pop.start());
            alerts::Pop3Port = pop.port();
            pop.setMessages({"Forecast", "Storm warning"});
            seen.clear();
            p.vars.NewMail = 0;
            pop.on(verb, act);
            panel1.clear();
            EXPECT_EQ(now(), "E-Mail Site # 1 not available.\r\n");
            EXPECT_EQ(panel1.last(), "E-Mail Site # 1 not available.");
            EXPECT_TRUE(seen.isEmpty());
            EXPECT_EQ(p.vars.NewMail, 0);
            // The next check, with a server that answers, finds both messages.
            pop.reset();
            panel1.clear();
            EXPECT_EQ(now(), "Your E-Mail Box at 127.0.0.1 has 2 unread messages.\r\n");
            EXPECT_TRUE(panel1.contains("E-Mail Site # 1 checked."));
            EXPECT_EQ(p.vars.NewMail, -1);
        }
    }
}

TEST_F(MailCheck, AMailboxThatBreaksOffLeavesTheOthersAsTheyReported) {
    // Anna's session drops at her second header; Bert's mailbox answers.
    testing_support::ScriptedPop3Server pop;
    ASSERT_TRUE(pop.start());
    alerts::Pop3Port = pop.port();
    pop.setMessages({"First", "Second"});
    pop.on("UIDL", Act::Drop, "anna");
    slot(1, "127.0.0.1", "anna", "one");
    slot(2, "localhost", "bert", "two");
    EXPECT_EQ(now(), "E-Mail Site # 1 not available.\r\n"
                     "Your E-Mail Box at LOCALHOST has 2 unread messages.\r\n");
    EXPECT_EQ(tips, QStringList({"E-Mail at  - localhost"}));
    EXPECT_EQ(p.vars.NewMail, -1);
    // Anna's messages were not taken as seen.
    pop.reset();
    EXPECT_EQ(now(), "Your E-Mail Box at 127.0.0.1 has 2 unread messages.\r\n");
}

TEST_F(MailCheck, AHugeCountOnADroppedConnectionEndsTheMailboxAtOnce) {
    testing_support::ScriptedPop3Server pop;
    ASSERT_TRUE(pop.start());
    alerts::Pop3Port = pop.port();
    pop.setAnnouncedCount(2147483647);
    pop.on("STAT", Act::AnswerAndDrop);
    slot(1, "127.0.0.1", "user", "password");
    EXPECT_EQ(now(), "E-Mail Site # 1 not available.\r\n");
    // The log-in, the count and at most the one header request that met the closed
    // connection; nothing more was tried.
    const QList<QByteArray> commands = pop.commands();
    ASSERT_GE(commands.size(), 3);
    EXPECT_EQ(commands.mid(0, 3), QList<QByteArray>({"USER user", "PASS password", "STAT"}));
    EXPECT_LE(commands.size(), 4);
}

// A server that claims more messages than it will give: a run of refused headers (or unique
// ids) breaks the mailbox off as not available within seconds, and the next check asks again.
TEST_F(MailCheck, AHugeCountWithEveryMessageRefusedEndsTheMailboxWithinSeconds) {
    slot(1, "127.0.0.1", "user", "password");
    for (const char *verb : {"TOP", "UIDL"}) {
        SCOPED_TRACE(verb);
        testing_support::ScriptedPop3Server pop;
        ASSERT_TRUE(pop.start());
        alerts::Pop3Port = pop.port();
        pop.setMessages({"Forecast", "Storm warning"});
        pop.setAnnouncedCount(2147483647);
        pop.on(verb, Act::Error);
        seen.clear();
        panel1.clear();
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(now(), "E-Mail Site # 1 not available.\r\n");
        EXPECT_LT(clock.elapsed(), 5000);
        EXPECT_EQ(panel1.last(), "E-Mail Site # 1 not available.");
        // The log-in and the count, a header and an id for each message tried, and the
        // goodbye: a handful of commands, not one for each message claimed.
        EXPECT_LE(pop.commands().size(), 3 + 2 * alerts::Pop3RefusalRun + 1);
        EXPECT_TRUE(seen.isEmpty());
        // The mailbox answers again: its messages are found.
        pop.reset();
        EXPECT_EQ(now(), "Your E-Mail Box at 127.0.0.1 has 2 unread messages.\r\n");
    }
}

// One message that can't be read among readable ones: the others are still counted, and the
// slot says it was not read whole.
TEST_F(MailCheck, OneUnreadableMessageLeavesTheOthersCounted) {
    testing_support::ScriptedPop3Server pop;
    ASSERT_TRUE(pop.start());
    alerts::Pop3Port = pop.port();
    pop.setMessages({"First", "Second", "Third", "Fourth"});
    pop.setUnreadable(2);
    slot(1, "127.0.0.1", "user", "password");
    EXPECT_EQ(now(), "E-Mail Site # 1 not available.\r\n"
                     "Your E-Mail Box at 127.0.0.1 has 3 unread messages.\r\n");
    EXPECT_EQ(seen.size(), 3);
    EXPECT_EQ(p.vars.NewMail, -1);
    EXPECT_EQ(tips, QStringList({"E-Mail at  - 127.0.0.1"}));
}

// A mailbox still unread when its time is up is broken off like a dropped one; what was read
// counts, and the next check reads on.
TEST_F(MailCheck, AMailboxStillUnreadAfterItsTimeIsBrokenOffAndReadOnLater) {
    testing_support::ScriptedPop3Server pop;
    ASSERT_TRUE(pop.start());
    alerts::Pop3Port = pop.port();
    QStringList subjects;
    for (int i = 1; i <= 2000; ++i)
        subjects << QString("Bulletin %1").arg(i);
    pop.setMessages(subjects);
    slot(1, "127.0.0.1", "user", "password");
    alerts::Pop3MailboxTimeMs = 20;
    const QString first = now();
    alerts::Pop3MailboxTimeMs = 10 * 60 * 1000;
    EXPECT_TRUE(first.startsWith("E-Mail Site # 1 not available.\r\n")) << first.toStdString();
    const qsizetype read = seen.size();
    EXPECT_LT(read, 2000);
    const QString rest = now();
    EXPECT_EQ(rest, "Your E-Mail Box at 127.0.0.1 has" + vb::Str(2000 - read) + " unread message" +
                        (2000 - read > 1 ? "s" : "") + ".\r\n");
    EXPECT_EQ(seen.size(), 2000);
}

TEST_F(MailCheck, RepliesWithoutAnEndFailTheMailboxWithinTheirBounds) {
    struct Case {
        const char *verb;
        Act act;
        qsizetype bound;
    } cases[] = {
        {"TOP", Act::Endless, alerts::Pop3Client::MultiLineLimit},
        {"STAT", Act::Unended, alerts::Pop3Client::StatusLineLimit},
        {"UIDL", Act::Unended, alerts::Pop3Client::StatusLineLimit},
    };
    slot(1, "127.0.0.1", "user", "password");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.verb);
        testing_support::ScriptedPop3Server pop;
        ASSERT_TRUE(pop.start());
        alerts::Pop3Port = pop.port();
        pop.setMessages({"Forecast"});
        pop.on(c.verb, c.act);
        EXPECT_EQ(now(), "E-Mail Site # 1 not available.\r\n");
        EXPECT_EQ(panel1.last(), "E-Mail Site # 1 not available.");

        // The client itself: the reply buffer fills to its bound and no further, then the
        // connection is closed and the buffer let go.
        alerts::Pop3Client client;
        client.Port = pop.port();
        client.TimeoutMs = alerts::Pop3TimeoutMs;
        ASSERT_EQ(client.Connect("127.0.0.1", "user", "password"), 0);
        if (QByteArray(c.verb) == "STAT")
            EXPECT_EQ(client.MessageCount(), -1);
        else
            EXPECT_FALSE(client.FetchHeader(1));
        EXPECT_FALSE(client.Connected());
        EXPECT_EQ(client.BufferSize(), 0);
        EXPECT_EQ(client.PeakBufferSize(), c.bound);
        EXPECT_GT(pop.endlessBytes(), c.bound); // the server offered more than the bound
    }
}

// ---- The system's web proxy ------------------------------------------------------------

// With a web proxy in the environment, the log-in goes straight to the mail server whatever
// the proxy option and after a web download through that proxy; the proxy sees only the
// download.
TEST_F(MailCheck, LogInGoesStraightToTheMailServerWhateverTheProxyOption) {
    testing_support::RecordingProxy proxy;
    ASSERT_NE(proxy.start(), 0);
    testing_support::ProxyEnvironment environment(proxy.port());
    ASSERT_TRUE(environment.inEffect());
    testing_support::ScriptedPop3Server pop;
    ASSERT_TRUE(pop.start());
    alerts::Pop3Port = pop.port();
    pop.setMessages({"Forecast"});
    slot(1, testing_support::ElsewhereHost, "user", "password");

    const testing_support::ProxyStage stages[] = {
        {"fresh run", false, -1},
        {"after a download with \"Use Proxy Default\"", true, 1},
        {"back on \"Use Normal Access\"", false, 0},
    };
    int logIns = 0;
    for (const testing_support::ProxyStage &stage : stages) {
        SCOPED_TRACE(stage.what);
        EXPECT_TRUE(testing_support::enterStage(stage, proxy));
        const QStringList seenByProxy = proxy.lines();
        seen.clear();
        EXPECT_EQ(now(), "Your E-Mail Box at 0.0.0.0 has 1 unread message.\r\n");
        EXPECT_EQ(pop.commands().count("PASS password"), ++logIns);
        EXPECT_EQ(proxy.lines(), seenByProxy);
    }
    EXPECT_EQ(proxy.connections, 1); // the download alone
}

// ---- Web mail ---------------------------------------------------------------------------

namespace {

struct WebMail : MailCheck {
    FixtureServer web;
    const core::Hosts &h = core::hosts();
    alerts::WebMailAccount account{true, "me@home", "p&ss w=rd"};

    void SetUp() override {
        MailCheck::SetUp();
        ASSERT_NE(web.start(), 0);
        testing_support::useFixtureProxy(web.port());
        p.vars.InetTimeOut = 3;
    }
    QString hotmail() const { return "http://" + h.HotmailLoginHost + "/cgi-bin/start"; }
    QString zdnet() const { return "http://" + h.ZDNetMailLoginHost + "/login.notfemail"; }
    QString yahoo() const {
        return "http://" + h.YahooLoginHost +
               "/config/login?.tries=1&.src=ym&.last=&promo=&lg=us&.intl=&.bypass=&.chkP=Y&.done="
               "http%253a%2F%2F" +
               h.YahooMailPageHost +
               "%2Fconfig%2Fmail%253f.intl%3D&login=me%40home&passwd=p%26ss%20w%3Drd";
    }
    // The menu road's box: {title, text}.
    std::pair<QString, QString> menu(int index) {
        messages().shown.clear();
        alerts::CheckWebMail_Click(index, account);
        if (messages().shown.size() != 1)
            return {"<boxes>", QString::number(messages().shown.size())};
        return {messages().shown[0].title, messages().shown[0].prompt};
    }
};

} // namespace

TEST_F(WebMail, MenuRoadReportsTheCountsOfEachService) {
    struct Case {
        int index;
        QByteArray login;
        QByteArray inbox; // ZDNet's inbox page
        const char *title, *text;
    } cases[] = {
        {0, "<tr><td>1 messages, 1 new</td></tr>", "", "Hotmail",
         "There is 1 message in your mailbox.\r\n1 Message is new."},
        {0, "<td><b>Inbox</b></td><td>3 Messages, 0 new</td>", "", "Hotmail",
         "There are 3 messages in your mailbox.\r\n0 Messages are new."},
        {0, "<td>0 messages, 0 new</td>", "", "Hotmail", "Your Mailbox is Empty!\r\n"},
        {1, "<a href=\"http://inbox.zdnet.invalid/box/gmm.femail\">In</a>",
         "<b>Inbox</b> (5 message(s), 2 new)", "ZDNet mail",
         "There are 5 messages in your mailbox.\r\n2 Messages are new."},
        {1, "<a href=\"ftp://inbox.zdnet.invalid/box/gmm.femail\">In</a>", "", "ZDNet mail",
         "0 Message is new."},
        {2, "<p><b>Messages</b> (4 new)</p>", "", "Yahoo mail", "4 Messages are new."},
        {2, "<p>Messages (1 new)</p>", "", "Yahoo mail", "1 Message is new."},
    };
    web.add("http://inbox.zdnet.invalid/box/gmm.femail", QByteArray());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        web.add(hotmail(), c.login);
        web.add(zdnet(), c.login);
        web.add(yahoo(), c.login);
        if (!c.inbox.isEmpty()) web.add("http://inbox.zdnet.invalid/box/gmm.femail", c.inbox);
        panel1.clear();
        EXPECT_EQ(menu(c.index), std::make_pair(QString(c.title), QString(c.text)));
        EXPECT_EQ(messages().shown[0].buttons, platform::mb::Information);
        EXPECT_EQ(panel1.last(), "Ready....");
        // The reply file holds the last reply, for the user's eyes only.
        QFile file(alerts::Mail_File());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.login);
        EXPECT_EQ(file.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    EXPECT_TRUE(panel1.contains("Nubicast Reading Web Mail...."));
}

TEST_F(WebMail, CredentialsAreEncodedAndFieldNamesKept) {
    web.add(hotmail(), "<td>2 messages, 1 new</td>");
    web.add(zdnet(), "no link");
    web.add(yahoo(), "Messages (0 new)");
    menu(0);
    menu(1);
    menu(2);
    ASSERT_EQ(web.requests().size(), 3);
    EXPECT_EQ(web.requestBodies()[0], "login=me%40home&passwd=p%26ss%20w%3Drd&enter=Enter"
                                      "&frames=no&curmbox=ACTIVE&js=no");
    EXPECT_EQ(web.requestBodies()[1],
              "user=me%40home&passwd=p%26ss%20w%3Drd&partner_key=zd&autoreg=1&version=1");
    EXPECT_EQ(web.requests()[2], yahoo()); // the Yahoo log-in goes in the address
}

TEST_F(WebMail, NoReplyNoMarkersOrABusyControlSayNothingAboutTheMailbox) {
    const std::pair<QString, QString> unknown[3] = {
        {"Hotmail", "Nubicast could not determine if there\r\nare any New Hotmail Messages!"},
        {"ZDNet mail", "Nubicast could not determine if there\r\nare any New ZDNet Mail Messages!"},
        {"Yahoo mail",
         "Nubicast could not determine if there\r\nare any New Yahoo Mail Messages!"}};
    // No reply.
    for (const QString &url : {hotmail(), zdnet(), yahoo()})
        web.setMode(url, FixtureServer::Mode::Refuse);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(menu(i), unknown[i]);
        EXPECT_EQ(messages().shown[0].buttons, platform::mb::Exclamation);
    }
    // Pages without the markers; ZDNet's link leads to an inbox page without its marker.
    for (const QString &url : {hotmail(), zdnet(), yahoo()})
        web.setMode(url, FixtureServer::Mode::Serve);
    web.add(hotmail(), "<html>Welcome back</html>");
    web.add(zdnet(), "<a href=\"http://inbox.zdnet.invalid/gmm.femail\">");
    web.add("http://inbox.zdnet.invalid/gmm.femail", "<html>Inbox</html>");
    web.add(yahoo(), "<html>Messages</html>");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(menu(i), unknown[i]);
    // Inet3 busy.
    web.setMode("http://slow.invalid/", FixtureServer::Mode::Delay);
    p.Inet3.Execute("http://slow.invalid/");
    const int before = web.total();
    EXPECT_EQ(menu(0), std::make_pair(QString("Web Mail"), QString("Connection busy, try later.")));
    EXPECT_EQ(messages().shown[0].buttons, platform::mb::Exclamation);
    p.Inet3.Cancel();
    EXPECT_EQ(web.total(), before);
}

TEST_F(WebMail, AutomaticRoadNamesTheServicesWithNewMail) {
    web.add(hotmail(), "<td>4 messages, 2 new</td>");
    web.add(zdnet(), "<a href=\"http://inbox.zdnet.invalid/gmm.femail\">");
    web.add("http://inbox.zdnet.invalid/gmm.femail", "(3 message(s), 0 new)");
    web.add(yahoo(), "<b>Messages</b> (4 new)");
    options.WebMail = {account, account, account};
    EXPECT_EQ(alerts::TheHotMailCheck(account), "- HotMail");
    EXPECT_EQ(alerts::TheZDNetMailCheck(account), "");
    EXPECT_EQ(alerts::TheYahooMailCheck(account), "- Yahoo");
    check();
    EXPECT_EQ(tips, QStringList({"E-Mail at - HotMail- Yahoo"}));
    EXPECT_EQ(p.vars.NewMail, -1);
    EXPECT_TRUE(messages().shown.isEmpty());
    // An inactive service is not asked.
    const int asked = web.total();
    options.WebMail[0].Active = options.WebMail[2].Active = false;
    p.vars.NewMail = 0;
    tips.clear();
    check();
    EXPECT_EQ(web.total(), asked + 2); // ZDNet's log-in and inbox only
    EXPECT_TRUE(tips.isEmpty());
    EXPECT_EQ(p.vars.NewMail, 0);
}

TEST_F(WebMail, CountsBeyondSixteenBitsMakeThePageUnreadableOnBothRoads) {
    const QString inbox = "http://inbox.zdnet.invalid/gmm.femail";
    const QByteArray link = "<a href=\"http://inbox.zdnet.invalid/gmm.femail\">";
    struct Case {
        int index;
        QByteArray login;
        QByteArray inbox; // ZDNet's inbox page
    } cases[] = {
        {0, "<td>32768 messages, 2 new</td>", ""},
        {0, "<td>5 messages, 99999999999 new</td>", ""},
        {1, link, "(99999999999 message(s), 1 new)"},
        {1, link, "(5 message(s), 32768 new)"},
        {2, "<p>Messages (32768 new)</p>", ""},
        {2, "<p>Messages (99999999999 new)</p>", ""},
    };
    const QString unknown[3] = {
        "Nubicast could not determine if there\r\nare any New Hotmail Messages!",
        "Nubicast could not determine if there\r\nare any New ZDNet Mail Messages!",
        "Nubicast could not determine if there\r\nare any New Yahoo Mail Messages!"};
    options.WebMail = {account, account, account};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.login.toStdString() + " " + c.inbox.toStdString());
        web.add(hotmail(), c.login);
        web.add(zdnet(), c.login);
        web.add(yahoo(), c.login);
        web.add(inbox, c.inbox);
        // The menu road.
        EXPECT_EQ(menu(c.index).second, unknown[c.index]);
        EXPECT_EQ(messages().shown[0].buttons, platform::mb::Exclamation);
        EXPECT_EQ(alerts::MailNew, 0);
        // The automatic road, as an update runs it: no new mail from that service.
        p.vars.NewMail = 0;
        tips.clear();
        messages().shown.clear();
        check();
        EXPECT_TRUE(tips.isEmpty());
        EXPECT_EQ(p.vars.NewMail, 0);
        EXPECT_TRUE(messages().shown.isEmpty());
    }
}

TEST_F(WebMail, MarkersAfterCharactersThatChangeLengthInUpperCase) {
    // Latin-1 pages (the reply file is read byte for byte) and a UTF-8 inbox page.
    const QByteArray sharpS = QByteArray(40, char(0xDF)); // "ß" x 40
    const QByteArray utf8 = QString("Stra\u00DFe \u0149 \uFB01le ").repeated(10).toUtf8();
    struct Case {
        int index;
        QByteArray login;
        QByteArray inbox;
        const char *text;
    } cases[] = {
        {0, "<p>" + sharpS + "</p><td>5 messages, 2 new</td><td>and some other words</td>", "",
         "There are 5 messages in your mailbox.\r\n2 Messages are new."},
        {0, "<p>" + utf8 + "</p><td>5 messages, 2 new</td><td>and some other words</td>", "",
         "There are 5 messages in your mailbox.\r\n2 Messages are new."},
        {1, "<a href=\"http://inbox.zdnet.invalid/gmm.femail\">",
         utf8 + "(5 message(s), 2 new) and later (8 message(s), 9 new)",
         "There are 5 messages in your mailbox.\r\n2 Messages are new."},
        {2, "<p>" + sharpS + "</p><p>Messages (4 new)</p><p>and more text (9 later)</p>", "",
         "4 Messages are new."},
        {2, "<p>" + utf8 + "</p><p>Messages (4 new)</p><p>and more text (9 later)</p>", "",
         "4 Messages are new."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        web.add(hotmail(), c.login);
        web.add(zdnet(), c.login);
        web.add(yahoo(), c.login);
        web.add("http://inbox.zdnet.invalid/gmm.femail", c.inbox, "text/html; charset=utf-8");
        EXPECT_EQ(menu(c.index).second, c.text);
    }
}

TEST_F(WebMail, OneCheckAtATime) {
    // While the menu's Hotmail check waits for its reply, an update's check starts: it
    // reports no new mail and leaves the menu's reply and counts alone.
    web.add(hotmail(), "<td>5 messages, 2 new</td> (3 new)");
    web.add(yahoo(), "<p>Messages (7 new)</p>");
    QStringList nested;
    bool started = false;
    QObject hook;
    QObject::connect(&p.Inet3, &platform::InetControl::StateChanged, &hook, [&](int) {
        if (started) return;
        started = true;
        nested << alerts::TheYahooMailCheck(account);
    });
    EXPECT_EQ(menu(0).second, "There are 5 messages in your mailbox.\r\n2 Messages are new.");
    EXPECT_EQ(nested, QStringList({""}));
    EXPECT_EQ(web.count(yahoo()), 0);
    QObject::disconnect(&p.Inet3, nullptr, &hook, nullptr);

    // While an update's ZDNet check reads its inbox page (Inet3 idle), the menu is told
    // that the connection is busy.
    web.add(zdnet(), "<a href=\"http://inbox.zdnet.invalid/gmm.femail\">");
    web.add("http://inbox.zdnet.invalid/gmm.femail", "(3 message(s), 1 new)");
    messages().shown.clear();
    bool clicked = false;
    QObject::connect(&p.Inet2, &platform::InetControl::StateChanged, &hook, [&](int) {
        if (clicked) return;
        clicked = true;
        alerts::CheckWebMail_Click(0, account);
    });
    const int hotmailPosts = web.count(hotmail());
    EXPECT_EQ(alerts::TheZDNetMailCheck(account), " - ZDNet Mail");
    ASSERT_TRUE(clicked);
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].title, "Web Mail");
    EXPECT_EQ(messages().shown[0].prompt, "Connection busy, try later.");
    EXPECT_EQ(web.count(hotmail()), hotmailPosts);
    QObject::disconnect(&p.Inet2, nullptr, &hook, nullptr);

    // Afterwards each road runs again.
    EXPECT_EQ(alerts::TheYahooMailCheck(account), "- Yahoo");
    EXPECT_EQ(menu(2).second, "7 Messages are new.");
}

// A server that sends its page a byte every second or so: the check that gives up cancels
// its request, so the next check, from the menu or after an update, is not refused as busy;
// and the control itself ends such a reply at its overall deadline, bytes or no bytes.
TEST_F(WebMail, ADrippingServerHoldsTheControlNoLongerThanItsCheck) {
    web.dripIntervalMs = 700;
    web.add(hotmail(), "<td>4 messages, 2 new</td>" + QByteArray(200, ' '));
    web.setMode(hotmail(), FixtureServer::Mode::Drip);
    alerts::WebMailTimeoutMs = 1500;
    p.vars.InetTimeOut = 30;
    const std::pair<QString, QString> unknown = {
        "Hotmail", "Nubicast could not determine if there\r\nare any New Hotmail Messages!"};
    const std::pair<QString, QString> counted = {
        "Hotmail", "There are 4 messages in your mailbox.\r\n2 Messages are new."};

    // The menu road gives up; the next menu check gets the page.
    EXPECT_EQ(menu(0), unknown);
    EXPECT_FALSE(p.Inet3.StillExecuting());
    web.setMode(hotmail(), FixtureServer::Mode::Serve);
    EXPECT_EQ(menu(0), counted);

    // The automatic road gives up the same way; the menu is not refused afterwards.
    web.setMode(hotmail(), FixtureServer::Mode::Drip);
    EXPECT_EQ(alerts::TheHotMailCheck(account), "");
    EXPECT_FALSE(p.Inet3.StillExecuting());
    web.setMode(hotmail(), FixtureServer::Mode::Serve);
    EXPECT_EQ(menu(0), counted);

    // The control alone: a quiet-time limit of one second is never reached while bytes come,
    // but the reply as a whole ends a few seconds in.
    web.setMode(hotmail(), FixtureServer::Mode::Drip);
    web.dripIntervalMs = 300;
    p.Inet3.RequestTimeout = 1;
    QElapsedTimer clock;
    clock.start();
    p.Inet3.Execute(hotmail(), "POST", "login=me");
    EXPECT_TRUE(QTest::qWaitFor([this] { return !p.Inet3.StillExecuting(); }, 10000));
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(p.Inet3.ErrorNumber(), platform::InetControl::errTimedOut);
}
