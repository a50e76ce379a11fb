// The update cycle: refusals, the downloads shared by neighbouring rows, failures and their
// pauses, the dial-up and hang-up steps, the once-a-run news and version checks, and the
// status texts in their order.
#include "core/transfer_status.h"
#include "info/news.h"
#include "observations/refresh_pass.h"
#include "observations/update_cycle.h"
#include "platform/connection_manager.h"
#include "platform/settings_store.h"
#include "served_update.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>
#include <functional>

using namespace observations;
using namespace core;
using testing_support::FixtureServer;

namespace {

// The windows as an update sees them: the options, and a record of what it did there.
struct FakeWindows : UpdateEnvironment {
    // The options an update reads through the overrides below. Each test sets them before calling
    // RNow_Click.
    bool alwaysConnected = true;
    bool dialUp = false;
    QString dialer;
    int connectWait = 1;
    bool autoDisconnect = false;
    bool readNews = false;
    bool alertsActive = false;
    int stateCities = 1;
    QString alertResult;
    // The addresses Build_Site_URLs gives the rows, and their fetch flags.
    std::array<QString, 10> urls;
    // Value-initialised to false, so a row that no test gives an address is never fetched.
    std::array<bool, 10> ok{};
    // Called from Update_Sites. It lets a test record program state during the refresh pass, or
    // run the real pass there.
    std::function<void()> duringRefresh;

    // How many times the update called each hook. The tests compare these counts with the expected
    // ones.
    int updating = 0, builds = 0, refreshes = 0, versionChecks = 0, mailChecks = 0;
    QStringList tips, news;

    bool AlwaysConnected() const override { return alwaysConnected; }
    bool DialUpMode() const override { return dialUp; }
    QString DialerName() const override { return dialer; }
    int ConnectWaitSeconds() const override { return connectWait; }
    QString PauseText() const override { return "0"; }
    bool AutoDisconnect() const override { return autoDisconnect; }
    bool ReadNews() const override { return readNews; }
    bool AlertsActive() const override { return alertsActive; }
    int StateCityCount() const override { return stateCities; }
    void ShowUpdating() override { ++updating; }
    QString TrayTip() const override { return "DALLAS - SUNNY - 72"; }
    void Change_Tip(QString &tip) override { tips << tip; }
    // Goes through the real news fetch, so the news file is actually requested from the fixture
    // server and its request count can be checked.
    QString Fetch_News() override { return info::Fetch_News_If_New(info::NewsFileURL()); }
    void ShowNews(const QString &caption, const QString &text) override {
        news << caption + "|" + text;
    }
    // Stands in for building the site table by copying the test's addresses and flags into the
    // program variables the update downloads from.
    void Build_Site_URLs() override {
        ++builds;
        core::ProgramVars &v = core::Program::instance().vars;
        v.SiteURL = urls;
        v.SiteOK = ok;
    }
    void Update_Sites() override {
        ++refreshes;
        if (duringRefresh) duringRefresh();
    }
    bool Auto_Version_Check() override {
        ++versionChecks;
        return true;
    }
    void Check_All_Mail() override { ++mailChecks; }
    QString Process_Email_Alerts() override { return alertResult; }
};

// Each address serves one distinct body, so SiteText shows which download a row received.
const QString PageA = "page A";
const QString PageB = "page B";
const QString PageC = "page C";

class UpdateCycle : public testing_support::ServedUpdate {
  protected:
    // Installs the fake connection manager. It also sets DialPending and NewsPending so that each
    // test starts as the first update of a run would, and registers the three pages.
    void SetUp() override {
        ServedUpdate::SetUp();
        platform::ConnectionManager::install(&connections);
        p.vars.DialPending = true;
        p.vars.NewsPending = true;
        server.add(a, PageA.toLatin1());
        server.add(b, PageB.toLatin1());
        server.add(c, PageC.toLatin1());
    }
    // The fake is uninstalled before the base TearDown resets the failure pause.
    void TearDown() override {
        platform::ConnectionManager::install(nullptr);
        ServedUpdate::TearDown();
    }
    void address(int row, const QString &url, bool ok = true) {
        win.urls[row] = url;
        // An empty address always clears the flag, so address(row, "") removes a row from the
        // downloads.
        win.ok[row] = ok && !url.isEmpty();
    }
    // Runs one update; its length in milliseconds.
    qint64 update() {
        QElapsedTimer clock;
        clock.start();
        RNow_Click(win);
        return clock.elapsed();
    }
    // Panel 1's texts without repeats in a row.
    QStringList statusSteps() const {
        QStringList steps;
        for (const QString &t : panel1)
            if (steps.isEmpty() || steps.last() != t) steps << t;
        return steps;
    }

