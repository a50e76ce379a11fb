// The main window's display choices against the recorded tray: the row selector puts the
// condition picture and tip on the tray and the mail animation gives them back, the tray
// menu shows only the items that fit the windows and does what they say, "Scrolling
// &Display" sizes the window, and the start modes only tick.
#include "art/tray_art.h"
#include "core/program.h"
#include "displays/condition_icons.h"
#include "displays/digital_weather_window.h"
#include "displays/display_state.h"
#include "displays/mini_weather_window.h"
#include "fixture_server.h"
#include "options_window_harness.h"
#include "platform/colours.h"
#include "platform/settings_store.h"
#include "platform/tray_service.h"
#include "platform/window_geometry.h"
#include "shell/main_window.h"
#include "shell/options_window.h"
#include "test_env.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using core::Program;
using shell::Form1;
using testing_support::messages;

namespace {
// The settings file of the first `places` places of the ten-place fixture.
QByteArray orvaIni(int places) {
    // Reads the ten-place fixture, splits it on CRLF and keeps only the header line, the first
    // `places` places and every line from the [INTERVAL] section on.
    const QByteArray bytes = testing_support::readFixture("settings/orva_10.ini");
    QStringList lines = QString::fromLatin1(bytes).split("\r\n");
    // A final CRLF leaves one empty element after the split; it is dropped so the rebuilt file
    // does not gain an extra blank line.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    const int interval = int(lines.indexOf("[INTERVAL]"));
    QStringList out = {lines[0]};
    for (int i = 0; i < places; ++i)
        out << lines[1 + i * 2] << lines[2 + i * 2];
    out += lines.mid(interval);
    return testing_support::crlf(out);
}

platform::RecordingTrayService &tray() {
    // The static_cast does no check, so every use needs the installed tray service to be the
    // recording one that keeps `icons`.
    return static_cast<platform::RecordingTrayService &>(platform::TrayService::instance());
}

struct DisplayChoices : ::testing::Test {
    testing_support::TestEnv env;
    std::unique_ptr<Form1> main;
    // The program singleton outlives each test, so SetUp clears the recorded messages and answers
    // and sets the hooks again.
    core::Program &p = Program::instance();

    void SetUp() override {
        // A short splash keeps Form_Load from waiting the full splash time.
        Form1::SplashMilliseconds = 10;
        messages().shown.clear();
        messages().answers.clear();
        env.writeProgramFile("States_Cities.ovd", testing_support::shippedStatesFile());
        platform::SettingsStore::SaveSetting(platform::AppName, "NubiAnnounce", "Yes", "1");
        // The condition clock is fixed at noon, so the picture chosen for a sky does not depend on
        // when the run happens.
        displays::ConditionClock = [] { return QTime(12, 0); };
    }
    void TearDown() override {
        // The hooks are static, so they are cleared here; otherwise a later test would inherit
        // this test's clock or dialog capture.
        displays::ConditionClock = nullptr;
        Form1::ShowOptionsModal = nullptr;
        main.reset();
    }
    void start(int places) {
        // The settings file is written before the window is built and loaded, so Form_Load reads
        // exactly `places` places.
        env.writeProgramFile("Orva.ini", orvaIni(places));
        main = std::make_unique<Form1>();
        ASSERT_TRUE(main->Form_Load());
        // With Timer1 off, no timed work runs between the steps a test drives itself.
        main->Timer1->setEnabled(false);
    }
    void fill(int row, const QString &place, const QString &sky, const QString &temp) {
        p.grid.setCell(row, core::Label2, place);
        p.grid.setCell(row, core::Label3, sky);
        p.grid.setCell(row, core::Label4, temp);
    }
    // Tray pictures are compared by QIcon cache key against the art's condition icon; tray icon id
    // 1 is the one the row selector and the mail animation write to.
    qint64 trayPicture() const { return tray().icons[1].icon.cacheKey(); }
};
} // namespace

