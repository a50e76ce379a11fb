// The main window: start-up, start modes, height rule, close routes and the minimise
// hand-off to a small window, and menu commands whose wait the close ends.
#include "core/program.h"
#include "displays/digital_weather_window.h"
#include "displays/display_state.h"
#include "displays/mini_weather_window.h"
#include "displays/tray_icons.h"
#include "fixture_server.h"
#include "info/horoscope_window.h"
#include "info/news.h"
#include "info/text_pages.h"
#include "info/version_check.h"
#include "options_window_harness.h"
#include "platform/colours.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "platform/single_instance.h"
#include "platform/sound_service.h"
#include "platform/tray_service.h"
#include "platform/window_geometry.h"
#include "shell/main_window.h"
#include "shell/options_window.h"
#include "test_env.h"
#include "views/prompt_window.h"
#include "views/text_viewer.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <gtest/gtest.h>

using core::Program;
using platform::AppName;
using platform::SettingsStore;
using shell::Form1;
using testing_support::messages;

namespace {
// Reads the ten-place settings fixture as Latin-1 text, which maps each byte to one character. It
// splits the text into lines at CRLF.
QStringList orva10Lines() {
    const QByteArray bytes = testing_support::readFixture("settings/orva_10.ini");
    QStringList lines = QString::fromLatin1(bytes).split("\r\n");
    // A file ending in CRLF splits into a trailing empty string. Dropping it makes the last
    // element the file's last real line.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// Defaults to the "all" start mode alone. The first three flags are written into the settings
// file. trayWeat goes to the settings store instead, as orvaIni shows.
struct StartMode {
    bool minWeat = false, allWeat = true, digWeat = false, trayWeat = false;
};

// The settings file of the first `places` places of the ten-place fixture, with the given
// start mode. Menu ticks follow "[PARAMETERS]": Visual, Sound, AOT, CheckAlternate,
// MinWeat, AllWeat, DigWeat.
QByteArray orvaIni(int places, StartMode mode = {}) {
    QStringList lines = orva10Lines();
    const int interval = int(lines.indexOf("[INTERVAL]"));
    QStringList out = {lines[0]};
    for (int i = 0; i < places; ++i) {
        const int k = 1 + (i % 10) * 2;
        out << lines[k] << lines[k + 1];
    }
    // Copies everything from "[INTERVAL]" to the end unchanged, after however many place lines
    // were kept.
    out += lines.mid(interval);
    // The index is looked up in `out`, not `lines`. `out` holds fewer place lines when `places` is
    // under ten, so the fixture's own index would point at the wrong line.
    const int params = int(out.indexOf("[PARAMETERS]"));
    auto flag = [](bool b) { return QString(b ? "True" : "False"); };
    // Counting from the "[PARAMETERS]" line, the ticks run Visual +1, Sound +2, AOT +3,
    // CheckAlternate +4. So +5, +6 and +7 are MinWeat, AllWeat and DigWeat.
    out[params + 5] = flag(mode.minWeat);
    out[params + 6] = flag(mode.allWeat);
    out[params + 7] = flag(mode.digWeat);
    // Building the file therefore also writes TrayWeat into the settings store. Every call changes
    // stored state, even though the bytes it returns do not carry that tick.
    SettingsStore::SaveSetting(AppName, "Settings", "TrayWeat", flag(mode.trayWeat));
    return testing_support::crlf(out);
}

// Each test gets its own environment and main window. The options hook and the one-time
// announcement are set so that messages().shown holds only what the test itself provokes.
struct MainWindow : ::testing::Test {
    testing_support::TestEnv env;
    std::unique_ptr<Form1> main;

    void SetUp() override {
        // A short splash keeps each Form_Load, and so each test, quick.
        Form1::SplashMilliseconds = 10;
        messages().shown.clear();
        messages().answers.clear();
        env.writeProgramFile("States_Cities.ovd", testing_support::shippedStatesFile());
        // Storing "1" suppresses the one-time announcement, as
        // AnnouncementShowsOnceUntilTheKeyHoldsOne shows. Without it, every start would add a
        // message to the list.
        SettingsStore::SaveSetting(AppName, "NubiAnnounce", "Yes", "1");
    }
    // Several tests install hooks that capture their own locals by reference. Those locals are
    // gone by TearDown, so the hook is cleared before anything else runs.
    void TearDown() override {
        Form1::ShowOptionsModal = nullptr;
        main.reset();
    }
    // Starts the main window over the program folder as it is; the first update is held.
    bool start() {
        // Construction alone does not load anything. Form_Load does the start-up, and its result
        // is passed back to the caller.
        main = std::make_unique<Form1>();
        const bool ok = main->Form_Load();
        // Disabled even when the load fails, so no update can fire from a later processEvents or
        // exec in the test.
        main->Timer1->setEnabled(false);
        return ok;
    }
    // The grid shows `rows` rows: the last one ends above the status bar with no blank under
    // it but the grid's margin, and the rows after it are hidden.
    void expectRowsFit(int rows) {
        // Activating both layouts sets child geometry at once, without showing the window or
        // turning the event loop.
        main->layout()->activate();
        main->centralWidget()->layout()->activate();
        // Needs rows of at least 1. With 0, rows - 1 wraps round as a size_t.
        const QLabel *last = main->cells[size_t(rows - 1)][0];
        // Maps the label's bottom edge into the main window's coordinates. That is the same space
        // as the status bar's geometry, so the two can be compared.
        const int lastBottom = last->mapTo(main.get(), QPoint(0, last->height())).y();
        const int statusTop = main->statusBar()->geometry().top();
        EXPECT_TRUE(last->isVisibleTo(main.get()));
        EXPECT_LE(lastBottom, statusTop);
        // The gap between the last row and the status bar may be at most the central layout's
        // bottom margin. For example, with a margin of 9 pixels, a gap of 10 fails.
        EXPECT_LE(statusTop - lastBottom,
                  main->centralWidget()->layout()->contentsMargins().bottom());
        // Checks the next row only when the grid has one. For a full grid there is no row after
        // the last.
        if (rows < core::SiteGrid::Rows) {
            EXPECT_FALSE(main->cells[size_t(rows)][0]->isVisibleTo(main.get()));
        }
    }
};
} // namespace

TEST_F(MainWindow, SecondCopyIsRefusedAndLeavesTheFirstAlone) {
    env.writeProgramFile("Orva.ini", orvaIni(2));
    ASSERT_TRUE(start());
    // Snapshots the settings store file as text, or an empty string if it cannot be opened. This
    // lets the refused copy be shown to leave the store untouched.
    const QString storeBefore = [] {
        QFile f(SettingsStore::fileFor(AppName));
        return f.open(QIODevice::ReadOnly) ? QString(f.readAll()) : QString();
    }();
    messages().shown.clear();
    // The cast relies on the test environment having installed the recording tray service, which
    // keeps a list of calls.
    auto &tray = static_cast<platform::RecordingTrayService &>(platform::TrayService::instance());
    const QStringList trayCallsBefore = tray.calls;
    {
        // The second window lives in its own scope, so its destructor runs before the checks.
        // Anything it does on destruction is covered by them too.
        Form1 second;
        EXPECT_FALSE(second.Form_Load());
        EXPECT_FALSE(second.isVisible());
    }
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].prompt, "Program Aready Running!");
    // The refused copy touched no tray icon.
    EXPECT_EQ(tray.calls, trayCallsBefore);
    EXPECT_EQ(messages().shown[0].title, "Nubicast");
    EXPECT_EQ(messages().shown[0].buttons, platform::mb::OKOnly | platform::mb::Exclamation);
    QFile f(SettingsStore::fileFor(AppName));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString(f.readAll()), storeBefore);
    // The first copy still has its window and its watch list.
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->WatchListCount(), 2);
}