    // Three different state pages, so that rows can be given shared or separate downloads.
    const QString a = roundup("tx");
    const QString b = roundup("ok");
    const QString c = roundup("nm");
    platform::FakeConnectionManager connections;
    FakeWindows win;
};

} // namespace

TEST_F(UpdateCycle, RefusedWhileTheControlIsBusyOrAnotherUpdateRuns) {
    // The control busy: nothing at all happens.
    server.setMode(c, FixtureServer::Mode::Delay);
    p.Inet2.Execute(c);
    ASSERT_TRUE(p.Inet2.StillExecuting());
    // If the refused update had run, it would have reset UpdateTicks to 0, as the status test
    // shows. Seeing 3 afterwards shows that nothing ran.
    p.vars.UpdateTicks = 3;
    RNow_Click(win);
    EXPECT_EQ(win.updating, 0);
    EXPECT_EQ(win.builds, 0);
    EXPECT_EQ(p.vars.UpdateTicks, 3);
    EXPECT_TRUE(panel1.isEmpty() || !panel1.contains(update_text::Ready));
    p.Inet2.Cancel();

    // An update asked for while another waits with the control idle (the failure pause,
    // the connection wait) is refused as well.
    struct Case {
        const char *wait;
        QString shown; // the text that says the update waits
        std::function<void()> arrange;
    } cases[] = {
        {"failure pause", update_text::SiteUnavailable,
         [&] {
             server.setMode(a, FixtureServer::Mode::Refuse);
             address(0, a);
             address(1, b);
         }},
        {"connection wait", update_text::WaitingForConnection,
         [&] {
             win.urls.fill(QString());
             win.ok.fill(false);
             win.alwaysConnected = false;
             win.dialUp = true;
             win.dialer = "Office ISP";
             p.vars.DialPending = true;
         }},
    };
    for (Case &k : cases) {
        SCOPED_TRACE(k.wait);
        k.arrange();
        FakeWindows second;
        bool idleInsideAnUpdate = false;
        // When the waiting text reaches panel 1, a timer 50 ms later checks that an update is
        // running while Inet2 is idle, then asks for a second update through its own FakeWindows,
        // whose counters show whether it ran.
        QMetaObject::Connection trigger =
            QObject::connect(&p.status, &core::StatusBarModel::panelChanged, &p.status,
                             [&](int index, const QString &text) {
                                 if (index == 1 && text == k.shown)
                                     QTimer::singleShot(50, [&] {
                                         idleInsideAnUpdate =
                                             Update_Running() && !p.Inet2.StillExecuting();
                                         RNow_Click(second);
                                     });
                             });
        update();
        // Without this, the trigger would stay connected and fire again in the next case.
        QObject::disconnect(trigger);
        EXPECT_TRUE(idleInsideAnUpdate);
        EXPECT_EQ(second.updating, 0);
        EXPECT_EQ(second.builds, 0);
        EXPECT_EQ(win.refreshes, 1);
        EXPECT_FALSE(Update_Running());
        win.refreshes = 0;
    }
    // Once the update has ended, the next one runs.
    FakeWindows third;
    RNow_Click(third);
    EXPECT_EQ(third.updating, 1);
}