TEST_F(DisplayChoices, TrayPictureFollowsTheRowAndComesBackAfterTheMailAnimation) {
    start(3);
    fill(0, "DALLAS", "SUNNY", "72");
    fill(1, "TULSA", " RAIN ", "60");
    fill(2, "AUSTIN", "VOLCANIC ASH", "88");

    main->Option1_Click(1);
    EXPECT_EQ(p.vars.CurrentCity, 1);
    // The tip joins place, sky and temperature with " - " and keeps the sky exactly as filled, so
    // " RAIN " gives the doubled spaces, while the grid cell itself is trimmed to "RAIN".
    EXPECT_EQ(tray().icons[1].tip, "TULSA -  RAIN  - 60");
    EXPECT_EQ(trayPicture(), art::TrayArt::conditionIcon(3).cacheKey());
    EXPECT_EQ(p.grid.cell(1, core::Label3), "RAIN");

    // An unknown sky shows the no-report picture.
    main->Option1[2]->setChecked(true);
    // Checking the radio button directly, without calling Option1_Click, still moves the tray
    // picture to the no-report one for the unknown sky.
    EXPECT_EQ(trayPicture(), art::TrayArt::conditionIcon(12).cacheKey());

    // A long tip is cut to 63 characters.
    fill(0, QString(50, 'X'), "SUNNY", "72");
    main->Option1_Click(0);
    // 50 X's plus " - SUNNY - 72" (13 characters) make exactly 63, so the tip sits at the limit
    // and left(63) keeps all of it.
    EXPECT_EQ(tray().icons[1].tip, (QString(50, 'X') + " - SUNNY - 72").left(63));
    EXPECT_EQ(trayPicture(), art::TrayArt::conditionIcon(0).cacheKey());

    // The mail animation takes the icon and gives the row's picture and tip back at its end.
    fill(0, "DALLAS", "SUNNY", "72");
    main->Option1_Click(0);
    // Setting both mail flags to -1 makes the mini window's Timer2 ticks run the mail
    // announcement.
    p.vars.NewMail = -1;
    p.vars.MailOnce = -1;
    auto &mini = displays::Weather::instance();
    // For 20 ticks the announcement holds the tray tip; the 21st tick ends it, clears NewMail and
    // restores the selected row's tip and picture.
    for (int tick = 0; tick < 20; ++tick)
        mini.Timer2_Timer();
    EXPECT_EQ(tray().icons[1].tip, "You Have Mail");
    EXPECT_EQ(p.vars.NewMail, -1);
    mini.Timer2_Timer();
    EXPECT_EQ(p.vars.NewMail, 0);
    EXPECT_EQ(tray().icons[1].tip, "DALLAS - SUNNY - 72");
    EXPECT_EQ(trayPicture(), art::TrayArt::conditionIcon(0).cacheKey());
}

TEST_F(DisplayChoices, RightClickShowsOnlyTheItemsThatFitTheWindows) {
    start(2);
    auto &mini = displays::Weather::instance();
    auto &digital = displays::WethWind::instance();
    struct Case {
        bool main, mini, digital;
    } cases[] = {{false, false, false}, {true, true, true}, {true, false, false}};
    for (const Case &c : cases) {
        // Each case is labelled by its three visibility flags in the failure output.
        SCOPED_TRACE(QString("%1%2%3").arg(c.main).arg(c.mini).arg(c.digital).toStdString());
        main->setVisible(c.main);
        mini.setVisible(c.mini);
        digital.setVisible(c.digital);
        emit tray().rightClicked(1, QPoint(10, 10));
        ASSERT_TRUE(main->PopMenu1->isVisible());
        // Items come in pairs, one shown when its window is hidden and the other when it is shown:
        // 0 and 2 for the main window, 1 and 3 for the mini window, 4 and 5 for the digital
        // window.
        EXPECT_EQ(main->PopMenu[0]->isVisible(), !c.main);
        EXPECT_EQ(main->PopMenu[2]->isVisible(), c.main);
        EXPECT_EQ(main->PopMenu[1]->isVisible(), !c.mini);
        EXPECT_EQ(main->PopMenu[3]->isVisible(), c.mini);
        EXPECT_EQ(main->PopMenu[4]->isVisible(), !c.digital);
        EXPECT_EQ(main->PopMenu[5]->isVisible(), c.digital);
        for (int always : {7, 8, 10})
            EXPECT_TRUE(main->PopMenu[always]->isVisible());
        // The menu is hidden before the next case, so the next check sees the menu that the new
        // right-click opened.
        main->PopMenu1->hide();
    }
}

