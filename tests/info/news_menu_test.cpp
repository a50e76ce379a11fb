// The news and meteor menus: the text in the viewer with the serial remembered, the
// messages for short files, error pages and a busy transfer control, and the meteor file
// of the year.
#include "core/download.h"
#include "core/hosts.h"
#include "info/news.h"
#include "info_harness.h"
#include "platform/inet_control.h"
#include "platform/settings_store.h"
#include "views/rich_text_box.h"
#include "views/text_viewer.h"

#include <functional>

using testing_support::FixtureServer;

namespace {
// Teardown unloads the viewer and puts info::Today back to the real date, since some tests pin it,
// before running the base teardown.
struct NewsMenu : testing_support::InfoFixture {
    void TearDown() override {
        views::Form4::Unload();
        info::Today = &QDate::currentDate;
        InfoFixture::TearDown();
    }
    // Gives the stored serial of the last news read, or "none" when nothing is stored.
    static QString readNews() {
        return platform::SettingsStore::GetSetting(platform::AppName, "Internet", "ReadNews",
                                                   "none");
    }
};

const QString NoNews =
    "There is currently no breaking news, or the\r\nnews could not be recovered.";
} // namespace

// The first five characters are the serial and are dropped from the shown text. A body of exactly
// five characters shows an empty viewer but still stores its serial. A shorter or empty body, a
// "File Not Found" text or a 500 page gets the no-news message and stores nothing.
TEST_F(NewsMenu, LatestNewsShowsTheTextAndRemembersItsSerial) {
    const QString url = info::NewsFileURL();
    EXPECT_TRUE(url.endsWith("weather/news.txt"));
    struct Case {
        const char *what;
        QByteArray body;
        int status;
        QString stored;    // the serial remembered afterwards ("none": nothing)
        QString shownText; // the viewer's text; empty: the no-news message
    } cases[] = {
        {"new serial", "00012 Storm season opens", 200, "00012", " Storm season opens"},
        {"the same serial again", "00012 Storm season opens", 200, "00012", " Storm season opens"},
        {"exactly five characters", "00013", 200, "00013", ""},
        {"shorter than five", "abc", 200, "none", QString()},
        {"empty file", "", 200, "none", QString()},
        {"not-found text", "00014 File Not Found", 200, "none", QString()},
        {"server error page", "00015 Internal error", 500, "none", QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no stored serial, no viewer and no recorded messages.
        platform::SettingsStore::DeleteSetting(platform::AppName, "Internet", "ReadNews");
        views::Form4::Unload();
        shown().clear();
        server.add(url, c.body, "text/plain");
        server.setStatus(url, c.status);
        info::LatestNews_Click();
        // The status panel reports completion on every path, failures included.
        EXPECT_EQ(core::Program::instance().status.panel(1), "News Recovery Completed");
        EXPECT_EQ(readNews(), c.stored);
        // A null expected text selects the message branch. An empty but non-null one expects a
        // viewer with empty text, as for the five-character body.
        if (!c.shownText.isNull()) {
            EXPECT_TRUE(shown().isEmpty());
            views::Form4 *viewer = views::Form4::loaded();
            ASSERT_NE(viewer, nullptr);
            EXPECT_TRUE(viewer->isVisible());
            EXPECT_EQ(viewer->Caption(), "Nubicast News");
            EXPECT_EQ(viewer->Text1->toPlainText(), c.shownText);
        } else {
            ASSERT_EQ(shown().size(), 1);
            EXPECT_EQ(shown()[0].prompt, NoNews);
            EXPECT_EQ(shown()[0].title, "Nubicast News");
            EXPECT_EQ(shown()[0].buttons, platform::mb::Information);
        }
    }
}

// A slow request on the program's Inet1 keeps the control executing. While it runs, the news and
// meteor fetches must give up without sending anything.
TEST_F(NewsMenu, ABusyTransferControlIsRefusedWithoutARequest) {
    const QString slow = core::hosts().MakerURL("slow.gif");
    server.add(slow, "x");
    server.setMode(slow, FixtureServer::Mode::Delay);
    server.add(info::NewsFileURL(), "00020 News", "text/plain");
    server.add(info::MeteorFileURL(QDate::currentDate().year()), "Perseids", "text/plain");
    platform::InetControl &inet = core::Program::instance().Inet1;
    core::Setup_Inet(inet);
    inet.Execute(slow);
    ASSERT_TRUE(inet.StillExecuting());

    // The fetch is refused at once with "ERROR", yet the status panel still reads as completed.
    EXPECT_EQ(info::Fetch_News(), "ERROR");
    EXPECT_EQ(core::Program::instance().status.panel(1), "News Recovery Completed");
    info::MoonCal_Click();
    EXPECT_EQ(core::Program::instance().status.panel(1), "Meteor Information Recovery Completed");
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(shown()[0].prompt, "There is a problem contacting the site.\r\nTry again later.");
    EXPECT_EQ(shown()[0].title, "Nubicast Meteor Showers");
    // Neither file was requested, so the refusal happens before any transfer starts.
    EXPECT_EQ(server.count(info::NewsFileURL()), 0);
    EXPECT_EQ(server.count(info::MeteorFileURL(QDate::currentDate().year())), 0);
    // Stops the delayed request so it does not outlive the test.
    inet.Cancel();
}

TEST_F(NewsMenu, MeteorShowersOfTheYear) {
    // Pins the current year to 2000. The file name carries the year's last two digits:
    // meteor00.txt for 2000 and meteor99.txt for 1999.
    info::Today = [] { return QDate(2000, 8, 1); };
    const QString url = core::hosts().MakerURL("weather/meteor00.txt");
    EXPECT_EQ(info::MeteorFileURL(2000), url);
    EXPECT_EQ(info::MeteorFileURL(1999), core::hosts().MakerURL("weather/meteor99.txt"));
    server.add(url, "Perseids  Aug 12\r\nLeonids   Nov 17\r\n", "text/plain");
    info::MoonCal_Click();
    EXPECT_TRUE(shown().isEmpty());
    views::Form4 *viewer = views::Form4::loaded();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->Caption(), "Meteor Showers For 2000");
    // The file's CRLF line ends read back as LF through toPlainText, and the caption names the
    // pinned year.
    EXPECT_EQ(viewer->Text1->toPlainText(), "Perseids  Aug 12\nLeonids   Nov 17\n");
    EXPECT_EQ(server.count(url), 1);

    // A missing file or an error page: the message, the viewer left as it was.
    for (int status : {404, 503}) {
        shown().clear();
        server.setStatus(url, status);
        info::MoonCal_Click();
        ASSERT_EQ(shown().size(), 1);
        EXPECT_EQ(shown()[0].title, "Nubicast Meteor Showers");
        EXPECT_EQ(shown()[0].buttons, platform::mb::Information);
    }
}

