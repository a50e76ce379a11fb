// The picture road through the program's own proxy option: one fitted viewer per picture,
// the failure texts, the limit of ten windows, the scraping roads, animations, and the
// data folder keeping everything the road did not write.
#include "core/download.h"
#include "core/hosts.h"
#include "file_bytes.h"
#include "pictures/picture_download.h"
#include "pictures_fixture.h"
#include "platform/program_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QMovie>
#include <QScrollBar>
#include <QTimer>

using testing_support::FixtureServer;
using testing_support::PicturesTest;
namespace text = pictures::road_text;

namespace {
// The last part of this address, "us_300.gif", is the name the road stores the download under in
// the data folder.
const QString Still = "http://maps.invalid/sat/us_300.gif";

QByteArray fixture(const QString &name) {
    return testing_support::readFixture("pictures/" + name);
}

QString dataFile(const QString &name) {
    return platform::ProgramFolder::file("data/" + name);
}

// Compared character for character, with its CR LF breaks and the two spaces after "Reached.".
const QString LimitText = "The Maximum Number Of Open Windows\r\nHas Been Reached.  Please Close "
                          "One\r\nBefore Displaying Another Picture.";
} // namespace

// Opens one still picture and checks the viewer, its pixels, the window count and the stored file.
TEST_F(PicturesTest, AStillPictureOpensOneFittedViewerWithItsPixels) {
    serve(Still, fixture("still_300x200.gif"));
    // The '&' in the caption must come back unchanged.
    pictures::roads().Show_Picture(Still, "US &Satellite");

    const auto open = viewers();
    ASSERT_EQ(open.size(), 1);
    pictures::Form5 *v = open.first();
    EXPECT_EQ(v->Caption(), "US &Satellite");
    EXPECT_EQ(v->Tag, "0");
    // The window takes the picture's 300 by 200 size exactly, so neither scroll bar is shown.
    EXPECT_EQ(v->size(), QSize(300, 200));
    EXPECT_FALSE(v->HScroll1->isVisible());
    EXPECT_FALSE(v->VScroll1->isVisible());
    // What the window shows is the fixture, from its top-left pixel on.
    const QImage expected =
        QImage::fromData(fixture("still_300x200.gif")).convertToFormat(QImage::Format_RGB32);
    const QImage shown = v->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Both images are converted to RGB32 first, so only colours are compared and pixel formats
    // don't matter. The two corners show the picture is drawn from its top-left pixel with no
    // offset.
    EXPECT_EQ(shown.pixel(0, 0), expected.pixel(0, 0));
    EXPECT_EQ(shown.pixel(299, 199), expected.pixel(299, 199));
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(pictures::PicWindows(), v);
    EXPECT_FALSE(program().status.busyPicture());
    EXPECT_EQ(server.count(Still), 1);
    // The bytes kept in the data folder are the served bytes, unchanged.
    EXPECT_EQ(testing_support::readFile(dataFile("us_300.gif")), fixture("still_300x200.gif"));
}