TEST_F(DisplayChoices, ItemsShowAndCloseTheWindows) {
    start(2);
    auto &mini = displays::Weather::instance();
    auto &digital = displays::WethWind::instance();
    // With AOT set, the items that bring up the mini and digital windows give them the stay-on-top
    // flag, which the checks below verify.
    p.menu.AOT = true;
    struct Case {
        int item;
        bool main, mini, digital; // shown after the click, from all three shown
    } cases[] = {
        {0, true, false, false}, {1, false, true, false}, {2, false, true, true},
        {3, true, false, true},  {4, false, false, true}, {5, true, true, false},
    };
    // Every case starts from all three windows shown; items 0, 1 and 4 leave only their own window
    // shown, while items 2, 3 and 5 hide only theirs.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        main->show();
        mini.show();
        digital.show();
        main->PopMenu[c.item]->trigger();
        EXPECT_EQ(main->isVisible(), c.main);
        EXPECT_EQ(mini.isVisible(), c.mini);
        EXPECT_EQ(digital.isVisible(), c.digital);
        if (c.item == 1) {
            EXPECT_TRUE(mini.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        }
        if (c.item == 4) {
            EXPECT_TRUE(digital.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        }
    }

    // "Shut Down" starts the delayed unload.
    EXPECT_FALSE(main->Timer3->Enabled());
    // "Shut Down" arms Timer3 for 500 ms rather than unloading at once; the timer is stopped
    // afterwards so the unload never fires during the test.
    main->PopMenu[10]->trigger();
    EXPECT_TRUE(main->Timer3->Enabled());
    EXPECT_EQ(main->Timer3->Interval(), 500);
    main->Timer3->setEnabled(false);
}

TEST_F(DisplayChoices, RefreshNowUpdatesAndOptionsReloadAnEmptyList) {
    testing_support::FixtureServer server;
    ASSERT_NE(server.start(), 0);
    start(1);
    // Requests then go through the fixture server as proxy, and InetTimeOut is set to 2 to bound
    // the wait.
    testing_support::useFixtureProxy(server.port());
    p.vars.InetTimeOut = 2;
    main->PopMenu[7]->trigger();
    EXPECT_GE(server.total(), 1);
    // A filled third status panel shows that the refresh ran to its end.
    EXPECT_FALSE(p.status.panel(3).isEmpty());

    // With places the same dialog opens; with none it is loaded afresh first.
    QList<shell::Form2 *> shown;
    // The hook records each dialog instead of running it modally, so the test continues without
    // user input.
    Form1::ShowOptionsModal = [&shown](shell::Form2 &dialog) { shown.append(&dialog); };
    main->PopMenu[8]->trigger();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], main->options());
    // Emptying List3 leaves the options dialog with no places, so the next "Options" builds a new
    // dialog that reads the one place back from Orva.ini.
    main->options()->List3->clear();
    main->PopMenu[8]->trigger();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_NE(shown[1], shown[0]);
    EXPECT_EQ(shown[1], main->options());
    EXPECT_EQ(shown[1]->List3->count(), 1); // read again from the settings
}

TEST_F(DisplayChoices, ScrollingDisplaySizesTheWindowAndStartModesOnlyTick) {
    struct Case {
        int places;
        bool scrolling;
        int twips;
    } cases[] = {{4, true, 3015}, {4, false, 2685}, {0, true, 1935}, {12, false, 4845}};
    for (const Case &c : cases)
        EXPECT_EQ(Form1::DisScroll_Height_Twips(c.places, c.scrolling), c.twips);

    start(4);
    main->show();
    ASSERT_FALSE(main->DisScroll->isChecked());
    main->DisScroll_Click();
    EXPECT_TRUE(main->DisScroll->isChecked());
    EXPECT_TRUE(p.menu.DisScroll);
    const int menus = main->Menu_Extra_Height(); // a second row of menus, when they wrap
    // The height is the twip size converted to pixels, plus any extra height from menus wrapping
    // onto a second row.
    EXPECT_EQ(main->frameGeometry().height(), platform::toPixels(3015) + menus);
    EXPECT_TRUE(main->Picture1->isVisible());
    // The scrolling picture sits 1315 twips above the bottom of the 3015-twip window, so at 1700
    // twips, below the same menu offset.
    EXPECT_EQ(main->Picture1->y(), platform::toPixels(3015 - 1315) + menus);
    main->DisScroll_Click();
    EXPECT_FALSE(p.menu.DisScroll);
    EXPECT_EQ(main->frameGeometry().height(), platform::toPixels(2685) + menus);
    EXPECT_FALSE(main->Picture1->isVisible());

    // "Always On &Top" only inverts its tick.
    const bool aot = p.menu.AOT;
    main->AOT_Click();
    EXPECT_EQ(p.menu.AOT, !aot);
    EXPECT_EQ(main->AOTItem->isChecked(), !aot);

    // The start-up modes: one ticked at a time, and no window shown or hidden.
    auto &mini = displays::Weather::instance();
    const bool miniShown = mini.isVisible();
    // AllWeat is triggered last, so it is the mode left ticked in the menu state checked at the
    // end.
    for (QAction *mode : {main->MinWeat, main->DigWeat, main->TrayWeat, main->AllWeat}) {
        SCOPED_TRACE(mode->text().toStdString());
        mode->trigger();
        // The check order differs from the trigger order; each pass needs exactly the last
        // triggered action ticked.
        for (QAction *a : {main->MinWeat, main->AllWeat, main->DigWeat, main->TrayWeat})
            EXPECT_EQ(a->isChecked(), a == mode);
        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(mini.isVisible(), miniShown);
        EXPECT_FALSE(displays::WethWind::instance().isVisible());
    }
    const core::MainMenuState &m = p.menu;
    EXPECT_TRUE(m.AllWeat && !m.MinWeat && !m.DigWeat && !m.TrayWeat);
}

