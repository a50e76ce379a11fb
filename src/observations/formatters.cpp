// Cell formatters and unit conversions.
#include "observations/formatters.h"

#include "observations/wind_shape.h"

#include "core/site_grid.h"
#include "platform/legacy_text.h"

#include <cmath>

namespace observations {

namespace {
// Format_Wind multiplies knots by the first factor, Convert_Speed multiplies mph by the second,
// Format_Pressure divides inches by the third and Format_Decimal multiplies millibars by it.
constexpr double KnotsToMph = 1.150779;
constexpr double MphToKmh = 1.609344;
constexpr double InchesPerMillibar = 0.02953;

// Whole Celsius degrees from a Fahrenheit text, in the 16-bit arithmetic of the original.
int wholeCelsius(const QString &fahrenheit) {
    // Each step stays in 16 bits, so a value beyond that range raises the overflow instead of
    // wrapping. For example, "98" gives 66, then 330, then 36.67 after the division, and Int makes
    // it 36.
    const int16_t f = vb::CInt(vb::Val(fahrenheit));
    const int16_t difference = vb::Int16(f - 32);
    const int16_t times5 = vb::Int16(difference * 5);
    return int(vb::Int(float(times5) / 9.0f));
}

QString directionLetters(const QString &directionText) {
    // A direction with no digits ("VRB") keeps its own text.
    if (!vb::HasLeadingNumber(directionText)) return directionText;
    // Only whole degrees fall in a band. A fraction such as 89.5 matches none of them, and neither
    // does anything above 360, so the text comes back unchanged.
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
    // InStr counts from 1, so mid(p + 2) starts just past "AT". For "230 AT 12", p is 5, the
    // direction is "230" and the speed is "12".
    speed = p + 3 <= text.size() ? text.mid(p + 2) : QString();
    Trim_Blanks(direction);
    Trim_Blanks(speed);

    const QString letters = directionLetters(direction);
    const double knots = vb::Val(speed);
    // A zero speed, or a speed with no number, drops the direction letters entirely.
    if (knots == 0) {
        grid.setCell(row, core::Label7, "CALM");
        return;
    }
    // For 12 knots this gives 13.81 mph, and "###" rounds it to 14, so 230 degrees ends up as
    // "SW14".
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
    // Both readings are in Celsius here. For t = 20 and td = 10 the result is about 52.5 before
    // formatting.
    const double rh = 100 * std::exp(17.27 * (td / (237.3 + td) - t / (237.3 + t)));
    // A reading of -237.3 makes a denominator zero. The non-finite result is raised as overflow
    // rather than formatted.
    if (!std::isfinite(rh)) throw vb::Error(vb::Error::Overflow);
    return vb::Format(rh, u"###");
}

void Calc_Humidity(QString &target, const SiteGrid &grid, int row, bool celsius) {
    target = Calc_Humidity(grid.cell(row, core::Label4), grid.cell(row, core::Label5), celsius);
}

void Format_Pressure(QString &caption) {
    Strip_Spaces(caption);
    // Val stops at the suffix letter, so S, R or F never changes the number, and only the last
    // character is checked for one.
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
    // The format may write fewer than two decimals, so zeros are padded on: "30.1" becomes
    // "30.10".
    while (s.size() - point - 1 < 2)
        s += '0';
    caption = s;
}

void Convert_Speed(QString &caption) {
    Strip_Spaces(caption);
    const WindShape wind = Wind_Shape(caption);
    // A shape Wind_Shape does not recognise, such as "CALM", keeps only the trimming.
    if (!wind.recognised) return;
    QString out = wind.direction + vb::Format(vb::Val(wind.speed) * MphToKmh, u"###");
    if (wind.hasGust()) out += wind.gustLetter + vb::Format(vb::Val(wind.gust) * MphToKmh, u"###");
    caption = out;
}

QString Fahrenheit_To_Celsius(const QString &fahrenheit) {
    // Str puts a blank in front of a non-negative number, and the trim removes it.
    QString s = vb::Str(wholeCelsius(fahrenheit));
    return Trim_Blanks(s);
}

} // namespace observations
