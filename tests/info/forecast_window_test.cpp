// The forecast window: the zone forecast of a place cut from the zone product, its two
// passes, its end markers and its fit, and the rise-and-set table for the zip code.
#include "core/download.h"
#include "core/hosts.h"
#include "core/program.h"
#include "fixture_server.h"
#include "info/forecast_window.h"
#include "platform/message_service.h"
#include "platform/window_geometry.h"
#include "test_env.h"
#include "views/rich_text_box.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using core::Program;
using info::WForcast;
using testing_support::FixtureServer;

namespace {
platform::ScriptedMessageService &messages() {
    return dynamic_cast<platform::ScriptedMessageService &>(platform::MessageService::instance());
}

// What the modal window showed: its text, line count, heights and colours.
struct Shown {
    int times = 0;
    QString text;
    QString box; // the text box's own text
    int lines = 0;
    int boxHeight = 0;
    int windowHeight = 0;
    bool frameless = false;
    bool planets = false;
    QString style;
};

struct ForecastWindow : ::testing::Test {
    testing_support::TestEnv env;
    FixtureServer server;
    Shown shown;
    const QString dir = core::hosts().RoundupBase() + "tx/";
    void SetUp() override {
        ASSERT_NE(server.start(), 0);
        testing_support::useFixtureProxy(server.port());
        messages().shown.clear();
        server.add(dir + "zone.html", testing_support::readFixture("info/zone.html"));
        WForcast::ShowModal = [this](WForcast &w) {
            ++shown.times;
            shown.text = w.Text();
            shown.box = w.Text1->toPlainText();
            shown.lines = w.LineCount();
            shown.boxHeight = w.Text1->height();
            shown.windowHeight = w.height();
            shown.frameless = w.windowFlags().testFlag(Qt::FramelessWindowHint);
            shown.planets = w.ThePlanets[8]->isVisibleTo(&w);
            shown.style = w.Text1->styleSheet();
        };
    }
    ~ForecastWindow() override {
        WForcast::ShowModal = [](WForcast &w) { w.exec(); };
        Program::instance().Inet1.Cancel();
    }
    void place(int row, const QString &city, const QString &url) {
        Program::instance().grid.setCell(row, core::Label2, city);
        Program::instance().vars.SiteURL[size_t(row)] = url;
    }
};

QString blanks(int n) {
    return QString(n, ' ');
}
} // namespace

TEST_F(ForecastWindow, ZoneForecastOfEachPlace) {
    struct Case {
        const char *city;
        QString text;
        int lines;
    } cases[] = {
        {"DALLAS",
         blanks(53) + "FORECAST FOR DALLAS\r\n\r\n.TODAY...SUNNY. HIGHS 95.\r\r\n"
                      "TONIGHT...CLEAR. LOWS 75.\r\r\nSATURDAY...HOT. HIGHS 98.\r",
         5},
        // Found through its first word; the group ends at its "NNNN".
        {"SAN ANTONIO",
         blanks(51) + "FORECAST FOR SAN ANTONIO\r\n\r\n.TODAY...HUMID. HIGHS 93.\r\r\n"
                      "TONIGHT...LOWS 76.\r",
         4},
        // A first word of two letters gets no second pass (ELDORADO would match "EL").
        {"EL PASO", "Sorry, No Forecast for EL PASO at this time.\r\n", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.city);
        shown = Shown();
        place(3, c.city, dir + "hourly.html");
        info::Show_Zone_Forecast(3, nullptr);
        ASSERT_EQ(shown.times, 1);
        EXPECT_TRUE(shown.frameless);
        EXPECT_EQ(Program::instance().status.panel(1), "Text Processing Complete");
        EXPECT_EQ(shown.text, c.text);
        EXPECT_EQ(shown.lines, c.lines);
        // 13 pixels a line less 5 for the box; the window in twips less 70.
        EXPECT_EQ(shown.boxHeight, c.lines * 13 - 5);
        EXPECT_EQ(shown.windowHeight,
                  platform::toPixels(c.lines * 13 * platform::twipsPerPixel() - 70));
    }
    EXPECT_EQ(server.count(dir + "zone.html"), 3);
    EXPECT_TRUE(messages().shown.isEmpty());
    // A name too long to centre starts at the left edge.
    EXPECT_EQ(info::Zone_Forecast_Text("TXZ1-\r\n.A", QString(140, 'X')),
              "FORECAST FOR " + QString(140, 'X') + "\r\n\r\n.A");
}

