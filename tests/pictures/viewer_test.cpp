// The picture viewer window: the fit rule, scrolling, printing at its scales, saving the
// window's own picture, the wallpaper, and the count when windows close.
#include "file_bytes.h"
#include "pictures/viewer_fit.h"
#include "pictures/wallpaper.h"
#include "pictures_fixture.h"
#include "platform/program_folder.h"

#include <QDir>
#include <QImageReader>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

using pictures::Form5;
using pictures::ViewerFit;
using testing_support::PicturesTest;

namespace {
// Reads a picture fixture from the fixture tree's pictures folder.
QByteArray fixture(const QString &name) {
    return testing_support::readFixture("pictures/" + name);
}
} // namespace

TEST(ViewerFitRule, TheCasesOfTheRule) {
    // Twips of a picture area: width in pixels * 15 / 0.98281, height * 15.
    auto sw = [](int px) { return px * 15 / 0.98281; };
    // This is the window width in twips whenever a horizontal bar shows: the 632-pixel design
    // width plus the frame.
    const int designW = 632 * 15 + ViewerFit::FrameWidthTwips;
    struct Case {
        const char *what;
        QSize picture, screen; // pixels
        bool h;
        int hMax, hTop;
        bool v;
        int vMax, vLeft;
        int widthTwips, heightTwips;
        QSize client;
    } cases[] = {
        // clang-format off
        {"fits a 1024 screen", {300, 200}, {1024, 768},
         false, 0, 432, false, 0, 620, int(std::lround(sw(300) - 50)), 200 * 15 + 330, {300, 200}},
        // On a 640 screen the bar comes up to the picture's foot, where the user reaches it.
        {"wide on a 640 screen", {700, 300}, {640, 480},
         true, 80, 300, false, 0, 620, designW, 300 * 15 + 300, {632, 313}},
        {"tall on a 640 screen", {300, 600}, {640, 480},
         false, 0, 432, true, 155, 300, int(std::lround(sw(300) - 50)), 600 * 15 + 300, {313, 445}},
        {"wide and short on an 800 screen", {1200, 300}, {800, 600},
         true, 567, 300, false, 0, 620, designW, 313 * 15 + 385, {632, 313}},
        {"wider than the viewport but fits an 800 screen", {700, 300}, {800, 600},
         false, 67, 300, false, 0, 620, int(std::lround(sw(700) - 50)), 300 * 15 + 330, {700, 300}},
        {"exactly 620 wide", {620, 300}, {640, 480},
         false, 0, 432, false, 0, 620, int(std::lround(sw(620) - 50)), 300 * 15 + 300, {620, 300}},
        {"621 wide", {621, 300}, {640, 480},
         true, 1, 300, false, 0, 620, designW, 300 * 15 + 300, {632, 313}},
        {"larger than the screen", {1600, 1200}, {1280, 1024},
         true, 980, 432, true, 766, 620, designW, 445 * 15 + 330, {632, 445}},
        {"tall and narrow, taller than the screen", {300, 1000}, {1024, 768},
         false, 0, 432, true, 1000 - 724, 300, int(std::lround(sw(313) - 50)), 1000 * 15 + 300,
         {313, 724}},
        // clang-format on
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The screen is passed in twips, at 15 twips per pixel, along with that ratio.
        const ViewerFit f = pictures::Fit_Rule(c.picture, c.screen * 15, 15.0);
        EXPECT_EQ(f.hVisible, c.h);
        // The maximum and bar position are compared only for a visible bar. The value set in a
        // hidden case, such as 67 for the 700-wide picture on an 800 screen, is not checked.
        if (c.h) {
            EXPECT_EQ(f.hMax, c.hMax);
            EXPECT_EQ(f.hTop, c.hTop);
        }
        EXPECT_EQ(f.vVisible, c.v);
        if (c.v) {
            EXPECT_EQ(f.vMax, c.vMax);
            EXPECT_EQ(f.vLeft, c.vLeft);
        }
        EXPECT_EQ(f.widthTwips, c.widthTwips);
        EXPECT_EQ(f.heightTwips, c.heightTwips);
        EXPECT_EQ(f.client, c.client);
        // The window is centred: it sits half the space left over from the screen's twips on each
        // side.
        EXPECT_EQ(f.leftTwips, (c.screen.width() * 15 - f.widthTwips) / 2);
        EXPECT_EQ(f.topTwips, (c.screen.height() * 15 - f.heightTwips) / 2);
    }
}

