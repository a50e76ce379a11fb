// Condition pictures drawn at run time: sun or moon, clouds, rain, snow, lightning and fog,
// plus the anemometer and sunshine of the small windows. A phase from 0 to 1 moves them.
#pragma once

#include <QRectF>

class QPainter;

namespace art {

// Sky scenes, numbered as the icon categories 0-11, then no report.
enum class Sky : int {
    Sunny = 0,
    PartlyCloudy = 1,
    Cloudy = 2,
    Rain = 3,
    Drizzle = 4,
    Fog = 5,
    Snow = 6,
    Thunder = 7,
    Showers = 8,
    LightSnow = 9,
    RainSnow = 10,
    MostlyCloudy = 11,
    NoReport = 12,
    // The small windows' own animations.
    Anemometer = 13,
    Sunshine = 14,
};

// The scene of a digital-window condition animation 1-13 (Gif89a1 elements).
Sky skyOfAnimation(int element);

// Draws a scene into a rectangle (transparent where nothing is drawn); night puts a moon
// in place of the sun. Phase 0 is the still picture.
void paintSky(QPainter &p, const QRectF &r, Sky sky, bool night = false, double phase = 0);

} // namespace art
