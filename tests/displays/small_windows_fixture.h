// A fixture for tests of the Mini-Weather and Digital-Weather windows: isolated folders,
// a stand-in main window, the recorded tray, and every small window unloaded afterwards.
#pragma once

#include "core/program.h"
#include "displays/digital_weather_window.h"
#include "displays/display_state.h"
#include "displays/mini_weather_window.h"
#include "fake_main_window.h"
#include "platform/message_service.h"
#include "platform/tray_service.h"
#include "test_env.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace testing_support {

// Gives each Mini-Weather and Digital-Weather test a fresh setup and teardown. Construction links
// the DisplayState singleton to the fixture's FakeMainWindow and empties the scripted message
// record. Destruction allows real unloads, unloads both window kinds, flushes deferred deletions,
// then drops the link. The accessors cast the installed tray and message services to their
// recording and scripted kinds, so a reference dynamic_cast throws std::bad_cast if other kinds
// are installed.
class SmallWindowsTest : public ::testing::Test {
  protected:
    SmallWindowsTest() {
        displays::DisplayState::instance().installLink(&main);
        messages().shown.clear();
    }
    ~SmallWindowsTest() override {
        // Set before the unloads: with it false a close is refused and the window only hides.
        displays::DisplayState::instance().YesYouCan = true;
        displays::Weather::Unload();
        displays::WethWind::Unload();
        // Runs pending deleteLater deletions now, so no queued object outlives env and main.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        displays::DisplayState::instance().installLink(nullptr);
    }

    static platform::RecordingTrayService &tray() {
        return dynamic_cast<platform::RecordingTrayService &>(platform::TrayService::instance());
    }
    static platform::ScriptedMessageService &messages() {
        return dynamic_cast<platform::ScriptedMessageService &>(
            platform::MessageService::instance());
    }
    static core::ProgramVars &vars() { return core::Program::instance().vars; }
    static core::SiteGrid &grid() { return core::Program::instance().grid; }

    // Fills a grid row: place, sky, temperature, wind, remarks.
    static void fillRow(int row, const QString &place, const QString &sky, const QString &temp,
                        const QString &wind = "S12", const QString &remarks = QString()) {
        grid().setCell(row, core::Label2, place);
        grid().setCell(row, core::Label3, sky);
        grid().setCell(row, core::Label4, temp);
        grid().setCell(row, core::Label7, wind);
        grid().setCell(row, core::Label9, remarks);
    }

    // Declared before main, so it is built first and destroyed last, around the fake window.
    TestEnv env;
    FakeMainWindow main;
};

} // namespace testing_support