TEST_F(MainWindow, AnnouncementShowsOnceUntilTheKeyHoldsOne) {
    env.writeProgramFile("Orva.ini", orvaIni(1));
    struct Case {
        const char *stored; // nullptr: key absent
        bool shown;
    } cases[] = {{nullptr, true}, {"0", true}, {"", true}, {"yes", true}, {"1", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(absent)");
        // A stored case writes its value. The absent case deletes the key, so each case starts
        // from exactly the state it names.
        if (c.stored)
            SettingsStore::SaveSetting(AppName, "NubiAnnounce", "Yes", c.stored);
        else
            SettingsStore::DeleteSetting(AppName, "NubiAnnounce", "Yes");
        messages().shown.clear();
        ASSERT_TRUE(start());
        main.reset();
        bool shown = false;
        for (const auto &m : messages().shown)
            if (m.title == "Nubicast Announcement") {
                shown = true;
                EXPECT_EQ(m.prompt, "Orvanta is Now Nubicast\r\nEverything is the same as it "
                                    "was\r\nexcept for some new features.\r\nYou will only see "
                                    "this message\r\none time.");
            }
        EXPECT_EQ(shown, c.shown);
        // Whatever the key held before, a start leaves "1" behind, so the next start would show
        // nothing.
        EXPECT_EQ(SettingsStore::GetSetting(AppName, "NubiAnnounce", "Yes"), "1");
    }
}

TEST_F(MainWindow, HeightFollowsTheWatchList) {
    struct Case {
        int places;
        int twips;
    } cases[] = {{0, 1605}, {1, 1605}, {2, 1965}, {10, 4845}, {12, 4845}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.places);
        EXPECT_EQ(Form1::Main_Height_Twips(c.places), c.twips);
    }
    // Every row that has a place fits in the window, and each place more adds a row.
    int oneRow = 0;
    for (int places : {1, 2, 10}) {
        SCOPED_TRACE(places);
        env.writeProgramFile("Orva.ini", orvaIni(places));
        ASSERT_TRUE(start());
        EXPECT_EQ(main->WatchListCount(), places);
        expectRowsFit(places);
        if (places == 1) oneRow = main->height();
        // For ten places the window must be exactly 9 × toPixels(360) taller than for one.
        EXPECT_EQ(main->height() - oneRow, (places - 1) * platform::toPixels(360));
        main.reset();
    }
}

