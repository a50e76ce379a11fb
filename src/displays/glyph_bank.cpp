// Segment-style glyphs: seven segments plus the diagonals and centre bars the few letters
// need, dim where unlit, and the signs (arrows, point, degree, per cent, colon, units).
#include "displays/glyph_bank.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace displays {

namespace {

// Segment bits: the seven of a digit (a top, b upper right, c lower right, d bottom,
// e lower left, f upper left, g middle), then upper diagonals from the top corners to the
// centre (h left, j right), lower diagonals from the centre to the bottom corners
// (k left, m right), the centre bars (i upper, l lower) and the V strokes (p, q) from the
// middle of each side to the bottom centre.
enum Seg : unsigned {
    // Each segment is one bit, so a glyph is the OR of the segments it lights; drawSegments walks
    // the bits from a up to q in value order.
    a = 1u << 0,
    b = 1u << 1,
    c = 1u << 2,
    d = 1u << 3,
    e = 1u << 4,
    f = 1u << 5,
    g = 1u << 6,
    h = 1u << 7,
    j = 1u << 8,
    k = 1u << 9,
    m = 1u << 10,
    i = 1u << 11,
    l = 1u << 12,
    p = 1u << 13,
    q = 1u << 14,
};
// Mask of the digit segments: only these are drawn dim when unlit, and together with i and l they
// are drawn without antialiasing.
constexpr unsigned Seven = a | b | c | d | e | f | g;

// Indexed by digit value: for example, 1 lights only b and c, 7 lights a, b and c, and 8 lights
// all seven.
constexpr std::array<unsigned, 10> Digits = {
    a | b | c | d | e | f, b | c,         a | b | g | e | d,
    a | b | g | c | d,     f | g | b | c, a | f | g | c | d,
    a | f | g | e | d | c, a | b | c,     Seven,
    a | b | c | d | f | g};

// Glyph numbers 0-9 are the digits themselves, and the letter and minus glyphs map to their own
// segment sets. Any other glyph number gives 0, so a glyph that reaches drawSegments this way
// shows only the seven dim segments.
unsigned segmentsOf(int g_) {
    if (g_ >= 0 && g_ <= 9) return Digits[g_];
    switch (g_) {
    case glyph::N:
        return f | e | b | c | h | m;
    case glyph::S:
        return a | f | g | c | d;
    case glyph::E:
        return a | f | g | e | d;
    case glyph::W:
        return f | e | b | c | k | m;
    case glyph::Minus:
        return g;
    case glyph::V:
        return f | b | p | q;
    case glyph::R:
        return a | b | f | g | e | m;
    case glyph::B:
        return a | b | c | d | i | l | g;
    case glyph::G:
        return a | f | e | d | c;
    default:
        return 0;
    }
}

// The drawing frame of a segment glyph inside its cell, on whole pixels so that the
// small segments stay crisp: left and right outer edges, top, bottom, the middle line and
// the segment thickness.
struct Frame {
    double L, R, T, B, M, t;
    double cx() const { return (L + R) / 2; }
};

// The segment thickness is 16% of the width (at least 2), the side margin 15% (at least 1) and the
// vertical margin 10% of the height floored (at least 2). For a 12 x 20 cell at the origin: t = 2,
// L = 2, R = 10, T = 2, B = 18, and M = round(10 - 1) + 1 = 10. This puts the middle bar at 9..11,
// on whole pixels.
Frame frameFor(const QRectF &r) {
    const double t = std::max(2.0, std::round(r.width() * 0.16));
    const double mx = std::max(1.0, std::round(r.width() * 0.15));
    const double my = std::max(2.0, std::floor(r.height() * 0.1));
    const double top = r.top() + my, bottom = r.bottom() - my;
    const double middle = std::round((top + bottom) / 2 - t / 2) + t / 2;
    return {r.left() + mx, r.right() - mx, top, bottom, middle, t};
}

// Flat caps make a diagonal end exactly at its two points; the 0.9 t width keeps it a little
// thinner than the straight bars.
QPainterPath stroke(QPointF from, QPointF to, double t) {
    QPainterPath line(from);
    line.lineTo(to);
    QPainterPathStroker s;
    s.setWidth(t * 0.9);
    s.setCapStyle(Qt::FlatCap);
    return s.createStroke(line);
}

QPainterPath rect(double x, double y, double w, double h) {
    QPainterPath path;
    path.addRect(QRectF(x, y, w, h));
    return path;
}

// The bars a, g and d span only between the verticals. The verticals fill the gaps from a to g and
// from g to d, so no two straight segments overlap. With the 12 x 20 frame: innerW = 10 - 2 - 4 =
// 4, upperH = 10 - 1 - 4 = 5 and lowerH = 18 - 2 - 11 = 5.
QPainterPath segmentPath(unsigned seg, const Frame &fr) {
    const double t = fr.t, innerW = fr.R - fr.L - 2 * t;
    const double upperH = fr.M - t / 2 - (fr.T + t), lowerH = fr.B - t - (fr.M + t / 2);
    const QPointF centre(fr.cx(), fr.M);
    switch (seg) {
    case a:
        return rect(fr.L + t, fr.T, innerW, t);
    case g:
        return rect(fr.L + t, fr.M - t / 2, innerW, t);
    case d:
        return rect(fr.L + t, fr.B - t, innerW, t);
    case f:
        return rect(fr.L, fr.T + t, t, upperH);
    case b:
        return rect(fr.R - t, fr.T + t, t, upperH);
    case e:
        return rect(fr.L, fr.M + t / 2, t, lowerH);
    case c:
        return rect(fr.R - t, fr.M + t / 2, t, lowerH);
    case i:
        return rect(fr.cx() - t / 2, fr.T + t, t, upperH);
    case l:
        return rect(fr.cx() - t / 2, fr.M + t / 2, t, lowerH);
    // The diagonals meet half a thickness above or below the centre, so they join the middle bar's
    // edges rather than its midline.
    case h:
        return stroke({fr.L + t, fr.T + t}, centre - QPointF(0, t / 2), t);
    case j:
        return stroke({fr.R - t, fr.T + t}, centre - QPointF(0, t / 2), t);
    case k:
        return stroke(centre + QPointF(0, t / 2), {fr.L + t, fr.B - t}, t);
    case m:
        return stroke(centre + QPointF(0, t / 2), {fr.R - t, fr.B - t}, t);
    case p:
        return stroke({fr.L + t / 2, fr.M + t / 2}, {fr.cx(), fr.B - t / 2}, t);
    case q:
        return stroke({fr.R - t / 2, fr.M + t / 2}, {fr.cx(), fr.B - t / 2}, t);
    default:
        return QPainterPath();
    }
}

// A lit bit is filled in the on colour and an unlit digit segment in the off colour; unlit extra
// strokes are not drawn. Antialiasing is off for the axis-aligned rectangles, on for the slanted
// strokes, and left on at the end.
void drawSegments(QPainter &painter, const Frame &fr, unsigned lit, const QColor &on,
                  const QColor &off) {
    for (unsigned bit = 1; bit <= q; bit <<= 1) {
        const bool isLit = lit & bit;
        // Unlit segments are shown dim for the seven of a digit only.
        if (!isLit && !(bit & Seven)) continue;
        const bool straight = bit & (Seven | i | l);
        painter.setRenderHint(QPainter::Antialiasing, !straight);
        painter.fillPath(segmentPath(bit, fr), isLit ? on : off);
    }
    painter.setRenderHint(QPainter::Antialiasing);
}

// A seven-point polygon whose head takes the full frame width and 42% of its height. The shaft is
// 1.2 t wide and runs to the opposite edge.
void drawArrow(QPainter &painter, const Frame &fr, bool up, const QColor &on) {
    const double cx = fr.cx(), w = fr.R - fr.L;
    const double top = fr.T, bottom = fr.B, head = (bottom - top) * 0.42;
    QPolygonF shape;
    if (up) {
        shape << QPointF(cx, top) << QPointF(cx + w / 2, top + head)
              << QPointF(cx + fr.t * 0.6, top + head) << QPointF(cx + fr.t * 0.6, bottom)
              << QPointF(cx - fr.t * 0.6, bottom) << QPointF(cx - fr.t * 0.6, top + head)
              << QPointF(cx - w / 2, top + head);
    } else {
        shape << QPointF(cx, bottom) << QPointF(cx + w / 2, bottom - head)
              << QPointF(cx + fr.t * 0.6, bottom - head) << QPointF(cx + fr.t * 0.6, top)
              << QPointF(cx - fr.t * 0.6, top) << QPointF(cx - fr.t * 0.6, bottom - head)
              << QPointF(cx - w / 2, bottom - head);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(on);
    painter.drawPolygon(shape);
}

void drawDot(QPainter &painter, QPointF centre, double radius, const QColor &colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius, radius);
}

void drawRing(QPainter &painter, QPointF centre, double radius, double width,
              const QColor &colour) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, width));
    painter.drawEllipse(centre, radius, radius);
}

