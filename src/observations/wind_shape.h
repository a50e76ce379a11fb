// Recognises a compact wind text: one to three direction characters, one to three speed
// digits and, optionally, a gust letter with one to three gust digits ("NW15G25", "SSE8",
// "VRB5G15"). Any character that is not a digit counts as a direction or gust letter, a
// blank included ("N 5" has the two-character direction "N ").
#pragma once

#include <QString>

namespace observations {

struct WindShape {
    bool recognised = false;
    QString direction;  // 1-3 characters
    QString speed;      // 1-3 digits
    QString gustLetter; // empty when there is no gust
    QString gust;       // 1-3 digits, empty when there is no gust
    bool hasGust() const { return !gustLetter.isEmpty(); }
};

// The parts of a wind text; recognised is false (and every part empty) for any other
// shape: an empty text, "CALM", four direction letters, a speed or gust of four digits,
// or anything after the gust digits ("NW15G5X").
WindShape Wind_Shape(const QString &text);

} // namespace observations