// The height at start-up, before the window manager's frame is known, is the height every
// later fitting gives, as after a save of the options.
TEST_F(MainWindow, StartUpHeightIsTheHeightAfterASave) {
    for (int places : {1, 3, 10}) {
        SCOPED_TRACE(places);
        env.writeProgramFile("Orva.ini", orvaIni(places));
        ASSERT_TRUE(start());
        const int atStart = main->height();
        // Lets events queued by the start-up be handled first, so the height compared is not taken
        // mid-start.
        QCoreApplication::processEvents();
        main->options()->Command1_Click(4); // "Save && No Refresh"
        QCoreApplication::processEvents();
        // A save refits the window. Its height must match the start-up height for 1, 3 and 10
        // places.
        EXPECT_EQ(main->height(), atStart);
        expectRowsFit(places);
        main.reset();
    }
}

TEST_F(MainWindow, StartModesShowTheirWindow) {
    struct Case {
        const char *what;
        StartMode mode;
        // Which of the three windows each start mode leaves visible. "mini and digital" shows only
        // the mini window, and tray with mini shows none.
        bool main, mini, digital;
    } cases[] = {
        {"all", {false, true, false, false}, true, false, false},
        {"mini", {true, false, false, false}, false, true, false},
        {"digital", {false, false, true, false}, false, false, true},
        {"mini and digital", {true, false, true, false}, false, true, false},
        {"tray only", {false, false, false, true}, false, false, false},
        {"tray with mini", {true, false, false, true}, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        env.writeProgramFile("Orva.ini", orvaIni(3, c.mode));
        ASSERT_TRUE(start());
        EXPECT_EQ(main->isVisible(), c.main);
        EXPECT_EQ(displays::Weather::instance().isVisible(), c.mini);
        EXPECT_EQ(displays::WethWind::instance().isVisible(), c.digital);
        // After a start in any mode, StartMinimized is false and Loading is back to 0.
        EXPECT_FALSE(Program::instance().vars.StartMinimized);
        EXPECT_EQ(Program::instance().vars.Loading, 0);
        EXPECT_EQ(main->windowTitle(), "Nubicast 1.8.4");
        main.reset();
    }
}

TEST_F(MainWindow, FileNamedDataDoesNotStopTheStart) {
    env.writeProgramFile("Orva.ini", orvaIni(1));
    // A plain file named DATA sits where a folder of that name could be expected. The start must
    // go on, leave the file as it is, and still have a Sounds folder.
    env.writeProgramFile("DATA", "a file, not a folder");
    ASSERT_TRUE(start());
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(QFileInfo(env.programFolder() + "/DATA").isFile());
    EXPECT_TRUE(QFileInfo(platform::ProgramFolder::file("Sounds")).isDir());
}

TEST_F(MainWindow, EmptyWatchListOpensTheOptionsInsteadOfAnUpdate) {
    int opened = 0;
    Form1::ShowOptionsModal = [&opened](shell::Form2 &dialog) {
        ++opened;
        EXPECT_EQ(dialog.List3->count(), 0);
    };
    // start() is not used because it disables Timer1, and Timer1's state is what this test checks.
    main = std::make_unique<Form1>();
    ASSERT_TRUE(main->Form_Load());
    EXPECT_EQ(opened, 1);
    // With no places the dialog opens instead, and no update is scheduled.
    EXPECT_FALSE(main->Timer1->Enabled());
    // Even an empty watch list keeps one grid row fitted above the status bar.
    expectRowsFit(1);

    // With places the first update is scheduled a second later.
    main.reset();
    env.writeProgramFile("Orva.ini", orvaIni(2));
    main = std::make_unique<Form1>();
    ASSERT_TRUE(main->Form_Load());
    EXPECT_TRUE(main->Timer1->Enabled());
    EXPECT_EQ(main->Timer1->Interval(), 1000);
    // Disabled after the check so no update fires for the rest of the test.
    main->Timer1->setEnabled(false);
    // With places in the file the first-run dialog is not shown again, so the count stays at 1.
    EXPECT_EQ(opened, 1);
}

// "&Auto" / "&Manual" show the refresh mode the minute timer follows: on a first run (no
// settings file) and after a file saved with neither or both ticked.
TEST_F(MainWindow, RefreshMenuShowsTheModeInUse) {
    // An empty hook stands in for the modal dialog, so the first-run start returns instead of
    // waiting.
    Form1::ShowOptionsModal = [](shell::Form2 &) {};
    main = std::make_unique<Form1>();
    ASSERT_TRUE(main->Form_Load());
    EXPECT_FALSE(Program::instance().menu.Auto);
    // With no settings file at all, Manual is the ticked mode.
    EXPECT_TRUE(main->Manual->isChecked());
    EXPECT_FALSE(main->Auto->isChecked());
    main.reset();

    struct Case {
        // Auto wins whenever its line is True. Both ticked gives Auto, and neither gives Manual,
        // so exactly one menu item is always ticked.
        bool autoLine, manualLine, autoShown;
    } cases[] = {
        {false, false, false}, {true, true, true}, {true, false, true}, {false, true, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(QString("Auto %1 Manual %2").arg(c.autoLine).arg(c.manualLine).toStdString());
        QStringList lines = QString::fromLatin1(orvaIni(2)).split("\r\n");
        // Drops the final element, as orva10Lines does, before two lines are edited and the file
        // is rebuilt.
        lines.removeLast();
        const int params = int(lines.indexOf("[PARAMETERS]"));
        // Lines +8 and +9 after "[PARAMETERS]" are the Auto and Manual ticks.
        lines[params + 8] = c.autoLine ? "True" : "False";
        lines[params + 9] = c.manualLine ? "True" : "False";
        env.writeProgramFile("Orva.ini", testing_support::crlf(lines));
        ASSERT_TRUE(start());
        EXPECT_EQ(main->Auto->isChecked(), c.autoShown);
        EXPECT_EQ(main->Manual->isChecked(), !c.autoShown);
        EXPECT_EQ(Program::instance().menu.Auto, c.autoShown);
        main.reset();
    }
}

TEST_F(MainWindow, ClosingNeverSavesButSaveAndExitDoes) {
    // Built once, so each case starts from identical bytes and any difference afterwards comes
    // from that route.
    const QByteArray original = orvaIni(2);
    struct Case {
        const char *route;
        bool saves;
    } cases[] = {
        {"close box", false}, {"exit", false}, {"shut down", false}, {"save and exit", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.route);
        env.writeProgramFile("Orva.ini", original);
        ASSERT_TRUE(start());
        // A change made in the dialog but not saved.
        main->options()->List3->addItem("Texas - AUSTIN");
        // Every route leaves YesYouCan set and NoCancel at 1. Only "save and exit" writes the
        // unsaved list change to Orva.ini.
        const QString route = c.route;
        if (route == "close box")
            main->close();
        else if (route == "exit")
            main->Exit_Click();
        else if (route == "shut down")
            main->Timer3_Timer();
        else
            main->SaveExit_Click();
        EXPECT_TRUE(main->YesYouCan());
        EXPECT_EQ(main->NoCancel(), 1);
        EXPECT_FALSE(main->isVisible());
        QFile f(env.programFolder() + "/Orva.ini");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray now = f.readAll();
        // The file differs from the original exactly when the route saves.
        EXPECT_EQ(now != original, c.saves);
        if (c.saves) {
            EXPECT_TRUE(now.contains("Texas - AUSTIN"));
        }
        main.reset();
        // These flags live on singletons that outlive the window. They are reset by hand so the
        // next route starts as the first did.
        displays::DisplayState::instance().YesYouCan = false;
        Program::instance().vars.NoCancel = 0;
    }
}

TEST_F(MainWindow, MinimiseHandsOverToTheSmallWindow) {
    env.writeProgramFile("Orva.ini", orvaIni(10));
    ASSERT_TRUE(start());
    Program &p = Program::instance();
    auto &mini = displays::Weather::instance();
    auto &dig = displays::WethWind::instance();
    for (int row = 0; row < 10; ++row) {
        p.grid.setCell(row, core::Label2, QString("PLACE %1").arg(row));
        p.grid.setCell(row, core::Label3, "SUNNY");
        p.grid.setCell(row, core::Label7, "SW12");
        p.grid.setCell(row, core::Label9, "HAZE");
    }
    p.status.setPanel(3, "07:05 PM");
    struct Case {
        const char *temp;
        bool celsius;
        // Fahrenheit values below 60 are blue, 60 to 89 use button text and 90 or more are red.
        // Celsius values below 16 are blue, 16 to 31 use button text and 32 or more are red. An
        // empty reading or "NA" is blue.
        uint32_t colour;
    } temps[] = {
        {"59", false, platform::Blue},       {"60", false, platform::ButtonText},
        {"89", false, platform::ButtonText}, {"90", false, platform::Red},
        {"", false, platform::Blue},         {"NA", false, platform::Blue},
        {"15", true, platform::Blue},        {"16", true, platform::ButtonText},
        {"31", true, platform::ButtonText},  {"32", true, platform::Red},
    };
    // Shows the window, then sets the minimised state. Form_Resize is called directly because no
    // event loop runs here to deliver the resize.
    auto minimise = [&] {
        main->show();
        main->setWindowState(Qt::WindowMinimized);
        main->Form_Resize();
    };
    for (const Case &c : temps) {
        SCOPED_TRACE(c.temp);
        p.vars.Celsius = c.celsius;
        // Pop-up choice 0 is the mini window, as the table below also shows. The shown row is
        // CurrentCity 3.
        p.vars.PopUpWindow = 0;
        p.vars.CurrentCity = 3;
        p.grid.setCell(3, core::Label4, c.temp);
        // The row's warning colour appears as the back colour of the mini window's first label.
        p.grid.setWarning(3, platform::Red);
        minimise();
        EXPECT_FALSE(main->isVisible());
        EXPECT_TRUE(mini.isVisible());
        EXPECT_EQ(mini.Place->Caption(), "PLACE 3");
        EXPECT_EQ(mini.Temp->Caption(), c.temp);
        EXPECT_EQ(mini.Temp->ForeColor(), c.colour);
        EXPECT_EQ(mini.DewPoint->Caption(), "HAZE");
        EXPECT_EQ(mini.Wind->Caption(), "Wind: SW12");
        EXPECT_EQ(mini.LastUp->Caption(), "07:05 PM");
        EXPECT_EQ(mini.Label1[0]->BackColor(), platform::Red);
        // The digital window's labels are filled on the same minimise, even though it is not the
        // one shown.
        EXPECT_EQ(dig.Label2[6]->Caption(), "Updated");
        // Hidden again so the next case's visibility check is not left over from this one.
        mini.hide();
    }
    p.vars.Celsius = false;

    // Which window a minimise shows, and whether it stays on top.
    struct Popup {
        // Choice 0 shows the mini window and 1 the digital one. Choices 2 and 3 show neither, and
        // aot decides the stays-on-top flag of whichever is shown.
        int16_t choice;
        bool aot;
        bool mini, digital;
    } popups[] = {{0, true, true, false},
                  {1, false, false, true},
                  {1, true, false, true},
                  {2, false, false, false},
                  {3, true, false, false}};
    for (const Popup &c : popups) {
        SCOPED_TRACE(c.choice);
        p.vars.PopUpWindow = c.choice;
        p.menu.AOT = c.aot;
        minimise();
        EXPECT_FALSE(main->isVisible());
        EXPECT_EQ(mini.isVisible(), c.mini);
        EXPECT_EQ(dig.isVisible(), c.digital);
        // Picks the window whose flag is checked. It only matters when one of them is visible.
        QWidget *shown = c.mini ? static_cast<QWidget *>(&mini) : &dig;
        if (c.mini || c.digital) {
            EXPECT_EQ(bool(shown->windowFlags() & Qt::WindowStaysOnTopHint), c.aot);
        }
        mini.hide();
        dig.hide();
    }

    // The arrow buttons at the ends and between them.
    p.vars.PopUpWindow = 0;
    // before4 and before5 preset the previous (4) and next (5) buttons. The minimise must set them
    // from the row alone, whatever they were. Row 0 disables previous, row 9, the last of ten,
    // disables next, and a middle row enables both.
    struct Arrow {
        int16_t row;
        bool before4, before5;
        bool prev, next;
    } arrows[] = {
        {5, false, false, true, true},
        {0, true, true, false, true}, // from the first row one can still step on
        {9, true, false, true, false},
        {9, false, true, true, false}, // and stepping back from the last row too
    };
    for (const Arrow &c : arrows) {
        SCOPED_TRACE(c.row);
        mini.Command1[4]->setEnabled(c.before4);
        mini.Command1[5]->setEnabled(c.before5);
        p.vars.CurrentCity = c.row;
        minimise();
        EXPECT_EQ(mini.Command1[4]->isEnabled(), c.prev);
        EXPECT_EQ(mini.Command1[5]->isEnabled(), c.next);
        mini.hide();
    }

    // With no data yet the mini window waits and keeps its other labels.
    p.grid.clearAll();
    // A marker value showing that, with no data, only the place label changes.
    mini.Temp->setCaption("keep");
    minimise();
    EXPECT_EQ(mini.Place->Caption(), "Waiting On Data");
    EXPECT_EQ(mini.Temp->Caption(), "keep");
    EXPECT_TRUE(mini.isVisible());
}

TEST_F(MainWindow, TenFilledRowsFitTheirCells) {
    env.writeProgramFile("Orva.ini", orvaIni(10));
    ASSERT_TRUE(start());
    Program &p = Program::instance();
    // Nine columns per row, written to Label2 through Label2 + 8, with long and odd values meant
    // to test the cell widths.
    const char *rows[10][9] = {
        {"DALLAS", "PTCLDY", "72", "51", "47", "S12G20", "30.01F", "HAZE", "7"},
        {"AUSTIN", "MOSUNNY", "104", "68", "31", "SSW15G25", "29.92S", "", "9"},
        {"ANCHORAGE", "LGT SNOW", "-12", "-18", "75", "N5", "30.12R", "VSB 1/2", "NR"},
        {"HONOLULU", "PARTLY CLOUDY", "84", "70", "63", "NE18", "30.04S", "TRADES", "10"},
        {"VILLA OLIVIA", "NOT AVBL", "", "", "", "", "", "Alternate Site N/F", "NR"},
        {"NEW YORK CITY", "CLOUDY", "45", "30", "56", "NW14G28", "29.87R", "WIND CHILL 38", "3"},
        {"ST. PETERSBURG", "TSTM", "91", "76", "61", "WSW100G120", "29.80F", "HEAT INDEX 99", "11"},
        {"COEUR D'ALENE", "FOG", "38", "37", "96", "CALM", "30.20S", "Alt. Site Checked", "NA"},
        {"AKRON-CANTON", "FRZ DRZL", "31", "29", "92", "E8", "29.99F", "", "1"},
        {"ALBANY", "SUNNY", "55", "20", "25", "VRB6", "1016R", "Alternate Site Used", "4"},
    };
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 9; ++c)
            p.grid.setCell(r, core::Label2 + c, rows[r][c]);
    p.grid.setWarning(0, platform::Red);
    p.grid.setWarning(1, platform::Green);
    p.status.setPanel(1, "Ready.....");
    p.status.setPanel(3, "07:05 PM");
    main->show();
    QApplication::processEvents();
    for (int r = 0; r < 10; ++r)
        for (QLabel *cell : main->cells[r]) {
            SCOPED_TRACE(cell->text().toStdString());
            EXPECT_TRUE(cell->isVisible());
            // Each cell's text plus 6 pixels of room must fit within the cell's width.
            EXPECT_LE(cell->fontMetrics().horizontalAdvance(cell->text()) + 6, cell->width());
        }
    // Headers must fit their text with no extra room.
    for (QLabel *header : main->Label11)
        EXPECT_LE(header->fontMetrics().horizontalAdvance(header->text()), header->width());
    // Screenshots are saved only when this variable names a folder. Otherwise the test just checks
    // fits.
    const QString shots = qEnvironmentVariable("NUBICAST_SHOTS");
    if (!shots.isEmpty()) {
        main->grab().save(shots + "/main-window.png");
        main->setWindowState(Qt::WindowMinimized);
        displays::Weather::instance().grab().save(shots + "/mini-window.png");
    }
}

TEST_F(MainWindow, SaveAndRefreshRunsExactlyOneUpdate) {
    testing_support::FixtureServer server;
    ASSERT_NE(server.start(), 0);
    const QString page = "http://roundup.nubicast.example/iwin/tx/hourly.html";
    // One hourly page with a single DALLAS line, served through the fixture proxy set below.
    server.add(page, "TXZ001>099-151900-\r\n\r\n"
                     "CITY           SKY/WX    TMP DP  RH WIND     PRES   REMARKS\r\n"
                     "DALLAS         PTSUNNY    72   55  55 S12      30.02R\r\n");
    env.writeProgramFile("Orva.ini", orvaIni(1));
    ASSERT_TRUE(start());
    shell::Form2 &options = *main->options();
    // Option 2 turns on the proxy. The two text boxes point it at the local fixture server.
    options.Option1[2]->setChecked(true); // "Use Proxy Setup"
    options.Text1[0]->setText("127.0.0.1");
    options.Text1[1]->setText(QString::number(server.port()));
    Program &p = Program::instance();
    // A stale value in row 5, beyond the one place, must be blanked by the save.
    p.grid.setCell(5, core::Label3, "stale");

    // "Save & Refresh" must fetch the page exactly once.
    options.Command1_Click(0); // "Save && Refresh"
    EXPECT_EQ(server.count(page), 1);
    EXPECT_EQ(p.grid.cell(0, core::Label2), "DALLAS");
    // 72 °F gives (72 − 32) × 5 / 9 ≈ 22.2, shown as 22 when Celsius is on.
    EXPECT_EQ(p.grid.cell(0, core::Label4), p.vars.Celsius ? "22" : "72");
    EXPECT_EQ(p.grid.cell(5, core::Label3), ""); // blanked by the save
    EXPECT_EQ(p.status.panel(1), "Ready.....");

    // "Save & No Refresh" saves without fetching, so the count stays at 1.
    options.Command1_Click(4); // "Save && No Refresh"
    EXPECT_EQ(server.count(page), 1);
}

TEST_F(MainWindow, AnimationChoiceSetsTheMiniWindowSpeed) {
    env.writeProgramFile("Orva.ini", orvaIni(2));
    ASSERT_TRUE(start());
    auto &mini = displays::Weather::instance();
    // Combo3's index is the speed. Mode 0 gives 25, 50 or 70 ms, and mode 1 gives 75, 100 or 125
    // ms. The same interval is kept in the menu state.
    struct Case {
        int speed;
        int mode;
        int interval;
    } cases[] = {{0, 0, 25}, {1, 0, 50}, {2, 0, 70}, {0, 1, 75}, {1, 1, 100}, {2, 1, 125}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.interval);
        main->options()->Combo3->setCurrentIndex(c.speed);
        main->TheAnimation_Click(c.mode);
        EXPECT_EQ(Program::instance().vars.AnimationMode, c.mode);
        EXPECT_EQ(main->TheAnimation[c.mode]->isChecked(), true);
        EXPECT_EQ(main->TheAnimation[1 - c.mode]->isChecked(), false);
        EXPECT_EQ(mini.Timer1->Interval(), c.interval);
        EXPECT_EQ(Program::instance().menu.MiniTimer1Interval, c.interval);
    }
}