// 5 x 7 letters of the speed units, one text row per line, bit 4 the leftmost column.
const QHash<QChar, std::array<unsigned char, 7>> &unitLetters() {
    // Built on first call. A character missing from the table gets QHash::value's
    // value-initialised array of zero rows and so draws as a blank.
    static const QHash<QChar, std::array<unsigned char, 7>> letters = {
        {'M', {0b10001, 0b11011, 0b10101, 0b10101, 0b10001, 0b10001, 0b10001}},
        {'P', {0b11110, 0b10001, 0b10001, 0b11110, 0b10000, 0b10000, 0b10000}},
        {'H', {0b10001, 0b10001, 0b10001, 0b11111, 0b10001, 0b10001, 0b10001}},
        {'K', {0b10001, 0b10010, 0b10100, 0b11000, 0b10100, 0b10010, 0b10001}},
    };
    return letters;
}

// The unit letters, as a small dot-matrix word sitting on the digits' baseline.
void drawUnit(QPainter &painter, const QRectF &r, const QString &word, const QColor &on) {
    // Whole-pixel dots keep the small letters sharp.
    const double dot =
        std::max(1.0, std::floor(std::min(r.width() / (word.size() * 6.0 - 1), r.height() / 12.0)));
    // Each letter is 5 dots plus a 1-dot gap, without a gap after the last. For "MPH" in a 24 x 36
    // cell, dot = floor(min(24 / 17, 3)) = 1, width = 17 and left = round(3.5) = 4. The top is
    // frameFor's B (33) minus 7, so the letters end on the digits' bottom edge.
    const double width = dot * (word.size() * 6 - 1);
    const double left = std::round(r.left() + (r.width() - width) / 2);
    const double top = frameFor(r).B - dot * 7;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(on);
    // Bit 4 is the leftmost column, so column x tests 0b10000 >> x.
    for (int n = 0; n < word.size(); ++n) {
        const auto &rows = unitLetters().value(word[n]);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 5; ++x)
                if (rows[y] & (0b10000 >> x))
                    painter.drawRect(QRectF(left + (n * 6 + x) * dot, top + y * dot, dot, dot));
    }
}

