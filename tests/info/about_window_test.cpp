// The about window: its version line, and its use as the start-up splash, which closes
// itself when its timer fires and leaves the menu's about window as designed.
#include "info/about_window.h"
#include "test_env.h"
#include "version.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

using info::frmAbout;

namespace {
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

TEST(AboutWindow, LoadShowsTheVersionAndTheDesignCaption) {
    testing_support::TestEnv env;
    frmAbout &about = frmAbout::instance();
    EXPECT_EQ(about.lblVersion->Caption(), QString("Version %1.%2.%3")
                                               .arg(nubicast::VersionMajor)
                                               .arg(nubicast::VersionMinor)
                                               .arg(nubicast::VersionRevision));
    EXPECT_EQ(about.lblVersion->Caption(), "Version 1.8.4");
    EXPECT_EQ(about.lblTitle->Caption(), "Nubicast");
    EXPECT_EQ(about.Caption(), "About Nubicast Pro");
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
