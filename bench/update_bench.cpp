// One full update of ten watched places against the in-process fixture server: its time,
// the share of the refresh pass (finding, parsing and checking every row) in it, the
// refresh pass alone without the network, and the memory held after 10 and after 1,000
// updates, of the update alone and of the main window's updates with its small windows.
#include "alerts/uv_index.h"
#include "core/hosts.h"
#include "core/program.h"
#include "core/settings_file.h"
#include "file_bytes.h"
#include "fixture_server.h"
#include "observations/refresh_pass.h"
#include "observations/update_cycle.h"
#include "platform/message_service.h"
#include "platform/settings_store.h"
#include "platform/tray_service.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

using namespace observations;
using namespace core;

namespace {

const QString Roundup = "http://roundup.nubicast.example/iwin/";

// The ten places of the end-to-end test and their report addresses.
const std::array<std::pair<const char *, QString>, 10> Places{{
    {"New York - ALBANY", Roundup + "ny/hourly.html"},
    {"New York - BUFFALO", Roundup + "ny/hourly.html"},
    {"New York - ELMIRA", Roundup + "ny/hourly.html"},
    {"Alaska - ANCHORAGE", Roundup + "ak/hourly.html"},
    {"Hawaii - HONOLULU", "http://hawaii.nubicast.example/iwin/hi/hourly.html"},
    {"*Massachusetts - Boston", "http://portal.nubicast.example/forecast/Boston_MA_US_f.html"},
    {"Southern New England - PROVIDENCE", "http://decoded.nubicast.example/obs/sne.txt"},
    {"Europe - LONDON", "http://worldobs.nubicast.example/obs/europe.txt"},
    {"World - Madrid", "http://metservice.nubicast.example/metsin/world.txt"},
    {"Texas - DALLAS", Roundup + "tx/hourly.html"},
}};

// The windows an update reads and writes, reduced to what the benchmark needs; the time
// spent in the refresh pass is added up.
struct BenchWindows : UpdateEnvironment, RefreshEnvironment {
    qint64 refreshNs = 0;

    bool AlwaysConnected() const override { return true; }
    bool DialUpMode() const override { return false; }
    QString DialerName() const override { return QString(); }
    int ConnectWaitSeconds() const override { return 0; }
    QString PauseText() const override { return "0"; }
    bool AutoDisconnect() const override { return false; }
    bool ReadNews() const override { return false; }
    bool AlertsActive() const override { return false; }
    int StateCityCount() const override { return 1; }
    void ShowUpdating() override {}
    QString TrayTip() const override { return QString(); }
    void Change_Tip(QString &) override {}
    QString Fetch_News() override { return QStringLiteral("NOTOK"); }
    void ShowNews(const QString &, const QString &) override {}
    void Build_Site_URLs() override {
        core::ProgramVars &v = core::Program::instance().vars;
        for (int i = 0; i < 10; ++i) {
            v.SiteURL[i] = Places[i].second;
            v.SiteOK[i] = true;
        }
    }
    void Update_Sites() override {
        QElapsedTimer clock;
        clock.start();
        observations::Update_Sites(*this);
        refreshNs += clock.nsecsElapsed();
    }
    bool Auto_Version_Check() override { return false; }
    void Check_All_Mail() override {}
    QString Process_Email_Alerts() override { return QString(); }

    QStringList WatchList() const override {
        QStringList list;
        for (const auto &place : Places)
            list << place.first;
        return list;
    }
    bool EntrySelected(int) const override { return false; }
    LogOptions LogChoices() const override { return LogOptions(); }
    void Option1_Click(int row) override { core::Program::instance().vars.CurrentCity = row; }
    void ShowInSmallWindows(int) override {}
    void SetCaption(const QString &) override {}
    void Display_Digital() override {}
};

// Isolated folders and the fixture server, set up once for every benchmark.
struct Setting {
    QTemporaryDir home;
    testing_support::FixtureServer server;
    bool ready = false;

    Setting() {
        for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            qputenv(name, home.path().toUtf8());
        ready = server.loadMap(QStringLiteral(NUBICAST_FIXTURES) + "/../e2e/data/update.map") &&
                server.start() != 0;
        core::Program &p = core::Program::instance();
        p.proxy.Access = 2;
        p.proxy.Host = "127.0.0.1";
        p.proxy.Port = QString::number(server.port());
        p.vars.InetTimeOut = 10;
        p.menu.CheckAlternate = true;
        alerts::InitCityNames();
    }
};

Setting &setting() {
    static Setting s;
    return s;
}

long residentKilobytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

void BM_FullUpdate(benchmark::State &state) {
    if (!setting().ready) {
        state.SkipWithError("the fixture server did not start");
        return;
    }
    BenchWindows windows;
    qint64 totalNs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        RNow_Click(windows);
        totalNs += clock.nsecsElapsed();
    }
    state.counters["refresh_share_pct"] = 100.0 * double(windows.refreshNs) / double(totalNs);
    state.counters["requests_per_update"] =
        double(setting().server.total()) / double(state.iterations());
    setting().server.resetCounts();
}
BENCHMARK(BM_FullUpdate)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The refresh pass over pages already downloaded, with no warnings page and no re-fetch:
// the finding and parsing work alone.
void BM_ParseAndRefresh(benchmark::State &state) {
    if (!setting().ready) {
        state.SkipWithError("the fixture server did not start");
        return;
    }
    BenchWindows windows;
    RNow_Click(windows); // the pages
    core::Program &p = core::Program::instance();
    p.menu.IgnoreWarnings = true;
    p.menu.CheckAlternate = false;
    for (auto _ : state)
        observations::Update_Sites(windows);
    p.menu.IgnoreWarnings = false;
    p.menu.CheckAlternate = true;
}
BENCHMARK(BM_ParseAndRefresh)->Unit(benchmark::kMicrosecond);

