// Updates run by the main window itself: the minute timer in automatic and manual mode,
// what the small windows, the tray, the status bar and the conditions log show afterwards,
// and the Mini-Weather temperature colour.
#include "core/hosts.h"
#include "core/program.h"
#include "core/settings_file.h"
#include "displays/digital_weather_window.h"
#include "displays/mini_weather_window.h"
#include "displays/tray_icons.h"
#include "fixture_server.h"
#include "info/news.h"
#include "platform/colours.h"
#include "platform/program_launcher.h"
#include "platform/settings_store.h"
#include "platform/tray_service.h"
#include "shell/control_values.h"
#include "shell/main_window.h"
#include "shell/options_window.h"
#include "test_env.h"
#include "views/prompt_window.h"
#include "views/rich_text_box.h"
#include "views/text_viewer.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using core::Program;
using shell::Form1;

namespace {

const QString Dallas = "DALLAS         PTSUNNY    72   55  55 S12      30.02R";

class MainWindowUpdate : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(server.start(), 0);
        servePage(Dallas);
        // The settings: one logged Texas place, updates every 5 minutes, manual mode, the
        // fixture server as the proxy, the short conditions log.
        core::SettingsValues v;
        v.versionCaption = core::versionCaption();
        v.places = {{"Texas - DALLAS", true}};
        v.interval = 5;
        v.menu.Manual = true;
        v.menu.AllWeat = true;
        v.menu.IgnoreWarnings = true;
        v.whichOption1 = 2;
        v.text1_0 = "127.0.0.1";
        v.text1_1 = QString::number(server.port());
        v.check2 = 1;
        v.check4 = 1;
        env.writeProgramFile("Orva.ini", core::formatSettingsFile(v));
        platform::SettingsStore::SaveSetting(platform::AppName, "NubiAnnounce", "Yes", "1");
        Form1::SplashMilliseconds = 1;
        Form1::ShowOptionsModal = [](shell::Form2 &) {};
        main = std::make_unique<Form1>();
        ASSERT_TRUE(main->Form_Load());
        main->Timer1->setEnabled(false); // the tests start the updates themselves
    }
    void TearDown() override {
        if (main) main->close();
        main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Form1::ShowOptionsModal = nullptr;
        Form1::SplashMilliseconds = 3000;
        qunsetenv("NUBICAST_DUMP_GRID");
    }
    void servePage(const QString &line) {
        server.add(core::hosts().RoundupBase() + "tx/hourly.html",
                   ("TXZ001\r\n" + line + "\r\n").toLatin1());
    }
    int pageRequests() const {
        return server.count(core::hosts().RoundupBase() + "tx/hourly.html");
    }

    testing_support::TestEnv env;
    testing_support::FixtureServer server;
    std::unique_ptr<Form1> main;
    Program &p = Program::instance();
};

} // namespace

TEST_F(MainWindowUpdate, MinuteTimerUpdatesOnlyInAutomaticMode) {
    ASSERT_EQ(p.vars.UpdateInterval, 5);
    // Manual: the count restarts every 5 minutes and no update starts.
    for (int minute = 1; minute <= 5; ++minute)
        main->Timer2_Timer();
    EXPECT_EQ(p.vars.UpdateTicks, 0);
    EXPECT_EQ(server.total(), 0);
    // Automatic: the fifth minute updates.
    main->Auto_Click();
    ASSERT_TRUE(p.menu.Auto);
    for (int minute = 1; minute <= 4; ++minute)
        main->Timer2_Timer();
    EXPECT_EQ(p.vars.UpdateTicks, 4);
    EXPECT_EQ(pageRequests(), 0);
    main->Timer2_Timer();
    EXPECT_EQ(pageRequests(), 1);
    EXPECT_EQ(p.vars.UpdateTicks, 0);
    EXPECT_EQ(p.status.panel(1), "Ready.....");
    // A click on the ticked entry switches back to manual.
    main->Auto_Click();
    EXPECT_TRUE(p.menu.Manual);
    EXPECT_FALSE(p.menu.Auto);
}