// Around the viewport's size (620 x 434) a scroll bar lies inside the window, beside the
// picture: a wide picture 433 to 435 pixels high, a tall one 619 to 621 pixels wide, on a
// screen too small for the whole picture. (The design places the vertical bar at 620 in
// the 632-pixel window, so its last pixel column is the window's edge plus one.)
TEST(ViewerFitRule, ScrollBarsStayInsideTheWindowAroundTheViewportSize) {
    const QSize screen = QSize(1024, 768) * 15;
    for (int h : {433, 434, 435}) {
        SCOPED_TRACE("wide, height " + std::to_string(h));
        const ViewerFit f = pictures::Fit_Rule({1500, h}, screen, 15.0);
        ASSERT_TRUE(f.hVisible);
        // The horizontal bar sits no more than two pixels above the lower of the picture's height
        // and the viewport height, and its foot stays inside the client area.
        EXPECT_GE(f.hTop, std::min(h, ViewerFit::ViewHeight) - 2);
        EXPECT_LE(f.hTop + ViewerFit::Bar, f.client.height());
        EXPECT_GE(f.hMax, 0);
    }
    for (int w : {619, 620, 621}) {
        SCOPED_TRACE("tall, width " + std::to_string(w));
        const ViewerFit f = pictures::Fit_Rule({w, 1500}, screen, 15.0);
        ASSERT_TRUE(f.vVisible);
        EXPECT_GE(f.vLeft, std::min(w, ViewerFit::ViewWidth));
        EXPECT_LE(f.vLeft + ViewerFit::Bar, f.client.width() + 1);
        EXPECT_LT(f.vLeft, f.client.width());
        EXPECT_GE(f.vMax, 0);
    }
}

// Runs in a child program whose offscreen screen is 1024 x 768 (see the test below).
TEST_F(PicturesTest, RealWindowOnA1024Screen) {
    // The test runs only in the child started by the test below. Elsewhere it is skipped, because
    // the usual test screen is not 1024 x 768.
    if (qEnvironmentVariableIsEmpty("NUBICAST_SCREEN_CHILD")) GTEST_SKIP() << "child only";
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768));
    Form5 *small = pictures::Show_Picture_Data(encoded({300, 200}, Qt::green), "Small");
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->size(), QSize(300, 200));
    EXPECT_FALSE(small->HScroll1->isVisible() || small->VScroll1->isVisible());
    const QRect frame = small->frameGeometry();
    // The frame's centre lies within 2 pixels of the screen's centre, (512, 384).
    EXPECT_NEAR(frame.center().x(), 512, 2);
    EXPECT_NEAR(frame.center().y(), 384, 2);

    Form5 *big = pictures::Show_Picture_Data(encoded({1600, 1200}, Qt::blue), "Big");
    ASSERT_NE(big, nullptr);
    // The big window takes the design client size and the same bar maxima and positions that the
    // fit rule gives a 1600 x 1200 picture.
    EXPECT_EQ(big->size(), QSize(632, 445));
    ASSERT_TRUE(big->HScroll1->isVisible() && big->VScroll1->isVisible());
    EXPECT_EQ(big->HScroll1->maximum(), 980);
    EXPECT_EQ(big->VScroll1->maximum(), 766);
    EXPECT_EQ(big->HScroll1->geometry().top(), 432);
    EXPECT_EQ(big->VScroll1->geometry().left(), 620);
    // Scrolling moves the picture under the viewport.
    big->HScroll1->setValue(100);
    big->VScroll1->setValue(40);
    EXPECT_EQ(big->Picture1->pos(), QPoint(-100, -40));
    EXPECT_EQ(count(), 2);
}

