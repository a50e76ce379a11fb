// The condition scenes and the small windows' animations.
#include "art/sky_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace art {

namespace {

constexpr double Pi = 3.14159265358979323846;

// A sun of radius r at c; each unit of phase turns the rays by one eighth of a circle, exactly one
// ray step, so phases 0 and 1 look the same and the animation loops without a jump.
void sun(QPainter &p, QPointF c, double r, double phase, bool rays = true) {
    if (rays) {
        p.setPen(QPen(QColor(255, 186, 20), r * 0.22, Qt::SolidLine, Qt::RoundCap));
        for (int n = 0; n < 8; ++n) {
            const double a = (n / 8.0 + phase / 8.0) * 2 * Pi;
            p.drawLine(QPointF(c.x() + std::cos(a) * r * 1.35, c.y() + std::sin(a) * r * 1.35),
                       QPointF(c.x() + std::cos(a) * r * 1.8, c.y() + std::sin(a) * r * 1.8));
        }
    }
    // The highlight is offset up and to the left, as on the other balls.
    QRadialGradient fill(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    fill.setColorAt(0, QColor(255, 246, 150));
    fill.setColorAt(1, QColor(255, 190, 20));
    p.setPen(QPen(QColor(230, 140, 0), r * 0.08));
    p.setBrush(fill);
    p.drawEllipse(c, r, r);
}

// The bite, of radius 0.9r, is centred 0.55r right of and 0.35r above the disc, so the lit
// crescent lies on the left and the bottom.
void moon(QPainter &p, QPointF c, double r) {
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    QPainterPath bite;
    bite.addEllipse(c + QPointF(r * 0.55, -r * 0.35), r * 0.9, r * 0.9);
    p.setPen(QPen(QColor(170, 165, 120), r * 0.07));
    p.setBrush(QColor(246, 240, 196));
    p.drawPath(disc.subtracted(bite));
}

// The base is a rounded bar 0.45h tall resting on at, with three puffs over it; for w = 88, h = 44
// and the bar is 19.8 units tall.
QPainterPath cloudPath(QPointF at, double w) {
    // at: the left end of the cloud's flat base; w: its width.
    const double h = w * 0.5;
    QPainterPath path;
    path.addRoundedRect(QRectF(at.x(), at.y() - h * 0.45, w, h * 0.45), h * 0.22, h * 0.22);
    path.addEllipse(QRectF(at.x() + w * 0.08, at.y() - h * 0.80, w * 0.40, w * 0.40));
    path.addEllipse(QRectF(at.x() + w * 0.32, at.y() - h * 1.05, w * 0.48, w * 0.48));
    path.addEllipse(QRectF(at.x() + w * 0.60, at.y() - h * 0.70, w * 0.32, w * 0.32));
    // One outline around the union of the parts.
    path.setFillRule(Qt::WindingFill);
    // simplified() merges the overlapping parts into one outline, so the stroke does not draw the
    // seams where the puffs meet.
    return path.simplified();
}

void cloud(QPainter &p, QPointF at, double w, QColor top, QColor bottom) {
    const QPainterPath path = cloudPath(at, w);
    // The vertical gradient spans the cloud's own bounds, from the top of the highest puff to the
    // base.
    QLinearGradient fill(0, path.boundingRect().top(), 0, path.boundingRect().bottom());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    // The outline is a darker shade of the bottom colour, and its width, 3.5% of w, scales with
    // the cloud.
    p.setPen(QPen(bottom.darker(160), w * 0.035));
    p.setBrush(fill);
    p.drawPath(path);
}

const QColor White(250, 252, 255), Light(214, 222, 232), Grey(172, 182, 194),
    DarkTop(150, 158, 170), Dark(98, 106, 120);

// Falling things below a cloud: drops or flakes in two staggered rows moving with phase.
void drops(QPainter &p, double top, double height, int count, double phase, bool heavy) {
    // With 4 drops the x positions are 20, 40, 60 and 80; max(1, count-1) keeps a single drop from
    // dividing by zero. Odd drops run half a cycle behind even ones, and fmod wraps a drop back to
    // the top; each drop slants left by 0.35 of its length.
    p.setPen(QPen(QColor(30, 120, 255), heavy ? 5.5 : 4.5, Qt::SolidLine, Qt::RoundCap));
    for (int n = 0; n < count; ++n) {
        const double x = 20 + n * (60.0 / std::max(1, count - 1));
        const double y = top + std::fmod((n % 2) * 0.5 + phase, 1.0) * height;
        const double len = heavy ? 12 : 7;
        p.drawLine(QPointF(x, y), QPointF(x - len * 0.35, y + len));
    }
}

void flake(QPainter &p, QPointF c, double r) {
    // Three lines through the centre at 60-degree steps give six arms.
    for (int n = 0; n < 3; ++n) {
        const double a = n * Pi / 3;
        p.drawLine(c + QPointF(std::cos(a) * r, std::sin(a) * r),
                   c - QPointF(std::cos(a) * r, std::sin(a) * r));
    }
}

void flakes(QPainter &p, double top, double height, int count, double phase, double r) {
    p.setPen(QPen(QColor(235, 245, 255), 2.4, Qt::SolidLine, Qt::RoundCap));
    QPen outline(QColor(90, 140, 200), 4.4, Qt::SolidLine, Qt::RoundCap);
    // The first pass draws a wider blue stroke under every flake, and the second draws a narrower
    // white one on top, so each flake has an outline.
    for (int pass = 0; pass < 2; ++pass) {
        p.setPen(pass == 0 ? outline
                           : QPen(QColor(240, 248, 255), 2.2, Qt::SolidLine, Qt::RoundCap));
        for (int n = 0; n < count; ++n) {
            // Flakes spread from 24 to 76 and sway up to 3 units sideways, each a further 0.3 of a
            // cycle along in its sway.
            const double x =
                24 + n * (52.0 / std::max(1, count - 1)) + std::sin((phase + n * 0.3) * 2 * Pi) * 3;
            const double y = top + std::fmod((n % 2) * 0.5 + phase, 1.0) * height;
            // The centre is placed r below y, so the flake's top starts at y.
            flake(p, QPointF(x, y + r), r);
        }
    }
}

void bolt(QPainter &p, double phase) {
    // Flashes during part of the cycle; the still picture shows it.
    if (phase > 0.35 && phase < 0.75) return;
    // The points are in the 100-unit scene, starting at the cloud base at y 56.
    QPolygonF shape({{52, 56}, {38, 78}, {48, 78}, {40, 98}, {64, 70}, {53, 70}, {62, 56}});
    p.setPen(QPen(QColor(180, 110, 0), 2));
    p.setBrush(QColor(255, 220, 30));
    p.drawPolygon(shape);
}

void fogLines(QPainter &p, double phase) {
    p.setPen(QPen(QColor(140, 150, 166), 7, Qt::SolidLine, Qt::RoundCap));
    // Four lines lie 14 units apart from y 52; neighbouring lines shift opposite ways by up to 6
    // units, and the odd ones are 8 units shorter at each end.
    const double shift = std::sin(phase * 2 * Pi) * 6;
    for (int n = 0; n < 4; ++n) {
        const double y = 52 + n * 14;
        const double s = (n % 2 ? shift : -shift);
        p.drawLine(QPointF(14 + s + (n % 2) * 8, y), QPointF(86 + s - (n % 2) * 8, y));
    }
}

// At night the moon replaces the sun and ignores both phase and rays.
void skyBody(QPainter &p, QPointF c, double r, bool night, double phase, bool rays = true) {
    if (night)
        moon(p, c, r);
    else
        sun(p, c, r, phase, rays);
}

// Clouds drift a little to and fro with the phase.
double drift(double phase, double amount) {
    return std::sin(phase * 2 * Pi) * amount;
}

void anemometer(QPainter &p, double phase) {
    p.setPen(QPen(QColor(90, 96, 108), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50, 48), QPointF(50, 96));
    p.drawLine(QPointF(38, 96), QPointF(62, 96));
    const QPointF hub(50, 40);
    for (int n = 0; n < 3; ++n) {
        // The three arms are 120 degrees apart, and one unit of phase is one full turn.
        const double a = (phase + n / 3.0) * 2 * Pi;
        // The arms turn in a tilted circle, seen from slightly above.
        const QPointF end(hub.x() + std::cos(a) * 36, hub.y() + std::sin(a) * 12);
        p.setPen(QPen(QColor(90, 96, 108), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(hub, end);
        // A positive sine puts the cup in the lower, nearer half of the tilted circle, which is
        // drawn darker. The cup is 6 units wide when side-on (cos of ±1) and 9 units at front and
        // back.
        const double facing = std::sin(a);
        p.setPen(QPen(QColor(40, 60, 110), 2));
        p.setBrush(facing > 0 ? QColor(70, 120, 230) : QColor(130, 170, 250));
        p.drawEllipse(end, 9 - 3 * std::fabs(std::cos(a)), 8);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 64, 72));
    p.drawEllipse(hub, 5, 5);
}

void noReport(QPainter &p) {
    cloud(p, QPointF(6, 80), 88, Light, Grey);
    QFont font = p.font();
    font.setPixelSize(40);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(60, 68, 82));
    p.drawText(QRectF(0, 32, 100, 50), Qt::AlignCenter, "?");
}

} // namespace

// Maps an element number to a scene; 0, 12 and any number not listed give NoReport, and Sunshine
// and Anemometer are never returned here.
Sky skyOfAnimation(int element) {
    switch (element) {
    case 1:
        return Sky::Sunny;
    case 2:
        return Sky::PartlyCloudy;
    case 3:
        return Sky::MostlyCloudy;
    case 4:
        return Sky::Cloudy;
    case 5:
        return Sky::Showers;
    case 6:
        return Sky::Rain;
    case 7:
        return Sky::Thunder;
    case 8:
        return Sky::LightSnow;
    case 9:
        return Sky::Snow;
    case 10:
        return Sky::Fog;
    case 11:
        return Sky::Drizzle;
    case 13:
        return Sky::RainSnow;
    default:
        return Sky::NoReport;
    }
}

void paintSky(QPainter &p, const QRectF &r, Sky sky, bool night, double phase) {
    // save and restore keep the transform, pen, brush and font changes from reaching the caller's
    // painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Keep the scene square and centred in the rectangle.
    const double side = std::min(r.width(), r.height());
    // The scene is drawn in 100 by 100 units; a 200 by 120 rectangle at the origin gives side 120,
    // a shift of (40, 0) and a scale of 1.2.
    p.translate(r.center().x() - side / 2, r.center().y() - side / 2);
    p.scale(side / 100.0, side / 100.0);
    // d sways within ±3 units; where there are two clouds, one takes +d and the other -d, so they
    // drift apart and together.
    const double d = drift(phase, 3);
    switch (sky) {
    case Sky::Sunny:
        skyBody(p, {50, 50}, 26, night, phase);
        break;
    case Sky::Sunshine:
        // Always a sun, even at night: the radius pulses between 22 and 26, and the rays turn
        // twice as fast as in Sunny.
        sun(p, {50, 50}, 24 + std::sin(phase * 2 * Pi) * 2, phase * 2);
        break;
    case Sky::PartlyCloudy:
        skyBody(p, {36, 36}, 22, night, phase);
        cloud(p, QPointF(20 + d, 88), 76, White, Light);
        break;
    case Sky::MostlyCloudy:
        skyBody(p, {28, 28}, 18, night, phase, false);
        cloud(p, QPointF(4 - d, 62), 62, White, Light);
        cloud(p, QPointF(22 + d, 90), 76, Light, Grey);
        break;
    case Sky::Cloudy:
        cloud(p, QPointF(2 + d, 62), 64, Light, Grey);
        cloud(p, QPointF(20 - d, 90), 78, White, Light);
        break;
    case Sky::Drizzle:
        cloud(p, QPointF(6 + d, 60), 88, Light, Grey);
        drops(p, 64, 24, 4, phase, false);
        break;
    case Sky::Showers:
        skyBody(p, {28, 24}, 17, night, phase, false);
        cloud(p, QPointF(8 + d, 62), 86, White, Grey);
        drops(p, 66, 22, 4, phase, false);
        break;
    case Sky::Rain:
        cloud(p, QPointF(6 + d, 58), 88, DarkTop, Dark);
        drops(p, 62, 26, 5, phase, true);
        break;
    case Sky::Thunder:
        cloud(p, QPointF(6 + d, 56), 88, DarkTop, Dark);
        bolt(p, phase);
        drops(p, 62, 26, 2, phase, false);
        break;
    case Sky::LightSnow:
        cloud(p, QPointF(6 + d, 58), 88, White, Grey);
        flakes(p, 60, 22, 3, phase, 6.5);
        break;
    case Sky::Snow:
        cloud(p, QPointF(6 + d, 56), 88, Light, Grey);
        flakes(p, 58, 24, 4, phase, 7.5);
        break;
    case Sky::RainSnow:
        cloud(p, QPointF(6 + d, 56), 88, Light, Dark);
        drops(p, 62, 26, 2, phase, false);
        // The flakes run a quarter cycle behind the drops so the two do not fall in step.
        flakes(p, 60, 24, 2, std::fmod(phase + 0.25, 1.0), 7);
        break;
    case Sky::Fog:
        skyBody(p, {50, 32}, 20, night, phase, false);
        fogLines(p, phase);
        break;
    case Sky::Anemometer:
        anemometer(p, phase);
        break;
    case Sky::NoReport:
        noReport(p);
        break;
    }
    p.restore();
}

} // namespace art
