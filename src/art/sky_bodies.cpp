// The sky-body and zodiac pictures.
#include "art/sky_bodies.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace art {

namespace {

// Every picture starts as a square pixmap filled transparent, so only the painted shapes show over
// whatever the picture is placed on.
QPixmap blank(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A shaded ball lit from the upper left.
void ball(QPainter &p, const QRectF &r, const QColor &colour) {
    // The light point sits a fifth of the width and height up and left of the centre, with radius
    // width/1.6; for r = (0, 0, 40, 40) that is (12, 12) with radius 25, shading from a lighter
    // tint through the colour at 70% to a darker tint at the rim.
    QRadialGradient shade(r.center() - QPointF(r.width() / 5, r.height() / 5), r.width() / 1.6);
    shade.setColorAt(0, colour.lighter(160));
    shade.setColorAt(0.7, colour);
    shade.setColorAt(1, colour.darker(180));
    // No pen, so the ball has no outline, only its gradient.
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(r);
}

} // namespace

// Draws into a size-by-size transparent square: bodies 0, 1 and 6 have their own shapes, and every
// other number becomes a shaded ball sized from the tables below.
QPixmap Sky_Body_Picture(int body, int size) {
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    const QPointF c(s / 2, s / 2);
    switch (body) {
    case 0: { // Sun: a yellow disc with rays.
        p.setPen(QPen(QColor(255, 200, 0), qMax(1.0, s / 14)));
        // Eight rays at 45-degree steps, each reaching from 0.32 to 0.47 of the side out from the
        // centre, so they start clear of the disc, whose radius is 0.25 of the side.
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * s * 0.32,
                       c + QPointF(std::cos(a), std::sin(a)) * s * 0.47);
        }
        ball(p, QRectF(s * 0.25, s * 0.25, s * 0.5, s * 0.5), QColor(255, 215, 40));
        break;
    }
    case 1: { // Moon: a pale crescent.
        // The crescent is a disc with an offset circle cut out of it; the bite lies right of and a
        // little above the disc, leaving the left edge lit.
        QPainterPath disc, bite;
        disc.addEllipse(QRectF(s * 0.12, s * 0.12, s * 0.76, s * 0.76));
        bite.addEllipse(QRectF(s * 0.34, s * 0.06, s * 0.7, s * 0.7));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 235, 210));
        p.drawPath(disc.subtracted(bite));
        break;
    }
    case 6: { // Saturn: a ball with a tilted ring.
        ball(p, QRectF(s * 0.28, s * 0.28, s * 0.44, s * 0.44), QColor(215, 185, 120));
        // The ring is drawn around the moved origin, turned 20 degrees counter-clockwise on
        // screen, as an outline only over the ball.
        p.translate(c);
        p.rotate(-20);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(240, 220, 170), qMax(1.0, s / 16)));
        p.drawEllipse(QRectF(-s * 0.46, -s * 0.12, s * 0.92, s * 0.24));
        break;
    }
    default: {
        static const QColor colours[9] = {{},
                                          {},
                                          QColor(160, 150, 140), // Mercury
                                          QColor(240, 220, 170), // Venus
                                          QColor(200, 80, 50),   // Mars
                                          QColor(210, 160, 110), // Jupiter
                                          {},
                                          QColor(140, 210, 220), // Uranus
                                          QColor(70, 100, 220)}; // Neptune
        // Diameters as fractions of the side; the zero entries belong to the bodies drawn by their
        // own cases.
        static const double sizes[9] = {0, 0, 0.4, 0.55, 0.45, 0.8, 0, 0.6, 0.6};
        // A number outside 0 to SkyBodyCount-1 is drawn as Mercury; for example, body 12 at size
        // 32 gives a ball 12.8 pixels across.
        const int i = body >= 0 && body < SkyBodyCount ? body : 2;
        const double d = s * sizes[i];
        ball(p, QRectF(c.x() - d / 2, c.y() - d / 2, d, d), colours[i]);
        if (i == 5) { // Jupiter's bands
            p.setPen(QPen(QColor(150, 100, 60), qMax(1.0, s / 20)));
            p.drawLine(QPointF(c.x() - d * 0.42, c.y() - d * 0.12),
                       QPointF(c.x() + d * 0.42, c.y() - d * 0.12));
            p.drawLine(QPointF(c.x() - d * 0.4, c.y() + d * 0.16),
                       QPointF(c.x() + d * 0.4, c.y() + d * 0.16));
        }
        break;
    }
    }
    return pixmap;
}

QPixmap Zodiac_Sign_Picture(int sign, int size) {
    // Fire, earth, air and water signs take turns in the year; each element has a colour.
    static const QColor elements[4] = {QColor(215, 70, 40), QColor(70, 140, 60),
                                       QColor(220, 180, 40), QColor(50, 110, 200)};
    // A sign outside 0 to 11 is drawn as sign 0, and i % 4 picks the element colour, so sign 4
    // shares sign 0's colour.
    const int i = sign >= 0 && sign < ZodiacSignCount ? sign : 0;
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A one-pixel margin keeps the ball's edge from being clipped.
    const QRectF r(1, 1, size - 2, size - 2);
    ball(p, r, elements[i % 4]);
    // The sign's symbol from the font's astrological signs, white on the badge.
    QFont font("DejaVu Sans");
    // The glyph is 60% of the size but at least 6 pixels; size 8 gives 4.8, truncated to 4, then
    // raised to 6.
    font.setPixelSize(qMax(6, int(size * 0.6)));
    p.setFont(font);
    p.setPen(Qt::white);
    // The twelve signs use twelve consecutive characters from 0x2648, in menu order.
    p.drawText(r, Qt::AlignCenter, QString(QChar(char16_t(0x2648 + i))));
    return pixmap;
}

} // namespace art