TEST_F(MainWindow, StartModeTicksStayAsLoadedUntilTheUserChooses) {
    // Loads with both MinWeat and DigWeat ticked.
    env.writeProgramFile("Orva.ini", orvaIni(2, {true, false, true, false}));
    ASSERT_TRUE(start());
    core::MainMenuState &m = Program::instance().menu;
    EXPECT_TRUE(main->MinWeat->isChecked() && main->DigWeat->isChecked());
    main->VisualItem->trigger(); // an unrelated tick keeps both start modes
    EXPECT_TRUE(m.MinWeat && m.DigWeat);
    main->AllWeat->trigger(); // a start mode chosen by the user clears the others
    EXPECT_TRUE(m.AllWeat);
    EXPECT_FALSE(m.MinWeat || m.DigWeat || m.TrayWeat);
    EXPECT_FALSE(main->MinWeat->isChecked() || main->DigWeat->isChecked());
}

TEST_F(MainWindow, ClosingDuringAnUpdateStopsIt) {
    testing_support::FixtureServer server;
    ASSERT_NE(server.start(), 0);
    env.writeProgramFile("Orva.ini", orvaIni(10));
    ASSERT_TRUE(start());
    testing_support::useFixtureProxy(server.port());
    Program::instance().vars.InetTimeOut = 30;
    // Every page is slow to come.
    main->options()->Build_Site_URLs();
    // Build_Site_URLs filled SiteURL, so every page the update will ask for is set to answer
    // slowly.
    for (const QString &url : Program::instance().vars.SiteURL)
        server.setMode(url, testing_support::FixtureServer::Mode::Delay);
    auto &tray = static_cast<platform::RecordingTrayService &>(platform::TrayService::instance());
    // The close fires from within RNow_Click's wait, which runs on this thread. The update must
    // notice it and stop.
    QTimer::singleShot(300, main.get(), [this] { main->close(); });
    QElapsedTimer clock;
    clock.start();
    // Returns well before the slow pages would arrive.
    main->RNow_Click();
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_FALSE(Program::instance().Inet2.StillExecuting());
    EXPECT_FALSE(tray.has(displays::MainIconId)); // no window came back to put it up
    // At most two requests reached the server before the close stopped the run.
    EXPECT_LE(server.total(), 2);
}

