// The picture road and its viewers while a picture is held by the fixture server: a
// viewer closed or minimised, the road asked again, or the program ending during the wait;
// and a failed download beside a file of the same name left by an earlier run.
#include "core/download.h"
#include "pictures/picture_download.h"
#include "pictures_fixture.h"
#include "platform/program_folder.h"

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

using testing_support::FixtureServer;
namespace text = pictures::road_text;

namespace {

struct CloseDuringWait : testing_support::PicturesTest {
    CloseDuringWait() {
        // A request the test forgets to end fails the test instead of hanging it.
        program().vars.InetTimeOut = 20;
    }
    ~CloseDuringWait() override { program().Inet1.Cancel(); }
    static void during(int ms, std::function<void()> fn) {
        QTimer::singleShot(ms, qApp, std::move(fn));
    }
    static bool laterEventsRun() {
        bool ran = false;
        QTimer::singleShot(0, qApp, [&ran] { ran = true; });
        return QTest::qWaitFor([&ran] { return ran; }, 2000);
    }
    // A viewer already on screen, as an earlier picture left it.
    pictures::Form5 *earlierViewer() {
        pictures::Form5 *v = pictures::Show_Picture_Data(encoded({200, 100}, Qt::blue), "Earlier");
        EXPECT_NE(v, nullptr);
        return v;
    }
};

const QString Slow = "http://maps.invalid/sat/slow_300.png";

} // namespace

TEST_F(CloseDuringWait, ViewerClosedOrMinimisedWhileTheNextPictureIsHeld) {
    serve(Slow, encoded({300, 200}, Qt::green), "image/png");
    server.setMode(Slow, FixtureServer::Mode::Slow);
    struct Case {
        const char *what;
        bool close;
    } cases[] = {{"closed", true}, {"minimised", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        server.resetCounts();
        QPointer<pictures::Form5> earlier = earlierViewer();
        ASSERT_EQ(count(), 1);
        during(100, [earlier, &c] {
            if (c.close)
                earlier->close();
            else
                earlier->showMinimized();
            // The road asked again while it waits is refused.
            pictures::roads().Show_Picture(Slow, "Again");
            EXPECT_EQ(panel1(), text::Busy);
        });
        pictures::roads().Show_Picture(Slow, "Slow");
        EXPECT_EQ(server.count(Slow), 1);
        EXPECT_EQ(earlier.isNull(), c.close);
        ASSERT_FALSE(viewers().isEmpty());
        pictures::Form5 *shown = pictures::PicWindows();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->Caption(), "Slow");
        EXPECT_EQ(shown->pictureSize(), QSize(300, 200));
        EXPECT_EQ(count(), c.close ? 1 : 2);
        EXPECT_TRUE(laterEventsRun());
        pictures::Unload_Viewers();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(CloseDuringWait, RoadWhoseRequestStopsWhenTheProgramEndsOpensNothing) {
    serve(Slow, encoded({300, 200}, Qt::green), "image/png");
    server.setMode(Slow, FixtureServer::Mode::Delay);
    QPointer<pictures::Form5> earlier = earlierViewer();
    during(300, [] { program().Inet1.Cancel(); });
    pictures::roads().Show_Picture(Slow, "Slow");
    EXPECT_EQ(server.count(Slow), 1);
    EXPECT_FALSE(program().Inet1.StillExecuting());
    EXPECT_EQ(viewers().size(), 1);
    EXPECT_EQ(pictures::PicWindows(), earlier.data());
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(laterEventsRun());
}

// A file of the same name in the data folder, left by an earlier run, is no picture of
// this request.
TEST_F(CloseDuringWait, AFailedPictureOpensNoFileOfAnEarlierRun) {
    const QString url = "http://maps.invalid/sat/us_300.gif";
    serve(url, encoded({300, 200}, Qt::green), "image/gif");
    struct Case {
        const char *what;
        FixtureServer::Mode mode;
        QString text;
    } cases[] = {
        {"refused", FixtureServer::Mode::Refuse, text::NotRecovered},
        {"cut off", FixtureServer::Mode::CutOff, text::NotRecovered},
        {"404", FixtureServer::Mode::NotFound, text::NotAvailable},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        env.writeProgramFile("data/us_300.gif", encoded({300, 200}, Qt::red, "png"));
        server.setMode(url, c.mode);
        pictures::roads().Show_Picture(url, "US Satellite");
        EXPECT_EQ(panel1(), c.text);
        EXPECT_TRUE(viewers().isEmpty());
        EXPECT_EQ(count(), 0);
    }
}
