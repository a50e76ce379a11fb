// The about window: its version line, and its use as the start-up splash, which closes
// itself when its timer fires and leaves the menu's about window as designed.
#include "core/hosts.h"
#include "info/about_window.h"
#include "platform/desktop_opener.h"
#include "platform/message_service.h"
#include "platform/program_launcher.h"
#include "test_env.h"
#include "version.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

using info::frmAbout;

namespace {
// Destroys every object queued with deleteLater without running the event loop, so an unloaded
// window is really freed before the next test asks for a new instance.
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

TEST(AboutWindow, LoadShowsTheVersionAndTheDesignCaption) {
    testing_support::TestEnv env;
    frmAbout &about = frmAbout::instance();
    // The label is checked two ways: built from the version constants, and as a fixed literal.
    // Changing the version constants therefore also needs the literal on the next line changed.
    EXPECT_EQ(about.lblVersion->Caption(), QString("Version %1.%2.%3")
                                               .arg(nubicast::VersionMajor)
                                               .arg(nubicast::VersionMinor)
                                               .arg(nubicast::VersionRevision));
    EXPECT_EQ(about.lblVersion->Caption(), "Version 1.8.4");
    EXPECT_EQ(about.lblTitle->Caption(), "Nubicast");
    EXPECT_EQ(about.Caption(), "About Nubicast Pro");
    // The window is loaded with its timer off and set to 15000 ms. Only the splash path is
    // expected to start it.
    EXPECT_FALSE(about.Timer1->Enabled());
    EXPECT_EQ(about.Timer1->Interval(), 15000);
    EXPECT_FALSE(about.isVisible()); // loaded, not shown: the settings code reads the label
    frmAbout::Unload();
    EXPECT_EQ(frmAbout::loaded(), nullptr);
    flushDeletes();
}

TEST(AboutWindow, SplashClosesItselfWhenItsTimerFires) {
    testing_support::TestEnv env;
    QElapsedTimer clock;
    clock.start();
    // With an argument of 60, the call must block for at least 50 ms and return well under 5 s
    // with the window already unloaded. So the splash ends itself from inside this call.
    frmAbout::Show_Splash(60);
    EXPECT_GE(clock.elapsed(), 50);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(frmAbout::loaded(), nullptr);
    flushDeletes();

    // Opened later from the menu: the design caption, and it stays until closed.
    frmAbout &about = frmAbout::instance();
    about.show();
    EXPECT_EQ(about.Caption(), "About Nubicast Pro");
    EXPECT_FALSE(about.Timer1->Enabled());
    about.cmdOK_Click();
    EXPECT_EQ(frmAbout::loaded(), nullptr);
    flushDeletes();
}

namespace {
// Recording launcher and opener are installed so no real program or browser starts. PATH is saved
// because one test rewrites it. The static_cast presumes TestEnv installs the scripted message
// service.
struct AboutServices : ::testing::Test {
    testing_support::TestEnv env;
    platform::RecordingProgramLauncher launcher;
    platform::RecordingDesktopOpener opener;
    QByteArray savedPath = qgetenv("PATH");
    void SetUp() override {
        platform::ProgramLauncher::install(&launcher);
        platform::DesktopOpener::install(&opener);
        messages().shown.clear();
    }
    void TearDown() override {
        qputenv("PATH", savedPath);
        platform::ProgramLauncher::install(nullptr);
        platform::DesktopOpener::install(nullptr);
        frmAbout::Unload();
        flushDeletes();
        messages().shown.clear();
    }
    static platform::ScriptedMessageService &messages() {
        return static_cast<platform::ScriptedMessageService &>(
            platform::MessageService::instance());
    }
};
} // namespace

TEST_F(AboutServices, SysInfoStartsADesktopToolOnThePathOrSaysNoneIsThere) {
    const QString bin = env.root() + "/bin";
    QDir().mkpath(bin);
    // PATH holds only an empty folder at first, so no tool can be found and the "unavailable"
    // message is expected.
    qputenv("PATH", bin.toLocal8Bit());
    frmAbout &about = frmAbout::instance();
    about.cmdSysInfo->click();
    EXPECT_TRUE(launcher.starts.isEmpty());
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].prompt, "System Information Is Unavailable At This Time");
    EXPECT_EQ(messages().shown[0].buttons, platform::mb::OKOnly);

    QFile tool(bin + "/hardinfo");
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.write("#!/bin/sh\n");
    tool.close();
    // Owner read and execute bits make the script count as runnable. The launcher then records its
    // full path with no arguments.
    tool.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    messages().shown.clear();
    about.cmdSysInfo->click();
    EXPECT_TRUE(messages().shown.isEmpty());
    ASSERT_EQ(launcher.starts.size(), 1);
    EXPECT_EQ(launcher.starts[0].program, bin + "/hardinfo");
    EXPECT_EQ(launcher.starts[0].arguments, QStringList());

    // A tool that does not start counts as none.
    launcher.result = false;
    // The message list was cleared before the second click, so a size of 1 means exactly one
    // message for the failed start.
    about.cmdSysInfo->click();
    EXPECT_EQ(messages().shown.size(), 1);
}

TEST_F(AboutServices, LinkOpensTheMakersPageAndModalWindowStaysUntilOk) {
    frmAbout &about = frmAbout::instance();
    about.Label4_Click();
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0].toString(), about.Label4->Caption());
    // The link opens exactly its own caption, which must equal MakerURL with an empty argument.
    EXPECT_EQ(opener.opened[0].toString(), core::hosts().MakerURL(QString()));
    frmAbout::Unload();
    flushDeletes();

    // From the menu: modal, the design caption, no timer; it waits for "OK".
    QString caption;
    bool modal = false, timer = true;
    // The timer fires 300 ms later inside the modal loop of Show_Modal. It records the window's
    // state and clicks OK, which is what lets Show_Modal return; hence the 250 ms lower bound
    // below.
    QTimer::singleShot(300, [&] {
        frmAbout *w = frmAbout::loaded();
        ASSERT_NE(w, nullptr);
        caption = w->Caption();
        modal = w->isVisible() && w->windowModality() == Qt::ApplicationModal;
        timer = w->Timer1->Enabled();
        w->cmdOK->click();
    });
    QElapsedTimer clock;
    clock.start();
    frmAbout::Show_Modal();
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_EQ(caption, "About Nubicast Pro");
    EXPECT_TRUE(modal);
    EXPECT_FALSE(timer);
    EXPECT_EQ(frmAbout::loaded(), nullptr);
}