// The busy address is held unanswered, so a request started on it keeps the shared control busy
// for the "busy control" case.
TEST_F(PicturesTest, FailuresShowTheirTextAndOpenNothing) {
    const QString busyUrl = "http://maps.invalid/hold.gif";
    serve(busyUrl, "never sent");
    server.setMode(busyUrl, FixtureServer::Mode::Delay);
    struct Case {
        const char *what;
        QByteArray body;
        FixtureServer::Mode mode;
        bool refused;
        bool busy;
        QString text;
    } cases[] = {
        {"404", "", FixtureServer::Mode::NotFound, false, false, text::NotAvailable},
        {"refused", fixture("still_300x200.gif"), FixtureServer::Mode::Serve, true, false,
         text::NotRecovered},
        {"HTML body", "<html><body>Moved</body></html>", FixtureServer::Mode::Serve, false, false,
         text::NotAvailable},
        {"20-pixel image", encoded({300, 20}, Qt::red), FixtureServer::Mode::Serve, false, false,
         text::NotAvailable},
        {"slow past the time-out", fixture("still_300x200.gif"), FixtureServer::Mode::Delay, false,
         false, text::NotRecovered},
        {"busy control", fixture("still_300x200.gif"), FixtureServer::Mode::Serve, false, true,
         text::Busy},
    };
    // A time-out of 1 makes the slow case fail quickly; the 6000 ms check below bounds every case.
    // The window count is set to 2 so that count() staying at 2 shows a failure opens nothing.
    program().vars.InetTimeOut = 1;
    program().vars.PicWindowCount = 2;
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString url = QString("http://maps.invalid/fail%1.gif").arg(++n);
        serve(url, c.body);
        server.setMode(url, c.mode);
        // The refused case points the proxy at a closed port, so its request never reaches the
        // server and its count stays 0.
        testing_support::useFixtureProxy(c.refused ? testing_support::closedPort() : port);
        // The control is made busy before the road runs, so the road finds it still executing and
        // refuses with the Busy text without sending any request.
        if (c.busy) {
            core::Setup_Inet(program().Inet1);
            program().Inet1.Execute(busyUrl);
            ASSERT_TRUE(program().Inet1.StillExecuting());
        }
        // The busy flag is set before each call and must be clear afterwards, so every failing
        // path has to reset it.
        program().status.setBusyPicture(true);
        QElapsedTimer clock;
        clock.start();
        pictures::roads().Show_Picture(url, "Failing");
        EXPECT_LT(clock.elapsed(), 6000);
        EXPECT_EQ(panel1(), c.text);
        EXPECT_TRUE(viewers().isEmpty());
        EXPECT_EQ(count(), 2);
        EXPECT_EQ(server.count(url), c.busy || c.refused ? 0 : 1);
        if (c.busy) {
            // The radar road says so with its own text.
            pictures::roads().Show_Nexrad("dfw@/images/", "Radar", 0);
            EXPECT_EQ(panel1(), text::BusyWait);
            // The busy request is cancelled and the flag cleared, so the next case starts with a
            // free control.
            program().Inet1.Cancel();
            program().status.setBusyPicture(false);
        }
        EXPECT_FALSE(program().status.busyPicture());
        // An error page leaves no file behind.
        if (c.mode == FixtureServer::Mode::NotFound) {
            EXPECT_FALSE(QFile::exists(dataFile(QString("fail%1.gif").arg(n))));
        }
    }
}

// Ten viewers open without a message; the eleventh request is refused before anything is
// downloaded, so the server count stays at 10.
TEST_F(PicturesTest, TheEleventhWindowIsRefusedUntilOneCloses) {
    serve(Still, fixture("still_300x200.gif"));
    for (int i = 0; i < 10; ++i)
        pictures::roads().Show_Picture(Still, QString("Map %1").arg(i));
    ASSERT_EQ(viewers().size(), 10);
    EXPECT_EQ(count(), 10);
    EXPECT_TRUE(messages().shown.isEmpty());

    pictures::roads().Show_Animation(Still, "One too many");
    EXPECT_EQ(viewers().size(), 10);
    EXPECT_EQ(server.count(Still), 10);
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].prompt, LimitText);
    EXPECT_EQ(messages().shown[0].title, "Nubicast");
    EXPECT_EQ(messages().shown[0].buttons, platform::mb::Exclamation);
    // The large view counts against the same limit.
    EXPECT_EQ(pictures::Show_Picture_Data(fixture("still_300x200.gif"), "Large"), nullptr);
    EXPECT_EQ(messages().shown.size(), 2);

    // Deleting the closed viewer is deferred, so posted deletes are sent before count() is read;
    // otherwise it would still read 10.
    viewers().first()->xfiler_Click(2); // "Exit"
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(count(), 9);
    // Once a slot is free, the next picture opens without another message.
    pictures::roads().Show_Picture(Still, "Next");
    EXPECT_EQ(viewers().size(), 10);
    EXPECT_EQ(count(), 10);
    EXPECT_EQ(messages().shown.size(), 2);
}

