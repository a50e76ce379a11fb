// The main window on a real X server with a tray host: every top-level menu opens on a
// mouse click, the splash is safe whatever its time, and the program ends within a second
// of its last window.
//
// The test program starts its own Xvfb and trayer, then runs its tests in a copy of itself
// on that display. Without Xvfb it reports itself skipped.
#include "core/hosts.h"
#include "core/program.h"
#include "core/settings_file.h"
#include "desktop.h"
#include "file_bytes.h"
#include "info/about_window.h"
#include "platform/message_service.h"
#include "platform/settings_store.h"
#include "platform/sound_service.h"
#include "shell/main_window.h"
#include "shell/wrapping_menu_bar.h"
#include "test_env.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

constexpr int SkipCode = 77;
const char *ChildFlag = "NUBICAST_DESKTOP_CHILD";

// Settings of a user watching two places, updated through a proxy on which nothing listens.
QByteArray twoPlaces() {
    core::SettingsValues v;
    v.versionCaption = core::versionCaption();
    v.places = {{"Texas - DALLAS", true}, {"Texas - HOUSTON", false}};
    v.menu.Manual = true;
    v.menu.AllWeat = true;
    v.whichOption1 = 2; // "Use Proxy Setup"
    v.text1_0 = "127.0.0.1";
    v.text1_1 = QString::number(testing_support::closedPort());
    v.combo2 = v.combo4 = "(none)";
    return core::formatSettingsFile(v);
}

QByteArray shippedStates() {
    return testing_support::readFile(QStringLiteral(NUBICAST_SHARE) + "/States_Cities.ovd");
}

} // namespace

// Each top-level menu of the main window opens when its title is clicked with the mouse:
// nothing lies over the menu bar.
TEST(MainWindowOnADesktop, EveryTopLevelMenuOpensOnAClick) {
    testing_support::TestEnv env;
    env.writeProgramFile("States_Cities.ovd", shippedStates());
    env.writeProgramFile("Orva.ini", twoPlaces());
    platform::SettingsStore::SaveSetting(platform::AppName, "NubiAnnounce", "Yes", "1");
    shell::Form1::SplashMilliseconds = 1;
    shell::Form1 main;
    ASSERT_TRUE(main.Form_Load());
    main.Timer1->setEnabled(false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    // The menus that do not fit the window's width sit on the bar's second row, where a
    // stand-in title opens the same menu.
    auto *bar = static_cast<shell::WrappingMenuBar *>(main.menuBar());
    QMenuBar *row2 = bar->secondRow();
    int menus = 0;
    for (QAction *title : bar->actions()) {
        QMenu *menu = title->menu();
        if (!menu) continue;
        ++menus;
        SCOPED_TRACE(title->text().toStdString());
        QMenuBar *row = bar;
        QAction *shown = title;
        if (!title->isVisible()) {
            row = row2;
            shown = nullptr;
            for (QAction *standIn : row2->actions())
                if (standIn->text() == title->text()) shown = standIn;
            ASSERT_NE(shown, nullptr) << "on neither row";
        }
        const QPoint at = row->mapTo(&main, row->actionGeometry(shown).center());
        QWidget *hit = main.childAt(at);
        EXPECT_EQ(hit, row) << "covered by a " << (hit ? hit->metaObject()->className() : "gap");
        QTest::mouseClick(main.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000));
        menu->close();
        EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 5000));
    }
    EXPECT_EQ(menus, 12);
    // Nothing hides behind an overflow button, and the grid's last row stays above the
    // status bar.
    EXPECT_TRUE(row2->isVisible());
    const QWidget *last = main.cells[1][0];
    EXPECT_LE(last->mapTo(&main, QPoint(0, last->height())).y(),
              main.statusBar()->mapTo(&main, QPoint(0, 0)).y());
    main.close();
}