TEST_F(ForecastWindow, ZoneProductFaultsAndRefusals) {
    const QString ok = core::hosts().RoundupBase() + "ok/";
    server.add(ok + "zone.html", "OKZ001-TULSA-\r\n.TODAY...SUNNY.\r\n");
    const QString ks = core::hosts().RoundupBase() + "ks/";
    server.add(ks + "zone.html", "<h1>Not Found</h1>");
    const QString nm = core::hosts().RoundupBase() + "nm/";
    server.add(nm + "zone.html", "", "text/plain");
    server.setMode(nm + "zone.html", FixtureServer::Mode::CutOff);
    struct Case {
        const char *what;
        QString url;
        QString message; // empty: the window shows `text`
        QString text;
    } cases[] = {
        {"zone code without $$", ok + "hourly.html", "", "Sorry, City Forecast Not Available."},
        {"NOT FOUND", ks + "hourly.html", "Forecast Not Available!", ""},
        {"failed download", nm + "hourly.html", "",
         "Sorry, No Forecast for TULSA at this time.\r\n"},
        {"Hawaii", "http://" + core::hosts().HawaiiHost + "/hawaii.html", "Forecast Not Available!",
         ""},
        {"empty address", "", "Forecast Not Available!", ""},
        {"no slash", "tulsa.html", "Forecast Not Available!", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        shown = Shown();
        messages().shown.clear();
        place(1, "TULSA", c.url);
        info::Show_Zone_Forecast(1, nullptr);
        if (c.message.isEmpty()) {
            EXPECT_EQ(shown.times, 1);
            EXPECT_EQ(shown.text, c.text);
            EXPECT_TRUE(messages().shown.isEmpty());
        } else {
            EXPECT_EQ(shown.times, 0);
            ASSERT_EQ(messages().shown.size(), 1);
            EXPECT_EQ(messages().shown[0].prompt, c.message);
            EXPECT_EQ(messages().shown[0].title, "Nubicast");
        }
    }
}

TEST_F(ForecastWindow, TallTextIsCappedAtTheScreenAndScrolls) {
    WForcast w;
    QString text;
    for (int i = 0; i < 300; ++i)
        text += "LINE " + QString::number(i) + "\r\n";
    w.setText(text);
    w.Fit(13);
    const int screen = w.screen()->availableGeometry().height();
    EXPECT_LE(w.height(), screen);
    EXPECT_LE(w.Text1->height(), screen);
    EXPECT_EQ(w.Text1->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

TEST_F(ForecastWindow, AClickOrAKeyClosesTheWindow) {
    for (int how = 0; how < 2; ++how) {
        WForcast w;
        w.setText("x");
        w.Fit(13);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        if (how == 0)
            QTest::mouseClick(w.Text1->viewport(), Qt::LeftButton);
        else
            QTest::keyClick(w.Text1, Qt::Key_Q);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
}

// The zip code is one query value: a blank or an "&" in it stays inside that value.
TEST_F(ForecastWindow, RiseSetZipCodeIsEncodedAsAQueryValue) {
    const QString base =
        "http://" + core::hosts().TextHost + "/weatherf/PLANETSF_qx01?partner=AccuWeather&zipcode=";
    struct Case {
        const char *zip, *sent;
    } cases[] = {
        {"75067", "75067"}, {"750 67", "750%2067"}, {"75&x=1", "75%26x%3D1"}, {"7+5#", "7%2B5%23"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.zip);
        const QString address = base + c.sent;
        server.add(address, testing_support::readFixture("info/planets.html"));
        EXPECT_EQ(info::Rise_Set_Address(c.zip), address);
        shown = Shown();
        info::mnuSmPrS_Click(c.zip, nullptr);
        EXPECT_EQ(server.count(address), 1);
        EXPECT_EQ(shown.times, 1);
        EXPECT_TRUE(shown.text.startsWith("          Rise      Set\r\n"));
    }
}

TEST_F(ForecastWindow, RiseSetTableForTheZipCode) {
    Program &p = Program::instance();
    const QString page = info::Rise_Set_Address("75067");
    server.add(page, testing_support::readFixture("info/planets.html"));
    info::mnuSmPrS_Click("75067", nullptr);
    ASSERT_EQ(shown.times, 1);
    EXPECT_EQ(server.count(page), 1);
    EXPECT_EQ(shown.text, "          Rise      Set\r\n"
                          "Sun        6:19 AM  8:38 PM\r\n"
                          "Moon      11:02 PM  9:47 AM\r\n"
                          "Mercury    7:41 AM  9:52 PM\r\n"
                          "Venus      4:05 AM  6:30 PM\r\n"
                          "Mars       1:15 AM  2:40 PM\r\n"
                          "Jupiter    2:58 AM  4:21 PM\r\n"
                          "Saturn     3:36 AM  5:09 PM\r\n"
                          "Uranus    11:20 PM 10:31 AM\r\n"
                          "Neptune   10:52 PM  9:58 AM\r\n");
    // 15 pixels a line: ten table lines and the empty last line.
    EXPECT_EQ(shown.lines, 11);
    EXPECT_EQ(shown.boxHeight, 11 * 15 - 5);
    EXPECT_TRUE(shown.planets);
    EXPECT_TRUE(shown.style.contains("background-color: black"));
    EXPECT_TRUE(shown.style.contains("color: white"));
    EXPECT_EQ(p.status.panel(1), "Processing Complete");

    // No zip code: a message and no request.
    server.resetCounts();
    shown = Shown();
    info::mnuSmPrS_Click("", nullptr);
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].prompt, "Zip Code Required!");
    EXPECT_EQ(server.total(), 0);

    // An empty reply shows the error text; a NOT FOUND page a message.
    const QString empty = info::Rise_Set_Address("10001");
    server.add(empty, "", "text/plain");
    info::mnuSmPrS_Click("10001", nullptr);
    EXPECT_EQ(shown.text, "Some kind of Error occured\r\nPlease try again later." +
                              QString("\r\n").repeated(8));
    const QString missing = info::Rise_Set_Address("99999");
    server.setMode(missing, FixtureServer::Mode::NotFound);
    messages().shown.clear();
    info::mnuSmPrS_Click("99999", nullptr);
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].prompt, "Information Not Available At This Time!");
    EXPECT_EQ(shown.times, 1);

    // A busy transfer control refuses with a status text.
    const QString running = "http://" + core::hosts().PictureHost + "/slow.gif";
    server.add(running, "GIF");
    server.setMode(running, FixtureServer::Mode::Delay);
    core::Setup_Inet(p.Inet1);
    p.Inet1.Execute(running);
    info::mnuSmPrS_Click("75067", nullptr);
    EXPECT_EQ(p.status.panel(1), "Connection Busy");
    EXPECT_TRUE(p.Inet1.StillExecuting());
    EXPECT_EQ(shown.times, 1);
}

