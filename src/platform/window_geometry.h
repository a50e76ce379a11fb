// Window geometry in twips (1/1440 inch; 15 twips per pixel at 96 dpi, scaled with the
// screen's logical dpi), screen size, centring and the topmost window flag.
#pragma once

#include <QRect>

class QWidget;

namespace platform {

// Twips per pixel of the primary screen (15 at 96 dpi).
double twipsPerPixel();
int toPixels(double twips);
int toTwips(int pixels);
// A rectangle given in twips (left, top, width, height) in pixels.
QRect twipsRect(int left, int top, int width, int height);

// The screen size in twips.
int screenWidthTwips();
int screenHeightTwips();

// A window's outer position and size in twips, as the original's Left/Top/Width/Height.
int windowLeft(const QWidget &w);
int windowTop(const QWidget &w);
int windowWidth(const QWidget &w);
int windowHeight(const QWidget &w);
void moveWindowTwips(QWidget &w, int left, int top);
// left = (screen width - width) / 2, top = (screen height - height) / 2.
void centreWindow(QWidget &w);

// Keeps a window above all others (or not); a shown window stays shown.
void setTopmost(QWidget &w, bool topmost);

} // namespace platform