TEST_F(MainWindow, MiniWeatherFromTheTrayShowsTheSelectedRow) {
    env.writeProgramFile("Orva.ini", orvaIni(10));
    ASSERT_TRUE(start());
    Program &p = Program::instance();
    for (int row = 0; row < 10; ++row) {
        p.grid.setCell(row, core::Label2, QString("PLACE %1").arg(row));
        p.grid.setCell(row, core::Label7, QString("S%1").arg(row));
    }
    p.grid.setWarning(3, platform::Red);
    auto &mini = displays::Weather::instance();
    main->Option1[3]->click(); // the user selects row 3 in the grid
    ASSERT_EQ(p.vars.CurrentCity, 3);
    main->PopMenu[1]->trigger(); // "Show Mini-Weather"
    EXPECT_TRUE(mini.isVisible());
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(mini.Place->Caption(), "PLACE 3");
    EXPECT_EQ(mini.Wind->Caption(), "Wind: S3");
    EXPECT_EQ(mini.Label1[0]->BackColor(), platform::Red);
    // ">" steps on from the selected row, not past it.
    mini.Command1_Click(5);
    // From row 3, ">" moves to row 4, and the main window's row selection follows.
    EXPECT_EQ(p.vars.CurrentCity, 4);
    EXPECT_EQ(mini.Place->Caption(), "PLACE 4");
    EXPECT_TRUE(main->Option1[4]->isChecked());
}

