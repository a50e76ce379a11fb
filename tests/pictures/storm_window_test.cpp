// The storm-track window against the fixture server: its lists, the season's retrieval and
// its "H" retries, one storm's track data, the large view, the two layouts, the files it
// deletes, and a close while a reply is held.
#include "file_bytes.h"
#include "pictures/storm_track.h"
#include "pictures/storm_window.h"
#include "pictures_fixture.h"
#include "platform/legacy_text.h"
#include "platform/program_folder.h"
#include "platform/window_geometry.h"
#include "views/rich_text_box.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using pictures::Form8;

namespace {

class StormWindow : public testing_support::PicturesTest {
  protected:
    StormWindow() {
        // The year is pinned to 2003 so the year lists have a known length; for example, the
        // Atlantic list runs from 2003 down to 1886, which is 2003 - 1886 + 1 = 118 rows.
        Form8::CurrentYear = [] { return 2003; };
        // At a width of 640 pixels the window opens in its design layout, with scroll bars. The
        // layout test shows that 1024 gives the enlarged layout instead.
        Form8::ScreenWidthPixels = [] { return 640; };
    }
    ~StormWindow() override {
        // Unload alone only schedules the window's deletion. Flushing DeferredDelete destroys it
        // before the next test, so each test's open() builds a new window. Empty_Storm_Files then
        // clears what the retrievals stored.
        Form8::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        pictures::Empty_Storm_Files();
        // Only the year is put back to the real date. The screen width stays whatever the last
        // test set.
        Form8::CurrentYear = [] { return QDate::currentDate().year(); };
    }

    // Builds a season folder address on the archive root; for example, season("1998H") gives the
    // root followed by "atlantic/1998H/".
    static QString season(const QString &folder) {
        return pictures::Storm_Archive_Root() + "atlantic/" + folder + "/";
    }
    // A track chart: a picture well over 1,000 bytes.
    static QByteArray chart(QSize size = {700, 500}) {
        // The 40 yellow lines over the flat fill give the PNG varied content, so its encoding
        // stays well above the 1000-byte retry threshold tested below. The modulo keeps each
        // line's y inside the image height.
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(20, 40, 120));
        QPainter p(&image);
        p.setPen(QPen(Qt::yellow, 3));
        for (int i = 0; i < 40; ++i)
            p.drawLine(i * 17, (i * 37) % size.height(), i * 23 + 40, (i * 53) % size.height());
        p.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "png");
        return bytes;
    }
    // open() returns the window that Form8::instance() gives. The first test shows it is already
    // visible and filled with its lists when it comes back.
    Form8 &open() {
        Form8 &w = Form8::instance();
        return w;
    }
    // Chooses the year 1998 of the Atlantic list, recording status panel 1's texts.
    QStringList choose1998(Form8 &w) {
        QStringList texts;
        // The connection is made before the year is chosen and dropped right after. The retrieval
        // runs inside setCurrentItem, so every status change of all three requests lands in texts.
        auto c =
            QObject::connect(&w.Inet1, &platform::InetControl::StateChanged, &w, [&texts, &w](int) {
                // A text is recorded only when it differs from the last one kept, so several state
                // changes that leave panel 1 unchanged count once.
                if (texts.isEmpty() || texts.last() != w.Panel1Text()) texts.append(w.Panel1Text());
            });
        const auto found = w.List2->findItems("1998", Qt::MatchExactly);
        // If "1998" is not in the year list, nothing is chosen and the returned list stays empty.
        if (!found.isEmpty()) w.List2->setCurrentItem(found.first());
        QObject::disconnect(c);
        return texts;
    }
    // The season's list page is served only under the "1998H" folder and its chart only under
    // "1998". The window's chart request under "1998H" therefore misses, and the fallback request
    // without the H is what succeeds.
    void serveSeason() {
        serve(season("1998H") + "index.html",
              testing_support::readFixture("pictures/storm_season.html"), "text/html");
        serve(season("1998") + "track.gif", chart());
    }
    static QStringList seasonRows() {
        // These are the rows the window reads from the fixture page. Rows numbered 10 and 13 end
        // without a trailing blank, while the single-digit rows keep theirs.
        return {" 1 Tropical Storm ALEX       27 JUL- 2 AUG     45  1002    - ",
                " 2 Hurricane BONNIE          19-30 AUG        100   954    3 ",
                " 3 Tropical Depression #2    21-22 AUG         30  1008    - ",
                " 9 Hurricane IVAN            19-27 SEP         80   975    1 ",
                "10 Hurricane JEANNE          21-30 SEP         90   969    2",
                "13 Hurricane MITCH           22 OCT- 5 NOV    155   905    5"};
    }
    static QStringList rows(const QListWidget *list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out.append(list->item(i)->text());
        return out;
    }
};

