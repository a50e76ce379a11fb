// The buoy window against a report page on the fixture server: the sorted list with known
// names, counts, time and date, the page copy, one station's values with units and compass
// points, the search box, a failed refresh, and pages shorter or longer than their count.
#include "core/program.h"
#include "file_bytes.h"
#include "fixture_server.h"
#include "info/buoy_reports.h"
#include "info/buoy_window.h"
#include "platform/message_service.h"
#include "platform/program_folder.h"
#include "test_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using info::Form11;
using testing_support::FixtureServer;

namespace {

// Each test serves pages from a local fixture server used as the proxy, and starts with an empty
// BuoyPage and no scripted messages. The destructor unloads the window, frees it, and puts back
// the real KnownStations list, since several tests replace it.
struct BuoyWindow : ::testing::Test {
    testing_support::TestEnv env;
    FixtureServer server;
    QString page = info::Buoy_Page_Address();
    void SetUp() override {
        ASSERT_NE(server.start(), 0);
        testing_support::useFixtureProxy(server.port());
        Form11::BuoyPage.clear();
        messages().shown.clear();
        messages().answers.clear();
    }
    ~BuoyWindow() override {
        Form11::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Form11::KnownStations = [] { return info::Known_Buoy_Stations(); };
        Form11::BuoyPage.clear();
    }
    static platform::ScriptedMessageService &messages() {
        return dynamic_cast<platform::ScriptedMessageService &>(
            platform::MessageService::instance());
    }
    static QStringList entries(const Form11 &w) {
        QStringList out;
        for (int i = 0; i < w.List1->count(); ++i)
            out.append(w.List1->item(i)->text());
        return out;
    }
    // Labels 10 to 17 hold the eight values of the selected station, which is why a missing
    // station compares against eight "N/A" strings.
    static QStringList values(const Form11 &w) {
        QStringList out;
        for (int i = 10; i <= 17; ++i)
            out.append(w.Label1[size_t(i)]->text());
        return out;
    }
    // Exactly one list entry must match; making it current is what makes the window fill labels 9
    // to 17 for that station.
    static void select(Form11 &w, const QString &text) {
        const auto found = w.List1->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        w.List1->setCurrentItem(found.first());
    }
    // The search runs on Return, not on typing, so the key press is sent after the text is set.
    static void enter(Form11 &w, const QString &text) {
        w.Text1->setText(text);
        QTest::keyClick(w.Text1, Qt::Key_Return);
    }
    static QString copyPath() { return platform::ProgramFolder::file("Buoy/BuoyData.ovd"); }
};

TEST_F(BuoyWindow, GetDataListsTheStationsSortedWithKnownNamesAndKeepsACopy) {
    const QByteArray fixture = testing_support::readFixture("info/buoy_all.html");
    server.add(page, fixture);
    Form11 &w = Form11::instance();
    EXPECT_EQ(w.windowTitle(), "Current Buoy Observations");
    EXPECT_TRUE(QDir(platform::ProgramFolder::file("Buoy")).exists());
    EXPECT_EQ(w.List1->count(), 0);
    EXPECT_EQ(w.BuoyStations, info::Known_Buoy_Stations());

    // One click makes one request. Label1[19] takes the page's report count (6), [21] and [22] the
    // page time and date, and [24] how many entries got a known name (3 here). The saved copy is
    // the page bytes plus CRLF.
    w.Command1[0]->click();
    EXPECT_EQ(server.count(page), 1);
    // Six reports by the page's count (its seventh line is beyond it); three are known.
    EXPECT_EQ(entries(w),
              QStringList({"Alexandria Bay, NY (ID ABAN6)", "East Hatteras buoy (ID 41001)",
                           "Monterey buoy (ID 46042)", "Weather Buoy (ID 604)",
                           "Weather Buoy (ID 91S)", "Weather Buoy (ID ZZZZ1)"}));
    EXPECT_EQ(w.Label1[19]->text(), "6");
    EXPECT_EQ(w.Label1[21]->text(), "18:00 UT");
    EXPECT_EQ(w.Label1[22]->text(), "12DEC26");
    EXPECT_EQ(w.Label1[24]->text(), "3");
    EXPECT_EQ(w.Label2->text(), "Ready ....");
    EXPECT_TRUE(w.Command1[0]->isEnabled());
    EXPECT_EQ(testing_support::readFile(copyPath()), fixture + "\r\n");
    // The first entry is shown.
    EXPECT_EQ(w.List1->currentRow(), 0);
    EXPECT_EQ(w.Label1[9]->text(), "Alexandria Bay, NY (ID ABAN6)");
    EXPECT_EQ(values(w), QStringList({" -75.9", "  44.33", " 2.5 C", " -1.0 C", "N    15.0 ",
                                      " 1009.8 MB", "  4.0 C", "   MM"}));
}

TEST_F(BuoyWindow, ValuesTakeUnitsOnlyWhenNotZeroAndTheWindAsACompassPoint) {
    server.add(page, testing_support::readFixture("info/buoy_all.html"));
    // A known three-character identifier that is part of another station's identifier.
    Form11::KnownStations = [] {
        return QStringList({"Alki Point, WA (ID 91S)", "Short Id Station (ID 604)"});
    };
    Form11 &w = Form11::instance();
    w.Command1[0]->click();
    EXPECT_EQ(entries(w), QStringList({"Alki Point, WA (ID 91S)", "Short Id Station (ID 604)",
                                       "Weather Buoy (ID 41001)", "Weather Buoy (ID 46042)",
                                       "Weather Buoy (ID ABAN6)", "Weather Buoy (ID ZZZZ1)"}));
    EXPECT_EQ(w.Label1[24]->text(), "2");

    struct Case {
        const char *entry;
        QStringList values;
    };
    // A zero reading gets no unit (" 0.0", "  0.0"), while non-zero ones do ("12.3 C", "2.1 M").
    // The wind direction becomes a compass point in front of the speed, or nothing, as for 604 and
    // ZZZZ1.
    for (const Case &c : {
             Case{"Weather Buoy (ID 46042)",
                  {"-122.4", "  36.75", "12.3 C", " 10.1 C", "E    12.0 ", " 1015.2 MB", " 13.5 C",
                   "  2.1 M"}},
             Case{
                 "Weather Buoy (ID 41001)",
                 {" -72.7", "  34.70", " 0.0", "   MM", "N     5.5 ", "     MM", "   MM", "  0.0"}},
             Case{"Alki Point, WA (ID 91S)",
                  {"-122.4", "  47.57", "10.0 C", "  8.0 C", "NE     7.0 ", " 1020.1 MB", "  9.5 C",
                   "  0.5 M"}},
             // Its own line, not the part of 46042's identifier that reads 604.
             Case{"Short Id Station (ID 604)",
                  {"-150.0", "  10.00", "28.0 C", " 24.0 C", "    20.0 ", " 1011.0 MB", " 28.5 C",
                   "  3.0 M"}},
             Case{"Weather Buoy (ID ZZZZ1)",
                  {" -60.0", "  20.00", "27.0 C", " 23.0 C", "     9.0 ", " 1014.0 MB", " 27.5 C",
                   "  1.5 M"}},
         }) {
        select(w, c.entry);
        EXPECT_EQ(w.Label1[9]->text(), c.entry);
        EXPECT_EQ(values(w), c.values) << c.entry;
    }

    struct Point {
        double degrees;
        const char *point;
    };
    // Worked cases: 0 and 360 give N, 1 and 45 give NE, 200 gives SW, 300 gives NW. 89.5, 361 and
    // -5 give an empty string.
    for (const Point &p :
         {Point{90, "E"}, Point{0, "N"}, Point{45, "NE"}, Point{360, "N"}, Point{361, ""},
          Point{89.5, ""}, Point{1, "NE"}, Point{135, "SE"}, Point{180, "S"}, Point{200, "SW"},
          Point{270, "W"}, Point{300, "NW"}, Point{-5, ""}})
        EXPECT_EQ(info::Compass_Point(p.degrees), p.point) << p.degrees;
}

TEST_F(BuoyWindow, StationsMissingFromThePageReadNotAvailable) {
    QByteArray fixture = testing_support::readFixture("info/buoy_all.html");
    server.add(page, fixture);
    Form11::KnownStations = [] { return QStringList({"Absent Station (ID 99999)"}); };
    Form11 &w = Form11::instance();
    w.Command1[0]->click();
    // A list entry whose station is no longer in the page.
    w.List1->addItem("Absent Station (ID 99999)");
    select(w, "Absent Station (ID 99999)");
    EXPECT_EQ(values(w), QStringList(8, "N/A"));
}

TEST_F(BuoyWindow, SearchFindsEntriesCaseBlindAndNextWalksOn) {
    server.add(page, testing_support::readFixture("info/buoy_all.html"));
    Form11 &w = Form11::instance();
    // Enter with an empty list.
    enter(w, "buoy");
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].prompt, "Nothing to do!");
    EXPECT_EQ(messages().shown[0].title, "Buoy Search");
    EXPECT_EQ(messages().shown[0].buttons, platform::mb::Exclamation);

    w.Command1[0]->click();
    // Matching ignores case and finds a part of an entry. In the sorted list the first "weather
    // buoy" is 604; Next then walks to 91S and ZZZZ1. A further Next finds nothing, turns itself
    // off and shows "Nothing Found!".
    enter(w, "weather buoy");
    EXPECT_EQ(w.List1->currentItem()->text(), "Weather Buoy (ID 604)");
    EXPECT_TRUE(w.Command1[2]->isEnabled());
    w.Command1[2]->click();
    EXPECT_EQ(w.List1->currentItem()->text(), "Weather Buoy (ID 91S)");
    EXPECT_EQ(w.Label1[9]->text(), "Weather Buoy (ID 91S)");
    EXPECT_TRUE(w.Command1[2]->isEnabled());
    w.Command1[2]->click();
    EXPECT_EQ(w.List1->currentItem()->text(), "Weather Buoy (ID ZZZZ1)");
    w.Command1[2]->click();
    EXPECT_FALSE(w.Command1[2]->isEnabled());
    ASSERT_EQ(messages().shown.size(), 2);
    EXPECT_EQ(messages().shown[1].prompt, "Nothing Found!");
    EXPECT_EQ(messages().shown[1].title, "Buoy Search");

    // No match: "Next" off, no message; an empty text matches the first entry.
    enter(w, "tornado");
    EXPECT_FALSE(w.Command1[2]->isEnabled());
    EXPECT_EQ(messages().shown.size(), 2);
    enter(w, "MONTEREY");
    EXPECT_EQ(w.List1->currentItem()->text(), "Monterey buoy (ID 46042)");
    // An empty search text matches the first entry, selects row 0 and turns Next on.
    enter(w, "");
    EXPECT_EQ(w.List1->currentRow(), 0);
    EXPECT_TRUE(w.Command1[2]->isEnabled());
    // Emptying the box turns "Next" off; typing does not turn it on.
    w.Text1->setText("x");
    w.Text1->clear();
    EXPECT_FALSE(w.Command1[2]->isEnabled());
    w.Text1->setText("abc");
    EXPECT_FALSE(w.Command1[2]->isEnabled());

    // A click selects the whole text, the next click does not; a key ends the selection.
    w.Text1->setText("hatteras");
    // The first click selects the whole text and sets SearchSelected. A second click clears it,
    // and any key press also clears it.
    w.Text1_Click();
    EXPECT_EQ(w.Text1->selectedText(), "hatteras");
    EXPECT_TRUE(w.SearchSelected);
    w.Text1_Click();
    EXPECT_FALSE(w.SearchSelected);
    w.Text1_Click();
    QTest::keyClick(w.Text1, Qt::Key_S);
    EXPECT_FALSE(w.SearchSelected);
}