// Two rings in opposite corners with a slash from the top right to the bottom left, 0.75 t wide.
// The ring radius is 17% of the frame width, at least 1.3.
void drawPercent(QPainter &painter, const Frame &fr, const QColor &on) {
    const double w = fr.R - fr.L, rad = std::max(1.3, w * 0.17);
    drawRing(painter, {fr.L + rad + 0.5, fr.T + rad + 1.5}, rad, 1.2, on);
    drawRing(painter, {fr.R - rad - 0.5, fr.B - rad - 1.5}, rad, 1.2, on);
    painter.fillPath(stroke({fr.R, fr.T + 1}, {fr.L, fr.B - 1}, fr.t * 0.75), on);
}

// Small s: a half-height 5 in the lower half of the cell.
void drawSmallS(QPainter &painter, const Frame &fr, const QColor &on) {
    // The frame's top moves down to the upper edge of the full-size middle bar, so the 5 shape
    // fills the lower half. Its own middle is re-rounded as in frameFor, and the transparent off
    // colour hides the unlit segments.
    const double top = fr.M - fr.t / 2, middle = std::round((top + fr.B) / 2 - fr.t / 2) + fr.t / 2;
    Frame small{fr.L + 1, fr.R - 1, top, fr.B, middle, fr.t};
    drawSegments(painter, small, a | f | g | c | d, on, Qt::transparent);
}

} // namespace