TEST_F(StormWindow, OpensOnAtlanticWithTheYearListsAndFetchesNothing) {
    Form8 &w = open();
    EXPECT_EQ(w.windowTitle(), "Hurricanes & Cyclones");
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(w.List1->count(), 3);
    EXPECT_EQ(w.List1->item(1)->text(), "Eastern Pacific");
    EXPECT_EQ(w.List1->currentRow(), 0);
    EXPECT_TRUE(w.Option1[0]->isChecked());
    EXPECT_FALSE(w.Text1->isVisible());
    struct Case {
        int area;
        int count;
        const char *last;
    };
    // Each area's list runs newest first, from 2003 down to its first year. Atlantic has 118 years
    // down to 1886, Eastern Pacific has 54 down to 1950, and the third area has 59 down to 1945.
    for (const Case &c : {Case{0, 2003 - 1886 + 1, "1886"}, Case{1, 2003 - 1950 + 1, "1950"},
                          Case{2, 2003 - 1945 + 1, "1945"}}) {
        w.List1->setCurrentRow(c.area);
        ASSERT_EQ(w.List2->count(), c.count) << c.area;
        EXPECT_EQ(w.List2->item(0)->text(), "2003");
        EXPECT_EQ(w.List2->item(c.count - 1)->text(), c.last);
    }
    // Opening the window and switching areas sends no request; only choosing a year does.
    EXPECT_EQ(server.total(), 0);
    EXPECT_EQ(w.List2->currentRow(), -1);
}

TEST_F(StormWindow, ChoosingASeasonReadsItsListAndFindsTheChartWithoutTheH) {
    serveSeason();
    Form8 &w = open();
    const QStringList texts = choose1998(w);

    // The order shows the fallback. The list page comes from "1998H", then the chart is asked
    // under "1998H", and only then under "1998", where it is served.
    EXPECT_EQ(server.requests(),
              QStringList({season("1998H") + "index.html", season("1998H") + "track.gif",
                           season("1998") + "track.gif"}));
    EXPECT_EQ(rows(w.List3), seasonRows());
    EXPECT_EQ(w.Text1Text(), pictures::Storm_Legend());
    EXPECT_TRUE(w.HasChart());
    EXPECT_EQ(w.Picture1_1->pixmap().size(), QSize(700, 500));
    // The chart is larger than the design viewport: the scroll bars move it.
    EXPECT_GT(w.HScroll1->maximum(), 0);
    // The picture moves opposite to the scroll values. A horizontal value of 30 and a vertical
    // value of 20 put its corner at (-30, -20).
    w.HScroll1->setValue(30);
    w.VScroll1->setValue(20);
    EXPECT_EQ(w.Picture1_1->pos(), QPoint(-30, -20));
    // The chart's bytes are stored unchanged as data/track.gif in the program folder.
    EXPECT_EQ(testing_support::readFile(platform::ProgramFolder::file("data/track.gif")), chart());
    const QString list = "Nubicast Retrieving Storm Data ..... Please Wait";
    const QString picture = "Nubicast Retrieving Storm Track Picture ..... Please Wait";
    // There are three groups of five texts: one for the list page and one for each of the two
    // chart requests. The first chart request, the one that missed, still reports both success
    // texts.
    EXPECT_EQ(
        texts,
        QStringList(
            {"Nubicast Looking For Host ..... Please Wait", "Nubicast Connected ..... Please Wait",
             list, "Nubicast DATA Request Successful", "Nubicast Data Request Successful",
             "Nubicast Looking For Host ..... Please Wait", "Nubicast Connected ..... Please Wait",
             picture, "Nubicast DATA Request Successful", "Nubicast Data Request Successful",
             "Nubicast Looking For Host ..... Please Wait", "Nubicast Connected ..... Please Wait",
             picture, "Nubicast DATA Request Successful", "Nubicast Data Request Successful"}));
    EXPECT_FALSE(w.Picture3->isVisible());

    // The "Data" view shows the legend, line by line; "Picture" hides it again.
    w.Option1[1]->setChecked(true);
    EXPECT_TRUE(w.Text1->isVisible());
    const QStringList shown = w.Text1->toPlainText().split('\n');
    // The legend is split at line feeds, so the fourteen pieces include whatever follows its last
    // line feed.
    ASSERT_EQ(shown.size(), 14);
    EXPECT_EQ(shown[0], "Saffir-Simpson Scale ");
    EXPECT_EQ(shown[4], "                          mb       knts    mph      ft    ");
    EXPECT_EQ(shown[11], "Hurricane         5      < 920     > 134   > 155   > 18  White");
    EXPECT_EQ(shown[12], "NOTE: Pressures are in millibars and winds are in knots where one "
                         "knot is equal to 1.15 mph");
    w.Option1[0]->setChecked(true);
    EXPECT_FALSE(w.Text1->isVisible());
}

