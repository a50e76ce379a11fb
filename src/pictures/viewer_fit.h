// The fit rule of a picture viewer window: from the picture's size and the screen's, which
// scroll bars show with what range and where, and how large the window becomes. The
// window's outer sizes are kept in twips as the rule computes them; the inner size in
// pixels is what the window applies.
#pragma once

#include <QSize>

namespace pictures {

struct ViewerFit {
    // The standard viewport, the design inner size and the scroll bars' thickness (pixels).
    static constexpr int ViewWidth = 620, ViewHeight = 434;
    static constexpr int DesignWidth = 632, DesignHeight = 445;
    static constexpr int Bar = 13;
    // What a window's frame adds to its inner size, in twips (sides; title and sides).
    static constexpr int FrameWidthTwips = 90, FrameHeightTwips = 330;

    bool hVisible = false; // HScroll1
    int hMax = 0;
    int hTop = 432;
    bool vVisible = false; // VScroll1
    int vMax = 0;
    int vLeft = 620;
    // The window's outer size and place in twips (Width, Height, Left, Top).
    int widthTwips = 0;
    int heightTwips = 0;
    int leftTwips = 0;
    int topTwips = 0;
    // The window's inner size in pixels.
    QSize client;
};

// Fit_Viewer's sizes for a picture (pixels) on a screen (twips), at tpp twips per pixel.
ViewerFit Fit_Rule(QSize picture, QSize screenTwips, double tpp = 15.0);

} // namespace pictures