TEST_F(MainWindowUpdate, TheWindowsShowTheSelectedRowAfterAnUpdate) {
    const QString dump = env.root() + "/grid.txt";
    qputenv("NUBICAST_DUMP_GRID", dump.toUtf8());
    main->RNow_Click();

    displays::Weather &mini = displays::Weather::instance();
    EXPECT_EQ(p.status.panel(1), "Ready.....");
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d [AP]M$").match(p.status.panel(3)).hasMatch());
    EXPECT_EQ(main->windowTitle(), "Nubicast 1.8.4");
    EXPECT_EQ(main->cells[0][0]->text(), "DALLAS");
    EXPECT_EQ(main->cells[0][2]->text(), "72");
    EXPECT_EQ(mini.Place->Caption(), "DALLAS");
    EXPECT_EQ(mini.Conditions->Caption(), "PTSUNNY");
    EXPECT_EQ(mini.Wind->Caption(), "Wind: S12");
    EXPECT_EQ(mini.LastUp->Caption(), p.status.panel(3));
    EXPECT_EQ(displays::WethWind::instance().Label2[6]->Caption(), "Updated");
    auto &tray = dynamic_cast<platform::RecordingTrayService &>(platform::TrayService::instance());
    EXPECT_EQ(tray.icons.value(displays::MainIconId).tip, "DALLAS - PTSUNNY - 72");
    // The conditions log and the grid file for end-to-end checks.
    QFile log(env.programFolder() + "/Log/OV_Log.txt");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().startsWith("|Texas - DALLAS|"));
    QFile grid(dump);
    ASSERT_TRUE(grid.open(QIODevice::ReadOnly));
    const QStringList rows = QString::fromUtf8(grid.readAll()).split('\n');
    ASSERT_GE(rows.size(), 10);
    EXPECT_EQ(rows[0], "DALLAS\tPTSUNNY\t72\t55\t55\tS12\t30.02R\t\tNA"); // no UV bulletin
    EXPECT_EQ(rows[1], "\t\t\t\t\t\t\t\t");
}

// Blue below 60, red above 89, the button-text colour between; in Celsius mode the same
// temperatures in degrees Celsius (below 16, above 31).
TEST_F(MainWindowUpdate, MiniWeatherTemperatureColour) {
    struct Case {
        const char *temperature; // the page's column, in Fahrenheit
        bool celsius;
        const char *shown;
        uint32_t colour;
    } cases[] = {
        {"59", false, "59", platform::Blue},       {"60", false, "60", platform::ButtonText},
        {"89", false, "89", platform::ButtonText}, {"90", false, "90", platform::Red},
        {"", false, "", platform::Blue},           {"NA", false, "NA", platform::Blue},
        {"59", true, "15", platform::Blue},        {"61", true, "16", platform::ButtonText},
        {"88", true, "31", platform::ButtonText},  {"90", true, "32", platform::Red},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.temperature) + (c.celsius ? " Celsius" : ""));
        QString line = Dallas;
        line.replace(24, 5, QString(c.temperature).rightJustified(4, ' ') + " ");
        servePage(line);
        p.vars.Celsius = c.celsius;
        p.menu.TempD0 = !c.celsius;
        main->RNow_Click();
        displays::Weather &mini = displays::Weather::instance();
        EXPECT_EQ(mini.Temp->Caption(), c.shown);
        EXPECT_EQ(mini.Temp->ForeColor(), c.colour);
    }
}