TEST_F(StormWindow, ShortRepliesAreRetriedOnlyBelowOneThousandAndOneBytes) {
    struct Case {
        int size;
        int retries;
        const char *status;
    };
    // Either way the last reply is no picture; only the shorter one was asked again.
    for (const Case &c : {Case{1000, 1, "Picture Not Available At This Time"},
                          Case{1001, 0, "Picture Not Available At This Time"}}) {
        server.resetCounts();
        QByteArray page = "<html><body>Not Found</body></html>";
        // The not-found page is 35 bytes, so it is padded with blanks to exactly c.size bytes; for
        // 1000 that means 965 blanks.
        page += QByteArray(c.size - page.size(), ' ');
        serve(season("1998H") + "index.html",
              testing_support::readFixture("pictures/storm_season.html"), "text/html");
        serve(season("1998H") + "track.gif", page, "text/html");
        Form8 &w = open();
        choose1998(w);
        // A 1000-byte reply under "1998H" is asked once more under "1998". A 1001-byte reply is
        // taken as it is, with no second request.
        EXPECT_EQ(server.count(season("1998") + "track.gif"), c.retries) << c.size;
        EXPECT_EQ(w.Panel1Text(), c.status) << c.size;
        EXPECT_FALSE(w.HasChart());
        // With no retry, the 1001-byte page itself is what lands in the chart file, though no
        // chart is shown.
        if (c.retries == 0) {
            EXPECT_EQ(testing_support::readFile(platform::ProgramFolder::file("data/track.gif")),
                      page);
        }
        // Each case unloads and destroys its window, so the next case's open() starts a new
        // retrieval from a fresh window.
        Form8::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(StormWindow, AStormsTrackDataAndItsMissingDataText) {
    serveSeason();
    const QString alex = season("1998H") + "ALEX/";
    // The track data is served with bare line feeds.
    serve(alex + "track.dat",
          "ADV  LAT    LON   TIME\n 1  11.3  -25.4  07/27/12Z\n 2  11.8  -27.1\n", "text/plain");
    serve(alex + "track.gif", chart({400, 300}));
    Form8 &w = open();
    choose1998(w);
    server.resetCounts();
    w.List3->setCurrentRow(0);
    w.List3_DblClick();
    // With the counts reset after the season's retrieval, each count here is the storm's own
    // requests only: one for its data and one for its chart.
    EXPECT_EQ(server.count(alex + "track.dat"), 1);
    EXPECT_EQ(server.count(alex + "track.gif"), 1);
    // The window's own copy of the text has every line feed turned into CR LF. The data box below
    // shows it again with plain line feeds.
    EXPECT_EQ(w.Text1Text(), "ADV  LAT    LON   TIME\r\n 1  11.3  -25.4  07/27/12Z\r\n 2  11.8  "
                             "-27.1\r\n");
    EXPECT_EQ(w.Text1->toPlainText(),
              "ADV  LAT    LON   TIME\n 1  11.3  -25.4  07/27/12Z\n 2  11.8  -27.1\n");
    EXPECT_EQ(w.Picture1_1->pixmap().size(), QSize(400, 300));
    // The storm's folder holds no list page: the list stays, still on the storm.
    EXPECT_EQ(rows(w.List3), seasonRows());
    EXPECT_EQ(w.List3->currentRow(), 0);
    EXPECT_FALSE(w.Option1[1]->isChecked());

    // No track data under any variant of the address: the missing-data text in the Data
    // view, and the storm folder's list page is not read.
    server.resetCounts();
    // Row 5 is MITCH, whose data is served under no address. The three counts show the variants
    // tried: the name under "1998H", the name under "1998", and the first four letters under
    // "1998".
    w.List3->setCurrentRow(5);
    w.List3_DblClick();
    EXPECT_EQ(server.count(season("1998H") + "MITCH/track.dat"), 1);
    EXPECT_EQ(server.count(season("1998") + "MITCH/track.dat"), 1);
    EXPECT_EQ(server.count(season("1998") + "MITC/track.dat"), 1);
    EXPECT_EQ(server.count(season("1998H") + "MITCH/index.html"), 0);
    // When no data is found, the window switches itself to the Data view to show the missing-data
    // text.
    EXPECT_TRUE(w.Option1[1]->isChecked());
    EXPECT_TRUE(w.Text1->isVisible());
    EXPECT_EQ(w.Text1Text(), pictures::Missing_Data_Text());
    // The box begins with eleven line feeds and twenty blanks before the first words of the text.
    EXPECT_TRUE(w.Text1->toPlainText().startsWith(QString(11, '\n') + QString(20, ' ') +
                                                  "Some Data and Maps can not be recovered for\n"));

    // A row of the storm numbered "#2" asks for the folder "2".
    server.resetCounts();
    // Row 2 is the "Tropical Depression #2" row, whose name GetStormName gives as "2", so the
    // folder asked for is "2".
    w.List3->setCurrentRow(2);
    w.List3_DblClick();
    EXPECT_EQ(server.count(season("1998H") + "2/track.dat"), 1);
}

// Track data longer than the data box takes: the box holds the data's beginning up to its
// limit, and the window keeps the whole text.
TEST_F(StormWindow, TrackDataBeyondTheBoxsLimitIsCutToIt) {
    QByteArray shortLines;
    // 20000 lines of about 30 bytes each make a text far longer than the box's limit, built of
    // many short lines.
    for (int i = 0; i < 20000; ++i)
        shortLines += QByteArray::number(i) + "  11.3  -25.4  07/27/12Z\n";
    struct Case {
        const char *what;
        QByteArray data;
    } cases[] = {{"one line", QByteArray(1 << 20, 'w')}, {"many lines", shortLines}};
    serveSeason();
    const QString alex = season("1998H") + "ALEX/";
    serve(alex + "track.gif", chart({400, 300}));
    Form8 &w = open();
    choose1998(w);
    w.Option1[1]->setChecked(true);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        serve(alex + "track.dat", c.data, "text/plain");
        w.List3->setCurrentRow(0);
        w.List3_DblClick();
        EXPECT_TRUE(w.Text1->isVisible());
        // The window keeps the whole converted text, however long; only the box is cut.
        EXPECT_EQ(w.Text1Text(), pictures::Track_Text(QString::fromLatin1(c.data)));
        const QString box = w.Text1->toPlainText();
        // The box holds between MaxLength - 15 and MaxLength characters, all of them a prefix of
        // the data. So the cut lands near the limit in both shapes of data.
        EXPECT_LE(box.size(), views::RichTextBox::MaxLength);
        EXPECT_GT(box.size(), views::RichTextBox::MaxLength - 16);
        EXPECT_TRUE(QString::fromLatin1(c.data).startsWith(box));
    }
}

TEST_F(StormWindow, StormNamesAndListPages) {
    struct Name {
        const char *row;
        const char *name;
    };
    // A row yields its name after the number and storm type, or the folder number after "#". A row
    // with no recognisable name, whether blank or empty, yields "NoName".
    for (const Name &c :
         {Name{" 1 Tropical Storm ALEX       ", "ALEX"}, Name{" 3 Tropical Depression #2    ", "2"},
          Name{"13 Hurricane MITCH", "MITCH"}, Name{"NONAME", "NoName"}, Name{"      ", "NoName"},
          Name{"", "NoName"}})
        EXPECT_EQ(pictures::GetStormName(c.row), c.name) << c.row;

    // A last row without a line feed before the end of the table is lost; a page without
    // the table gives nothing; tags go.
    const auto parsed =
        pictures::Parse_Storm_Rows("x\n # Name\n 1 <b>A</b> B\n12 C D  \n14 E F</pre>");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, QStringList({" 1 A B", "12 C D"}));
    // A page whose table never closes gives no value, not an empty list.
    EXPECT_FALSE(pictures::Parse_Storm_Rows("<pre>\n # Name\n 1 A B\n").has_value());
    // This upper-case form of the header and closing tag also gives no value.
    EXPECT_FALSE(pictures::Parse_Storm_Rows(" # NAME\n 1 A B\n</PRE>").has_value());
    // Lines that already end in CR LF keep their carriage return.
    EXPECT_EQ(pictures::Track_Text("a\r\nb\n"), "a\r\r\nb\r\n");

    // A season page without a table keeps the list and reports the error.
    serveSeason();
    Form8 &w = open();
    choose1998(w);
    serve(season("1998H") + "index.html", "<html>No storms listed</html>", "text/html");
    // The years run newest first, so the next row is 1997. Moving there and back makes 1998
    // current again, and its page, now without a table, is fetched anew.
    w.List2->setCurrentRow(w.List2->currentRow() + 1);
    w.List2->setCurrentRow(w.List2->currentRow() - 1);
    EXPECT_EQ(rows(w.List3), seasonRows());
}