TEST(ViewerWindow, FitsARealWindowOnA1024By768Screen) {
    QTemporaryDir dir;
    const QString config = dir.path() + "/screen.json";
    // The offscreen platform's config file describes one 1024 x 768 screen at 96 dpi with a pixel
    // ratio of 1.
    testing_support::writeFile(config,
                               R"({"screens":[{"name":"s","x":0,"y":0,"width":1024,"height":768,)"
                               R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
    env.insert("NUBICAST_SCREEN_CHILD", "1");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The child is this same test program, filtered down to the one child test.
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=PicturesTest.RealWindowOnA1024Screen"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // A skipped test also exits with 0. Only the passed-count line shows that the child test
    // actually ran.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

TEST_F(PicturesTest, PrintsThePictureAtTheChosenScale) {
    QImage source(600, 400, QImage::Format_RGB32);
    source.fill(Qt::white);
    source.setPixel(0, 0, qRgb(255, 0, 0));
    Form5 *v = pictures::Show_Picture_Image(source, "Print me");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->nextra->title(), "Print");
    // The eight entries are 200% down to 25% in steps of 25% of the 600 x 400 source; entry 4 is
    // 100% and entry 6 is 50%.
    const QSize expected[8] = {{1200, 800}, {1050, 700}, {900, 600}, {750, 500},
                               {600, 400},  {450, 300},  {300, 200}, {150, 100}};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(v->xfile1[i]->text().toStdString());
        printer.printed.clear();
        v->xfile1[i]->trigger();
        ASSERT_EQ(printer.printed.size(), 1);
        EXPECT_EQ(printer.printed[0].size(), expected[i]);
    }
    EXPECT_EQ(v->xfile1[6]->text(), "Print 50%");
    printer.printed.clear();
    v->xfile1_Click(4);
    // At 100% the printed image equals the source pixel for pixel, the red corner included.
    EXPECT_EQ(printer.printed[0].convertToFormat(QImage::Format_RGB32), source);

    // No printer: a message, nothing printed.
    printer.present = false;
    printer.printed.clear();
    v->xfile1_Click(6);
    EXPECT_TRUE(printer.printed.isEmpty());
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].prompt, "There is no printer to print the picture on.");
}

TEST_F(PicturesTest, SaveWritesThisWindowsOwnPicture) {
    const QString first = "http://maps.invalid/a/first.gif";
    const QString newer = "http://maps.invalid/a/newer.gif";
    serve(first, fixture("still_300x200.gif"));
    serve(newer, fixture("two_frames.gif"));
    pictures::roads().Show_Picture(first, "First");
    // PicWindows() is read right after the first picture, so mine is the window showing first.gif.
    Form5 *mine = pictures::PicWindows();
    ASSERT_NE(mine, nullptr);
    pictures::roads().Show_Picture(newer, "Newer");
    ASSERT_EQ(viewers().size(), 2);
    const QString out = env.root() + "/out";
    QDir().mkpath(out);

    // A bitmap reloads at the picture's size.
    messages().fileNames = {out + "/saved.bmp"};
    // Entry 0 of the file menu is Save. The stubbed dialog hands back the next name from
    // fileNames, and the .bmp name makes it re-encode the picture as a bitmap.
    mine->xfiler_Click(0);
    QImageReader bmp(out + "/saved.bmp");
    EXPECT_EQ(bmp.format(), "bmp");
    EXPECT_EQ(bmp.read().size(), QSize(300, 200));
    // GIF: this window's own bytes, though another window downloaded since.
    messages().fileNames = {out + "/saved.gif"};
    mine->Save_Picture_As();
    EXPECT_EQ(testing_support::readFile(out + "/saved.gif"), fixture("still_300x200.gif"));
    // Another format Qt writes is encoded.
    messages().fileNames = {out + "/saved.png"};
    mine->Save_Picture_As();
    EXPECT_EQ(QImageReader(out + "/saved.png").read().size(), QSize(300, 200));
    EXPECT_TRUE(messages().shown.isEmpty());
    // Cancel writes nothing; a format that cannot be written gives a message.
    const QStringList before = QDir(out).entryList(QDir::Files);
    // An empty list of names stands for a cancelled dialog.
    messages().fileNames.clear();
    mine->Save_Picture_As();
    messages().fileNames = {out + "/saved.xyz"};
    mine->Save_Picture_As();
    EXPECT_EQ(QDir(out).entryList(QDir::Files), before);
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_TRUE(messages().shown[0].prompt.startsWith("The picture cannot be saved as"));
    // An empty window saves nothing and asks nothing.
    Form5 empty;
    messages().fileNames = {out + "/empty.bmp"};
    empty.Save_Picture_As();
    EXPECT_FALSE(QFile::exists(out + "/empty.bmp"));
}