TEST_F(BuoyWindow, AFailedRefreshKeepsEverythingAndSaysNotAvailable) {
    const QByteArray fixture = testing_support::readFixture("info/buoy_all.html");
    server.add(page, fixture);
    Form11 &w = Form11::instance();
    w.Command1[0]->click();
    select(w, "Monterey buoy (ID 46042)");
    const QStringList before = entries(w);
    const QStringList shown = values(w);

    // Both a refused connection and a 404 leave the list, selection, values, counts and saved copy
    // as they were, and only set "Not Available". Three or more requests means the first load plus
    // one for each failure.
    for (FixtureServer::Mode mode : {FixtureServer::Mode::Refuse, FixtureServer::Mode::NotFound}) {
        server.setMode(page, mode);
        w.Command1[0]->click();
        EXPECT_EQ(w.Label2->text(), "Not Available");
        EXPECT_TRUE(w.Command1[0]->isEnabled());
        EXPECT_EQ(entries(w), before);
        EXPECT_EQ(w.List1->currentItem()->text(), "Monterey buoy (ID 46042)");
        EXPECT_EQ(values(w), shown);
        EXPECT_EQ(w.Label1[19]->text(), "6");
        EXPECT_EQ(w.Label1[24]->text(), "3");
        EXPECT_EQ(testing_support::readFile(copyPath()), fixture + "\r\n");
    }
    EXPECT_GE(server.count(page), 3);
}