TEST_F(StormWindow, LargeViewNeedsAChartTakesItsTitleAndRespectsTheLimit) {
    serveSeason();
    Form8 &w = open();
    // Before any chart exists, the large view opens no viewer and the window count stays at 0.
    w.mnuSLV_Click();
    EXPECT_TRUE(viewers().isEmpty());
    EXPECT_EQ(count(), 0);

    choose1998(w);
    // A right click on the chart offers the large view.
    QTest::mousePress(w.Picture1_1, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(w.mnuBlankForm8->isVisible());
    EXPECT_EQ(w.mnuBlankForm8->actions().value(0), w.mnuSLV);
    EXPECT_EQ(w.mnuSLV->text(), "Show Large View");
    w.mnuBlankForm8->hide();
    w.mnuSLV_Click();
    ASSERT_EQ(viewers().size(), 1);
    // With no storm row chosen, the viewer's caption names the season's year.
    EXPECT_EQ(viewers().first()->Caption(), "1998 Tropical Storm Tracks");
    EXPECT_EQ(viewers().first()->pictureSize(), QSize(700, 500));
    EXPECT_EQ(count(), 1);

    // Row 4 is JEANNE. Its caption is the 25 characters after the "10 " number field: "Hurricane
    // JEANNE" followed by nine blanks, the literal checked below.
    w.List3->setCurrentRow(4);
    w.mnuSLV_Click();
    QStringList captions;
    for (pictures::Form5 *v : viewers())
        captions.append(v->Caption());
    EXPECT_TRUE(captions.contains(vb::Mid(seasonRows()[4], 4, 25)))
        << captions.join('|').toStdString();
    EXPECT_TRUE(captions.contains("Hurricane JEANNE         "));

    // Setting the count of open picture windows to 10 makes the limit count as reached. The next
    // large view opens nothing and shows the message instead.
    program().vars.PicWindowCount = 10;
    w.mnuSLV_Click();
    EXPECT_EQ(viewers().size(), 2);
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].prompt, "The Maximum Number Of Open Windows\r\nHas Been "
                                          "Reached.  Please Close One\r\nBefore Displaying "
                                          "Another Picture.");
    EXPECT_EQ(messages().shown[0].title, "Nubicast");
    // The count is put back to the two viewers really open, so the fixture's teardown sees a count
    // that matches.
    program().vars.PicWindowCount = 2;
}

