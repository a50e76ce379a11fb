// Tray and alert pictures, rendered once per size and kept.
#include "art/tray_art.h"

#include "art/sky_painter.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace art {

namespace {

using Painter = std::function<void(QPainter &, const QRectF &)>;

// One icon from a painter, at the sizes trays and windows ask for.
QIcon makeIcon(const QString &key, const Painter &paint) {
    // One cache serves every icon for the program's whole run. The first request for a key renders
    // all six sizes, and later calls return the stored icon. Because of this, the key must encode
    // every parameter that changes the picture, or a different picture comes back under the same
    // key.
    static QHash<QString, QIcon> cache;
    auto it = cache.constFind(key);
    if (it != cache.constEnd()) return *it;
    QIcon icon;
    for (int side : {16, 22, 24, 32, 48, 64}) {
        QPixmap pixmap(side, side);
        // The transparent fill keeps every pixel the painter does not touch see-through.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Each size is painted fresh into its own square rather than scaled from one pixmap.
        paint(painter, QRectF(0, 0, side, side));
        painter.end();
        icon.addPixmap(pixmap);
    }
    cache.insert(key, icon);
    return icon;
}

// An envelope in a 100 x 100 box: 0 closed with a sparkle, 1 closed, 2 flap open, 3
// letter out.
void envelope(QPainter &p, int open, QColor body = QColor(255, 250, 226)) {
    // Coordinates are in a 100 x 100 design box that inBox scales to the target rectangle. The
    // body spans y 32 to 92.
    const QRectF r(6, 32, 88, 60);
    const QPen edge(QColor(90, 70, 30), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(edge);
    if (open >= 2) {
        // The open flap stands behind the letter, which rises out of the envelope.
        p.setBrush(body.darker(112));
        p.drawPolygon(QPolygonF({r.topLeft(), QPointF(50, 4), r.topRight()}));
        // The letter's top is at 40 minus rise: 32 for frame 2 (just peeking) and 14 for frame 3
        // (pulled out).
        const double rise = open == 2 ? 8 : 26;
        p.setPen(QPen(QColor(120, 120, 120), 3));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(20, 40 - rise, 60, 44));
        p.setPen(QPen(QColor(60, 110, 200), 5));
        for (int n = 0; n < 3; ++n)
            p.drawLine(QPointF(28, 50 - rise + n * 10), QPointF(72, 50 - rise + n * 10));
        p.setPen(edge);
    }
    p.setBrush(body);
    // Once the envelope is open, the body starts at y 50, so it hides only the letter's lower part
    // and leaves the top showing. Closed frames use the whole rectangle.
    p.drawRect(open >= 2 ? QRectF(r.left(), 50, r.width(), r.bottom() - 50) : r);
    p.drawLine(QPointF(r.left(), r.bottom()), QPointF(50, 64));
    p.drawLine(QPointF(r.right(), r.bottom()), QPointF(50, 64));
    // The closed flap points down to (50, 68) and is drawn after the body so it lies on top.
    if (open <= 1) {
        p.setBrush(body.darker(112));
        p.drawPolygon(QPolygonF({r.topLeft(), QPointF(50, 68), r.topRight()}));
    }
    if (open == 0) {
        // A sparkle: new mail.
        p.setPen(QPen(QColor(255, 170, 0), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(84, 6), QPointF(84, 26));
        p.drawLine(QPointF(74, 16), QPointF(94, 16));
    }
}

// A warning triangle in the 100 x 100 box with an exclamation mark: a rounded bar and a dot below
// it.
void triangleSign(QPainter &p, QColor fill, QColor edge, QColor mark) {
    QPolygonF shape({{50, 6}, {96, 90}, {4, 90}});
    p.setPen(QPen(edge, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPolygon(shape);
    p.setPen(Qt::NoPen);
    p.setBrush(mark);
    p.drawRoundedRect(QRectF(43, 30, 14, 36), 5, 5);
    p.drawEllipse(QPointF(50, 78), 7.5, 7.5);
}

// Maps the 100 x 100 design box onto r. For example, a 16-pixel icon scales by 0.16. Save and
// restore leave the caller's painter transform unchanged.
void inBox(QPainter &p, const QRectF &r, const std::function<void(QPainter &)> &draw) {
    p.save();
    p.translate(r.topLeft());
    p.scale(r.width() / 100.0, r.height() / 100.0);
    draw(p);
    p.restore();
}

} // namespace

QIcon TrayArt::mainIcon() {
    return makeIcon(
        "main", [](QPainter &p, const QRectF &r) { paintSky(p, r, Sky::PartlyCloudy, false, 0); });
}

QIcon TrayArt::conditionIcon(int index) {
    // Any out-of-range index becomes 12, for example 15 or 40. Index 25 gives a night picture of
    // Sky 5 (Fog).
    if (!((index >= 0 && index <= 11) || (index >= 20 && index <= 31))) index = 12;
    const bool night = index >= 20;
    const Sky sky = Sky(night ? index - 20 : index);
    return makeIcon(QString("sky%1").arg(index),
                    [sky, night](QPainter &p, const QRectF &r) { paintSky(p, r, sky, night, 0); });
}

QIcon TrayArt::warningIcon(int element) {
    // Only element 14 draws the red sign; every other value, 15 included, draws the yellow one.
    // The key depends only on this flag, so two icons are cached at most.
    const bool bright = element != 14;
    return makeIcon(QString("warn%1").arg(bright), [bright](QPainter &p, const QRectF &r) {
        inBox(p, r, [bright](QPainter &q) {
            if (bright)
                triangleSign(q, QColor(255, 214, 0), QColor(200, 0, 0), QColor(20, 20, 20));
            else
                triangleSign(q, QColor(220, 20, 20), QColor(120, 0, 0), Qt::white);
        });
    });
}

QIcon TrayArt::mailFrame(int frame) {
    // Clamping happens before the key is built. Out-of-range frames such as 7 therefore share the
    // cached frame 3.
    frame = std::clamp(frame, 0, 3);
    return makeIcon(QString("mail%1").arg(frame), [frame](QPainter &p, const QRectF &r) {
        inBox(p, r, [frame](QPainter &q) { envelope(q, frame); });
    });
}

QIcon TrayArt::alertIcon() {
    return makeIcon("alert", [](QPainter &p, const QRectF &r) {
        inBox(p, r, [](QPainter &q) {
            // The closed envelope with a warmer body; the badge is drawn over its upper right.
            envelope(q, 0, QColor(255, 236, 170));
            // A red badge with a bolt: weather alerts go out by mail.
            q.setPen(QPen(Qt::white, 4));
            q.setBrush(QColor(210, 30, 30));
            q.drawEllipse(QPointF(72, 30), 24, 24);
            q.setPen(Qt::NoPen);
            q.setBrush(QColor(255, 230, 40));
            q.drawPolygon(QPolygonF({{76, 12}, {62, 34}, {71, 34}, {66, 50}, {82, 26}, {73, 26}}));
        });
    });
}

} // namespace art