// Rows 2 to 4 share one download of a. Row 8 has c but no flag, so it keeps "old 8" even though
// row 9 next to it fetches c. That is why c is requested only once.
TEST_F(UpdateCycle, NeighbouringRowsShareOneDownloadAndUnflaggedRowsStayAlone) {
    for (int i = 0; i < 10; ++i)
        p.vars.SiteText[i] = QString("old %1").arg(i);
    address(0, "");
    address(1, "");
    address(2, a);
    address(3, a);
    address(4, a);
    address(5, b);
    address(8, c, false); // an address without its fetch flag: not fetched, not shared
    address(9, c);
    const qint64 ms = update();

    const QString expected[10] = {"old 0", "old 1", PageA,   PageA,   PageA,
                                  PageB,   "old 6", "old 7", "old 8", PageC};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(p.vars.SiteText[i], expected[i]) << i;
    EXPECT_EQ(server.count(a), 1);
    EXPECT_EQ(server.count(b), 1);
    EXPECT_EQ(server.count(c), 1);
    EXPECT_EQ(win.builds, 1);
    EXPECT_EQ(win.refreshes, 1);
    // No download fails here, so no failure pause should add to the time.
    EXPECT_LT(ms, 2000);
}

TEST_F(UpdateCycle, FailedAndEmptyDownloadsKeepTheEarlierPage) {
    struct Case {
        const char *what;
        QString row4;          // row 3 fails; row 4's address
        double pauseSeconds;   // the failure pause in force
        bool paused;           // the update waited the pause
        const char *siteText4; // row 4's page afterwards
    };
    // In the first case row 4 shares row 3's failed download of a, so it receives row 3's kept
    // page "old 3" and no pause is taken, even with a 5 s pause in force. In the second case row
    // 4's address differs, so the 0.6 s pause comes before it.
    const Case cases[] = {
        {"same address next: no pause", a, 5, false, "old 3"},
        {"other address next: pause", b, 0.6, true, "page B"},
    };
    // Every request for a is refused in both cases.
    server.setMode(a, FixtureServer::Mode::Refuse);
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        panel1.clear();
        FailurePauseSeconds = k.pauseSeconds;
        p.vars.SiteText.fill(QString());
        p.vars.SiteText[3] = "old 3";
        win.urls.fill(QString());
        win.ok.fill(false);
        address(3, a);
        address(4, k.row4);
        const qint64 ms = update();
        EXPECT_TRUE(panel1.contains(update_text::SiteUnavailable));
        if (k.paused) {
            // A 50 ms margin below the pause: 0.6 × 1000 − 50 = 550 ms.
            EXPECT_GE(ms, qint64(k.pauseSeconds * 1000) - 50);
        } else {
            EXPECT_LT(ms, 2000);
        }
        EXPECT_EQ(p.vars.SiteText[3], "old 3");
        EXPECT_EQ(p.vars.SiteText[4], k.siteText4);
        EXPECT_EQ(win.refreshes, 1);
        win.refreshes = 0;
    }

    // An empty page keeps the earlier one; a row that never had one says so.
    server.add(c, QByteArray());
    win.urls.fill(QString());
    win.ok.fill(false);
    address(0, c);
    address(2, b);
    p.vars.SiteText.fill(QString());
    p.vars.SiteText[0] = "old 0";
    panel1.clear();
    update();
    EXPECT_EQ(p.vars.SiteText[0], "old 0");
    EXPECT_FALSE(panel1.contains(update_text::Unsuccessful));
    p.vars.SiteText[0].clear();
    panel1.clear();
    update();
    EXPECT_EQ(p.vars.SiteText[0], "");
    EXPECT_TRUE(panel1.contains(update_text::Unsuccessful));
    EXPECT_EQ(p.vars.SiteText[2], PageB); // the rows after it are still fetched
}

