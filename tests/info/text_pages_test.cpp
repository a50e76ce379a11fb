// The text pages: the cleaning steps, each page fetched through the program's own proxy
// option and cut into the viewer, the state forecast's refusals and the busy refusal.
#include "core/download.h"
#include "core/hosts.h"
#include "core/program.h"
#include "fixture_server.h"
#include "info/text_pages.h"
#include "platform/message_service.h"
#include "test_env.h"
#include "views/text_viewer.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using core::Program;
using testing_support::FixtureServer;

namespace {
// Reaches the scripted service behind the single message instance and reads back the messages
// shown.
platform::ScriptedMessageService &messages() {
    return dynamic_cast<platform::ScriptedMessageService &>(platform::MessageService::instance());
}

struct TextPages : ::testing::Test {
    testing_support::TestEnv env;
    FixtureServer server;
    // Every request goes through the proxy option to the fixture server, and the pages' date is
    // pinned so the dated fixtures match.
    void SetUp() override {
        ASSERT_NE(server.start(), 0);
        testing_support::useFixtureProxy(server.port());
        messages().shown.clear();
        info::PagesToday = [] { return QDate(1999, 6, 19); };
    }
    // Cancels any transfer left running by the busy test, restores the real date, and removes the
    // viewer before the next test.
    ~TextPages() override {
        Program::instance().Inet1.Cancel();
        info::PagesToday = [] { return QDate::currentDate(); };
        views::Form4::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void serve(const QString &url, const QString &fixture) {
        server.add(url, testing_support::readFixture("info/" + fixture));
    }
    // With no viewer loaded these return "(none)", which no expected text equals, so a missing
    // viewer fails with a readable value.
    QString viewerText() const {
        return views::Form4::loaded() ? views::Form4::loaded()->Text1->Text() : QString("(none)");
    }
    QString viewerCaption() const {
        return views::Form4::loaded() ? views::Form4::loaded()->Caption() : QString("(none)");
    }
};
} // namespace

// Clean_Page_Text returns nullopt when a step cannot finish, such as "<" with no ">" after it or
// "&#" with no ";". The space entity becomes two LFs and five spaces. The blank-line step then
// turns n LFs into n - 1 spaces and one LF, so "x&nbsp;y" ends as "x \n     y".
TEST(PageCleaning, StepsRunInOrderUntilTheirPatternIsGone) {
    using namespace info;
    const int all = TagStep | SpaceEntityStep | CharRefStep | BlankLineStep;
    struct Case {
        const char *page;
        int steps;
        std::optional<QString> expected;
    } cases[] = {
        {"x&nbsp;y", TagStep | SpaceEntityStep | BlankLineStep, QString("x \n     y")},
        {"<b>bold</b> <i>it</i>", TagStep, QString("bold it")},
        {"a < b", TagStep, std::nullopt},                     // "<" without ">"
        {"<p>fine</p> then <unclosed", all, std::nullopt},    // a later unclosed "<"
        {"a > b", TagStep, QString("a > b")},                 // ">" alone stays
        {"caf&#233;s", CharRefStep, QString("cafs")},         // the character is dropped
        {"&&#38;#65;", CharRefStep, QString("")},             // a removal joining a new "&#"
        {"5 &# 6", CharRefStep, std::nullopt},                // "&#" without ";"
        {"a\n\n\n\nb", BlankLineStep, QString("a   \nb")},    // n LFs: n - 1 blanks and one LF
        {"a\r\n\r\nb", BlankLineStep, QString("a\r\n\r\nb")}, // CR LF pairs are no LF LF pair
        {"<a&nbsp;b>c", all, QString("c")},                   // tags go before entities
        {"&nbsp;&#", SpaceEntityStep, QString("\n\n     &#")},
        {"", all, QString("")},                                        // an empty page
        {"x&nbsp;", SpaceEntityStep, QString("x\n\n     ")},           // an entity at the end
        {"x&nbsp", SpaceEntityStep, QString("x&nbsp")},                // an unfinished one stays
        {"&n&nbsp;bsp;", SpaceEntityStep, QString("&n\n\n     bsp;")}, // never joined anew
        {"x&#", CharRefStep, std::nullopt},                            // "&#" at the end
        {"a<b<c>d", TagStep, QString("ad")},                           // nested "<"
        {"a<b>c<", TagStep, std::nullopt},                             // "<" at the end
        {"&#&#1;;#2;x", CharRefStep, QString(";#2;x")},                // the first ";" closes
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        // A tag runs from a "<" to the first ">" after it, so "a<b<c>d" gives "ad". Character
        // references are removed until none is left: in "&&#38;#65;", removing "&#38;" forms
        // "&#65;", which is removed too, leaving an empty page.
        EXPECT_EQ(Clean_Page_Text(c.page, c.steps), c.expected);
    }
}

TEST_F(TextPages, EachPageGivesItsCaptionAndCutText) {
    // The credit follows the sky week and sky month texts and names SkyHost.
    const QString credit = "Check out this site:\r\nhttp://" + core::hosts().SkyHost +
                           "/\r\n for more information like this.\r\n";
    struct Case {
        const char *what;
        QString url;
        const char *fixture;
        void (*show)();
        QString caption;
        QString text;
    } cases[] = {
        {"trivia", info::Weather_Trivia_Address(), "trivia.html", &info::Show_Weather_Trivia,
         "Today in Weather History",
         "On this date in 1936 Seymour, Texas reached 120 \r\n     degrees.  \r\n"
         "The state's hottest day.\r\n"},
        {"sky week", info::Sky_Week_Address(), "sky_week.html", &info::Show_Sky_Week,
         "The Sky This Week",
         "Marsrises at dusk     in the east.\r\nVenus shines bright.\r\n\r\n\r\n" + credit},
        {"sky month", info::Sky_Month_Address(), "sky_month.html", &info::Show_Sky_Month,
         "The Sky This Month",
         "June 1999\r\nThe Moon is full on the 28th.\r\nMercury\r\n\r\n     sets early.\r\n"
         "June 1999 archive\r\n" +
             credit},
        {"history", info::History_Address(), "history.html", &info::History_Click,
         "Today In History", "June 19 the 170th day.\r\nIn 1953, a notable event.\r\n"},
    };
    // Each page is fetched once, cleaned into CRLF lines and shown under its caption, and the
    // status panel reports that processing is done.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        serve(c.url, c.fixture);
        Program::instance().status.setPanel(1, "");
        c.show();
        EXPECT_EQ(server.count(c.url), 1);
        EXPECT_EQ(viewerCaption(), c.caption);
        EXPECT_EQ(viewerText(), c.text);
        EXPECT_EQ(Program::instance().status.panel(1), "Text Processing Complete");
        ASSERT_NE(views::Form4::loaded(), nullptr);
        EXPECT_TRUE(views::Form4::loaded()->isVisible());
    }
}

