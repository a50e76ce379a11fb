// The main window's mail menus over a real POP3 server: "&Now" with its status texts and
// summary, the remote start subject ticking "Active" with its tray icon, and the new-mail
// flags cleared by the mini window's next alert tick; web-mail pages the program cannot read.
#include "alerts/mail_check.h"
#include "alerts/scramble.h"
#include "core/hosts.h"
#include "core/program.h"
#include "displays/mini_weather_window.h"
#include "fixture_server.h"
#include "mail_servers.h"
#include "options_window_harness.h"
#include "platform/settings_store.h"
#include "platform/tray_service.h"
#include "shell/control_values.h"
#include "shell/main_window.h"
#include "shell/options_window.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <gtest/gtest.h>

using core::Program;
using platform::AppName;
using platform::SettingsStore;
using shell::Form1;
using testing_support::messages;

namespace {
// The texts of the menu's actions, in order. A submenu appears under its title, which is how
// "Check &Web E-Mail" is found among the alerts.
QStringList captions(const QMenu *menu) {
    QStringList list;
    for (const QAction *a : menu->actions())
        list << a->text();
    return list;
}
} // namespace

// Three messages are delivered, one of them with the start subject, which should tick Check10 and
// be deleted because DeleteAlertActive is 1.
TEST(MailMenus, NowChecksTheMailboxesAndAStartSubjectTicksActive) {
    testing_support::TestEnv env;
    messages().shown.clear();
    env.writeProgramFile("States_Cities.ovd", testing_support::shippedStatesFile());
    testing_support::Pop3Server pop;
    ASSERT_TRUE(pop.start({"user:password"}));
    alerts::Pop3Port = pop.port();
    SettingsStore::SaveSetting(AppName, "EMail", "Site1", "127.0.0.1");
    SettingsStore::SaveSetting(AppName, "EMail", "Name1", "user");
    // The password is saved in its scrambled form, as the program stores it.
    SettingsStore::SaveSetting(AppName, "EMail", "Pass1", alerts::Scrambled("password"));
    SettingsStore::SaveSetting(AppName, "EMailAlert", "StartAlertActive", "1");
    SettingsStore::SaveSetting(AppName, "EMailAlert", "DeleteAlertActive", "1");
    pop.deliver("user", "Forecast");
    pop.deliver("user", "START SENDING WEATHER ALERTS");
    pop.deliver("user", "News");

    // A 10 ms splash and a no-op options dialog keep Form_Load from waiting. The timer is stopped
    // so that the only mail check is the one triggered below.
    Form1::SplashMilliseconds = 10;
    Form1::ShowOptionsModal = [](shell::Form2 &) {};
    auto main = std::make_unique<Form1>();
    ASSERT_TRUE(main->Form_Load());
    main->Timer1->setEnabled(false);
    // Messages shown during loading are cleared, so only the check's summary is counted.
    messages().shown.clear();

    // The menus where they belong.
    EXPECT_EQ(captions(main->mnuMail), QStringList({"&Auto", "&Now"}));
    ASSERT_NE(main->CkWEmail, nullptr);
    EXPECT_EQ(main->CkWEmail->title(), "Check &Web E-Mail");
    EXPECT_TRUE(captions(main->mnuAlerts).contains("Check &Web E-Mail"));
    EXPECT_EQ(captions(main->CkWEmail),
              QStringList({"Check HotMail Now", "Check ZDNet Mail Now", "Check Yahoo Mail Now"}));

    Program &p = Program::instance();
    QStringList panel1;
    QObject listening;
    QObject::connect(&p.status, &core::StatusBarModel::panelChanged, &listening,
                     [&panel1](int index, const QString &text) {
                         if (index == 1) panel1 << text;
                     });
    auto &tray = static_cast<platform::RecordingTrayService &>(platform::TrayService::instance());
    // Check10 starts at 0 and tray icon 3 is absent, so their change below can only come from the
    // start subject.
    ASSERT_EQ(shell::checkValue(main->options()->Check10), 0);
    ASSERT_FALSE(tray.has(3));

    main->CkMail[1]->trigger();
    EXPECT_EQ(panel1, QStringList({"Nubicast Contacting E-Mail Site # 1",
                                   "Nubicast Checking E-Mail at Site # 1",
                                   "E-Mail Site # 1 checked.", "E-Mail Site Check Completed."}));
    ASSERT_EQ(messages().shown.size(), 1);
    // The summary counts all three messages, the start subject included, before it is deleted.
    EXPECT_EQ(messages().shown[0].prompt,
              "Your E-Mail Box at 127.0.0.1 has 3 unread messages.\r\n");
    EXPECT_EQ(messages().shown[0].title, "Nubicast E-Mail Check");
    // The start subject ticked "Active" (its tray icon came) and went from the mailbox.
    EXPECT_EQ(shell::checkValue(main->options()->Check10), 1);
    EXPECT_TRUE(tray.has(3));
    // Two messages remain, because the start-subject message was deleted.
    EXPECT_EQ(pop.messageCount("user"), 2);
    EXPECT_EQ(shell::Form2::List6().size(), 3);
    // The tip of the mini window's mail picture, and the flags until the next alert tick.
    displays::Weather &mini = displays::Weather::instance();
    EXPECT_EQ(mini.Image1[2]->toolTip(), "E-Mail at  - 127.0.0.1");
    EXPECT_EQ(p.vars.NewMail, -1);
    EXPECT_EQ(p.vars.MailOnce, -1);
    // One alert tick of the mini window clears MailOnce, while NewMail stays -1.
    mini.Timer2_Timer();
    EXPECT_EQ(p.vars.MailOnce, 0);
    EXPECT_EQ(p.vars.NewMail, -1); // the animation goes on

    // "&Auto" flips its mark.
    const bool automatic = main->CkMail[0]->isChecked();
    // Clicking "&Auto" flips both the menu mark and the program's stored flag.
    main->CkMail_Click(0);
    EXPECT_NE(main->CkMail[0]->isChecked(), automatic);
    EXPECT_NE(p.menu.CkMail0, automatic);

    // The static hooks and the POP3 port are put back so later tests start from the defaults.
    Form1::ShowOptionsModal = nullptr;
    main.reset();
    alerts::Pop3Port = 110;
}

