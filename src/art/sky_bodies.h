// Small pictures of the sky bodies of the rise-and-set table and of the twelve zodiac
// signs, drawn at run time.
#pragma once

#include <QPixmap>

namespace art {

// Sky bodies in table order: 0 Sun, 1 Moon, 2 Mercury, 3 Venus, 4 Mars, 5 Jupiter,
// 6 Saturn, 7 Uranus, 8 Neptune.
inline constexpr int SkyBodyCount = 9;
QPixmap Sky_Body_Picture(int body, int size);

// Zodiac signs in the horoscope menu's order: 0 Aries ... 11 Pisces.
inline constexpr int ZodiacSignCount = 12;
QPixmap Zodiac_Sign_Picture(int sign, int size);

} // namespace art