// The splash may close while the window system is still showing it.
TEST(MainWindowOnADesktop, SplashOfAnyTimeShowsAndCloses) {
    testing_support::TestEnv env;
    for (int ms : {1, 1, 2, 5, 1}) {
        SCOPED_TRACE(ms);
        info::frmAbout::Show_Splash(ms);
        QCoreApplication::processEvents();
        const info::frmAbout *about = info::frmAbout::loaded();
        EXPECT_TRUE(!about || !about->isVisible());
        info::frmAbout::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The whole program, as a user starts it: after its first update it exits, and the process
// is gone within a second of its last window (the single-copy lock free for a restart).
TEST(ProgramOnADesktop, EndsWithinASecondOfItsLastWindow) {
    QTemporaryDir dir;
    const QString root = dir.path();
    for (const char *sub : {"home", "config/nubicast", "data/nubicast", "runtime"})
        QDir().mkpath(root + "/" + sub);
    QFile::setPermissions(root + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(testing_support::writeFile(root + "/data/nubicast/Orva.ini", twoPlaces()));
    ASSERT_TRUE(
        testing_support::writeFile(root + "/data/nubicast/States_Cities.ovd", shippedStates()));
    ASSERT_TRUE(testing_support::writeFile(root + "/config/nubicast/Orvanta.ini",
                                           "[NubiAnnounce]\nYes=1\n"));
    QProcessEnvironment environment;
    for (const char *name : {"PATH", "LANG", "DISPLAY"})
        if (qEnvironmentVariableIsSet(name)) environment.insert(name, qEnvironmentVariable(name));
    environment.insert("HOME", root + "/home");
    environment.insert("XDG_CONFIG_HOME", root + "/config");
    environment.insert("XDG_DATA_HOME", root + "/data");
    environment.insert("XDG_RUNTIME_DIR", root + "/runtime");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    environment.insert("NUBICAST_DUMP_GRID", root + "/grid.txt");
    environment.insert("NUBICAST_EXIT_AFTER_UPDATE", "1");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(NUBICAST_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(5000));
    // The grid is written at the end of the update's refresh pass; the exit follows.
    const QString grid = root + "/grid.txt";
    QElapsedTimer overall;
    overall.start();
    while (!QFileInfo::exists(grid) && program.state() != QProcess::NotRunning &&
           overall.elapsed() < 30000)
        program.waitForFinished(20);
    QElapsedTimer clock;
    clock.start();
    const bool ended = program.waitForFinished(20000);
    const qint64 afterUpdate = clock.elapsed();
    if (!ended) program.kill();
    program.waitForFinished(2000);
    ASSERT_TRUE(ended);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    // The fault kept the process for the update's pauses (15 to 25 s); the bound leaves room
    // for a machine busy with other tests, and the in-process test holds the one second.
    EXPECT_LT(afterUpdate, 3000) << "the process outlived its windows";
}

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty(ChildFlag)) {
        // The desktop, then this program again on it.
        QCoreApplication app(argc, argv);
        if (QStandardPaths::findExecutable("Xvfb").isEmpty()) {
            std::printf("SKIPPED: Xvfb is not installed (Debian package xvfb), so the main "
                        "window cannot be tried on a desktop.\n");
            return SkipCode;
        }
        testing_support::Desktop desktop;
        if (!desktop.missing().isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(desktop.missing()));
            return 1;
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(ChildFlag, "1");
        environment.insert("DISPLAY", desktop.display());
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), app.arguments().mid(1));
        if (!child.waitForFinished(110000)) {
            child.kill();
            child.waitForFinished(2000);
            return 1;
        }
        return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : 1;
    }
    // On the desktop: isolated folders, answered dialogs, recorded sounds, the real tray.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    QApplication app(argc, argv);
    platform::ScriptedMessageService messages;
    platform::MessageService::install(&messages);
    platform::RecordingSoundService sounds;
    platform::SoundService::install(&sounds);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    core::Program::release();
    platform::MessageService::install(nullptr);
    platform::SoundService::install(nullptr);
    return result;
}
