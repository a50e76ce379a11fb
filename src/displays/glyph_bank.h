// The Digital-Weather window's glyph bank (Image3): four colour sets of 29 segment-style
// glyphs, drawn light on black at run time. Glyph g of colour set c is index c * 29 + g.
#pragma once

#include <QChar>
#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QSize>

class QPainter;

namespace displays {

namespace glyph {
constexpr int Up = 10, Down = 11, Point = 12, Degree = 13, Percent = 14, MPH = 15, KPH = 16, N = 17,
              S = 18, E = 19, W = 20, Colon = 21, Minus = 22, Unlit = 23, SmallS = 24, V = 25,
              R = 26, B = 27, G = 28;
constexpr int PerSet = 29;
constexpr int Sets = 4; // 0 green, 1 red, 2 yellow, 3 cyan
constexpr int Count = PerSet * Sets;
} // namespace glyph

// The glyph written for a character of a reading ("0"-"9", "+", ".", "N", "S", "E", "W",
// ":", "-", " ", "V", "R", "B", "G"), or -1 for a character that has none.
int Glyph_For_Char(QChar c);

class GlyphBank {
  public:
    // Lit and unlit segment colours of a colour set.
    static QColor litColour(int set);
    static QColor dimColour(int set);
    // Draws glyph bank picture index (0-115) into a cell on a black ground.
    static void paint(QPainter &p, const QRectF &cell, int index);
    // The picture of glyph bank index at a cell size (cached); a null pixmap for an index
    // outside the bank.
    static QPixmap picture(int index, const QSize &size, qreal devicePixelRatio = 1.0);
};

} // namespace displays
