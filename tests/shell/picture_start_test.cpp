// The start-up loads the user's radar and web-site lists into their menus and fills the
// picture catalogue; "&Edit Local Radar" opens the radar editor.
#include "options_window_harness.h"
#include "picture_test_support.h"
#include "pictures/map_catalogue.h"
#include "pictures/radar_editor.h"
#include "pictures/web_site_editor.h"
#include "platform/settings_store.h"
#include "shell/main_window.h"
#include "shell/options_window.h"
#include "test_env.h"

#include <QAction>
#include <QCoreApplication>
#include <gtest/gtest.h>

using shell::Form1;

// The fixture files are written before the main window is built so that Form_Load finds them, and
// the window lives in its own block so it and its editors are destroyed before the static options
// hook is cleared.
TEST(PictureStart, TheStartUpLoadsBothListsAndTheCatalogue) {
    testing_support::TestEnv env;
    // Shortens the splash wait so that Form_Load returns quickly.
    Form1::SplashMilliseconds = 10;
    // Replaces the modal options dialog with a no-op so that the start-up never waits for a user.
    Form1::ShowOptionsModal = [](shell::Form2 &) {};
    env.writeProgramFile("States_Cities.ovd", testing_support::shippedStatesFile());
    // The setting is stored before the window exists, so the start-up reads it.
    platform::SettingsStore::SaveSetting(platform::AppName, "NubiAnnounce", "Yes", "1");
    env.writeProgramFile("LocalRadar.ovd", "[LOCAL RADAR]\r\nHome Radar\r\n"
                                           "http://radar.test/home.gif\r\nNO\r\n[END]\r\n");
    env.writeProgramFile("WebSites.ovd", "[WEB SITES]\r\nStorm Centre\r\n"
                                         "http://storms.test/\r\n[END]\r\n");
    {
        Form1 main;
        // Before the start-up: the menus' first state.
        EXPECT_EQ(main.LocalRadar[0]->text(), "(blank)");
        EXPECT_TRUE(main.LocalRadar[0]->isVisible());
        EXPECT_FALSE(main.LocalRadar[1]->isVisible());
        EXPECT_EQ(main.mnuWebSite[0]->text(), "(empty)");
        EXPECT_FALSE(main.mnuWebSite[0]->isVisible());
        EXPECT_EQ(main.mnuWebSite[10]->text(), "Web Site Editor");
        ASSERT_TRUE(main.Form_Load());
        // Stops the main timer so that no refresh runs during the checks below.
        main.Timer1->setEnabled(false);

        EXPECT_EQ(main.LocalRadar[0]->text(), "Home Radar");
        EXPECT_EQ(main.mnuWebSite[0]->text(), "Storm Centre");
        EXPECT_TRUE(main.mnuWebSite[0]->isVisible());
        EXPECT_FALSE(pictures::mapCatalogue().at(pictures::Group::FogURL, 0).isEmpty());
        // While this object lives it records picture requests, and the radar item must arrive as
        // exactly one "still" call carrying the address and title from LocalRadar.ovd.
        picture_tests::RecordingRoads roads;
        main.LocalRadar[0]->trigger();
        EXPECT_EQ(roads.calls, QStringList{"still http://radar.test/home.gif | Home Radar"});

        EXPECT_EQ(main.mnuEditRadar->text(), "&Edit Local Radar");
        main.mnuEditRadar->trigger();
        // The editor windows exist only once their menu item has been triggered, and loaded()
        // gives nullptr until then.
        ASSERT_NE(pictures::Form9::loaded(), nullptr);
        EXPECT_TRUE(pictures::Form9::loaded()->isVisible());
        pictures::Form9::loaded()->close();
        main.mnuWebSite[10]->trigger();
        ASSERT_NE(pictures::Form10::loaded(), nullptr);
        pictures::Form10::loaded()->close();
        // Flushes the deferred deletions so that the closed editors are gone before the main
        // window is destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Clears the static hook so that the no-op does not carry over into later tests.
    Form1::ShowOptionsModal = nullptr;
}