// The Alerts menu's switches, the grid's warning indicators and the mail mark.
using AlertControls = DisplayChoices;

TEST_F(AlertControls, AlertsMenuHoldsTheFourSwitchesEachOnlyInverting) {
    start(2);
    QStringList captions;
    // Separators and submenu entries are skipped, so only the four plain switches are collected.
    for (QAction *a : main->mnuAlerts->actions())
        if (!a->isSeparator() && !a->menu()) captions << a->text();
    EXPECT_EQ(captions, QStringList({"&Visual", "&Sound", "Ignore &Warnings", "Ignore &UV"}));
    for (QAction *a : main->mnuRefresh->actions())
        EXPECT_FALSE(a->text().startsWith("Ignore"));

    core::MainMenuState &m = p.menu;
    struct Case {
        const char *what;
        void (Form1::*click)();
        // Each case pairs a click handler, called through a member pointer, with the menu-state
        // flag it should flip.
        bool *tick;
    } cases[] = {{"Visual", &Form1::Visual_Click, &m.Visual},
                 {"Sound", &Form1::Sound_Click, &m.Sound},
                 {"IgnoreWarnings", &Form1::IgnoreWarnings_Click, &m.IgnoreWarnings},
                 {"IgnoreUV", &Form1::IgnoreUV_Click, &m.IgnoreUV}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const bool before = *c.tick;
        // The third status panel is kept, so an unchanged value after two clicks shows that no
        // update ran.
        const QString updated = p.status.panel(3);
        (main.get()->*c.click)();
        EXPECT_EQ(*c.tick, !before);
        (main.get()->*c.click)();
        EXPECT_EQ(*c.tick, before);
        EXPECT_EQ(p.status.panel(3), updated); // no update runs
    }
}

TEST_F(AlertControls, IndicatorClickAcknowledgesOnlyTheSelectedRow) {
    start(3);
    auto &mini = displays::Weather::instance();
    auto &digital = displays::WethWind::instance();
    for (int row : {0, 1}) {
        p.vars.WarnPending[row] = -1;
        p.vars.WarnSoundPending[row] = -1;
        // Rows 0 and 1 both have a pending warning and sound and the indicator colour 0x80; row 1
        // is selected next.
        p.grid.setWarning(row, 0x80);
    }
    main->Option1_Click(1);
    digital.Image2->show();
    // A click on another row's indicator changes nothing.
    QTest::mouseClick(main->S_Warning[0], Qt::LeftButton);
    EXPECT_EQ(p.vars.WarnPending[0], -1);
    EXPECT_EQ(p.grid.warning(0), 0x80u);
    QTest::mouseClick(main->S_Warning[1], Qt::LeftButton);
    EXPECT_EQ(p.vars.WarnPending[1], 0);
    EXPECT_EQ(p.vars.WarnSoundPending[1], 0);
    // Only the selected row is acknowledged: its flags go to 0, its indicator and the mini window
    // label turn red, and the digital picture is hidden.
    EXPECT_EQ(p.grid.warning(1), platform::Red);
    EXPECT_EQ(mini.Label1[0]->BackColor(), platform::Red);
    EXPECT_TRUE(digital.Image2->isHidden());
    EXPECT_EQ(p.vars.WarnPending[0], -1);
}