// Pages longer than the viewer's box: one long line and many short ones are cut to the box's
// limit (a line end counting as two characters), keeping the page's beginning.
TEST_F(NewsMenu, PagesBeyondTheViewersLimitAreCutToIt) {
    // One line of 1 << 20 = 1,048,576 characters, far beyond the box's limit.
    const QByteArray longLine = QByteArray(1 << 20, 'w');
    QByteArray shortLines;
    // Twenty thousand short CRLF lines, also far beyond the limit.
    for (int i = 0; i < 20000; ++i)
        shortLines += "Line " + QByteArray::number(i) + "\r\n";
    info::Today = [] { return QDate(2000, 8, 1); };
    struct Case {
        const char *what;
        QString url;
        QByteArray body;
        std::function<void()> command;
        QString shown; // the text the whole page would show
    } cases[] = {
        {"news, one line", info::NewsFileURL(), "00031 " + longLine, &info::LatestNews_Click,
         " " + QString::fromLatin1(longLine)},
        {"news, many lines", info::NewsFileURL(), "00032 " + shortLines, &info::LatestNews_Click,
         " " + QString::fromLatin1(shortLines)},
        {"meteor showers, one line", info::MeteorFileURL(2000), longLine, &info::MoonCal_Click,
         QString::fromLatin1(longLine)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        views::Form4::Unload();
        shown().clear();
        server.add(c.url, c.body, "text/plain");
        c.command();
        // Unlike the log viewer, no warning is shown for an over-long page.
        EXPECT_TRUE(shown().isEmpty());
        views::Form4 *viewer = views::Form4::loaded();
        ASSERT_NE(viewer, nullptr);
        const QString text = viewer->Text1->Text();
        EXPECT_LE(text.size(), views::RichTextBox::MaxLength);
        // The text must land within 16 characters below MaxLength and be a prefix of the full
        // text, so the cut keeps the page's beginning.
        EXPECT_GT(text.size(), views::RichTextBox::MaxLength - 16);
        EXPECT_TRUE(c.shown.startsWith(text));
    }
}