// The page holds several image paths: one under a wrong folder, one relative, one with backslashes
// and dots, and one with no closing quote. Each case below picks one of them with the fragment
// after '@'.
TEST_F(PicturesTest, ScrapedAddressesComeFromThePageAndStayOnTheImagerySite) {
    const QString root = core::hosts().ImageryRoot();
    const QString page = "http://pages.invalid/radar/tx.html";
    serve(page,
          "<p><img src=\"/images/radar/tx_loop.gif\" width=300>\n"
          "<img src=\"/images/other/a.gif\"><a href=\"images/rel/b.gif\">"
          "<img src=\"/images/unsafe/..\\..\\..\\escape.gif\">/images/open/never-closed.gif",
          "text/html");
    serve(root + "/images/radar/tx_loop.gif", fixture("still_300x200.gif"));
    struct Case {
        const char *what;
        QString spec;
        QString text; // empty: a viewer opens
        QString request;
    } cases[] = {
        {"no @", page, text::CantRecover, QString()},
        {"fragment in capitals found in lower case", page.toUpper() + "@/IMAGES/RADAR/", "",
         root + "/images/radar/tx_loop.gif"},
        {"fragment not in the page", page + "@/maps/", text::CantRecover, QString()},
        {"no closing quote", page + "@/images/open/", text::NotAvailable, QString()},
        {"path not from the site's root", page + "@images/rel/", text::CantRecover, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        server.resetCounts();
        pictures::roads().Show_Scraped_Picture(c.spec, "Texas Radar");
        EXPECT_EQ(viewers().size(), c.text.isEmpty() ? 1 : 0);
        if (!c.text.isEmpty()) {
            EXPECT_EQ(panel1(), c.text);
        }
        if (!c.request.isEmpty()) {
            EXPECT_EQ(server.count(c.request), 1);
        }
        // The page is fetched only when the spec has '@', and the total shows that no other
        // request was made.
        EXPECT_EQ(server.count(page), c.spec.contains('@') ? 1 : 0);
        EXPECT_EQ(server.total(), (c.spec.contains('@') ? 1 : 0) + (c.request.isEmpty() ? 0 : 1));
        EXPECT_FALSE(program().status.busyPicture());
        // Closes every viewer and sends the deferred deletes so that the next case starts with
        // none open.
        pictures::Unload_Viewers();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A name cut from a page with backslashes and dots is stored inside the data folder
    // under its safe characters only.
    for (const QString &form :
         {QString("..\\..\\..\\escape.gif"), QString("..%5C..%5C..%5Cescape.gif")})
        serve(root + "/images/unsafe/" + form, fixture("still_300x200.gif"));
    server.resetCounts();
    QStringList seen;
    pictures::roads().Show_Scraped_Picture(page + "@/images/unsafe/", "Unsafe");
    for (const QString &r : server.requests())
        if (r.contains("escape")) seen.append(r);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen[0].startsWith(root + "/images/unsafe/")) << seen[0].toStdString();
    EXPECT_EQ(viewers().size(), 1);
    ASSERT_EQ(pictures::Road_Files().size(), 1);
    for (const QString &name : pictures::Road_Files()) {
        EXPECT_FALSE(name.contains('/') || name.contains('\\') || name == "..")
            << name.toStdString();
        EXPECT_TRUE(name.endsWith("escape.gif"));
    }
    // Searches the whole test root, so a file written outside the data folder through "..\\" would
    // fail the check.
    QDirIterator all(env.root(), {"*escape*"}, QDir::Files, QDirIterator::Subdirectories);
    while (all.hasNext()) {
        const QString path = all.next();
        // dataFile("x") is used only to get the data folder's path.
        EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(dataFile("x")).absolutePath())
            << path.toStdString();
    }
}