// Resident memory after 10 updates and after 1,000: what a day of updates leaves behind.
// Resident memory after 10 and after 1,000 updates, and the growth between them.
template <typename Update> void measureGrowth(benchmark::State &state, const Update &update) {
    for (int i = 0; i < 10; ++i)
        update();
    const long after10 = residentKilobytes();
    for (int i = 10; i < 1000; ++i)
        update();
    const long after1000 = residentKilobytes();
    state.counters["rss_after_10_kB"] = double(after10);
    state.counters["rss_after_1000_kB"] = double(after1000);
    state.counters["growth_kB"] = double(after1000 - after10);
}

void BM_MemoryOverUpdates(benchmark::State &state) {
    if (!setting().ready) {
        state.SkipWithError("the fixture server did not start");
        return;
    }
    BenchWindows windows;
    // The server's own list of requests is emptied after each update: it is not the
    // program's memory.
    const auto update = [&windows] {
        RNow_Click(windows);
        setting().server.resetCounts();
    };
    for (auto _ : state)
        measureGrowth(state, update);
}
BENCHMARK(BM_MemoryOverUpdates)->Iterations(1)->Unit(benchmark::kSecond);

// A tray that shows nothing and keeps nothing but its icons' ids.
class QuietTray : public platform::TrayService {
  public:
    bool available() const override { return true; }
    bool add(int id, const QIcon &, const QString &) override {
        const bool fresh = !ids_.contains(id);
        ids_.insert(id);
        return fresh;
    }
    bool modify(int id, const std::optional<QIcon> &, const std::optional<QString> &) override {
        return ids_.contains(id);
    }
    bool remove(int id) override { return ids_.remove(id); }
    bool has(int id) const override { return ids_.contains(id); }

  private:
    QSet<int> ids_;
};

using testing_support::readFile;
using testing_support::writeFile;

// The same memory measure through the main window: its grid, the small windows, the tray
// tip and the conditions log follow every update.
void BM_MainWindowMemoryOverUpdates(benchmark::State &state) {
    if (!setting().ready) {
        state.SkipWithError("the fixture server did not start");
        return;
    }
    // The user's settings: the ten places, logged, through the fixture server.
    const QString data = QStringLiteral(NUBICAST_FIXTURES) + "/../e2e/data";
    const QString folder = setting().home.path() + "/nubicast";
    core::SettingsValues v;
    v.versionCaption = core::versionCaption();
    for (const auto &place : Places)
        v.places << core::SettingsPlace{place.first, true};
    v.menu.Manual = true;
    v.menu.AllWeat = true;
    v.menu.CheckAlternate = true;
    v.whichOption1 = 2;
    v.text1_0 = "127.0.0.1";
    v.text1_1 = QString::number(setting().server.port());
    v.check2 = 1;
    v.check4 = 1;
    QByteArray states =
        readFile(QStringLiteral(NUBICAST_FIXTURES) + "/../../share/nubicast/States_Cities.ovd");
    states.chop(states.size() - states.lastIndexOf("[END]"));
    states += readFile(data + "/extra_states.txt") + "[END]\r\n";
    if (!writeFile(folder + "/Orva.ini", core::formatSettingsFile(v)) ||
        !writeFile(folder + "/States_Cities.ovd", states)) {
        state.SkipWithError("the settings could not be written");
        return;
    }
    platform::SettingsStore::SaveSetting(platform::AppName, "NubiAnnounce", "Yes", "1");
    platform::ScriptedMessageService messages;
    platform::MessageService::install(&messages);
    QuietTray tray;
    platform::TrayService::install(&tray);
    shell::Form1::SplashMilliseconds = 1;
    {
        shell::Form1 main;
        if (!main.Form_Load()) {
            state.SkipWithError("the main window did not load");
            return;
        }
        main.Timer1->setEnabled(false);
        const auto update = [&main] {
            main.RNow_Click();
            setting().server.resetCounts();
        };
        for (auto _ : state) {
            measureGrowth(state, update);
            state.counters["log_records"] =
                double(readFile(folder + "/Log/OV_Log.txt").count("\r\n"));
        }
        main.close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::TrayService::install(nullptr);
    platform::MessageService::install(nullptr);
}
BENCHMARK(BM_MainWindowMemoryOverUpdates)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    core::Program::release();
    return 0;
}