// A page the cleaning cannot finish, or one whose expected markers are missing, shows ProblemText
// under its usual caption instead of partial text, and the status panel still reads complete. A
// sky month page for a month other than the pinned one, and a history page whose notice carries
// another year, both count as missing their markers.
TEST_F(TextPages, PagesThatCannotBeCutShowTheProblemText) {
    const QString problem = info::ProblemText;
    struct Case {
        const char *what;
        QString url;
        QByteArray page; // empty with notServed: the server answers 404
        void (*show)();
        QString caption;
    } cases[] = {
        {"trivia without its end marker", info::Weather_Trivia_Address(),
         "<p>Daily Weather Trivia</p> Rain on the plains.", &info::Show_Weather_Trivia,
         "Today in Weather History"},
        {"trivia with an unclosed tag", info::Weather_Trivia_Address(),
         "Daily Weather Trivia x Search for local weather <br", &info::Show_Weather_Trivia,
         "Today in Weather History"},
        {"history with an unclosed character reference", info::History_Address(),
         "Date in History: June 19 &#44 RTR/PEOPLE-HISTORY/", &info::History_Click,
         "Today In History"},
        {"sky month of another month", info::Sky_Month_Address(), "<h1>May 1999</h1> Mars. Choose",
         &info::Show_Sky_Month, "The Sky This Month"},
        {"sky week without the five returns", info::Sky_Week_Address(),
         "backyard outings.\r\n\r\nMars\r\r", &info::Show_Sky_Week, "The Sky This Week"},
        {"history of a year ago without its story code", info::History_Address(),
         "Date in History: June 19.\nEvent.\nCopyright 1998 Agency", &info::History_Click,
         "Today In History"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        server.add(c.url, c.page);
        c.show();
        EXPECT_EQ(viewerCaption(), c.caption);
        EXPECT_EQ(viewerText(), problem);
        EXPECT_EQ(Program::instance().status.panel(1), "Text Processing Complete");
    }

    // A failed download gives the problem text under the caption too.
    server.setMode(info::Weather_Trivia_Address(), FixtureServer::Mode::CutOff);
    // Loading "old" first shows that a failed download replaces it with ProblemText rather than
    // leaving the old text in place.
    views::Form4::instance().Text1->setText("old");
    info::Show_Weather_Trivia();
    EXPECT_EQ(viewerText(), problem);
}

TEST_F(TextPages, HistoryEndsAtTheNoticeOfTheCurrentYear) {
    info::PagesToday = [] { return QDate(2026, 12, 12); };
    server.add(info::History_Address(),
               "Date in History: Dec 12.\nEvent.\nCopyright 2026 Agency. All rights reserved.");
    info::History_Click();
    EXPECT_EQ(viewerText(), "Dec 12.\r\nEvent.\r\n");
}

// The state page's address is SiteURL[2] with its last path part replaced by "state.html". The
// cleaned bulletin is shown with CRLF lines and no message.
TEST_F(TextPages, StateForecastCleansTheBulletinBesideTheReport) {
    Program &p = Program::instance();
    const QString dir = core::hosts().RoundupBase() + "tx/";
    p.vars.SiteURL[2] = dir + "hourly.html";
    serve(dir + "state.html", "state.html");
    info::Show_State_Forecast(2);
    EXPECT_EQ(server.count(dir + "state.html"), 1);
    EXPECT_EQ(viewerCaption(), "Nubicast State Wide Forecast");
    EXPECT_EQ(viewerText(), "\r\nTXZ000-TEXAS STATE FORECAST\r\nNATIONAL WEATHER SERVICE\r\n\r\n"
                            ".TODAY...SUNNY. HIGHS 90.\r\n\r\n\r\n");
    EXPECT_EQ(p.status.panel(1), "Text Processing Complete");
    EXPECT_TRUE(messages().shown.isEmpty());
}

// Every refusal gives the same OK-only message and loads no viewer. The request count shows where
// each refusal happens. A place under Hawaii_Root_Address, an empty address and an address without
// a slash are refused before any request. The NOT FOUND and MAPPING SERVER ERROR replies are
// refused after one request.
TEST_F(TextPages, StateForecastNotAvailable) {
    Program &p = Program::instance();
    const QString dir = core::hosts().RoundupBase() + "ok/";
    server.add(dir + "state.html", "<html>The requested URL was Not Found here</html>");
    const QString dir2 = core::hosts().RoundupBase() + "ks/";
    server.add(dir2 + "state.html", "MAPPING SERVER ERROR: try later");
    struct Case {
        const char *what;
        QString siteURL;
        int requests;
    } cases[] = {
        {"Hawaii place", info::Hawaii_Root_Address() + "hi/hourly.html", 0},
        {"NOT FOUND reply", dir + "hourly.html", 1},
        {"MAPPING SERVER ERROR reply", dir2 + "hourly.html", 1},
        {"empty address", "", 0},
        {"address without a slash", "hourly.html", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Counts and messages are reset for each case, since SetUp ran only once for the loop.
        server.resetCounts();
        messages().shown.clear();
        p.vars.SiteURL[4] = c.siteURL;
        info::Show_State_Forecast(4);
        EXPECT_EQ(server.total(), c.requests);
        ASSERT_EQ(messages().shown.size(), 1);
        EXPECT_EQ(messages().shown[0].prompt, "Forecast Not Available!");
        EXPECT_EQ(messages().shown[0].title, "Nubicast");
        EXPECT_EQ(messages().shown[0].buttons, platform::mb::OKOnly);
        EXPECT_EQ(views::Form4::loaded(), nullptr);
    }
}

TEST_F(TextPages, BusyTransferRefusesEveryPageAndLeavesTheRunningOneAlone) {
    Program &p = Program::instance();
    // A delayed picture request keeps Inet1 executing for the rest of the test.
    const QString running = "http://" + core::hosts().PictureHost + "/slow.gif";
    server.add(running, "GIF");
    server.setMode(running, FixtureServer::Mode::Delay);
    p.vars.SiteURL[0] = core::hosts().RoundupBase() + "tx/hourly.html";
    core::Setup_Inet(p.Inet1);
    p.Inet1.Execute(running);
    ASSERT_TRUE(p.Inet1.StillExecuting());
    struct Case {
        const char *what;
        std::function<void()> show;
        QString busy;
    } cases[] = {
        {"trivia", info::Show_Weather_Trivia, info::BusyText},
        {"sky week", info::Show_Sky_Week, info::BusyText},
        {"sky month", info::Show_Sky_Month, info::BusyText},
        {"history", info::History_Click, info::BusyText},
        {"state forecast", [] { info::Show_State_Forecast(0); }, "Connection Busy"},
    };
    // The four pages put BusyText in the status panel, while the state forecast puts "Connection
    // Busy". None of them stops the running transfer.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        p.status.setPanel(1, "");
        c.show();
        EXPECT_EQ(p.status.panel(1), c.busy);
        EXPECT_TRUE(p.Inet1.StillExecuting());
    }
    // Only the running request may have reached the server.
    EXPECT_EQ(server.total() - server.count(running), 0);
    // None of the refused pages opened a viewer.
    EXPECT_EQ(views::Form4::loaded(), nullptr);
}

// A state forecast page that brings no forecast (nothing came, or nothing is left once
// the mark-up and the bulletin's trailer are gone) gets the message, not an empty window.
TEST_F(TextPages, StateForecastWithoutTextIsNotAvailable) {
    Program &p = Program::instance();
    struct Case {
        const char *what;
        QByteArray page;
        bool refused;
    } cases[] = {
        {"empty page", "", false},
        {"mark-up only", "<html><body>\r\n</body></html>", false},
        {"shorter than the trailer", "<html>TEXAS STATE FORECAST</html>", false},
        {"refused connection", "", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own directory, "t0/" to "t3/", from its index in the array, so one
        // case's page and request count never serve another case.
        const QString dir = core::hosts().RoundupBase() + QString("t%1/").arg(&c - cases);
        server.add(dir + "state.html", c.page);
        if (c.refused) server.setMode(dir + "state.html", FixtureServer::Mode::Refuse);
        p.vars.SiteURL[5] = dir + "hourly.html";
        messages().shown.clear();
        views::Form4::Unload();
        info::Show_State_Forecast(5);
        // At least one request reached the fixture, so the refusal comes after the download and
        // its cleaning rather than before them.
        EXPECT_GE(server.count(dir + "state.html"), 1);
        ASSERT_EQ(messages().shown.size(), 1);
        EXPECT_EQ(messages().shown[0].prompt, "Forecast Not Available!");
        EXPECT_EQ(views::Form4::loaded(), nullptr);
    }
    messages().shown.clear();
}