TEST_F(UpdateCycle, StatusTextsInTheirOrderAndTheAlertResult) {
    struct Case {
        bool alertsActive;
        const char *result;
        const char *final;
    } cases[] = {
        {false, "EMail Alert Processed", "Ready....."},
        {true, "", "Ready....."},
        {true, "EMail Alert Processed", "EMail Alert Processed.....Ready"},
    };
    address(0, a);
    for (const Case &k : cases) {
        SCOPED_TRACE(k.final);
        panel1.clear();
        win.alertsActive = k.alertsActive;
        win.alertResult = k.result;
        p.vars.UpdateTicks = 4;
        update();
        // The four transfer texts appear once for the UV bulletin and once for row 0, in that
        // order.
        QStringList expected{core::status_text::Contacting, core::status_text::Connected,
                             core::status_text::Recovering, core::status_text::Successful};
        expected = expected + expected; // the UV bulletin, then the row
        if (k.alertsActive) expected << update_text::CheckingAlerts;
        expected << k.final;
        EXPECT_EQ(statusSteps(), expected);
        EXPECT_EQ(p.status.panel(1), k.final);
        // Every completed update resets the tick count, here from 4.
        EXPECT_EQ(p.vars.UpdateTicks, 0);
    }
    // The three cases each ran one update, and each update passed the tray tip to Change_Tip.
    EXPECT_EQ(win.updating, 3);
    EXPECT_EQ(win.tips, QStringList(3, "DALLAS - SUNNY - 72"));
    // Panel 3 shows the time with an AM or PM suffix, while LastUpdate holds only hours and
    // minutes.
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d [AP]M$").match(p.status.panel(3)).hasMatch())
        << p.status.panel(3).toStdString();
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d$").match(p.vars.LastUpdate).hasMatch());
    EXPECT_EQ(win.mailChecks, 0);
    // Mail is checked only when this menu flag is set.
    p.menu.CkMail0 = true;
    update();
    EXPECT_EQ(win.mailChecks, 1);
}

