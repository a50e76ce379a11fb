// Windows and commands of the information menus while their page is held by the fixture
// server: closed, minimised, asked again or ended with the program during the wait, the
// program goes on and nothing of a closed window is written to afterwards.
#include "alerts/warning_views.h"
#include "alerts/warnings.h"
#include "core/download.h"
#include "core/hosts.h"
#include "info/buoy_reports.h"
#include "info/buoy_window.h"
#include "info/forecast_window.h"
#include "info/horoscope_window.h"
#include "info/news.h"
#include "info/text_pages.h"
#include "info/time_check.h"
#include "info/version_check.h"
#include "info_harness.h"
#include "platform/program_folder.h"
#include "views/prompt_window.h"
#include "views/rich_text_box.h"
#include "views/text_viewer.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>

using core::Program;
using info::Form11;
using info::Horoscope;
using testing_support::FixtureServer;
using views::Form4;

namespace {

struct CloseDuringWait : testing_support::InfoFixture {
    void SetUp() override {
        InfoFixture::SetUp();
        Horoscope::Today = [] { return QDate(1999, 6, 19); };
        Form11::BuoyPage.clear();
        // A request the test forgets to end fails the test instead of hanging it.
        Program::instance().vars.InetTimeOut = 20;
    }
    void TearDown() override {
        Program::instance().Inet1.Cancel();
        Horoscope::Unload();
        Form11::Unload();
        Form4::Unload();
        Horoscope::Today = [] { return QDate::currentDate(); };
        info::WForcast::ShowModal = [](info::WForcast &w) { w.exec(); };
        InfoFixture::TearDown();
        Form11::BuoyPage.clear();
    }
    // Runs fn once the event loop has turned for ms milliseconds (inside the wait).
    static void during(int ms, std::function<void()> fn) {
        QTimer::singleShot(ms, qApp, std::move(fn));
    }
    // What the main window's close does to the transfer in progress.
    static void programEnds() { Program::instance().Inet1.Cancel(); }
    // The event loop still runs: a timer started now fires.
    static bool laterEventsRun() {
        bool ran = false;
        QTimer::singleShot(0, qApp, [&ran] { ran = true; });
        return QTest::qWaitFor([&ran] { return ran; }, 2000);
    }
    static void deleteClosedWindows() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

const QString LeoText = "Your charm wins the day.\n";

} // namespace

TEST_F(CloseDuringWait, HoroscopeClosedDuringItsLoadIsLeftAloneAndGoes) {
    const QString leo = info::Horoscope_Address("le");
    server.add(leo, testing_support::readFixture("info/horoscope.html"));
    server.setMode(leo, FixtureServer::Mode::Delay);
    struct Case {
        const char *what;
        int closeAfterMs;
        int requests;
    } cases[] = {
        {"before its request", 0, 0},
        {"while its page is held", 300, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        server.resetCounts();
        QPointer<Horoscope> closed;
        during(c.closeAfterMs, [&closed] {
            closed = Horoscope::loaded();
            if (closed) closed->close();
        });
        info::mnuHoro_Click(4);
        // The menu command returned; the window is closed but not yet gone.
        ASSERT_FALSE(closed.isNull());
        EXPECT_EQ(Horoscope::loaded(), nullptr);
        EXPECT_FALSE(closed->isVisible());
        EXPECT_FALSE(Program::instance().Inet1.StillExecuting());
        EXPECT_EQ(server.count(leo), c.requests);
        // Neither the page nor the failure texts were written into it.
        EXPECT_EQ(closed->windowTitle(), "Recovering Horoscope....");
        EXPECT_TRUE(closed->Text1->toPlainText().isEmpty());
        EXPECT_TRUE(laterEventsRun());
        deleteClosedWindows();
        EXPECT_TRUE(closed.isNull());
    }
    // The next use loads a new window and fetches again.
    server.setMode(leo, FixtureServer::Mode::Serve);
    info::mnuHoro_Click(4);
    ASSERT_NE(Horoscope::loaded(), nullptr);
    EXPECT_EQ(Horoscope::loaded()->Text1->toPlainText(), LeoText);
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(CloseDuringWait, HoroscopeMinimisedOrAskedAgainDuringItsLoadShowsItsPage) {
    const QString leo = info::Horoscope_Address("le");
    server.add(leo, testing_support::readFixture("info/horoscope.html"));
    server.setMode(leo, FixtureServer::Mode::Slow);
    during(100, [] {
        Horoscope::loaded()->showMinimized();
        info::mnuHoro_Click(0); // another sign: only the sign changes
    });
    info::mnuHoro_Click(4);
    Horoscope *w = Horoscope::loaded();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(server.total(), 1);
    EXPECT_EQ(w->TheSign, "Aries");
    EXPECT_EQ(w->Label1->text(), "Leo  July 23 - August 22");
    EXPECT_EQ(w->Text1->toPlainText(), LeoText);
    EXPECT_TRUE(w->isMinimized());
}

TEST_F(CloseDuringWait, BuoyWindowClosedWhileItsPageIsHeldKeepsItsLastWords) {
    const QString page = info::Buoy_Page_Address();
    server.setMode(page, FixtureServer::Mode::Delay);
    QPointer<Form11> w = &Form11::instance();
    during(300, [w] {
        // "Get Data" again is refused by its disabled button; then the window closes.
        w->Command1[0]->click();
        w->Command1[1]->click();
    });
    w->Command1[0]->click();
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(server.count(page), 1);
    EXPECT_EQ(Form11::loaded(), nullptr);
    EXPECT_FALSE(w->Inet1.StillExecuting());
    EXPECT_EQ(w->Label2->text(), "Request Sent ....");
    EXPECT_EQ(w->List1->count(), 0);
    EXPECT_FALSE(QFile::exists(platform::ProgramFolder::file("Buoy/BuoyData.ovd")));
    EXPECT_TRUE(laterEventsRun());
    deleteClosedWindows();
    EXPECT_TRUE(w.isNull());
}

TEST_F(CloseDuringWait, BuoyWindowMinimisedDuringItsWaitFillsIn) {
    const QString page = info::Buoy_Page_Address();
    server.add(page, testing_support::readFixture("info/buoy_all.html"));
    server.setMode(page, FixtureServer::Mode::Slow);
    Form11 &w = Form11::instance();
    during(100, [&w] { w.showMinimized(); });
    w.Command1[0]->click();
    EXPECT_EQ(w.Label2->text(), "Ready ....");
    EXPECT_GT(w.List1->count(), 0);
    EXPECT_TRUE(w.Command1[0]->isEnabled());
    EXPECT_TRUE(w.isMinimized());
}

// The forecast windows open after their page: an owner that went during the wait, or the
// program ending, opens nothing.
TEST_F(CloseDuringWait, ForecastCommandsWhoseOwnerGoesOrProgramEndsOpenNothing) {
    Program &p = Program::instance();
    const QString dir = core::hosts().RoundupBase() + "tx/";
    server.add(dir + "zone.html", testing_support::readFixture("info/zone.html"));
    server.add(info::Rise_Set_Address("75067"), testing_support::readFixture("info/planets.html"));
    p.grid.setCell(3, core::Label2, "DALLAS");
    p.vars.SiteURL[3] = dir + "hourly.html";
    int windows = 0;
    info::WForcast::ShowModal = [&windows](info::WForcast &) { ++windows; };
    const std::function<void(QWidget *)> commands[] = {
        [](QWidget *owner) { info::Show_Zone_Forecast(3, owner); },
        [](QWidget *owner) { info::mnuSmPrS_Click("75067", owner); },
    };
    for (const auto &command : commands) {
        for (FixtureServer::Mode mode : {FixtureServer::Mode::Slow, FixtureServer::Mode::Delay}) {
            SCOPED_TRACE(mode == FixtureServer::Mode::Slow ? "owner gone" : "program ends");
            server.setMode(dir + "zone.html", mode);
            server.setMode(info::Rise_Set_Address("75067"), mode);
            QPointer<QWidget> owner = new QWidget;
            owner->show();
            during(100, [owner, mode, &command] {
                // Asked again while the page is held: refused, nothing opens.
                command(nullptr);
                EXPECT_EQ(Program::instance().status.panel(1), "Connection Busy");
                if (mode == FixtureServer::Mode::Slow)
                    delete owner.data();
                else
                    programEnds();
            });
            command(owner);
            EXPECT_EQ(windows, 0);
            EXPECT_TRUE(shown().isEmpty());
            EXPECT_FALSE(p.Inet1.StillExecuting());
            EXPECT_TRUE(laterEventsRun());
            delete owner;
        }
    }
    // The same commands with their owner in place open their window.
    server.setMode(dir + "zone.html", FixtureServer::Mode::Serve);
    QWidget owner;
    info::Show_Zone_Forecast(3, &owner);
    EXPECT_EQ(windows, 1);
}

// The text viewer shows what the pages, the news and the meteor showers fetch: the viewer
// closed while a new page is held goes, and the page comes in a new viewer; the command
// asked again meanwhile fetches nothing.
TEST_F(CloseDuringWait, TextViewerClosedWhileTheNextPageIsHeldGivesWayToANewOne) {
    const QString trivia = info::Weather_Trivia_Address();
    server.add(trivia, "<p>Daily Weather Trivia</p> Rain on the plains. Search for local weather");
    server.add(info::NewsFileURL(), "00042Storm season opens");
    struct Case {
        const char *what;
        QString address;
        void (*command)();
        QString caption;
    } cases[] = {
        {"trivia", trivia, &info::Show_Weather_Trivia, "Today in Weather History"},
        {"news", info::NewsFileURL(), &info::LatestNews_Click, "Nubicast News"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        server.setMode(c.address, FixtureServer::Mode::Slow);
        QPointer<Form4> old = &Form4::instance();
        old->setCaption("An older page");
        old->Text1->setText("older text");
        old->show();
        during(100, [old, &c] {
            old->mnuExit_Click();
            c.command();
        });
        c.command();
        ASSERT_NE(Form4::loaded(), nullptr);
        EXPECT_NE(Form4::loaded(), old.data());
        EXPECT_EQ(Form4::loaded()->windowTitle(), c.caption);
        EXPECT_TRUE(Form4::loaded()->isVisible());
        EXPECT_EQ(server.count(c.address), 1);
        Form4::Unload();
        deleteClosedWindows();
        EXPECT_TRUE(old.isNull());
    }
}

// Every command that fetches through the main window's shared control, when the program
// ends during its wait: the command returns, no window and no message comes.
TEST_F(CloseDuringWait, SharedControlCommandsEndQuietlyWhenTheProgramEnds) {
    struct Case {
        const char *what;
        QString address;
        std::function<void()> command;
    } cases[] = {
        {"weather trivia", info::Weather_Trivia_Address(), &info::Show_Weather_Trivia},
        {"history", info::History_Address(), &info::History_Click},
        {"state forecast", core::hosts().RoundupBase() + "tx/state.html",
         [] { info::Show_State_Forecast(3); }},
        {"latest news", info::NewsFileURL(), &info::LatestNews_Click},
        {"meteor showers", info::MeteorFileURL(info::Today().year()), &info::MoonCal_Click},
        {"verify version", info::VersionFileURL(), &info::OVVersion_Click},
        {"version check of an update", info::VersionFileURL(), &info::Auto_Version_Check},
        {"state warnings", alerts::Warnings_Address(core::hosts().RoundupBase() + "tx/hourly.html"),
         [] { alerts::Show_State_Warnings(3); }},
        {"system time", info::TimeServerURL(), &info::GreenwichTime_Click},
    };
    Program::instance().vars.SiteURL[3] = core::hosts().RoundupBase() + "tx/hourly.html";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        server.resetCounts();
        server.add(c.address, "9.9.9 MAJOR");
        server.setMode(c.address, FixtureServer::Mode::Delay);
        during(300, &programEnds);
        c.command();
        EXPECT_EQ(server.count(c.address), 1);
        EXPECT_FALSE(Program::instance().Inet1.StillExecuting());
        EXPECT_EQ(Form4::loaded(), nullptr);
        EXPECT_EQ(views::Form3::loaded(), nullptr);
        EXPECT_TRUE(shown().isEmpty());
        EXPECT_TRUE(laterEventsRun());
    }
}
