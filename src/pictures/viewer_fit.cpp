// The viewer window's fit rule.
#include "pictures/viewer_fit.h"

#include <algorithm>
#include <cmath>

namespace pictures {

ViewerFit Fit_Rule(QSize picture, QSize screenTwips, double tpp) {
    ViewerFit f;
    const int w = picture.width(), h = picture.height();
    // The picture area's inner scale: twips down, twips / 0.98281 across.
    auto scaleWidth = [tpp](int px) { return px * tpp / 0.98281; };
    auto scaleHeight = [tpp](int px) { return px * tpp; };
    auto twips = [](double v) { return int(std::lround(v)); };
    f.widthTwips = twips(ViewerFit::DesignWidth * tpp) + ViewerFit::FrameWidthTwips;
    f.heightTwips = twips(ViewerFit::DesignHeight * tpp) + ViewerFit::FrameHeightTwips;
    f.client = QSize(ViewerFit::DesignWidth, ViewerFit::DesignHeight);

    // 1. Wide picture: the horizontal bar; otherwise the window fits the picture.
    if (w > ViewerFit::ViewWidth) {
        f.hVisible = true;
        f.hMax = w - ViewerFit::ViewWidth;
    } else {
        f.widthTwips = twips(scaleWidth(w) - 50);
        f.heightTwips = twips(scaleHeight(h) + 300);
        f.client = QSize(w, h);
    }
    // 2. Tall picture: the vertical bar; otherwise the height fits the picture.
    if (h > ViewerFit::ViewHeight) {
        f.vVisible = true;
        f.vMax = h - ViewerFit::ViewHeight;
    } else {
        f.heightTwips = twips(scaleHeight(h) + 300);
        f.client.setHeight(h);
    }
    // 3. A 640-pixel screen keeps the window's sizes. A bar left at its design place would
    // then lie outside a window fitted to a smaller picture, out of the user's reach: it
    // goes just below (or beside) the picture, and the window grows by its thickness.
    const bool smallScreen = screenTwips.width() == 9600;
    if (smallScreen) {
        if (f.hVisible && f.client.height() < f.hTop + ViewerFit::Bar) {
            f.hTop = h;
            f.client.setHeight(h + ViewerFit::Bar);
        }
        if (f.vVisible && f.client.width() < f.vLeft + ViewerFit::Bar) {
            f.vLeft = w;
            f.client.setWidth(w + ViewerFit::Bar);
        }
    } else {
        // 4. Wide and short: the bar just below the picture. A picture exactly as high as the
        // viewport gives a window of its height, below the bar's design place.
        if (w > ViewerFit::ViewWidth && h <= ViewerFit::ViewHeight) {
            f.heightTwips = twips(scaleHeight(h + ViewerFit::Bar) + 385);
            f.client.setHeight(h + ViewerFit::Bar);
            f.hTop = h;
            f.hMax -= ViewerFit::Bar;
        }
        // 5. Tall and narrow: the bar just right of the picture (also at exactly the
        // viewport's width, where the design place is the window's right edge).
        if (h > ViewerFit::ViewHeight && w <= ViewerFit::ViewWidth) {
            f.widthTwips = twips(scaleWidth(w + ViewerFit::Bar) - 50);
            f.client.setWidth(w + ViewerFit::Bar);
            f.vLeft = w;
            f.vMax -= ViewerFit::Bar;
        }
        // 6. The whole picture fits the screen: no bars, the window fits the picture.
        if (screenTwips.width() > scaleWidth(w) - 150 &&
            screenTwips.height() > scaleHeight(h) + 385) {
            f.hVisible = f.vVisible = false;
            f.heightTwips = twips(scaleHeight(h) + 330);
            f.widthTwips = twips(scaleWidth(w) - 50);
            f.client = QSize(w, h);
        }
    }
    // A narrow picture taller than the screen would give a window taller than the screen:
    // the window stops at the screen's height and the bar reaches the picture's foot.
    const int room = int(screenTwips.height() / tpp) - 2 * int(ViewerFit::FrameHeightTwips / tpp);
    if (f.vVisible && f.client.height() > room) {
        f.client.setHeight(std::max(room, int(ViewerFit::DesignHeight)));
        f.vMax = std::max(0, h - f.client.height());
    }
    // 7. Centred on the screen.
    f.leftTwips = (screenTwips.width() - f.widthTwips) / 2;
    f.topTwips = (screenTwips.height() - f.heightTwips) / 2;
    return f;
}

} // namespace pictures
