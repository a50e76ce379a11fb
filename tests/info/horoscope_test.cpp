// The horoscope window: the sign's label and code, the text cut from the daily page, the
// dated caption, the problem texts and the busy refusal.
#include "core/download.h"
#include "core/hosts.h"
#include "core/program.h"
#include "fixture_server.h"
#include "info/horoscope_window.h"
#include "info/text_pages.h"
#include "test_env.h"
#include "views/rich_text_box.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using core::Program;
using info::Horoscope;
using testing_support::FixtureServer;

namespace {
// Each test gets a fresh environment and the fixture server as the program's proxy.
// Horoscope::Today is pinned to 19 June 1999, so fixture pages dated that day pass the date check
// and captions come out as "Saturday, June 19 1999".
struct HoroscopeWindow : ::testing::Test {
    testing_support::TestEnv env;
    FixtureServer server;
    void SetUp() override {
        ASSERT_NE(server.start(), 0);
        testing_support::useFixtureProxy(server.port());
        Horoscope::Today = [] { return QDate(1999, 6, 19); };
    }
    // Cancels any transfer left on Inet1 and restores the real clock. It then unloads the window
    // and flushes deferred deletions, so the next test starts with Horoscope::loaded() empty.
    ~HoroscopeWindow() override {
        Program::instance().Inet1.Cancel();
        Horoscope::Today = [] { return QDate::currentDate(); };
        Horoscope::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A click while a window is open fetches nothing, so each case unloads first. The flush
    // ensures the old window is deleted before mnuHoro_Click builds a new one and requests the
    // page again.
    void reopen(int index) {
        Horoscope::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        info::mnuHoro_Click(index);
    }
};
} // namespace

TEST_F(HoroscopeWindow, LeoShowsItsLabelRequestsItsCodeAndCutsTheText) {
    // Menu index 4 is Leo, whose two-letter code "le" becomes the s= value of the request.
    const QString leo = info::Horoscope_Address("le");
    EXPECT_TRUE(leo.endsWith("/horoscopes/today/?cp=hordailys&s=le"));
    server.add(leo, testing_support::readFixture("info/horoscope.html"));
    info::mnuHoro_Click(4);
    Horoscope *w = Horoscope::loaded();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(server.count(leo), 1);
    EXPECT_EQ(w->Label1->text(), "Leo  July 23 - August 22");
    EXPECT_EQ(w->Text1->toPlainText(), "Your charm wins the day.\n");
    EXPECT_EQ(w->windowTitle(), "Saturday, June 19 1999");
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->Image2[0]->pixmap().isNull());

    // Another sign while the window is open changes nothing on screen and fetches nothing.
    info::mnuHoro_Click(0);
    // The second click records Aries in TheSign but leaves the same window, its label and the
    // server's count of one request unchanged.
    EXPECT_EQ(Horoscope::loaded(), w);
    EXPECT_EQ(w->TheSign, "Aries");
    EXPECT_EQ(w->Label1->text(), "Leo  July 23 - August 22");
    EXPECT_EQ(server.total(), 1);

    // "Tell Me More" opens the site's section page.
    QString opened;
    // The opener hook is saved and put back right after the click, so later tests are unaffected
    // by the capturing lambda.
    const auto browser = Horoscope::OpenPage;
    Horoscope::OpenPage = [&opened](const QString &a) { opened = a; };
    w->Command1->click();
    Horoscope::OpenPage = browser;
    EXPECT_EQ(opened, info::Horoscope_Section_Address());
}

