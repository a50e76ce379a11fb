// Start-up to a shown main window (the three-second splash left out), with ten watched
// places, in a private set of folders.
#include "core/program.h"
#include "platform/message_service.h"
#include "platform/settings_store.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
void seed(const QString &root) {
    const QString folder = root + "/data/nubicast";
    QDir().mkpath(folder);
    QFile::copy(QStringLiteral(NUBICAST_FIXTURES) + "/settings/orva_10.ini", folder + "/Orva.ini");
    platform::SettingsStore::SaveSetting(platform::AppName, "NubiAnnounce", "Yes", "1");
    platform::SettingsStore::SaveSetting(platform::AppName, "Settings", "TrayWeat", "False");
}

void StartUpToShownMainWindow(benchmark::State &state) {
    // At 1 ms the splash adds almost nothing to the measured start-up.
    shell::Form1::SplashMilliseconds = 1;
    for (auto _ : state) {
        state.PauseTiming();
        // The program's shared state is reset outside the timing, so each start begins fresh.
        core::Program::reset();
        state.ResumeTiming();
        shell::Form1 main;
        main.Form_Load();
        // Stopping Timer1 keeps an update from firing during the event processing below.
        main.Timer1->setEnabled(false);
        // Pending events, including the show, are handled before the visibility is read.
        QApplication::processEvents();
        benchmark::DoNotOptimize(main.isVisible());
        state.PauseTiming();
        main.close();
        state.ResumeTiming();
    }
}
BENCHMARK(StartUpToShownMainWindow)->Unit(benchmark::kMillisecond)->Iterations(20);
} // namespace

int main(int argc, char **argv) {
    // A platform the caller already chose is kept. Otherwise the offscreen one is used.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryDir root;
    // The home and XDG folders point into the temporary root, so seed's data/nubicast folder falls
    // under XDG_DATA_HOME.
    for (const char *v : {"HOME", "XDG_RUNTIME_DIR"})
        qputenv(v, root.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (root.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (root.path() + "/data").toUtf8());
    // The environment is set before QApplication is built, so the settings above take effect.
    QApplication app(argc, argv);
    // Message boxes (such as "no tray" on a headless screen) are answered at once.
    platform::ScriptedMessageService messages;
    // The scripted service is installed before any window can raise a box.
    platform::MessageService::install(&messages);
    seed(root.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    core::Program::release();
    return 0;
}
