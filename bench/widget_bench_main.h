// The main() of a benchmark that opens windows: offscreen unless a platform is named, a
// private home, message boxes answered at once, and the program's state let go at the end.
#pragma once

#include "core/program.h"
#include "platform/message_service.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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
