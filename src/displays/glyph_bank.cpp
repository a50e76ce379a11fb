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
constexpr unsigned Seven = a | b | c | d | e | f | g;

constexpr std::array<unsigned, 10> Digits = {
    a | b | c | d | e | f, b | c,         a | b | g | e | d,
    a | b | g | c | d,     f | g | b | c, a | f | g | c | d,
    a | f | g | e | d | c, a | b | c,     Seven,
    a | b | c | d | f | g};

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

// The drawing frame of a segment glyph inside its cell.
struct Frame {
    double x0, x1, y0, y1, y2, t;
};

Frame frameFor(const QRectF &r) {
    const double t = std::max(1.6, r.width() * 0.17);
    const double mx = std::max(1.5, r.width() * 0.16);
    const double my = std::max(2.0, r.height() * 0.12);
    return {r.left() + mx, r.right() - mx, r.top() + my, r.center().y(), r.bottom() - my, t};
}

QPolygonF horizontal(double xa, double xb, double y, double t) {
    const double gap = t * 0.45, hw = t / 2;
    return QPolygonF({{xa + gap, y},
                      {xa + gap + hw, y - hw},
                      {xb - gap - hw, y - hw},
                      {xb - gap, y},
                      {xb - gap - hw, y + hw},
                      {xa + gap + hw, y + hw}});
}

QPolygonF vertical(double x, double ya, double yb, double t) {
    const double gap = t * 0.45, hw = t / 2;
    return QPolygonF({{x, ya + gap},
                      {x + hw, ya + gap + hw},
                      {x + hw, yb - gap - hw},
                      {x, yb - gap},
                      {x - hw, yb - gap - hw},
                      {x - hw, ya + gap + hw}});
}

QPainterPath stroke(QPointF from, QPointF to, double t) {
    QPainterPath line(from);
    line.lineTo(to);
    QPainterPathStroker s;
    s.setWidth(t * 0.85);
    s.setCapStyle(Qt::FlatCap);
    return s.createStroke(line);
}

QPainterPath segmentPath(unsigned seg, const Frame &fr) {
    QPainterPath path;
    const double cx = (fr.x0 + fr.x1) / 2, inset = fr.t * 0.9;
    switch (seg) {
    case a:
        path.addPolygon(horizontal(fr.x0, fr.x1, fr.y0, fr.t));
        break;
    case g:
        path.addPolygon(horizontal(fr.x0, fr.x1, fr.y1, fr.t));
        break;
    case d:
        path.addPolygon(horizontal(fr.x0, fr.x1, fr.y2, fr.t));
        break;
    case b:
        path.addPolygon(vertical(fr.x1, fr.y0, fr.y1, fr.t));
        break;
    case c:
        path.addPolygon(vertical(fr.x1, fr.y1, fr.y2, fr.t));
        break;
    case e:
        path.addPolygon(vertical(fr.x0, fr.y1, fr.y2, fr.t));
        break;
    case f:
        path.addPolygon(vertical(fr.x0, fr.y0, fr.y1, fr.t));
        break;
    case i:
        path.addPolygon(vertical(cx, fr.y0, fr.y1, fr.t));
        break;
    case l:
        path.addPolygon(vertical(cx, fr.y1, fr.y2, fr.t));
        break;
    case h:
        path = stroke({fr.x0 + inset * 0.6, fr.y0 + inset}, {cx, fr.y1 - inset * 0.3}, fr.t);
        break;
    case j:
        path = stroke({fr.x1 - inset * 0.6, fr.y0 + inset}, {cx, fr.y1 - inset * 0.3}, fr.t);
        break;
    case k:
        path = stroke({cx, fr.y1 + inset * 0.3}, {fr.x0 + inset * 0.6, fr.y2 - inset}, fr.t);
        break;
    case m:
        path = stroke({cx, fr.y1 + inset * 0.3}, {fr.x1 - inset * 0.6, fr.y2 - inset}, fr.t);
        break;
    case p:
        path = stroke({fr.x0, fr.y1 + fr.t * 0.3}, {cx, fr.y2 - fr.t * 0.2}, fr.t);
        break;
    case q:
        path = stroke({fr.x1, fr.y1 + fr.t * 0.3}, {cx, fr.y2 - fr.t * 0.2}, fr.t);
        break;
    default:
        break;
    }
    return path;
}