// Pages longer than a text box takes: the box holds the beginning of the text up to its
// limit, the window's text stays whole, and the window still fits the screen.
TEST_F(ForecastWindow, PagesBeyondTheBoxsLimitAreCutToIt) {
    const QByteArray longLine(1 << 20, 'w');
    QByteArray shortLines;
    for (int i = 0; i < 20000; ++i)
        shortLines += "LINE " + QByteArray::number(i) + "\r\n";
    const QString zone = core::hosts().RoundupBase() + "ok/zone.html";
    const QString table = info::Rise_Set_Address("75067");
    const QString heading = blanks(54) + "FORECAST FOR TULSA\r\n\r\n";
    struct Case {
        const char *what;
        QString url;
        QByteArray page;
        QString text; // the window's whole text
    } cases[] = {
        {"zone forecast, one line", zone, "OKZ001-TULSA-" + longLine + "$$",
         heading + "Z001-TULSA-" + QString::fromLatin1(longLine)},
        {"zone forecast, many lines", zone, "OKZ001-TULSA-\r\n." + shortLines + "$$",
         heading + "." + QString::fromLatin1(shortLines).replace("\r\n", "\r\r\n").chopped(2)},
        {"rise and set table, one line", table, "<tr><td><pre>\r\n" + longLine + "</pre></td>",
         QString::fromLatin1(longLine)},
    };
    place(1, "TULSA", core::hosts().RoundupBase() + "ok/hourly.html");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        shown = Shown();
        server.add(c.url, c.page);
        if (c.url == table)
            info::mnuSmPrS_Click("75067", nullptr);
        else
            info::Show_Zone_Forecast(1, nullptr);
        ASSERT_EQ(shown.times, 1);
        EXPECT_EQ(shown.text, c.text);
        EXPECT_LE(shown.box.size(), views::RichTextBox::MaxLength);
        EXPECT_GT(shown.box.size(), views::RichTextBox::MaxLength - 16);
        EXPECT_TRUE(QString(c.text).remove('\r').startsWith(shown.box));
        EXPECT_LE(shown.windowHeight,
                  QGuiApplication::primaryScreen()->availableGeometry().height());
    }
}

// Each body's picture sits beside its own row of the table, as drawn: the rows' white text
// and the pictures are found in the window's own pixels.
TEST_F(ForecastWindow, RiseSetPicturesSitBesideTheirRows) {
    WForcast w;
    w.ShowPlanets(QString::fromUtf8(testing_support::readFixture("info/planets.html")));
    const QImage shot = w.grab().toImage();
    // Bands of pixel rows holding anything but black between columns from and to.
    auto bands = [&shot](int from, int to) {
        QList<QPair<int, int>> found;
        for (int y = 0; y < shot.height(); ++y) {
            bool ink = false;
            for (int x = from; x < to && !ink; ++x)
                ink = qGray(shot.pixel(x, y)) > 60;
            if (!ink) continue;
            if (!found.isEmpty() && found.last().second == y - 1)
                found.last().second = y;
            else
                found.append({y, y});
        }
        return found;
    };
    const auto rows = bands(0, w.Text1->width());
    const auto pictures = bands(w.Text1->width() + 1, shot.width());
    ASSERT_EQ(rows.size(), 10);    // the heading and nine bodies
    ASSERT_EQ(pictures.size(), 9); // one picture a body
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        // Centres apart by no more than a descender's shift.
        const int picture = (pictures[i].first + pictures[i].second) / 2;
        const int row = (rows[i + 1].first + rows[i + 1].second) / 2;
        EXPECT_LE(qAbs(picture - row), 3) << picture << " " << row;
    }
}
