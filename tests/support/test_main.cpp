// The test programs' main: headless Qt, isolated folders, answered dialogs, recorded sounds
// and tray icons.
#include "core/program.h"
#include "platform/message_service.h"
#include "platform/sound_service.h"
#include "platform/tray_service.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // Isolate even the application object's own start-up from the user's folders.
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
    platform::RecordingTrayService tray;
    platform::TrayService::install(&tray);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    core::Program::release();
    platform::MessageService::install(nullptr);
    platform::SoundService::install(nullptr);
    platform::TrayService::install(nullptr);
    return result;
}