// A digit character maps to the glyph equal to its value, and the listed signs and letters map to
// their named glyphs. Every other character gives -1, which Pick_Graphic treats as "leave the cell
// as it is". '+' maps to Up, and no character maps to Down.
int Glyph_For_Char(QChar ch) {
    if (ch >= '0' && ch <= '9') return ch.unicode() - '0';
    switch (ch.unicode()) {
    case '+':
        return glyph::Up;
    case '.':
        return glyph::Point;
    case 'N':
        return glyph::N;
    case 'S':
        return glyph::S;
    case 'E':
        return glyph::E;
    case 'W':
        return glyph::W;
    case ':':
        return glyph::Colon;
    case '-':
        return glyph::Minus;
    case ' ':
        return glyph::Unlit;
    case 'V':
        return glyph::V;
    case 'R':
        return glyph::R;
    case 'B':
        return glyph::B;
    case 'G':
        return glyph::G;
    default:
        return -1;
    }
}

// Sets 1 to 3 have their own colours; set 0 and any other value give green.
QColor GlyphBank::litColour(int set) {
    switch (set) {
    case 1:
        return QColor(255, 64, 48);
    case 2:
        return QColor(255, 214, 40);
    case 3:
        return QColor(64, 236, 255);
    default:
        return QColor(72, 255, 110);
    }
}

// Each channel of the lit colour is scaled to 11% with integer division, so green (72, 255, 110)
// becomes (7, 28, 12).
QColor GlyphBank::dimColour(int set) {
    const QColor lit = litColour(set);
    return QColor(lit.red() * 11 / 100, lit.green() * 11 / 100, lit.blue() * 11 / 100);
}

// The cell is always filled black first, so an index outside the bank leaves a plain black cell.
// Otherwise the index splits into a colour set (index / PerSet) and a glyph within that set (index
// % PerSet).
void GlyphBank::paint(QPainter &painter, const QRectF &cell, int index) {
    painter.fillRect(cell, Qt::black);
    if (index < 0 || index >= glyph::Count) return;
    const int set = index / glyph::PerSet, g_ = index % glyph::PerSet;
    const QColor on = litColour(set), off = dimColour(set);
    const Frame fr = frameFor(cell);
    const QPointF centre = cell.center();
    // Saving and restoring the painter keeps the pen, brush and render-hint changes made by the
    // helpers from reaching the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (g_) {
    case glyph::Up:
    case glyph::Down:
        drawArrow(painter, fr, g_ == glyph::Up, on);
        break;
    case glyph::Point:
        drawDot(painter, {centre.x(), fr.B - fr.t / 2}, std::max(1.3, cell.width() * 0.22), on);
        break;
    case glyph::Colon:
        drawDot(painter, {centre.x(), cell.top() + cell.height() * 0.34},
                std::max(1.2, cell.width() * 0.22), on);
        drawDot(painter, {centre.x(), cell.top() + cell.height() * 0.70},
                std::max(1.2, cell.width() * 0.22), on);
        break;
    case glyph::Degree: {
        const double rad = std::max(1.6, cell.width() * 0.27);
        drawRing(painter, {centre.x(), fr.T + rad}, rad, std::max(1.1, fr.t * 0.6), on);
        break;
    }
    case glyph::Percent:
        drawPercent(painter, fr, on);
        break;
    case glyph::MPH:
        drawUnit(painter, cell, "MPH", on);
        break;
    case glyph::KPH:
        drawUnit(painter, cell, "KPH", on);
        break;
    case glyph::SmallS:
        drawSmallS(painter, fr, on);
        break;
    default:
        drawSegments(painter, fr, segmentsOf(g_), on, off);
        break;
    }
    painter.restore();
}

// Each index, logical size and pixel ratio is rendered once and then kept for the life of the
// program in a static hash. An empty size or an index outside the bank gives a null pixmap and is
// not cached.
QPixmap GlyphBank::picture(int index, const QSize &size, qreal devicePixelRatio) {
    if (index < 0 || index >= glyph::Count || size.isEmpty()) return QPixmap();
    static QHash<QString, QPixmap> cache;
    const QString key = QString("%1/%2x%3@%4")
                            .arg(index)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(devicePixelRatio);
    auto it = cache.constFind(key);
    if (it != cache.constEnd()) return *it;
    // The pixmap is made at device-pixel size and marked with the ratio, so paint can work in
    // logical coordinates and still draw sharply on high-density screens.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&pixmap);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), index);
    // The painter is ended before the pixmap is stored and returned, so painting on it is finished
    // first.
    painter.end();
    cache.insert(key, pixmap);
    return pixmap;
}

} // namespace displays