TEST_F(StormWindow, EnlargedLayoutOnALargeScreenDesignLayoutOnASmallOne) {
    // At a width of 1024 the enlarged layout is used. Picture and data box both grow to 649 x 477
    // pixels, and the scroll bars are hidden because the larger area is used without them.
    Form8::ScreenWidthPixels = [] { return 1024; };
    Form8 &big = open();
    EXPECT_TRUE(big.Enlarged());
    EXPECT_EQ(big.Picture1_0->size(), QSize(649, 477));
    EXPECT_EQ(big.Text1->size(), QSize(649, 477));
    EXPECT_FALSE(big.HScroll1->isVisible());
    EXPECT_FALSE(big.VScroll1->isVisible());
    EXPECT_FALSE(big.Picture2->isVisible());
    EXPECT_EQ(big.List3->y(), 496);
    EXPECT_EQ(big.List3->width(), 753);
    EXPECT_EQ(big.Label1[2]->y(), 480);
    EXPECT_EQ(big.Picture3->pos(), QPoint(560, 574));
    EXPECT_EQ(big.Panel1->width(), 554);
    // The width is given in twips and converted with platform::toPixels; the enlarged window is
    // 11490 twips wide.
    EXPECT_EQ(big.width(), platform::toPixels(11580 - 90));
    Form8::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Form8::ScreenWidthPixels = [] { return 640; };
    Form8 &small = open();
    EXPECT_FALSE(small.Enlarged());
    // The design layout is 9000 by 6300 twips, converted to pixels.
    EXPECT_EQ(small.size(), QSize(platform::toPixels(9000), platform::toPixels(6300)));
    EXPECT_TRUE(small.HScroll1->isVisible());
    EXPECT_TRUE(small.VScroll1->isVisible());
    EXPECT_LT(small.Picture1_0->width(), 649);
}

