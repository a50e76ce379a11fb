// The Digital-Weather window drawn from the site grid: the painted cells follow the model,
// only changed cells repaint, the gust alternates on the 2-second timer only while there
// is one, the digit colours, the place buttons at the last row, the clicks that
// acknowledge mail, and the animations' wake-up pace.
#include "art/sky_painter.h"
#include "core/program.h"
#include "displays/glyph_bank.h"
#include "platform/colours.h"
#include "platform/window_geometry.h"
#include "small_windows_fixture.h"

#include <QDeadlineTimer>
#include <QMouseEvent>
#include <cstdlib>

using displays::DigitalCells;
using displays::DisplayState;
using displays::WethWind;
using testing_support::SmallWindowsTest;
namespace glyph = displays::glyph;

namespace {
void fillFullRow(core::SiteGrid &grid, int row, const QString &wind = "NW15G25") {
    grid.setCell(row, core::Label2, "AUSTIN");
    grid.setCell(row, core::Label3, "Partly Cloudy");
    grid.setCell(row, core::Label4, "72");
    grid.setCell(row, core::Label5, "55");
    grid.setCell(row, core::Label6, "62");
    grid.setCell(row, core::Label7, wind);
    grid.setCell(row, core::Label8, "30.02 R");
    grid.setCell(row, core::Label9, "Light breeze");
}

// Counts the paint events of the display cells.
struct PaintCounter : QObject {
    QList<int> painted;
    WethWind *w;
    explicit PaintCounter(WethWind &window) : w(&window) {
        for (platform::ImageBox *cell : window.Image1)
            if (cell) cell->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::Paint)
            for (int c = 0; c < WethWind::Cells; ++c)
                if (w->Image1[c] == o) painted.append(c);
        return false;
    }
};

void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void click(QWidget *widget, Qt::MouseButton button = Qt::LeftButton) {
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), button,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}
} // namespace

using DigitalWindow = SmallWindowsTest;

TEST_F(DigitalWindow, DrawsTheSelectedRowAndPaintsOnlyWhatChanged) {
    fillFullRow(grid(), 1);
    vars().CurrentCity = 1;
    vars().LastUpdate = "14:35";
    displays::Display_Digital();
    WethWind &d = *WethWind::loaded();
    const DigitalCells &m = d.model();
    EXPECT_EQ(d.Label1->Caption(), "AUSTIN");
    EXPECT_EQ(m.shown("000102050403060708"), " 72 55 62");
    EXPECT_EQ(m.shown("252423111009"), " NW 15");
    EXPECT_EQ(m.shown("121314151617"), "30.02+");
    EXPECT_EQ(m.shown("3130292827"), "14:35");
    // Blanks inside the pressure are removed in the grid itself.
    EXPECT_EQ(grid().cell(1, core::Label8), "30.02R");
    for (int n = 1; n <= 13; ++n)
        EXPECT_EQ(d.Gif89a1[n]->isHidden(), n != 2) << n;
    EXPECT_EQ(d.Gif89a1[2]->toolTip(), "Partly Cloudy, Light breeze");
    EXPECT_EQ(d.Gif89a2->frameDelay(), 40);
    EXPECT_EQ(DisplayState::instance().DigWindGust, " 25");
    // Every painted cell holds the model's picture.
    for (int c = 0; c < WethWind::Cells; ++c)
        if (DigitalCells::isGlyphCell(c)) {
            EXPECT_EQ(d.Image1[c]->pictureIndex(), m.picture(c)) << "cell " << c;
        }

    d.show();
    settle();
    PaintCounter counter(d);
    displays::Display_Digital();
    settle();
    EXPECT_EQ(counter.painted, QList<int>());
    grid().setCell(1, core::Label4, "73");
    displays::Display_Digital();
    settle();
    EXPECT_EQ(counter.painted, QList<int>({2}));
}