TEST_F(AlertControls, MailMarkClickHidesTheMarksWhileTheAnnouncementGoesOn) {
    start(2);
    main->show();
    auto &mini = displays::Weather::instance();
    auto &digital = displays::WethWind::instance();
    // The mail mark's tooltip on the mini window is copied onto the sixth status panel when the
    // announcement tick runs.
    mini.Image1[2]->setToolTip("3 new messages at mail.example");
    p.vars.NewMail = -1;
    p.vars.MailOnce = -1;
    mini.Timer2_Timer();
    ASSERT_TRUE(main->panels[5]->isVisible());
    EXPECT_EQ(main->panels[5]->toolTip(), "3 new messages at mail.example");
    // The animation position is kept to show that hiding the marks does not move or stop it.
    const int cycle = mini.MailCycle, frame = mini.MailFrame;

    // Other panels do nothing.
    main->StatusBar1_PanelClick(1);
    EXPECT_TRUE(main->panels[5]->isVisible());
    QTest::mouseClick(main->panels[5], Qt::LeftButton);
    EXPECT_FALSE(main->panels[5]->isVisible());
    EXPECT_TRUE(mini.Image1[2]->isHidden());
    EXPECT_FALSE(mini.Image1[2]->hasPicture());
    EXPECT_TRUE(digital.Image1[displays::WethWind::MailCell]->isHidden());
    // NewMail stays -1 after the click, so only the marks are hidden and the announcement keeps
    // running.
    EXPECT_EQ(p.vars.NewMail, -1);
    EXPECT_EQ(mini.MailCycle, cycle);
    EXPECT_EQ(mini.MailFrame, frame);
    // The announcement's next tick shows its frames again.
    mini.Timer2_Timer();
    EXPECT_EQ(tray().icons[1].tip, "You Have Mail");
}

TEST_F(AlertControls, TheFourAcknowledgementPaths) {
    start(3);
    auto &mini = displays::Weather::instance();
    auto &digital = displays::WethWind::instance();
    enum Path { Indicator, MiniCaption, DigitalPicture, WarningIcon };
    struct Case {
        const char *what;
        Path path;
        QList<int> cleared;      // rows whose flags go to 0
        uint32_t selectedColour; // row 1's indicator afterwards
    } cases[] = {
        {"grid indicator", Indicator, {1}, platform::Red},
        {"mini window caption", MiniCaption, {1}, platform::Red},
        {"digital window picture", DigitalPicture, {1}, platform::Red},
        {"warning tray icon", WarningIcon, {0, 1, 2}, 0x80}, // colours stay
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Four rows are reset before every case, so flags cleared by one path cannot hide a
        // failure in the next.
        for (int row = 0; row < 4; ++row) {
            p.vars.WarnPending[row] = -1;
            p.vars.WarnSoundPending[row] = -1;
            p.grid.setWarning(row, 0x80);
        }
        main->Option1_Click(1);
        // The mini label colour, mail cycle and digital picture are reset so each path's own
        // changes to them can be seen.
        mini.Label1[0]->setBackColor(0x80);
        mini.MailCycle = 0;
        digital.Image2->show();
        switch (c.path) {
        case Indicator:
            QTest::mouseClick(main->S_Warning[1], Qt::LeftButton);
            break;
        case MiniCaption:
            mini.Label2_Click();
            break;
        case DigitalPicture:
            digital.Image2_Click();
            break;
        case WarningIcon:
            // Double-clicking tray icon 2 clears the flags of rows 0 to 2 but leaves every
            // indicator colour at 0x80.
            emit tray().doubleClicked(2);
            break;
        }
        for (int row = 0; row < 4; ++row) {
            // Row 3 is never in a cleared list, so its flags stay -1 on every path.
            const int16_t flag = c.cleared.contains(row) ? 0 : -1;
            EXPECT_EQ(p.vars.WarnPending[row], flag) << "row " << row;
            EXPECT_EQ(p.vars.WarnSoundPending[row], flag) << "row " << row;
        }
        EXPECT_EQ(p.grid.warning(1), c.selectedColour);
        EXPECT_EQ(mini.Label1[0]->BackColor(), c.selectedColour);
        EXPECT_EQ(p.grid.warning(0), 0x80u);
        // The grid indicator and the picture itself hide the digital window's picture.
        EXPECT_EQ(digital.Image2->isHidden(), c.path == Indicator || c.path == DigitalPicture);
        // Only the mini window caption path sets the mail cycle to 6; the other paths leave the 0
        // set above.
        EXPECT_EQ(mini.MailCycle, c.path == MiniCaption ? 6 : 0);
    }
}