// The colour buttons of the options dialog loaded at start-up reach the main window at
// once: the text colour to the label named for it, the back colour to the display strip.
TEST_F(MainWindow, ColourButtonsOfTheStartUpDialogReachTheMainWindow) {
    env.writeProgramFile("Orva.ini", orvaIni(2));
    ASSERT_TRUE(start());
    // Colour answers are given in order: the first goes to the back colour (button 1), the second
    // to the text colour (button 0).
    messages().colours = {0x123456, 0x00FF00};
    main->options()->Command4_Click(1);
    main->options()->Command4_Click(0);
    EXPECT_EQ(main->Picture1->palette().color(QPalette::Window), platform::toQColor(0x123456));
    EXPECT_EQ(main->Label1->palette().color(QPalette::WindowText), platform::toQColor(0x00FF00));
}

// Without a tray on the desktop the main window is the only way back: it is shown at
// start-up whatever the start mode, and a minimise leaves it in the task bar.
TEST_F(MainWindow, WithoutATrayTheMainWindowStaysReachable) {
    auto &tray = static_cast<platform::RecordingTrayService &>(platform::TrayService::instance());
    // Restored at the end of the test, since the recording tray service outlives it.
    tray.isAvailable = false;
    struct Case {
        const char *what;
        StartMode mode;
        int16_t popup;
    } cases[] = {{"tray only", {false, false, false, true}, 0},
                 {"all, pop-up none", {false, true, false, false}, 3},
                 {"mini", {true, false, false, false}, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        env.writeProgramFile("Orva.ini", orvaIni(2, c.mode));
        ASSERT_TRUE(start());
        QApplication::processEvents();
        EXPECT_TRUE(main->isVisible());
        Program::instance().vars.PopUpWindow = c.popup;
        // Returned to the normal state first, so each minimise starts from a shown window.
        main->showNormal();
        main->setWindowState(Qt::WindowMinimized);
        main->Form_Resize();
        EXPECT_TRUE(main->isVisible()) << "hidden on minimise with no tray to bring it back";
        main.reset();
        // The small windows are singletons and outlive the main window. They are hidden so the
        // next case starts with neither shown.
        displays::Weather::instance().hide();
        displays::WethWind::instance().hide();
    }
    tray.isAvailable = true;
}

// "Shut Down" from the tray while the first-run options dialog is open, before the event
// loop runs: the program ends instead of running on with no window and no tray icon.
TEST_F(MainWindow, ShutDownWhileTheFirstRunOptionsAreOpenEndsTheProgram) {
    // Runs inside Form1::Run's first-run dialog. It triggers "Shut Down" there, then turns a local
    // loop for 1.5 s as a modal exec would.
    Form1::ShowOptionsModal = [](shell::Form2 &dialog) {
        auto *owner = qobject_cast<Form1 *>(dialog.parentWidget());
        ASSERT_NE(owner, nullptr);
        owner->PopMenu[10]->trigger(); // "Shut Down"
        QEventLoop modal;              // the dialog's own loop, as exec() runs one
        QTimer::singleShot(1500, &modal, &QEventLoop::quit);
        modal.exec();
    };
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If the event loop is still running after 4 s, this ends it with 99. A result of 99 means the
    // shutdown did not end the program.
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(4000);
    QElapsedTimer clock;
    clock.start();
    // Runs the whole program and returns its exit code.
    const int result = Form1::Run();
    EXPECT_NE(result, 99) << "the event loop ran on after the shutdown";
    EXPECT_LT(clock.elapsed(), 3000);
    // After the run, the single-instance lock can be taken again, so the ended program let go of
    // it.
    platform::SingleInstance again;
    EXPECT_TRUE(again.acquire());
    QCoreApplication::processEvents();
}

// The options dialog cannot be loaded again for the first-run choice of places: the
// program ends with a failure instead of running on invisibly.
TEST_F(MainWindow, FailedOptionsReloadAtStartEndsTheProgram) {
    // The states file goes away after the first load, when the start-up sound plays.
    struct Vanishing : platform::SoundService {
        // The start-up sound plays after the first load of the states file. Removing the file here
        // leaves it present for that load and missing for the reload.
        QString file;
        void play(const QString &) override { QFile::remove(file); }
    } sounds;
    sounds.file = env.programFolder() + "/States_Cities.ovd";
    // Kept so the normal sound service can be put back once Run returns.
    platform::SoundService &before = platform::SoundService::instance();
    platform::SoundService::install(&sounds);
    bool opened = false;
    Form1::ShowOptionsModal = [&opened](shell::Form2 &) { opened = true; };
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(4000);
    QElapsedTimer clock;
    clock.start();
    const int result = Form1::Run();
    platform::SoundService::install(&before);
    // A failed reload ends the run with code 1, before the dialog opens and well inside the
    // watchdog's time.
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(opened);
    EXPECT_LT(clock.elapsed(), 3000);
    QCoreApplication::processEvents();
}

// An exit while the update pauses after a failed request ends the pause: the main window's
// shutdown, and with it the program, does not wait for the pause to run out.
TEST_F(MainWindow, ClosingDuringAFailurePauseEndsIt) {
    env.writeProgramFile("Orva.ini", orvaIni(3));
    ASSERT_TRUE(start());
    // Requests go to a closed port and fail at once, which puts the update into its pause after a
    // failure.
    testing_support::useFixtureProxy(testing_support::closedPort());
    // The exit comes half a second into the update, while it is pausing.
    QTimer::singleShot(500, main.get(), [this] { main->Exit_Click(); });
    QElapsedTimer clock;
    clock.start();
    main->RNow_Click();
    // The pause must not run out before RNow_Click returns. Returning within 1.5 s shows the exit
    // ended it.
    EXPECT_LT(clock.elapsed(), 1500);
    EXPECT_FALSE(main->isVisible());
}

// Menu commands that wait on the main window's shared transfer control, with the main
// window closed during the wait: each command returns, and a program that is ending shows
// no window and no message.
TEST_F(MainWindow, ClosedDuringWaitOfAMenuCommandNothingComesUp) {
    testing_support::FixtureServer server;
    ASSERT_NE(server.start(), 0);
    env.writeProgramFile("Orva.ini", orvaIni(2));
    struct Case {
        const char *what;
        QString address;
        // The member command to run. It is null for the horoscope, whose handler takes the sign as
        // an argument.
        void (Form1::*command)();
    } cases[] = {
        {"latest news", info::NewsFileURL(), &Form1::LatestNews_Click},
        {"meteor showers", info::MeteorFileURL(info::Today().year()), &Form1::MoonCal_Click},
        {"verify version", info::VersionFileURL(), &Form1::OVVersion_Click},
        {"history", info::History_Address(), &Form1::History_Click},
        {"horoscope", info::Horoscope_Address("le"), nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(start());
        testing_support::useFixtureProxy(server.port());
        Program::instance().vars.InetTimeOut = 20;
        // Only this command's address is delayed, so the command waits while the close happens.
        server.setMode(c.address, testing_support::FixtureServer::Mode::Delay);
        messages().shown.clear();
        // The close fires from within the command's wait, 300 ms in.
        QTimer::singleShot(300, main.get(), [this] { main->close(); });
        // Commands are called directly, as a menu click would do on this thread.
        if (c.command)
            (main.get()->*c.command)();
        else
            main->mnuHoro_Click(4); // "Leo"
        // Exactly one request reached the server, so the close did not trigger a retry.
        EXPECT_EQ(server.count(c.address), 1);
        EXPECT_FALSE(Program::instance().Inet1.StillExecuting());
        EXPECT_TRUE(messages().shown.isEmpty());
        // None of the viewers the commands can open was loaded after the close.
        EXPECT_EQ(views::Form4::loaded(), nullptr);
        EXPECT_EQ(views::Form3::loaded(), nullptr);
        EXPECT_EQ(info::Horoscope::loaded(), nullptr);
        // Deletions that were only scheduled run now, before the window goes and the next case
        // starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main.reset();
    }
}