void drawSegments(QPainter &painter, const Frame &fr, unsigned lit, const QColor &on,
                  const QColor &off) {
    for (unsigned bit = 1; bit <= q; bit <<= 1) {
        const bool isLit = lit & bit;
        // Unlit segments are shown dim for the seven of a digit only.
        if (!isLit && !(bit & Seven)) continue;
        painter.fillPath(segmentPath(bit, fr), isLit ? on : off);
    }
}

void drawArrow(QPainter &painter, const Frame &fr, bool up, const QColor &on) {
    const double cx = (fr.x0 + fr.x1) / 2, w = fr.x1 - fr.x0 + fr.t;
    const double top = fr.y0, bottom = fr.y2, head = (bottom - top) * 0.45;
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
    const double dot = std::min(r.width() / (word.size() * 6.0 - 1), r.height() / 12.0);
    const double width = dot * (word.size() * 6 - 1);
    const double left = r.left() + (r.width() - width) / 2;
    const double top = r.bottom() - std::max(2.0, r.height() * 0.12) - dot * 7;
    painter.setPen(Qt::NoPen);
    painter.setBrush(on);
    for (int n = 0; n < word.size(); ++n) {
        const auto &rows = unitLetters().value(word[n]);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 5; ++x)
                if (rows[y] & (0b10000 >> x))
                    painter.drawRect(QRectF(left + (n * 6 + x) * dot, top + y * dot, dot, dot));
    }
}

void drawPercent(QPainter &painter, const Frame &fr, const QColor &on) {
    const double w = fr.x1 - fr.x0, rad = std::max(1.2, w * 0.2);
    drawRing(painter, {fr.x0 + rad, fr.y0 + rad * 1.4}, rad, fr.t * 0.6, on);
    drawRing(painter, {fr.x1 - rad, fr.y2 - rad * 1.4}, rad, fr.t * 0.6, on);
    painter.fillPath(stroke({fr.x1, fr.y0 + fr.t}, {fr.x0, fr.y2 - fr.t}, fr.t * 0.8), on);
}

// Small s: a half-height 5 in the lower half of the cell.
void drawSmallS(QPainter &painter, const Frame &fr, const QColor &on) {
    const double h = fr.y2 - fr.y1;
    Frame small{fr.x0 + 1, fr.x1 - 1, fr.y1, fr.y1 + h / 2, fr.y2, fr.t * 0.85};
    drawSegments(painter, small, a | f | g | c | d, on, Qt::transparent);
}

} // namespace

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

QColor GlyphBank::dimColour(int set) {
    const QColor lit = litColour(set);
    return QColor(lit.red() * 16 / 100, lit.green() * 16 / 100, lit.blue() * 16 / 100);
}

void GlyphBank::paint(QPainter &painter, const QRectF &cell, int index) {
    painter.fillRect(cell, Qt::black);
    if (index < 0 || index >= glyph::Count) return;
    const int set = index / glyph::PerSet, g_ = index % glyph::PerSet;
    const QColor on = litColour(set), off = dimColour(set);
    const Frame fr = frameFor(cell);
    const QPointF centre = cell.center();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (g_) {
    case glyph::Up:
    case glyph::Down:
        drawArrow(painter, fr, g_ == glyph::Up, on);
        break;
    case glyph::Point:
        drawDot(painter, {centre.x(), fr.y2 - fr.t * 0.2}, std::max(1.2, cell.width() * 0.22), on);
        break;
    case glyph::Colon:
        drawDot(painter, {centre.x(), cell.top() + cell.height() * 0.34},
                std::max(1.2, cell.width() * 0.22), on);
        drawDot(painter, {centre.x(), cell.top() + cell.height() * 0.70},
                std::max(1.2, cell.width() * 0.22), on);
        break;
    case glyph::Degree: {
        const double rad = std::max(1.6, cell.width() * 0.27);
        drawRing(painter, {centre.x(), fr.y0 + rad}, rad, std::max(1.1, fr.t * 0.6), on);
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
        drawSegments(painter, fr, 0, on, off);
        drawSmallS(painter, fr, on);
        break;
    default:
        drawSegments(painter, fr, segmentsOf(g_), on, off);
        break;
    }
    painter.restore();
}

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
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&pixmap);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), index);
    painter.end();
    cache.insert(key, pixmap);
    return pixmap;
}

} // namespace displays