TEST_F(MainWindowUpdate, FirstUpdateChecksTheVersionAndSmartUpdateEndsTheProgram) {
    const QString version = core::hosts().MakerURL("weather/version.nfo");
    server.add(version, "1.9.0\r\n", "text/plain");
    env.writeProgramFile("patchrun", "#!/bin/sh\n");
    platform::RecordingProgramLauncher launcher;
    platform::ProgramLauncher::install(&launcher);
    p.vars.VerifyVersion = true;
    p.vars.FirstUpdateDone = false;

    // The prompt comes during the first update; "CANCEL" leaves the program running.
    int prompts = 0;
    int button = 0;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        views::Form3 *w = views::Form3::loaded();
        if (!w || !w->isVisible() || !w->isModal()) return;
        ++prompts;
        w->Command2[button]->click();
    });
    watcher.start(5);
    main->RNow_Click();
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(server.count(version), 1);
    main->RNow_Click();
    EXPECT_EQ(prompts, 1); // once a run
    EXPECT_EQ(server.count(version), 1);
    EXPECT_FALSE(main->YesYouCan());

    // "SMART" on a later run: the update program starts and the main window unloads.
    p.vars.FirstUpdateDone = false;
    button = 1;
    main->RNow_Click();
    EXPECT_EQ(prompts, 2);
    ASSERT_EQ(launcher.starts.size(), 1);
    EXPECT_TRUE(launcher.starts[0].program.endsWith("/patchrun1"));
    EXPECT_TRUE(main->YesYouCan());
    platform::ProgramLauncher::install(nullptr);
}

// A units change runs an update in which every row follows the new units, also a row that
// was filled from the state's alternate observation file and that "Keep Last Site Update"
// would otherwise keep as it was.
TEST_F(MainWindowUpdate, UnitsChangeRefillsRowsFromTheAlternateFile) {
    servePage("ELSEWHERE      CLOUDY     40   30  67 N5       30.10F");
    server.add(core::hosts().AltObsBase() + "TX.OBS", ("TXZ001\r\n" + Dallas + "\r\n").toLatin1());
    main->CheckAlternate_Click(); // "&Check Alternate Site" ticked
    main->IgnoreUV->setChecked(true);
    ASSERT_TRUE(p.menu.CheckAlternate && p.menu.IgnoreUV);
    p.vars.KeepLast = true; // "Keep Last Site Update"
    main->TempD_Click(0);
    ASSERT_FALSE(p.vars.Celsius);
    EXPECT_EQ(main->cells[0][2]->text(), "72");
    EXPECT_EQ(main->cells[0][7]->text(), "Alt. Site Checked");

    main->TempD_Click(1); // "&Celsius"
    EXPECT_EQ(server.count(core::hosts().AltObsBase() + "TX.OBS"), 2);
    EXPECT_EQ(main->cells[0][0]->text(), "DALLAS");
    EXPECT_EQ(main->cells[0][2]->text(), "22");
    EXPECT_EQ(main->cells[0][3]->text(), "12");
    EXPECT_EQ(main->cells[0][5]->text(), "S19");

    main->TempD_Click(0); // and back
    EXPECT_EQ(main->cells[0][2]->text(), "72");
    EXPECT_EQ(main->cells[0][5]->text(), "S12");
}

// The news an update shows goes into the viewer within its box's limit, however long the
// page's line.
TEST_F(MainWindowUpdate, NewsOfAnUpdateIsCutToTheViewersLimit) {
    const QByteArray line(1 << 20, 'n');
    server.add(info::NewsFileURL(), "00041 " + line, "text/plain");
    platform::SettingsStore::SaveSetting(platform::AppName, "Internet", "CheckNews", "1");
    shell::setCheckValue(main->options()->Check9, 1);
    p.vars.NewsPending = true;
    main->RNow_Click();
    views::Form4 *viewer = views::Form4::loaded();
    ASSERT_NE(viewer, nullptr);
    const QString text = viewer->Text1->Text();
    EXPECT_LE(text.size(), views::RichTextBox::MaxLength);
    // The update's blanks before the text after the serial, then the line as far as it fits.
    EXPECT_EQ(text.size(), views::RichTextBox::MaxLength);
    EXPECT_TRUE(text == "      " + QString(views::RichTextBox::MaxLength - 6, 'n'));
    views::Form4::Unload();
}
