// The wind text recogniser.
#include "observations/wind_shape.h"

namespace observations {

namespace {
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Length of the run starting at pos whose characters are digits (digits true) or not.
qsizetype runLength(const QString &s, qsizetype pos, bool digits) {
    qsizetype n = 0;
    while (pos + n < s.size() && isDigit(s[pos + n]) == digits)
        ++n;
    return n;
}
} // namespace

WindShape Wind_Shape(const QString &text) {
    WindShape out;
    const qsizetype letters = runLength(text, 0, false);
    if (letters < 1 || letters > 3) return out;
    const qsizetype digits = runLength(text, letters, true);
    if (digits < 1 || digits > 3) return out;
    qsizetype pos = letters + digits;
    QString gustLetter, gust;
    if (pos < text.size()) {
        // Exactly one gust letter, then one to three digits that end the text.
        if (runLength(text, pos, false) != 1) return out;
        const qsizetype gustDigits = runLength(text, pos + 1, true);
        if (gustDigits < 1 || gustDigits > 3 || pos + 1 + gustDigits != text.size()) return out;
        gustLetter = text.mid(pos, 1);
        gust = text.mid(pos + 1, gustDigits);
    }
    out.recognised = true;
    out.direction = text.left(letters);
    out.speed = text.mid(letters, digits);
    out.gustLetter = gustLetter;
    out.gust = gust;
    return out;
}

} // namespace observations
