// The mail checks and the alert e-mail while they wait on a server: the options dialog
// loaded afresh under a waiting check, and the program ended during a wait.
#include "alerts/alert_mail.h"
#include "alerts/mail_check.h"
#include "alerts/scramble.h"
#include "alerts/smtp_sender.h"
#include "alerts/web_mail.h"
#include "core/hosts.h"
#include "core/program.h"
#include "fixture_server.h"
#include "options_window_harness.h"
#include "platform/program_end.h"
#include "platform/settings_store.h"
#include "scripted_pop3_server.h"
#include "shell/control_values.h"
#include "shell/main_window.h"
#include "shell/options_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QTcpServer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <time.h>

using core::Program;
using platform::AppName;
using platform::SettingsStore;
using shell::Form1;
using testing_support::messages;
using Act = testing_support::ScriptedPop3Server::Act;

namespace {

void mailSlot(int n, const QString &user) {
    const QString stem = QString::number(n);
    SettingsStore::SaveSetting(AppName, "EMail", "Site" + stem, "127.0.0.1");
    SettingsStore::SaveSetting(AppName, "EMail", "Name" + stem, user);
    SettingsStore::SaveSetting(AppName, "EMail", "Pass" + stem, alerts::Scrambled("secret"));
}

// The processor time of the whole process, in milliseconds.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

struct MailDuringWait : ::testing::Test {
    testing_support::TestEnv env;
    std::unique_ptr<Form1> main;
    int optionsShown = 0;

    void SetUp() override {
        messages().shown.clear();
        env.writeProgramFile("States_Cities.ovd", testing_support::shippedStatesFile());
        Form1::SplashMilliseconds = 10;
        Form1::ShowOptionsModal = [this](shell::Form2 &) { ++optionsShown; };
    }
    void TearDown() override {
        main.reset();
        Form1::ShowOptionsModal = nullptr;
        alerts::Pop3Port = 110;
        alerts::Pop3TimeoutMs = 30000;
        alerts::WebMailTimeoutMs = 45000;
        alerts::SmtpSender::instance().RemotePort = 25;
        alerts::SmtpSender::instance().ReplyTimeoutMs = 50000;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool start() {
        main = std::make_unique<Form1>();
        if (!main->Form_Load()) return false;
        main->Timer1->setEnabled(false);
        return true;
    }
};

} // namespace

// "Nubicast Options" with an empty watch list loads the dialog afresh; a check waiting on its
// mailbox meanwhile finishes whole, and the messages it counted stay counted for the run.
TEST_F(MailDuringWait, OptionsLoadedAfreshUnderAWaitingCheckLeaveItWhole) {
    testing_support::ScriptedPop3Server pop;
    ASSERT_TRUE(pop.start());
    alerts::Pop3Port = pop.port();
    pop.setMessages({"Forecast", "START SENDING WEATHER ALERTS", "News"});
    mailSlot(1, "anna");
    SettingsStore::SaveSetting(AppName, "EMailAlert", "StartAlertActive", "1");
    ASSERT_TRUE(start());
    ASSERT_EQ(main->WatchListCount(), 0);
    const int shownAtStart = optionsShown;
    const QPointer<shell::Form2> before = main->options();

    // The header of the first message is held until the dialog has been loaded afresh
    // and the event loop has turned a few times more.
    pop.on("TOP", Act::Held);
    QTimer::singleShot(200, main.get(), [this, &pop] {
        main->Cities->trigger();
        QTimer::singleShot(200, main.get(), [&pop] { pop.release(); });
    });
    messages().shown.clear();
    main->CkMail[1]->trigger();

    EXPECT_EQ(optionsShown, shownAtStart + 1);
    ASSERT_NE(main->options(), nullptr);
    EXPECT_NE(main->options(), before.data());
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].prompt,
              "Your E-Mail Box at 127.0.0.1 has 3 unread messages.\r\n");
    EXPECT_EQ(shell::Form2::List6().size(), 3);
    // The start subject ticked "Active" in the dialog the user now has.
    EXPECT_EQ(shell::checkValue(main->options()->Check10), 1);

    // A reload of the dialog keeps what was counted: nothing is new the next time.
    main->Cities->trigger();
    messages().shown.clear();
    main->CkMail[1]->trigger();
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].prompt, "At this time there is no new E-Mail.");
    EXPECT_EQ(shell::Form2::List6().size(), 3);
}