// 32768 is one more than the largest signed 16-bit value. This count, and a new count of
// 99999999999, must end the check without stopping the program.
TEST(MailMenus, WebMailCountsBeyondSixteenBitsLeaveTheProgramRunning) {
    testing_support::TestEnv env;
    messages().shown.clear();
    env.writeProgramFile("States_Cities.ovd", testing_support::shippedStatesFile());
    testing_support::FixtureServer web;
    ASSERT_NE(web.start(), 0);
    Form1::SplashMilliseconds = 10;
    Form1::ShowOptionsModal = [](shell::Form2 &) {};
    auto main = std::make_unique<Form1>();
    ASSERT_TRUE(main->Form_Load());
    main->Timer1->setEnabled(false);
    // The proxy is set after Form_Load, so the web-mail requests reach the fixture server.
    testing_support::useFixtureProxy(web.port());
    Program &p = Program::instance();
    p.vars.InetTimeOut = 3;
    const core::Hosts &h = core::hosts();
    web.add("http://" + h.HotmailLoginHost + "/cgi-bin/start", "<td>32768 messages, 1 new</td>");
    // Check14[0] is ticked and a name and password are entered in Text12 before the menu is
    // triggered.
    shell::setCheckValue(main->options()->Check14[0], 1);
    main->options()->Text12[0]->setText("me");
    main->options()->Text12[1]->setText("secret");

    // The menu: the page says nothing about the mailbox.
    messages().shown.clear();
    main->CheckWebMail[0]->trigger();
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].title, "Hotmail");
    EXPECT_EQ(messages().shown[0].prompt,
              "Nubicast could not determine if there\r\nare any New Hotmail Messages!");
    // The check after an update: no new mail, and the check comes back.
    web.add("http://" + h.HotmailLoginHost + "/cgi-bin/start",
            "<td>4 messages, 99999999999 new</td>");
    messages().shown.clear();
    p.vars.NewMail = 0;
    // A second check fetches the page again, for 2 requests in all. NewMail stays 0 and no message
    // appears.
    main->Check_All_Mail();
    EXPECT_EQ(web.count("http://" + h.HotmailLoginHost + "/cgi-bin/start"), 2);
    EXPECT_EQ(p.vars.NewMail, 0);
    EXPECT_TRUE(messages().shown.isEmpty());

    // The options hook is restored before the window is destroyed.
    Form1::ShowOptionsModal = nullptr;
    main.reset();
}