// As these cases show, '?', '=', '&', '*' and backslashes are dropped, and "." and ".." become
// empty. A 154-character name is cut to 100 characters while keeping its extension: 96 'a' plus
// ".jpg".
TEST_F(PicturesTest, SafeFileNames) {
    struct Case {
        QString name;
        QString safe;
    } cases[] = {
        {"us_sat-1.gif", "us_sat-1.gif"},
        {"..\\..\\escape.gif", "....escape.gif"},
        {"..", ""},
        {".", ""},
        {"", ""},
        {"?&*", ""},
        {"radar.gif?t=12", "radar.gift12"},
        {QString(150, 'a') + ".jpg", QString(96, 'a') + ".jpg"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(pictures::Safe_File_Name(c.name), c.safe);
    }
}

// The city code builds the page address under the imagery root. The chosen picture is requested
// with its path as the page writes it, upper-case letters kept, and the lower-case still image is
// never fetched.
TEST_F(PicturesTest, RadarPagesAreFoundByCityCodeWithTheFragmentAsWritten) {
    const QString root = core::hosts().ImageryRoot();
    serve(root + "/LocalWeather/World/UnitedStates/DFW",
          "<img src=\"/Radar/DFW_anim.gif\"><img src=\"/radar/dfw_still.gif\">", "text/html");
    serve(root + "/Radar/DFW_anim.gif", fixture("loop_450x284.gif"));
    // With 1 as the last argument the viewer shows its animator box.
    pictures::roads().Show_Nexrad("DFW@/Radar/", "Dallas Radar Loop", 1);
    ASSERT_EQ(viewers().size(), 1);
    pictures::Form5 *v = viewers().first();
    EXPECT_EQ(v->Caption(), "Dallas Radar Loop");
    EXPECT_TRUE(v->TheAnimatorBox->isVisible());
    EXPECT_EQ(server.count(root + "/Radar/DFW_anim.gif"), 1);
    EXPECT_EQ(server.count(root + "/radar/dfw_still.gif"), 0);
}

TEST_F(PicturesTest, AnimationsPlayAndTheCataloguesLoopsOpen) {
    const QString two = "http://maps.invalid/anim/two.gif";
    const QString loop = "http://maps.invalid/anim/loop.gif";
    serve(two, fixture("two_frames.gif"));
    serve(loop, fixture("loop_450x284.gif"));

    pictures::roads().Show_Animation(loop, "Loop");
    ASSERT_EQ(viewers().size(), 1);
    // The window and the animator box both take the loop's own 450 by 284 size.
    EXPECT_EQ(viewers().first()->size(), QSize(450, 284));
    EXPECT_EQ(viewers().first()->TheAnimatorBox->size(), QSize(450, 284));

    pictures::roads().Show_Animation(two, "Two frames");
    ASSERT_EQ(viewers().size(), 2);
    pictures::Form5 *v = pictures::PicWindows();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Caption(), "Two frames");
    ASSERT_TRUE(v->TheAnimatorBox->isVisible());
    // In the two-frame fixture, frame one is red at (5, 5) and frame two is blue.
    auto colour = [v] { return QColor(v->grab().toImage().pixel(5, 5)); };
    EXPECT_EQ(colour(), QColor(Qt::red));
    // The second frame comes up by itself.
    QElapsedTimer clock;
    clock.start();
    // Events are processed for up to 3 seconds until the second frame shows on its own; the movie
    // must still be running afterwards.
    while (colour() != QColor(Qt::blue) && clock.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(colour(), QColor(Qt::blue));
    EXPECT_EQ(v->movie()->state(), QMovie::Running);
    // The picture area holds the first frame.
    EXPECT_EQ(QColor(v->picture().pixel(5, 5)), QColor(Qt::red));
    EXPECT_EQ(count(), 2);
}

// The user's notes file and the mail reply must survive every deletion the road makes.
TEST_F(PicturesTest, TheRoadDeletesOnlyItsOwnFiles) {
    env.writeProgramFile("data/notes.txt", "mine\r\n");
    env.writeProgramFile("data/mail.txt", "inbox page\r\n");
    const QString second = "http://maps.invalid/sat/second.gif";
    serve(Still, fixture("still_300x200.gif"));
    serve(second, fixture("two_frames.gif"));
    pictures::roads().Show_Picture(Still, "First");
    pictures::roads().Show_Picture(second, "Second");
    EXPECT_EQ(viewers().size(), 2);
    EXPECT_EQ(testing_support::readFile(dataFile("notes.txt")), "mine\r\n");
    EXPECT_EQ(testing_support::readFile(dataFile("mail.txt")), "inbox page\r\n");
    // Opening the second picture deletes the first download.
    EXPECT_FALSE(QFile::exists(dataFile("us_300.gif")));
    EXPECT_TRUE(QFile::exists(dataFile("second.gif")));
    // A scrape spec without "@" still clears the road's own file, and only that.
    pictures::roads().Show_Scraped_Picture("http://pages.invalid/none", "None");
    EXPECT_FALSE(QFile::exists(dataFile("second.gif")));
    EXPECT_TRUE(QFile::exists(dataFile("notes.txt")));
    // The shutdown takes the last download with the windows, and leaves the user's files.
    pictures::roads().Show_Picture(Still, "Last");
    EXPECT_TRUE(QFile::exists(dataFile("us_300.gif")));
    // Unload_Viewers deletes the last download along with the windows, leaving only the user's two
    // files.
    pictures::Unload_Viewers();
    EXPECT_FALSE(QFile::exists(dataFile("us_300.gif")));
    EXPECT_EQ(QDir(dataFile("")).entryList(QDir::Files), QStringList({"mail.txt", "notes.txt"}));
}

// A clash with any file the road did not write, matched without regard to case, gets "-N" put
// before the extension with the first free N. With notes.txt and notes-1.txt present, "notes.txt"
// is stored as notes-2.txt; the case of the address's name is kept.
TEST_F(PicturesTest, ADownloadNeverTakesTheNameOfAFileTheRoadDidNotWrite) {
    const QByteArray reply = "inbox page\r\n";
    const QByteArray notes = "mine\r\n";
    env.writeProgramFile("data/mail.txt", reply);
    env.writeProgramFile("data/notes.txt", notes);
    env.writeProgramFile("data/notes-1.txt", notes);
    struct Case {
        const char *what;
        QString address;
        QString stored; // the name the picture is written under
    } cases[] = {
        {"the mail reply in capitals", "http://maps.invalid/x/MAIL.TXT", "MAIL-1.TXT"},
        {"a user's file", "http://maps.invalid/x/notes.txt", "notes-2.txt"},
        {"a user's file in other case", "http://maps.invalid/x/Notes.Txt", "Notes-2.Txt"},
        {"a free name", "http://maps.invalid/x/free.gif", "free.gif"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        serve(c.address, fixture("still_300x200.gif"));
        pictures::roads().Show_Picture(c.address, c.what);
        ASSERT_EQ(viewers().size(), 1);
        EXPECT_EQ(pictures::Road_Files(), QStringList{c.stored});
        EXPECT_EQ(testing_support::readFile(dataFile("") + "/" + c.stored),
                  fixture("still_300x200.gif"));
        // Exit and the deferred delete close each case's viewer, so the next case opens into an
        // empty set.
        viewers().first()->xfiler_Click(2); // "Exit"
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(count(), 0);
    }
    // The road's last file goes at shutdown; nothing else of the folder changes.
    pictures::Unload_Viewers();
    EXPECT_EQ(QDir(dataFile("")).entryList(QDir::Files),
              QStringList({"mail.txt", "notes-1.txt", "notes.txt"}));
    EXPECT_EQ(testing_support::readFile(dataFile("mail.txt")), reply);
    EXPECT_EQ(testing_support::readFile(dataFile("notes.txt")), notes);
    EXPECT_EQ(testing_support::readFile(dataFile("notes-1.txt")), notes);

    // The web-mail reply's name stays free even while no reply is kept.
    QFile::remove(dataFile("mail.txt"));
    // With mail.txt gone, "MAIL.TXT" is still stored as MAIL-1.TXT, so the reply's name stays
    // reserved.
    pictures::roads().Show_Picture("http://maps.invalid/x/MAIL.TXT", "Again");
    EXPECT_EQ(pictures::Road_Files(), QStringList{"MAIL-1.TXT"});
}

// The road deletes only by the exact name it wrote, so the user's US_300.GIF survives even though
// it differs from us_300.gif only in case.
TEST_F(PicturesTest, TheRoadDeletesItsFileByTheExactNameItWrote) {
    serve(Still, fixture("still_300x200.gif"));
    pictures::roads().Show_Picture(Still, "First");
    ASSERT_EQ(pictures::Road_Files(), QStringList{"us_300.gif"});
    // The user put a file of the same name in other case in the place of the road's.
    QFile::remove(dataFile("us_300.gif"));
    env.writeProgramFile("data/US_300.GIF", "kept");
    pictures::roads().Show_Scraped_Picture("http://pages.invalid/none", "None");
    EXPECT_EQ(QDir(dataFile("")).entryList(QDir::Files), QStringList{"US_300.GIF"});
    EXPECT_EQ(testing_support::readFile(dataFile("US_300.GIF")), "kept");
}

TEST_F(PicturesTest, PicturesOpenedDuringASlowDownloadCountAgainstTheLimit) {
    serve(Still, fixture("still_300x200.gif"));
    server.setMode(Still, FixtureServer::Mode::Delay);
    const QByteArray large = fixture("still_300x200.gif");
    // While the road waits for its picture, eleven large views are asked for; then the
    // picture arrives.
    QTimer watch;
    int asked = 0;
    // Fires once, after the held request has reached the server while the control is still
    // executing. It then opens eleven large views, which leaves asked at 12, and releases the
    // picture.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (asked > 0 || server.count(Still) == 0 || !program().Inet1.StillExecuting()) return;
        for (asked = 1; asked <= 11; ++asked)
            pictures::Show_Picture_Data(large, QString("Large %1").arg(asked));
        server.release(Still);
    });
    watch.start(10);
    pictures::roads().Show_Picture(Still, "Slow");
    watch.stop();
    ASSERT_GT(asked, 0);
    EXPECT_EQ(server.count(Still), 1);
    // The eleventh large view and the road's late picture are both refused, so ten windows stay
    // open and none of them is "Slow".
    EXPECT_EQ(viewers().size(), 10);
    EXPECT_EQ(count(), 10);
    // One box for the eleventh large view, one for the road's picture.
    ASSERT_EQ(messages().shown.size(), 2);
    EXPECT_EQ(messages().shown[1].prompt, LimitText);
    for (pictures::Form5 *v : viewers())
        EXPECT_NE(v->Caption(), "Slow");
}
