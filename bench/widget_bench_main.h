// The main() of a benchmark that opens windows: offscreen unless a platform is named, a
// private home, message boxes answered at once, and the program's state let go at the end.
#pragma once

#include "core/program.h"
#include "fixture_server.h"
#include "platform/message_service.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// Starts the fixture server and points the program's proxy option at it; false (the
// benchmark skipped) when it does not start.
inline bool serveThroughProxy(testing_support::FixtureServer &server, benchmark::State &state) {
    if (server.start() == 0) {
        state.SkipWithError("the fixture server did not start");
        return false;
    }
    core::Program::instance().proxy =
        core::ProxyOptions{2, "127.0.0.1", QString::number(server.port())};
    return true;
}

inline int runWidgetBenchmarks(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, home.path().toUtf8());
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    platform::ScriptedMessageService messages;
    platform::MessageService::install(&messages);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    core::Program::release();
    platform::MessageService::install(nullptr);
    return 0;
}
