// Cell formatters and unit conversions.
#include "observations/formatters.h"

#include "core/site_grid.h"
#include "platform/legacy_text.h"

#include <cmath>

namespace observations {

namespace {
constexpr double KnotsToMph = 1.150779;
constexpr double MphToKmh = 1.609344;
constexpr double InchesPerMillibar = 0.02953;

// Whole Celsius degrees from a Fahrenheit text, in the 16-bit arithmetic of the original.
int wholeCelsius(const QString &fahrenheit) {
    const int16_t f = vb::CInt(vb::Val(fahrenheit));
    const int16_t difference = vb::Int16(f - 32);
    const int16_t times5 = vb::Int16(difference * 5);
    return int(vb::Int(float(times5) / 9.0f));
}

QString directionLetters(const QString &directionText) {
    // A direction with no digits ("VRB") keeps its own text.
    if (!vb::HasLeadingNumber(directionText)) return directionText;
    const double d = vb::Val(directionText);
    if (d == 0 || d == 360) return "N";
    if (d >= 1 && d <= 89) return "NE";
    if (d == 90) return "E";
    if (d >= 91 && d <= 179) return "SE";
    if (d == 180) return "S";
    if (d >= 181 && d <= 269) return "SW";
    if (d == 270) return "W";
    if (d >= 271 && d <= 359) return "NW";
    return directionText;
}
} // namespace

QString Trim_Blanks(QString &text) {
    text = vb::Trim(text);
    return text;
}

void Strip_Spaces(QString &caption) {
    caption = vb::Trim(caption);
}

void Remove_Spaces(QString &caption) {
    caption.remove(' ');
}

void Format_Wind(QString &text, int row, SiteGrid &grid) {
    const long long p = vb::InStr(text, "AT");
    QString direction;
    QString speed;
    // Without "AT" the direction cannot be cut and stays empty; the speed is then the
    // text less its first two characters.
    if (p > 0) direction = text.left(p - 1);
    speed = p + 3 <= text.size() ? text.mid(p + 2) : QString();
    Trim_Blanks(direction);
    Trim_Blanks(speed);

    const QString letters = directionLetters(direction);
    const double knots = vb::Val(speed);
    if (knots == 0) {
        grid.setCell(row, core::Label7, "CALM");
        return;
    }
    QString mph = vb::Str(knots * KnotsToMph);
    Trim_Blanks(mph);
    grid.setCell(row, core::Label7, letters + vb::Format(vb::Val(mph), u"###"));
}

QString Calc_Humidity(const QString &temperature, const QString &dewPoint, bool celsius) {
    // A reading without a number ("---", "M", "N/A", empty) gives no humidity.
    if (!vb::HasLeadingNumber(temperature) || !vb::HasLeadingNumber(dewPoint)) return "NA";
    double t;
    double td;
    if (!celsius) {
        t = wholeCelsius(temperature);
        td = wholeCelsius(dewPoint);
    } else {
        t = vb::Val(temperature);
        td = vb::Val(dewPoint);
    }
    const double rh = 100 * std::exp(17.27 * (td / (237.3 + td) - t / (237.3 + t)));
    if (!std::isfinite(rh)) throw vb::Error(vb::Error::Overflow);
    return vb::Format(rh, u"###");
}

void Calc_Humidity(QString &target, const SiteGrid &grid, int row, bool celsius) {
    target = Calc_Humidity(grid.cell(row, core::Label4), grid.cell(row, core::Label5), celsius);
}

void Format_Pressure(QString &caption) {
    Strip_Spaces(caption);
    QString s = vb::Format(vb::Val(caption) / InchesPerMillibar, u"####");
    if (!caption.isEmpty()) {
        const QChar last = caption.back();
        if (last == 'S' || last == 'R' || last == 'F') s += last;
    }
    caption = s;
}

void Format_Decimal(QString &caption) {
    QString s = vb::Format(vb::Val(caption) * InchesPerMillibar, u"###.##");
    const qsizetype point = s.indexOf('.');
    while (s.size() - point - 1 < 2)
        s += '0';
    caption = s;
}

void Convert_Speed(QString &caption) {
    Strip_Spaces(caption);
    const QString s = caption;
    QString shape;
    shape.reserve(s.size());
    for (QChar c : s)
        shape += (c >= '0' && c <= '9') ? 'N' : 'L';

    // shape, direction letters, speed start (1-based) and length (0 = "last n" below),
    // gust letter position, gust digits counted from the end.
    struct Rule {
        const char *shape;
        int dirLen;
        int speedPos;
        int speedLen;
        int gustPos;
        int gustLen;
    };
    static const Rule rules[] = {
        {"LN", 1, 0, 1, 0, 0},         {"LNN", 1, 0, 2, 0, 0},      {"LNNN", 1, 0, 3, 0, 0},
        {"LLN", 2, 0, 1, 0, 0},        {"LLNN", 2, 0, 2, 0, 0},     {"LLNNN", 2, 0, 3, 0, 0},
        {"LLLN", 3, 0, 1, 0, 0},       {"LLLNN", 3, 0, 2, 0, 0},    {"LLLNNN", 3, 0, 3, 0, 0},
        {"LNLN", 1, 2, 1, 3, 1},       {"LNLNN", 1, 2, 1, 3, 2},    {"LNNLN", 1, 2, 2, 4, 1},
        {"LNNLNN", 1, 2, 2, 4, 2},     {"LLNLNN", 2, 3, 1, 4, 2},   {"LLNNLN", 2, 3, 2, 5, 1},
        {"LLNNLNN", 2, 3, 2, 5, 2},    {"LLNNLNNN", 2, 3, 2, 5, 3}, {"LLLNNLNN", 3, 4, 2, 6, 2},
        {"LLLNNNLNNN", 3, 4, 3, 7, 3},
    };
    for (const Rule &r : rules) {
        if (shape != QLatin1String(r.shape)) continue;
        const QString letters = s.left(r.dirLen);
        const QString speed =
            r.gustPos == 0 ? s.right(r.speedLen) : s.mid(r.speedPos - 1, r.speedLen);
        QString out = letters + vb::Format(vb::Val(speed) * MphToKmh, u"###");
        if (r.gustPos > 0)
            out += s.mid(r.gustPos - 1, 1) +
                   vb::Format(vb::Val(s.right(r.gustLen)) * MphToKmh, u"###");
        caption = out;
        return;
    }
}

QString Fahrenheit_To_Celsius(const QString &fahrenheit) {
    QString s = vb::Str(wholeCelsius(fahrenheit));
    return Trim_Blanks(s);
}

} // namespace observations