// The count is capped by the lines the page actually has. A count of 2000000000 lists all 8 lines
// after the heading, each only once. The window is unloaded between cases, so each load starts
// from an empty list.
TEST_F(BuoyWindow, ThePageCountNeverRepeatsOrOutrunsTheLines) {
    const QString fixture = QString::fromLatin1(testing_support::readFixture("info/buoy_all.html"));
    struct Case {
        const char *count;
        int entries;
    };
    // A count far beyond the page's eight lines after its heading (the seven reports and
    // the closing mark-up, read as a report as its count says), a smaller one, and none.
    for (const Case &c :
         {Case{"Reports: 2000000000", 8}, Case{"Reports:  2", 2}, Case{"Reports:  0", 0}}) {
        QString text = fixture;
        text.replace("Reports:  6", c.count);
        server.add(page, text.toLatin1());
        Form11 &w = Form11::instance();
        w.Command1[0]->click();
        const QStringList list = entries(w);
        EXPECT_EQ(list.size(), c.entries) << c.count;
        EXPECT_EQ(QSet<QString>(list.begin(), list.end()).size(), list.size()) << c.count;
        EXPECT_EQ(w.Label2->text(), "Ready ....");
        Form11::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Lines without a final line feed still end the reading.
    EXPECT_EQ(info::Buoy_Report_Ids("1\n2\n3\n4\n5\n PAC  46042 x\n PAC  41001 y", 10),
              QStringList({"46042", "41001"}));
    EXPECT_EQ(info::Buoy_Report_Ids("1\n2\n3\n4\n", 10), QStringList());
}

// Counts no integer holds: shown as the page gives them, every line listed for a huge
// count and none for a huge negative one, without a fault.
TEST_F(BuoyWindow, HugeCountsListWhatThePageHolds) {
    // Counts are read as floating point. 1E400 shows the largest double, and 2.5 lists 2 entries.
    // Zero, underflowing and negative counts list nothing, and every case must still end "Ready
    // ....".
    const QString fixture = QString::fromLatin1(testing_support::readFixture("info/buoy_all.html"));
    struct Case {
        const char *count;
        const char *shown;
        int entries;
    };
    for (const Case &c :
         {Case{"Reports: 1e19", "1E+19", 8}, Case{"Reports: 99999", "99999", 8},
          Case{"Reports: 1E400", "1.79769313486232E+308", 8}, Case{"Reports: 1e-400", "0", 0},
          Case{"Reports: 9223372036854775807", "9.22337203685478E+18", 8},
          Case{"Reports: -1e19", "-1E+19", 0}, Case{"Reports: 2.5", "2.5", 2}}) {
        SCOPED_TRACE(c.count);
        QString text = fixture;
        text.replace("Reports:  6", c.count);
        server.add(page, text.toLatin1());
        Form11 &w = Form11::instance();
        w.Command1[0]->click();
        EXPECT_EQ(w.Label1[19]->text(), c.shown);
        EXPECT_EQ(entries(w).size(), c.entries);
        EXPECT_EQ(w.Label2->text(), "Ready ....");
        Form11::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Entries that differ only in case keep their insertion order: "apple" came before "Apple" and
// "Banana" before "banana".
TEST_F(BuoyWindow, SortedInsertionIgnoresLetterCase) {
    QStringList list;
    for (const char *entry : {"cherry", "Banana", "apple", "banana", "Apple"})
        info::Sorted_Insert(list, entry);
    EXPECT_EQ(list, QStringList({"apple", "Apple", "Banana", "banana", "cherry"}));
}

TEST_F(BuoyWindow, TheKnownStationsAreWellFormedAndUnique) {
    const QStringList &stations = info::Known_Buoy_Stations();
    EXPECT_GE(stations.size(), 150);
    QSet<QString> ids;
    for (const QString &s : stations) {
        const QString id = info::Buoy_Entry_Id(s);
        // Every known entry ends in ")" and carries a 5- or 3-character identifier. Since the set
        // of identifiers must be as large as the list, no identifier repeats.
        EXPECT_TRUE(s.endsWith(")") && (id.size() == 5 || id.size() == 3)) << s.toStdString();
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), stations.size());
    for (const char *row :
         {"Bering Sea buoy (ID 46035)", "Aberporth buoy (ID 62301)",
          "Alexandria Bay, NY (ID ABAN6)", "Enewetak, Marshall Islands (ID 91251)"})
        EXPECT_TRUE(stations.contains(row)) << row;
}

// The page is held, and the close button is clicked 300 ms into the wait. The click on Get Data
// then returns with the window unloaded and its request stopped. The object survives until
// deferred deletes are flushed, which QPointer confirms.
TEST_F(BuoyWindow, ClosingWhileTheRequestIsHeldLeavesNothingRunning) {
    server.setMode(page, FixtureServer::Mode::Delay);
    QPointer<Form11> w = &Form11::instance();
    QTimer::singleShot(300, w, [w] { w->Command1[1]->click(); });
    w->Command1[0]->click();
    ASSERT_FALSE(w.isNull());
    EXPECT_FALSE(w->Inet1.StillExecuting());
    EXPECT_EQ(Form11::loaded(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

} // namespace