// The program ends while a mail check, a web-mail check or an alert e-mail waits on a server
// that does not answer: the wait ends at once, idle, and nothing is shown or reported
// after the end.
TEST_F(MailDuringWait, TheProgramsEndEndsEveryMailWaitAtOnce) {
    // A server that takes connections and never says a word.
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost, 0));
    QList<QTcpSocket *> held;
    QObject::connect(&mute, &QTcpServer::newConnection, &mute, [&mute, &held] {
        while (QTcpSocket *s = mute.nextPendingConnection())
            held << s;
    });
    testing_support::FixtureServer web;
    ASSERT_NE(web.start(), 0);
    const QString hotmail = "http://" + core::hosts().HotmailLoginHost + "/cgi-bin/start";
    web.setMode(hotmail, testing_support::FixtureServer::Mode::Delay);

    // Each wait's own limit is far beyond the second the end may take.
    alerts::Pop3TimeoutMs = 20000;
    alerts::WebMailTimeoutMs = 20000;
    alerts::SmtpSender::instance().ReplyTimeoutMs = 20000;

    struct Case {
        const char *what;
        std::function<void(Form1 &)> command;
    } cases[] = {
        {"POP3 check, Now", [](Form1 &m) { m.CkMail[1]->trigger(); }},
        {"POP3 check of an update", [](Form1 &m) { m.Check_All_Mail(); }},
        {"web-mail check", [](Form1 &m) { m.CheckWebMail[0]->trigger(); }},
        {"alert e-mail",
         [](Form1 &) {
             Program &p = Program::instance();
             p.grid.setTip(0, "AUSTIN, TX");
             p.grid.setCell(0, core::Label4, "20");
             alerts::AlertMailOptions o;
             o.HostName = "127.0.0.1";
             o.UserName = "wx";
             o.SendTo = "me@localhost";
             o.Cycle = 1;
             o.AllCities = true;
             o.LowTempOn = true;
             o.TempLow = "32";
             o.RowCount = 1;
             alerts::Process_Email_Alerts(o);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(start());
        alerts::Pop3Port = mute.serverPort();
        alerts::SmtpSender::instance().RemotePort = mute.serverPort();
        testing_support::useFixtureProxy(web.port());
        Program &p = Program::instance();
        p.vars.InetTimeOut = 20;
        mailSlot(1, "anna");
        shell::setCheckValue(main->options()->Check14[0], 1);
        main->options()->Text12[0]->setText("me");
        main->options()->Text12[1]->setText("secret");
        messages().shown.clear();

        QStringList panel1;
        QObject listening;
        QObject::connect(&p.status, &core::StatusBarModel::panelChanged, &listening,
                         [&panel1](int index, const QString &text) {
                             if (index == 1) panel1 << text;
                         });
        QElapsedTimer clock;
        double cpuAtEnd = 0;
        qint64 endedAt = -1, returnedAt = -1;
        int panelAtEnd = 0;
        // The command runs from the program's own event loop, as a menu click does; the
        // main window closes half a second into its wait.
        QTimer::singleShot(0, main.get(), [&] {
            c.command(*main);
            returnedAt = clock.elapsed();
        });
        QTimer::singleShot(500, main.get(), [&] {
            panelAtEnd = int(panel1.size());
            cpuAtEnd = cpuMs();
            endedAt = clock.elapsed();
            main->close();
        });
        // Should the end not end the program, the test fails rather than hangs.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, qApp, &QCoreApplication::quit);
        guard.start(15000);
        clock.start();
        QCoreApplication::exec();
        const qint64 exitedAt = clock.elapsed();
        const double cpuAfterEnd = cpuMs() - cpuAtEnd;
        guard.stop();

        ASSERT_GE(endedAt, 0);
        ASSERT_GE(returnedAt, 0) << "the command never came back";
        EXPECT_GE(returnedAt, endedAt);
        EXPECT_LT(exitedAt - endedAt, 1000);
        EXPECT_LT(cpuAfterEnd, 500.0);
        EXPECT_TRUE(messages().shown.isEmpty()) << messages().shown.value(0).prompt.toStdString();
        EXPECT_EQ(panel1.size(), panelAtEnd) << panel1.join(" | ").toStdString();
        EXPECT_FALSE(p.Inet3.StillExecuting());
        EXPECT_EQ(alerts::SmtpSender::instance().Winsock1->state(),
                  QAbstractSocket::UnconnectedState);
        main.reset();
        platform::ProgramEnd::Reset();
    }
}