TEST_F(StormWindow, ARetrievalDeletesOnlyTheFilesTheWindowWrote) {
    serveSeason();
    // These files are planted by the test, not written by the window, so they must survive the
    // window's clean-up.
    env.writeProgramFile("data/keep.gif", "other window's picture");
    env.writeProgramFile("data/mail.txt", "reply");
    Form8 &w = open();
    choose1998(w);
    EXPECT_TRUE(QFile::exists(platform::ProgramFolder::file("data/track.gif")));
    // The next season's chart is refused: the window's own chart file is gone, the others
    // stay.
    server.setMode(season("2003H") + "track.gif", testing_support::FixtureServer::Mode::Refuse);
    w.List2->setCurrentRow(0);
    EXPECT_FALSE(QFile::exists(platform::ProgramFolder::file("data/track.gif")));
    EXPECT_EQ(w.Panel1Text(), "Picture Could Not Be Recovered");
    EXPECT_TRUE(QFile::exists(platform::ProgramFolder::file("data/keep.gif")));
    EXPECT_TRUE(QFile::exists(platform::ProgramFolder::file("data/mail.txt")));
}

TEST_F(StormWindow, ClosingWhileAReplyIsHeldStopsTheRequestAndTheWindowGoesAfterward) {
    serveSeason();
    // The list page's reply is held, so the window is still waiting inside choose1998 when the
    // timer closes it 300 ms later.
    server.setMode(season("1998H") + "index.html", testing_support::FixtureServer::Mode::Delay);
    QPointer<Form8> w = &open();
    QTimer::singleShot(300, w, [w] { w->close(); });
    choose1998(*w);
    // The wait returned: the window is still there for its handler, nothing runs any more.
    ASSERT_FALSE(w.isNull());
    EXPECT_FALSE(w->Inet1.StillExecuting());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(Form8::loaded(), nullptr);
    // The close ends the retrieval before the chart is ever asked for.
    EXPECT_EQ(server.count(season("1998H") + "track.gif"), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    // A new window opens afresh.
    EXPECT_NE(&Form8::instance(), nullptr);
    EXPECT_EQ(Form8::loaded()->List2->currentRow(), -1);
}

} // namespace

namespace {

// Closes the window at the next turn of the event loop after its n-th complete reply (or,
// for 0, after 300 ms), and counts the requests the window starts before and after.
struct CloseAfterReply {
    explicit CloseAfterReply(Form8 &w, int replies) {
        // started counts requests begun, one per icResolvingHost state, across the whole life of
        // the object.
        QObject::connect(&w.Inet1, &platform::InetControl::StateChanged, &w, [this](int state) {
            if (state == platform::InetControl::icResolvingHost) ++started;
        });
        auto close = [this, &w] {
            // The panel text, data text and request count are captured at the moment of closing.
            // The test then checks that none of them changes afterwards.
            requestsAtClose = started;
            panelAtClose = w.Panel1Text();
            textAtClose = w.Text1Text();
            w.close();
        };
        if (replies == 0) {
            // With 0 replies the close comes from a 300 ms timer, used for a request whose reply
            // is held.
            QTimer::singleShot(300, &w, close);
            return;
        }
        QObject::connect(&w.Inet1, &platform::InetControl::StateChanged, &w,
                         [this, replies, &w, close](int state) {
                             if (state != platform::InetControl::icResponseCompleted) return;
                             // The close is posted to the next turn of the event loop, not run
                             // inside the state signal, so the completed reply's own handling
                             // finishes first.
                             if (++seen == replies) QTimer::singleShot(0, &w, close);
                         });
    }
    int seen = 0;
    int started = 0;
    // A value of -1 means the close never ran; the tests assert it became 0 or more.
    int requestsAtClose = -1;
    QString panelAtClose;
    QString textAtClose;
};

} // namespace