TEST_F(PicturesTest, WallpaperIsWrittenToTheProgramFolderAndSetByTheDesktop) {
    Form5 empty;
    // Entry 1 is Set as Wallpaper. With no picture it shows "Nothing to do!" and never reaches the
    // desktop.
    empty.xfiler_Click(1);
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].prompt, "Nothing to do!");
    EXPECT_EQ(messages().shown[0].title, "Nubicast");
    EXPECT_TRUE(wallpaper.paths.isEmpty());

    Form5 *v = pictures::Show_Picture_Data(fixture("still_300x200.gif"), "Wall");
    ASSERT_NE(v, nullptr);
    messages().shown.clear();
    v->xfiler_Click(1);
    // The picture is written as Nubicast.bmp in the program folder, and that path is handed to the
    // desktop stub.
    const QString path = platform::ProgramFolder::path() + "/Nubicast.bmp";
    EXPECT_EQ(wallpaper.paths, QStringList{path});
    QImageReader written(path);
    EXPECT_EQ(written.format(), "bmp");
    EXPECT_EQ(written.read().size(), QSize(300, 200));
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].prompt,
              "Wallpaper changed!\r\nCurrent Wallpaper File:\r\n" + path);
    EXPECT_EQ(messages().shown[0].title, "Nubicast Wallpaper");
    EXPECT_EQ(messages().shown[0].buttons, platform::mb::Information);

    // When the desktop refuses, the result is an exclamation message.
    wallpaper.fails = true;
    messages().shown.clear();
    v->xfiler_Click(1);
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].prompt,
              "The wallpaper could not be changed: the desktop refused the picture.");
    EXPECT_EQ(messages().shown[0].buttons, platform::mb::Exclamation);
}

TEST(WallpaperCommands, EachDesktopUsesItsOwnTool) {
    const QString path = "/home/u/.local/share/nubicast/Nubicast.bmp";
    const QString uri = "file://" + path;
    struct Case {
        QString desktop;
        QStringList first;
    } cases[] = {
        {"GNOME", {"gsettings", "set", "org.gnome.desktop.background", "picture-uri", uri}},
        {"ubuntu:GNOME", {"gsettings", "set", "org.gnome.desktop.background", "picture-uri", uri}},
        {"Unity", {"gsettings", "set", "org.gnome.desktop.background", "picture-uri", uri}},
        {"X-Cinnamon", {"gsettings", "set", "org.cinnamon.desktop.background", "picture-uri", uri}},
        {"MATE", {"gsettings", "set", "org.mate.background", "picture-filename", path}},
        {"KDE", {"plasma-apply-wallpaperimage", path}},
        {"", {}},
        {"LXQt", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.desktop.toStdString());
        const auto commands = platform::DesktopWallpaperService::commandsFor(c.desktop, path);
        // Only the first command of each desktop's list is compared.
        EXPECT_EQ(commands.isEmpty() ? QStringList() : commands.first(), c.first);
    }
    // With no desktop the request fails with its reason.
    qputenv("XDG_CURRENT_DESKTOP", "");
    platform::DesktopWallpaperService desktop;
    QString why;
    EXPECT_FALSE(desktop.setWallpaper(path, &why));
    EXPECT_EQ(why, "no desktop was found to set it on");
}

TEST_F(PicturesTest, ClosingCountsDownButNeverBelowZero) {
    Form5 *a = pictures::Show_Picture_Data(encoded({100, 100}, Qt::red), "A");
    Form5 *b = pictures::Show_Picture_Data(encoded({100, 100}, Qt::blue, "jpg"), "B");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(count(), 2);
    // PicWindows() gives the newest viewer. Once b closes it gives null, although a is still open.
    EXPECT_EQ(pictures::PicWindows(), b);
    b->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(pictures::PicWindows(), nullptr);
    // The count is forced to 0 before a closes, so closing it would otherwise go below zero; it
    // stays at 0.
    program().vars.PicWindowCount = 0;
    // Entry 2 is Exit; the window goes once deferred deletes are flushed.
    a->xfiler_Click(2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(count(), 0);
    EXPECT_TRUE(viewers().isEmpty());
    // Bytes that are no picture open nothing.
    EXPECT_EQ(pictures::Show_Picture_Data("<html>", "Not a picture"), nullptr);
    EXPECT_EQ(count(), 0);
}

TEST_F(PicturesTest, TheRightButtonOpensTheFileMenu) {
    Form5 *v = pictures::Show_Picture_Data(encoded({200, 100}, Qt::gray), "Menu");
    ASSERT_NE(v, nullptr);
    QStringList captions;
    for (QAction *a : v->xfile->actions())
        captions << a->text();
    EXPECT_EQ(captions, QStringList({"Print", "Save", "Set as Wallpaper", "Exit"}));
    EXPECT_EQ(v->xfile->title(), "&File");
    // Only the right button opens the file menu; a left click leaves it closed.
    QTest::mouseClick(v->Picture1, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(v->xfile->isVisible());
    QTest::mouseClick(v->Picture1, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_TRUE(v->xfile->isVisible());
    // The popup is hidden again, so it does not outlive the test.
    v->xfile->hide();
}