TEST_F(DigitalWindow, GustAlternatesOnlyWhileThereIsOne) {
    fillFullRow(grid(), 0);
    vars().CurrentCity = 0;
    displays::Display_Digital();
    WethWind &d = *WethWind::loaded();
    EXPECT_TRUE(d.Timer1->Enabled());
    EXPECT_FALSE(d.Timer1->running()); // held while hidden
    d.show();
    EXPECT_TRUE(d.Timer1->running());
    const QString cells = "252423111009";
    d.Timer1_Timer();
    EXPECT_EQ(d.model().shown(cells), " G  25");
    d.Timer1_Timer();
    EXPECT_EQ(d.model().shown(cells), " NW 15");

    // Without a gust the display stays steady and the timer rests.
    grid().setCell(0, core::Label7, "NW15");
    displays::Display_Digital();
    EXPECT_FALSE(d.Timer1->Enabled());
    EXPECT_FALSE(d.Timer1->running());
    d.Timer1_Timer();
    EXPECT_EQ(d.model().shown(cells), " NW 15");
}

TEST_F(DigitalWindow, EveryDigitColourRepaintsTheWholeDisplay) {
    fillFullRow(grid(), 0);
    vars().CurrentCity = 0;
    vars().LastUpdate = "09:05";
    WethWind &d = WethWind::instance();
    for (int colour : {3, 1, 2, 0}) {
        SCOPED_TRACE(colour);
        vars().DigitColor = colour;
        d.DigitColorChange();
        EXPECT_EQ(d.model().shown("000102121314151617"), "     .   ");
        displays::Display_Digital();
        EXPECT_EQ(d.model().shown("000102121314151617"), " 7230.02+");
        EXPECT_EQ(d.model().shown("3130292827"), " 9:05");
        for (int c = 0; c < WethWind::Cells; ++c)
            if (DigitalCells::isGlyphCell(c)) {
                EXPECT_EQ(d.model().colourSet(c), colour) << "cell " << c;
                EXPECT_EQ(d.Image1[c]->pictureIndex(), d.model().picture(c)) << "cell " << c;
            }
    }
}

TEST_F(DigitalWindow, NextStopsAtTheLastWatchedRow) {
    for (int row = 0; row < 3; ++row)
        fillRow(row, QString("PLACE %1").arg(row), "SUNNY", "70");
    fillRow(3, "UNWATCHED", "SUNNY", "70");
    main.watchCount = 3;
    vars().CurrentCity = 2;
    WethWind &d = WethWind::instance();
    d.Command1_Click(5);
    EXPECT_EQ(vars().CurrentCity, 2);
    EXPECT_FALSE(d.Command1[5]->isEnabled());
    EXPECT_TRUE(d.Command1[4]->isEnabled());
    EXPECT_EQ(main.option1Rows, QList<int>());
    vars().CurrentCity = 0;
    d.Command1_Click(4);
    EXPECT_EQ(vars().CurrentCity, 0);
    EXPECT_EQ(main.option1Rows, QList<int>());
}

TEST_F(DigitalWindow, ClosedWindowComesBackInTheSamePlace) {
    WethWind &d = WethWind::instance();
    d.show();
    d.move(platform::toPixels(1200), platform::toPixels(900));
    const QPoint place = d.pos();
    EXPECT_FALSE(d.close());
    EXPECT_TRUE(d.isHidden());
    EXPECT_EQ(WethWind::loaded(), &d);
    d.show();
    EXPECT_EQ(d.pos(), place);
}

TEST_F(DigitalWindow, ClicksOnCellsWarningAndPlace) {
    WethWind &d = WethWind::instance();
    d.show();
    d.Image1[WethWind::MailCell]->show();
    core::Program::instance().status.setMailPicture(true);
    click(d.Image1[7]);
    EXPECT_TRUE(d.Image1[WethWind::MailCell]->isHidden());
    EXPECT_FALSE(core::Program::instance().status.mailPicture());

    vars().CurrentCity = 0;
    vars().WarnPending[0] = -1;
    d.Image2->show();
    click(d.Image2);
    EXPECT_TRUE(d.Image2->isHidden());
    EXPECT_EQ(vars().WarnPending[0], 0);
    EXPECT_EQ(grid().warning(0), platform::Red);

    // The place name: a left click does nothing, a right click opens the per-place menu.
    vars().CurrentCity = 4;
    vars().PopupCity = 0;
    click(d.Label1);
    EXPECT_TRUE(main.placeMenus.isEmpty());
    click(d.Label1, Qt::RightButton);
    EXPECT_EQ(main.placeMenus.size(), 1);
    EXPECT_EQ(vars().PopupCity, 4);
}