TEST_F(HoroscopeWindow, DatesAndProblemPages) {
    // The caption has no comma between the day and the year.
    EXPECT_EQ(info::Horoscope_Caption(QDate(2000, 3, 5)), "Sunday, March 5 2000");
    const QString aries = info::Horoscope_Address("ar");
    struct Case {
        const char *what;
        QDate today;
        QByteArray page;
        QString caption;
        QString text;
    } cases[] = {
        {"dated caption", QDate(2000, 3, 5),
         "<b>March 5 2000, Daily</b>\r\n\r\nBold moves.Copyright", "Sunday, March 5 2000",
         "Bold moves."},
        {"a page of the previous year", QDate(2000, 1, 1),
         "Dec 31 1999, Daily\r\n\r\nOld.Copyright", "Processing Horoscope....", info::ProblemText},
        {"no Copyright", QDate(2000, 3, 5), "March 5 2000, Daily\r\n\r\nBold moves.",
         "Processing Horoscope....", info::ProblemText},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The lambda captures c by reference. That is only valid while this iteration runs, and
        // reopen uses it within the iteration.
        Horoscope::Today = [&c] { return c.today; };
        server.add(aries, c.page);
        reopen(0);
        ASSERT_NE(Horoscope::loaded(), nullptr);
        EXPECT_EQ(Horoscope::loaded()->windowTitle(), c.caption);
        EXPECT_EQ(Horoscope::loaded()->Text1->toPlainText(), c.text);
    }

    // A failed download: the error text, and nothing else is cancelled.
    server.setMode(aries, FixtureServer::Mode::CutOff);
    // In CutOff mode the download fails, so the caption becomes "Error" and the box shows the
    // recovery-problem text.
    reopen(0);
    ASSERT_NE(Horoscope::loaded(), nullptr);
    EXPECT_EQ(Horoscope::loaded()->windowTitle(), "Error");
    EXPECT_EQ(Horoscope::loaded()->Text1->toPlainText(),
              "Problem encountered while recovering data.  Try again later.");
}

// A page longer than a text box takes: one long line and many short ones are cut to the
// box's limit, keeping the text's beginning under the dated caption.
TEST_F(HoroscopeWindow, PagesBeyondTheBoxsLimitAreCutToIt) {
    QByteArray shortLines;
    for (int i = 0; i < 20000; ++i)
        shortLines += "Line " + QByteArray::number(i) + "\r\n";
    struct Case {
        const char *what;
        QByteArray text;
    } cases[] = {{"one line", QByteArray(1 << 20, 'w')}, {"many lines", shortLines}};
    const QString leo = info::Horoscope_Address("le");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        server.add(leo, "<p>June 19 1999, <b>Daily</b>\r\n\r\n" + c.text + "</p>Copyright");
        reopen(4);
        Horoscope *w = Horoscope::loaded();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), "Saturday, June 19 1999");
        const QString box = w->Text1->toPlainText();
        // A CR LF counts as two characters of the limit and shows as one line end.
        EXPECT_LE(box.size(), views::RichTextBox::MaxLength);
        // The lower bound of nine tenths allows for each CR LF counting as two characters toward
        // the limit while showing as a single line end.
        EXPECT_GT(box.size(), views::RichTextBox::MaxLength * 9 / 10);
        // The box must hold a prefix of the page's text once CR LF is read as LF.
        EXPECT_TRUE(QString::fromLatin1(c.text).replace("\r\n", "\n").startsWith(box));
    }
}

TEST_F(HoroscopeWindow, BusyTransferIsRefusedWithoutCancellingIt) {
    Program &p = Program::instance();
    const QString running = "http://" + core::hosts().PictureHost + "/slow.gif";
    server.add(running, "GIF");
    server.setMode(running, FixtureServer::Mode::Delay);
    core::Setup_Inet(p.Inet1);
    // A delayed picture download keeps Inet1 busy. The click must then set BusyText, leave that
    // transfer running, create no window and send no request for Leo.
    p.Inet1.Execute(running);
    info::mnuHoro_Click(4);
    EXPECT_EQ(Horoscope::loaded(), nullptr);
    EXPECT_EQ(p.status.panel(1), info::BusyText);
    EXPECT_TRUE(p.Inet1.StillExecuting());
    EXPECT_EQ(server.count(info::Horoscope_Address("le")), 0);
}