TEST_F(StormWindow, ClosedDuringWaitOfItsLoadTheWindowStillAnswersItsCaller) {
    QPointer<Form8> closed;
    // This zero timer is queued before instance() is called. It can only fire during a wait inside
    // the window's loading, where it finds the half-loaded window and closes it.
    QTimer::singleShot(0, [&closed] {
        closed = Form8::loaded();
        if (closed) closed->close();
    });
    Form8 &w = Form8::instance();
    ASSERT_FALSE(closed.isNull());
    EXPECT_EQ(&w, closed.data());
    EXPECT_EQ(Form8::loaded(), nullptr);
    EXPECT_FALSE(w.isVisible());
    // The close came before the area list was filled, and loading did not go on to fill it.
    EXPECT_EQ(w.List1->count(), 0); // the areas were not filled in any more
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    EXPECT_EQ(server.total(), 0);
    // The next use opens a new window.
    EXPECT_EQ(Form8::instance().List1->count(), 3);
}

TEST_F(StormWindow, ClosedDuringWaitOfAStormNoRequestStartsAndNothingIsWritten) {
    serveSeason();
    const QString alex = season("1998H") + "ALEX/";
    // The storm's folder here holds data, a list page and a chart. The case names show the order
    // of its requests: data first, then the list page, then the chart.
    serve(alex + "track.dat", "ADV  LAT    LON\n 1  11.3  -25.4\n", "text/plain");
    serve(alex + "index.html", testing_support::readFixture("pictures/storm_season.html"),
          "text/html");
    serve(alex + "track.gif", chart({400, 300}));
    struct Case {
        const char *what;
        int replies;
    } cases[] = {
        {"after its track data", 1},
        {"after its list page", 2},
        {"while its chart is held", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Only the last case holds the chart's reply; the other two close after a reply has
        // completed.
        server.setMode(alex + "track.gif", c.replies == 0
                                               ? testing_support::FixtureServer::Mode::Delay
                                               : testing_support::FixtureServer::Mode::Serve);
        QPointer<Form8> w = &open();
        choose1998(*w);
        w->List3->setCurrentRow(0);
        CloseAfterReply closer(*w, c.replies);
        w->List3_DblClick();
        ASSERT_FALSE(w.isNull());
        ASSERT_GE(closer.requestsAtClose, 0);
        // No request is started between the close and the end of List3_DblClick.
        EXPECT_EQ(closer.started, closer.requestsAtClose);
        EXPECT_FALSE(w->Inet1.StillExecuting());
        EXPECT_EQ(w->Panel1Text(), closer.panelAtClose);
        EXPECT_EQ(w->Text1Text(), closer.textAtClose);
        EXPECT_EQ(Form8::loaded(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isNull());
        // The counts are reset so the next case's counts start from zero.
        server.resetCounts();
    }
}

TEST_F(StormWindow, AnotherYearChosenDuringWaitOfARetrievalIsRefused) {
    serveSeason();
    const QString alex = season("1998H") + "ALEX/";
    serve(alex + "track.dat", "ADV  LAT    LON\n 1  11.3  -25.4\n", "text/plain");
    serve(alex + "track.gif", chart({400, 300}));
    Form8 &w = open();
    choose1998(w);
    server.resetCounts();
    w.List3->setCurrentRow(0);
    // Whenever a reply of the storm is complete, another year is chosen at the next turn
    // of the event loop: while a request runs, or between two of them.
    QStringList refusals;
    bool retrieving = true;
    // On every completed reply of the storm's retrieval, another year is tried at the next turn of
    // the event loop. This covers both the moment inside a running request and the gap between two
    // requests.
    QObject::connect(&w.Inet1, &platform::InetControl::StateChanged, &w,
                     [&w, &refusals, &retrieving](int s) {
                         if (s != platform::InetControl::icResponseCompleted) return;
                         QTimer::singleShot(0, &w, [&w, &refusals, &retrieving] {
                             // Once List3_DblClick has returned, timers still pending do nothing.
                             if (!retrieving) return;
                             // With List2's signals blocked, moving the row alone starts nothing.
                             // Only the explicit List2_Click call, the handler under test, runs.
                             const QSignalBlocker quiet(w.List2);
                             w.List2->setCurrentRow(1);
                             w.List2_Click();
                             refusals.append(w.Panel1Text());
                         });
                     });
    w.List3_DblClick();
    retrieving = false;
    // The wait lets timers posted by the last replies run and return without acting.
    QTest::qWait(50);
    EXPECT_FALSE(refusals.isEmpty());
    EXPECT_TRUE(refusals.contains("Connection Busy"));
    // The refused year changed nothing: the storm's chart, 400 x 300, is still shown.
    EXPECT_TRUE(w.HasChart());
    EXPECT_EQ(w.Picture1_1->pixmap().size(), QSize(400, 300));
    // Nothing of the year 2002 was fetched.
    for (const QString &url : server.requests())
        EXPECT_FALSE(url.contains("/2002")) << url.toStdString();
}

TEST_F(StormWindow, AFailedChartLeavesNoChartOfAnEarlierRunOnScreen) {
    serveSeason();
    // A chart left in the data folder by an earlier run of the program.
    QByteArray old;
    {
        // A 300 x 200 red picture stands in for a chart left in the data folder by an earlier run.
        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer buffer(&old);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "png");
    }
    struct Case {
        const char *what;
        testing_support::FixtureServer::Mode mode;
    } cases[] = {
        {"refused", testing_support::FixtureServer::Mode::Refuse},
        {"cut off", testing_support::FixtureServer::Mode::CutOff},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The old chart is written again before each case, because a retrieval deletes it.
        env.writeProgramFile("data/track.gif", old);
        // Both address variants fail, so no chart arrives by the fallback either.
        server.setMode(season("1998H") + "track.gif", c.mode);
        server.setMode(season("1998") + "track.gif", c.mode);
        Form8 &w = open();
        choose1998(w);
        EXPECT_EQ(w.Panel1Text(), "Picture Could Not Be Recovered");
        EXPECT_FALSE(w.HasChart());
        // The stale file in the data folder is not shown; the picture stays empty.
        EXPECT_TRUE(w.Picture1_1->pixmap().isNull());
        Form8::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(StormWindow, AChartNamedLikeAFileItDidNotWriteLeavesThatFileAlone) {
    serveSeason();
    // A file of the same name in another case, and one of exactly the same name, that this
    // window did not write.
    for (const char *name : {"data/TRACK.GIF", "data/track.gif"}) {
        SCOPED_TRACE(name);
        // The data folder is emptied on each pass, so the planted file is its only file before the
        // window opens.
        QDir(platform::ProgramFolder::file("data")).removeRecursively();
        env.writeProgramFile(name, "someone else's file");
        const QString path = platform::ProgramFolder::file(".") + "/" + name;
        Form8 &w = open();
        choose1998(w);
        // The chart is shown while the planted file keeps its bytes, so the window did not store
        // its chart over that file.
        EXPECT_TRUE(w.HasChart());
        EXPECT_EQ(testing_support::readFile(path), "someone else's file");
        // The next retrieval deletes the window's own chart and nothing else.
        server.setMode(season("2003H") + "track.gif", testing_support::FixtureServer::Mode::Refuse);
        w.List2->setCurrentRow(0);
        EXPECT_EQ(testing_support::readFile(path), "someone else's file");
        // After the next retrieval deletes the window's own chart, the planted file is the one
        // file left in the data folder.
        EXPECT_EQ(QDir(platform::ProgramFolder::file("data")).entryList(QDir::Files).size(), 1);
        Form8::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Emptying the storm files after the window is gone also leaves the planted file
        // untouched.
        pictures::Empty_Storm_Files();
        EXPECT_EQ(testing_support::readFile(path), "someone else's file");
    }
}