TEST_F(UpdateCycle, DialingWaitingAndHangingUp) {
    // Requests for the version file are counted, because without a dialer name that request is
    // what starts the dialling.
    const QString version = core::hosts().MakerURL("version.txt");
    const QRegularExpression loggedOff(
        "^Logged Off at \\d\\d:\\d\\d [AP]M and Waiting\\.\\.\\.\\.\\.$");
    struct Case {
        const char *what;
        bool alwaysConnected;
        QString dialer;
        int connectWait;
        // A timer sets the connection active after this many milliseconds, which ends the
        // connection wait early.
        int connectAfterMs; // -1: never; 0: connected before the update
        bool autoDisconnect;
        bool connectedAtStart;
        int versionRequests;
        QStringList activated;
        bool waited; // the connection wait was shown
        int minMs, maxMs;
        bool loggedOff;
    };
    // The dialer waits at least until its 100 ms connection arrives and stops well before its 5 s
    // limit. With no connection, a 1 s limit gives at least 950 ms. With auto-disconnect, a
    // connection that was not there at start is hung up and DialPending is set again. One that was
    // there at start is kept.
    const Case cases[] = {
        {"always connected: no dialling",
         true,
         "Office ISP",
         1,
         -1,
         false,
         false,
         0,
         {},
         false,
         0,
         1500,
         false},
        {"no dialer name: the version file wakes the dialling",
         false,
         "",
         1,
         -1,
         false,
         false,
         1,
         {},
         false,
         0,
         1500,
         false},
        {"dialer: waits until connected",
         false,
         "Office ISP",
         5,
         100,
         false,
         false,
         0,
         {"Office ISP"},
         true,
         50,
         2500,
         false},
        {"dialer: the wait ends at its limit",
         false,
         "Office ISP",
         1,
         -1,
         false,
         false,
         0,
         {"Office ISP"},
         true,
         950,
         2500,
         false},
        {"dial-up mode logs off and waits",
         false,
         "Office ISP",
         1,
         0,
         true,
         false,
         0,
         {},
         false,
         0,
         1500,
         true},
        {"connected at start: no hang-up",
         false,
         "Office ISP",
         1,
         0,
         true,
         true,
         0,
         {},
         false,
         0,
         1500,
         false},
    };
    address(0, a);
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        panel1.clear();
        server.resetCounts();
        connections.activated.clear();
        connections.active.clear();
        // A value of 0 makes the connection active before the update starts.
        if (k.connectAfterMs == 0)
            connections.active = {"Office ISP"};
        else if (k.connectAfterMs > 0)
            QTimer::singleShot(k.connectAfterMs, [&] { connections.active = {"Office ISP"}; });
        win.alwaysConnected = k.alwaysConnected;
        win.dialUp = !k.alwaysConnected;
        win.dialer = k.dialer;
        win.connectWait = k.connectWait;
        win.autoDisconnect = k.autoDisconnect;
        p.vars.ConnectedAtStart = k.connectedAtStart;
        p.vars.DialPending = true;
        const qint64 ms = update();
        EXPECT_EQ(server.count(version), k.versionRequests);
        EXPECT_EQ(connections.activated, k.activated);
        EXPECT_EQ(panel1.contains(update_text::WaitingForConnection), k.waited);
        EXPECT_GE(ms, k.minMs);
        EXPECT_LT(ms, k.maxMs);
        EXPECT_EQ(win.refreshes, 1);
        win.refreshes = 0;
        EXPECT_EQ(loggedOff.match(p.status.panel(1)).hasMatch(), k.loggedOff)
            << p.status.panel(1).toStdString();
        if (!k.loggedOff) {
            EXPECT_EQ(p.status.panel(1), update_text::Ready);
        }
        // Only a log-off leaves DialPending set for the next update.
        EXPECT_EQ(p.vars.DialPending, k.loggedOff);
        if (k.loggedOff) {
            EXPECT_TRUE(connections.active.isEmpty());
        }
        // The next update dials only after a log-off.
        connections.activated.clear();
        win.connectWait = 0;
        update();
        EXPECT_EQ(connections.activated.size(), k.loggedOff ? 1 : 0);
        win.refreshes = 0;
    }

    // In "Always Connected" mode the update still hangs up, then ends as usual.
    win.alwaysConnected = true;
    win.dialUp = false;
    win.autoDisconnect = true;
    p.vars.ConnectedAtStart = false;
    connections.active = {"Office ISP"};
    update();
    EXPECT_TRUE(connections.active.isEmpty());
    EXPECT_EQ(p.status.panel(1), update_text::Ready);
    EXPECT_FALSE(p.vars.DialPending);

    // A failed wake-up request waits for the connection, then goes on.
    win.refreshes = 0;
    // Without a dialer name the wake-up is the version request. Here it is refused, yet the update
    // only waits for the connection and does not show the site failure text.
    server.setMode(version, FixtureServer::Mode::Refuse);
    win.alwaysConnected = false;
    win.dialUp = true;
    win.dialer.clear();
    win.connectWait = 0;
    win.autoDisconnect = false;
    p.vars.DialPending = true;
    panel1.clear();
    update();
    EXPECT_TRUE(panel1.contains(update_text::WaitingForConnection));
    EXPECT_FALSE(panel1.contains(update_text::SiteUnavailable));
    EXPECT_EQ(p.status.panel(1), update_text::Ready);
    EXPECT_EQ(win.refreshes, 1);
}