TEST_F(DigitalWindow, AnimationsWakeOncePerFrame) {
    // A picture alone whose frame lasts 2 s wakes the program every 2 s.
    displays::AnimatedPicture alone(art::Sky::Anemometer);
    alone.setFrameDelay(2000);
    EXPECT_FALSE(alone.running());
    alone.show();
    EXPECT_EQ(alone.tickInterval(), 2000);
    alone.hide();
    EXPECT_FALSE(alone.running());

    // In the window both animations share one clock: a calm wind adds no wake-up to the
    // condition animation's; a faster wind moves more frames per tick, and the program
    // still wakes a few times a second at most.
    fillFullRow(grid(), 0, "CALM");
    vars().CurrentCity = 0;
    displays::Display_Digital();
    WethWind &d = *WethWind::loaded();
    d.show();
    EXPECT_TRUE(d.Gif89a2->running());
    EXPECT_EQ(d.Gif89a2->frameDelay(), 2000);
    EXPECT_EQ(d.Gif89a2->tickInterval(), d.Gif89a1[2]->frameDelay());
    grid().setCell(0, core::Label7, "NW15");
    displays::Display_Digital();
    EXPECT_EQ(d.Gif89a2->frameDelay(), 40);
    EXPECT_EQ(d.Gif89a2->tickInterval(), displays::AnimatedPicture::MinTick);
    // Only the shown condition animation runs.
    for (int n = 1; n <= 13; ++n)
        EXPECT_EQ(d.Gif89a1[n]->running(), n == 2) << n;
    // Minimised, the window's pictures get a hide event but stay "visible": nothing runs
    // until it comes back.
    QHideEvent minimised;
    for (QWidget *w : {static_cast<QWidget *>(d.Gif89a2), static_cast<QWidget *>(d.Gif89a1[2])})
        QCoreApplication::sendEvent(w, &minimised);
    ASSERT_TRUE(d.Gif89a2->isVisible());
    EXPECT_FALSE(d.Gif89a2->running());
    EXPECT_FALSE(d.Gif89a1[2]->running());
    QShowEvent restored;
    for (QWidget *w : {static_cast<QWidget *>(d.Gif89a2), static_cast<QWidget *>(d.Gif89a1[2])})
        QCoreApplication::sendEvent(w, &restored);
    EXPECT_TRUE(d.Gif89a2->running());
    EXPECT_TRUE(d.Gif89a1[2]->running());
    d.hide();
    EXPECT_FALSE(d.Gif89a2->running());
    EXPECT_FALSE(d.Gif89a1[2]->running());
}

// A filled row as the user sees it, in green and in cyan: the digits are painted in the
// chosen colour. With NUBICAST_SHOT_DIR set the window's picture is saved there, and with
// NUBICAST_SHOT_HOLD_MS it stays on screen that long for a screenshot of the display.
TEST_F(DigitalWindow, FilledRowIsPaintedInTheChosenColour) {
    fillFullRow(grid(), 0);
    grid().setCell(0, core::Label3, "SUNNY");
    vars().CurrentCity = 0;
    vars().LastUpdate = "14:35";
    WethWind &d = WethWind::instance();
    d.show();
    for (int colour : {0, 3}) {
        SCOPED_TRACE(colour);
        vars().DigitColor = colour;
        d.DigitColorChange();
        displays::Display_Digital();
        settle();
        // The lit segments of "7" (cell 1) carry the set's colour.
        const QImage seven = d.Image1[1]->grab().toImage();
        const QColor lit = displays::GlyphBank::litColour(colour);
        int litPixels = 0;
        for (int y = 0; y < seven.height(); ++y)
            for (int x = 0; x < seven.width(); ++x) {
                const QColor px = seven.pixelColor(x, y);
                if (std::abs(px.red() - lit.red()) < 40 &&
                    std::abs(px.green() - lit.green()) < 40 &&
                    std::abs(px.blue() - lit.blue()) < 40)
                    ++litPixels;
            }
        EXPECT_GT(litPixels, seven.width());

        const QString dir = qEnvironmentVariable("NUBICAST_SHOT_DIR");
        if (!dir.isEmpty()) d.grab().save(dir + QString("/digital-row-%1.png").arg(colour));
        const int hold = qEnvironmentVariableIntValue("NUBICAST_SHOT_HOLD_MS");
        if (hold > 0) {
            QDeadlineTimer deadline(hold);
            while (!deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
    }
}
