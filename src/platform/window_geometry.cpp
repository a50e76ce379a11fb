// Twips, screen size, centring and topmost windows.
#include "platform/window_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace platform {

double twipsPerPixel() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    // An inch is 1440 twips, so twips per pixel is 1440 divided by dots per inch: 96 dpi gives 15
    // and 120 dpi gives 12. With no primary screen, or a dpi of 0 or less, 96 is used.
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

int toPixels(double twips) {
    // Rounded to the nearest pixel: at 15 twips per pixel, 360 twips give 24 pixels and 7 twips
    // give 0.
    return int(std::lround(twips / twipsPerPixel()));
}

int toTwips(int pixels) {
    return int(std::lround(pixels * twipsPerPixel()));
}

QRect twipsRect(int left, int top, int width, int height) {
    // Edges are converted, not sizes, so neighbouring cells share their borders.
    const int x = toPixels(left), y = toPixels(top);
    // At 15 twips per pixel, a cell at left 0 with width 20 spans pixels 0 to 1. The next cell at
    // left 20 with width 20 starts at round(1.33) = 1 and ends at round(2.67) = 3, so it begins
    // where the first ends.
    return QRect(x, y, toPixels(left + width) - x, toPixels(top + height) - y);
}

static QSize screenPixels() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    // A primary screen missing at run time gives an assumed 800 by 600 pixels.
    return screen ? screen->geometry().size() : QSize(800, 600);
}

int screenWidthTwips() {
    return toTwips(screenPixels().width());
}

int screenHeightTwips() {
    return toTwips(screenPixels().height());
}

int windowLeft(const QWidget &w) {
    return toTwips(w.frameGeometry().x());
}

int windowTop(const QWidget &w) {
    return toTwips(w.frameGeometry().y());
}

int windowWidth(const QWidget &w) {
    return toTwips(w.frameGeometry().width());
}

int windowHeight(const QWidget &w) {
    return toTwips(w.frameGeometry().height());
}

void moveWindowTwips(QWidget &w, int left, int top) {
    w.move(toPixels(left), toPixels(top));
}

void centreWindow(QWidget &w) {
    // Integer division centres to the twip. A window wider than the screen gets a negative left,
    // which the code passes on as it is.
    moveWindowTwips(w, (screenWidthTwips() - windowWidth(w)) / 2,
                    (screenHeightTwips() - windowHeight(w)) / 2);
}

void setTopmost(QWidget &w, bool topmost) {
    // Returns at once when the flag already has the wanted value, so no needless hide and show
    // happens.
    if (w.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topmost) return;
    const bool shown = w.isVisible();
    w.setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    // Changing a window flag hides the window.
    if (shown) w.show();
}

} // namespace platform