TEST_F(UpdateCycle, NewsAndVersionCheckOncePerRun) {
    const QString news = info::NewsFileURL();
    // The news body begins with a serial. The cases check which serial is stored under the
    // ReadNews setting.
    server.add(news, "12345 Storm season starts early this year.");
    struct Case {
        const char *what;
        bool readNews;
        const char *storedSerial; // nullptr: none stored
        bool mapped;
        QStringList shown;
        const char *serialAfter;
    };
    // With no stored serial the news is shown and its serial saved. A matching serial shows
    // nothing. A missing file keeps the stored serial. With news not wanted the file is never
    // requested and the setting stays absent, so the default "none" is returned.
    const Case cases[] = {
        {"new news is shown once",
         true,
         nullptr,
         true,
         {"Nubicast News|      Storm season starts early this year."},
         "12345"},
        {"news already read", true, "12345", true, {}, "12345"},
        {"no news file", true, "00000", false, {}, "00000"},
        {"news not wanted", false, nullptr, true, {}, "none"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        server.setMode(news, k.mapped ? FixtureServer::Mode::Serve : FixtureServer::Mode::NotFound);
        platform::SettingsStore::DeleteSetting(platform::AppName, "Internet", "ReadNews");
        if (k.storedSerial)
            platform::SettingsStore::SaveSetting(platform::AppName, "Internet", "ReadNews",
                                                 k.storedSerial);
        FakeWindows windows;
        windows.readNews = k.readNews;
        // Two updates in one run: NewsPending is cleared by the first, so the file is requested at
        // most once.
        p.vars.NewsPending = true;
        RNow_Click(windows);
        RNow_Click(windows);
        EXPECT_EQ(windows.news, k.shown);
        EXPECT_FALSE(p.vars.NewsPending);
        EXPECT_EQ(
            platform::SettingsStore::GetSetting(platform::AppName, "Internet", "ReadNews", "none"),
            k.serialAfter);
        EXPECT_EQ(server.count(news), k.readNews ? 1 : 0);
        server.resetCounts();
    }

    // The version check runs on the first update only, when asked for.
    p.vars.VerifyVersion = true;
    p.vars.FirstUpdateDone = false;
    update();
    update();
    EXPECT_EQ(win.versionChecks, 1);
}

TEST_F(UpdateCycle, UvBulletinAndTheDownloadBlockFollowTheirSwitches) {
    address(0, a);
    p.menu.IgnoreUV = true;
    update();
    EXPECT_EQ(server.count(uvBulletin()), 0);
    p.menu.IgnoreUV = false;
    update();
    EXPECT_EQ(server.count(uvBulletin()), 1);
    // Row 0's page was fetched in both updates, whatever the UV switch was.
    EXPECT_EQ(server.count(a), 2);

    // The alternate conditions file is read only with "Check Alternate Site".
    const QString conditions = core::hosts().ConditionsURL();
    server.add(conditions, "CURRENT CONDITIONS");
    p.menu.CheckAlternate = true;
    QString roundupSeen;
    // The conditions text must already be in RoundupText when the refresh pass runs, so it is
    // recorded from inside that pass.
    win.duringRefresh = [&] { roundupSeen = p.vars.RoundupText; };
    update();
    EXPECT_EQ(roundupSeen, "CURRENT CONDITIONS");
    EXPECT_EQ(server.count(conditions), 1);

    // Without the state's city list the downloads and the refresh pass are left out.
    win.stateCities = 0;
    win.refreshes = 0;
    update();
    EXPECT_EQ(win.refreshes, 0);
    EXPECT_EQ(server.count(a), 3);
    EXPECT_EQ(p.status.panel(1), update_text::Ready);
}

namespace {
// The refresh pass's view of the windows for a whole update: every place logged in short
// records to the shared file.
struct LoggingWindows : RefreshEnvironment {
    QStringList list;
    QStringList WatchList() const override { return list; }
    bool EntrySelected(int) const override { return true; }
    LogOptions LogChoices() const override { return LogOptions{true, false, true, false}; }
    void Option1_Click(int) override {}
    void ShowInSmallWindows(int) override {}
    void SetCaption(const QString &) override {}
    void Display_Digital() override {}
};
} // namespace

// A page that does not come (refused, timed out, cut off, empty, an HTTP error) is not read
// again from the earlier update: its rows keep their cells and write no log record, while a
// row whose page came is parsed and logged.
TEST_F(UpdateCycle, FailedDownloadKeepsItsRowsAndLogsNothingForThem) {
    // Fixed-width zone pages. Texas holds two places and Oklahoma one, matching the three
    // watch-list entries.
    const QByteArray texas = "TXZ001\r\n"
                             "DALLAS         PTSUNNY    72   55  55 S12      30.02R\r\n"
                             "WACO           CLOUDY     70   50  49 S8       30.01S\r\n";
    const QByteArray oklahoma = "OKZ001\r\n"
                                "TULSA          CLEAR      65   40  39 N5       30.10R\r\n";
    struct Case {
        const char *what;
        FixtureServer::Mode mode;
        QByteArray body;
    };
    const Case cases[] = {
        {"refused", FixtureServer::Mode::Refuse, texas},
        {"timed out", FixtureServer::Mode::Delay, texas},
        {"cut off", FixtureServer::Mode::CutOff, texas},
        {"empty", FixtureServer::Mode::Serve, QByteArray()},
        {"HTTP error", FixtureServer::Mode::NotFound, texas},
    };
    LoggingWindows places;
    places.list = {"Texas - DALLAS", "Texas - WACO", "Oklahoma - TULSA"};
    // Runs the real refresh pass inside each update, so the grid and the log are filled from the
    // downloaded pages.
    win.duringRefresh = [&] { Update_Sites(places); };
    win.urls.fill(QString());
    win.ok.fill(false);
    address(0, a);
    address(1, a);
    address(2, b);
    // Lowered from the fixture's 3, so that the Delay case gives up sooner.
    p.vars.InetTimeOut = 1;
    // No UV bulletin or warnings pages: the UV cell reads "NR" throughout.
    p.menu.IgnoreUV = p.menu.IgnoreWarnings = true;
    const QString logPath = env.programFolder() + "/Log/OV_Log.txt";
    // The log's records split on CRLF. A missing log gives an empty list.
    const auto logLines = [&] {
        QFile f(logPath);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).split("\r\n")
                                           : QStringList();
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // Each case starts with no log and with a serving its good Texas page again.
        QFile::remove(logPath);
        server.add(a, texas);
        server.setMode(a, FixtureServer::Mode::Serve);
        server.add(b, oklahoma);
        update();
        ASSERT_EQ(row(0), "DALLAS|PTSUNNY|72|55|55|S12|30.02R||NR");
        // Three records plus the empty piece after the final CRLF.
        ASSERT_EQ(logLines().size(), 4); // three records and the end

        // The next hour's pages: the Texas one fails, the Oklahoma one comes.
        server.add(a, k.body);
        server.setMode(a, k.mode);
        // Tulsa's page changes, so its new record can be told apart from the first one.
        server.add(b, QByteArray(oklahoma).replace("CLEAR      65", "CLOUDY     61"));
        update();
        EXPECT_EQ(row(0), "DALLAS|PTSUNNY|72|55|55|S12|30.02R||NR");
        EXPECT_EQ(row(1), "WACO|CLOUDY|70|50|49|S8|30.01S||NR");
        EXPECT_EQ(row(2), "TULSA|CLOUDY|61|40|39|N5|30.10R||NR");
        const QStringList lines = logLines();
        // Only Tulsa adds a record: three old records, one new one and the empty end make five.
        ASSERT_EQ(lines.size(), 5);
        EXPECT_TRUE(lines[3].startsWith("|Oklahoma - TULSA|")) << lines[3].toStdString();
        EXPECT_TRUE(lines[3].contains("|CLOUDY|61|")) << lines[3].toStdString();
    }
}
