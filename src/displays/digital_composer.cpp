// The Digital-Weather display model and its composer.
#include "displays/digital_composer.h"

#include "displays/glyph_bank.h"
#include "observations/wind_shape.h"
#include "platform/legacy_text.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace displays {

namespace {
// A number as text without a leading blank (5, -5, 72.5).
QString numberText(double value) {
    return vb::Str(value).trimmed();
}

QChar charOfGlyph(int g) {
    // Character g of this string is what glyph g of a set reads back as in shown(), so its order
    // has to follow the bank's glyph numbers; glyphs outside one set read back as "?".
    static const char *const written = "0123456789+v.o%MKNSEW:- sVRBG";
    return g >= 0 && g < glyph::PerSet ? QChar(written[g]) : QChar('?');
}

// A reading the report does not have, as the parser and the refresh pass write it: the
// display leaves its cells unlit instead of drawing letters or an invented value.
bool notAvailable(const QString &reading) {
    // Compared after trimming and upper-casing, so " n/a " or a blank text counts as not
    // available.
    static const QStringList texts{"", "M", "MM", "N/A", "NA", "NR", "--", "---", "NOT AVBL"};
    return texts.contains(reading.trimmed().toUpper());
}

// Blanks in front up to three characters.
QString rightInThree(const QString &text) {
    return text.rightJustified(3, ' ');
}
} // namespace

void DigitalCells::setPicture(int cell, int bankIndex) {
    if (!isGlyphCell(cell) || bankIndex < 0 || bankIndex >= glyph::Count) return;
    picture_[cell] = bankIndex;
}

void DigitalCells::clear(int cell) {
    if (isGlyphCell(cell)) picture_[cell] = None;
}

QString DigitalCells::shown(const QString &cellList) const {
    QString out;
    // Two digits name one cell: "000102" reads cells 0, 1 and 2, and an odd last character is
    // skipped. The modulo drops the colour set, so every set reads back alike.
    for (qsizetype k = 0; k + 1 < cellList.size(); k += 2) {
        const int p = picture(cellList.mid(k, 2).toInt());
        out += p == None ? QChar('_') : charOfGlyph(p % glyph::PerSet);
    }
    return out;
}

int DigitalCells::colourSet(int cell) const {
    const int p = picture(cell);
    // The bank stores the colour sets one after another, so the quotient is the set: at 29
    // pictures a set, picture 60 is in set 2.
    return p == None ? -1 : p / glyph::PerSet;
}

DigitalWind Split_Wind(const QString &caption) {
    const observations::WindShape shape = observations::Wind_Shape(caption);
    DigitalWind out;
    // An unrecognised caption counts as calm: speed 0 gives "  0" and forces the direction to "N".
    const double speed = shape.recognised ? vb::Val(shape.speed) : 0;
    out.DigWindSpeed = rightInThree(numberText(speed));
    QString direction = speed == 0 ? QStringLiteral("N") : shape.direction;
    // Directions are fitted to three cells: "N" becomes " N ", "NW" becomes " NW", and three
    // letters stay as they are.
    if (direction.size() == 1)
        direction = ' ' + direction + ' ';
    else if (direction.size() == 2)
        direction = ' ' + direction;
    out.DigWindDir = direction;
    if (shape.hasGust()) out.DigWindGust = rightInThree(numberText(vb::Val(shape.gust)));
    return out;
}

int Sky_Animation(const QString &sky) {
    struct Group {
        int n;
        std::initializer_list<const char *> texts;
    };
    static const Group groups[] = {
        {1, {"SUNNY", "CLEAR", "FAIR", "FINE"}},
        {2,
         {"PTCLOUDY", "MOSUNNY", "PTSUNNY", "PARTLYCLDY", "MOSTLYCLEAR", "PTCLDY",
          "PARTLY CLOUDY"}},
        {4, {"CLOUDY"}},
        {10, {"FOG", "HAZE", "SMOKE"}},
        {5, {"DRIZZLE", "DRZL/FOG", "FREEZING FOG", "ICECRYSTALS/FOG"}},
        {5, {"LGT RAIN", "SHOWER", "SHOWERS", "LIGHT RAIN", "RAIN/FOG"}},
        {6, {"HVY RAIN", "RAIN"}},
        {9, {"SNOW", "SNOW/FOG", "BLOWING SNOW", "BLOWINGSNOW", "SNOW/FREEZINGFO"}},
        {8, {"LGT SNOW", "FLURRIES"}},
        {7, {"TSTORMS", "TSTM", "TSHWR", "HEAVY THUNDERSTORM"}},
        {3, {"OVERCAST", "MOSTLY CLOUDY", "MOCLDY", "MOSTLYCLDY", "MOCLOUDY"}},
        {13, {"SNOW  RAIN", "SNOWSHWR"}},
    };
    // Exact match on the upper-cased, untrimmed text, searched in group order; anything else, an
    // empty text included, gives 12.
    const QString upper = sky.toUpper();
    for (const Group &g : groups)
        for (const char *text : g.texts)
            if (upper == QLatin1String(text)) return g.n;
    return 12;
}

int Wind_Frame_Delay(const QString &speed) {
    const double v = vb::Val(speed);
    // Calm, and any text that Val reads as 0, runs the wind animation at its slow 2000 ms pace.
    if (v == 0) return 2000;
    struct Step {
        double upTo;
        int delay;
    };
    // Inclusive upper bounds in rising order: 15 falls into the up-to-20 step and gets 40 ms, 70
    // gets 10 and 71 gets 5; a negative speed gets 100.
    static const Step steps[] = {{5, 100}, {10, 70}, {20, 40}, {30, 30},
                                 {40, 25}, {50, 20}, {60, 15}, {70, 10}};
    for (const Step &s : steps)
        if (v <= s.upTo) return s.delay;
    return 5;
}

QString Fit_Temperature(const QString &reading) {
    // A reading without a number ("NOT AVBL", "M", empty) shows blanks, never 0.
    if (!vb::HasLeadingNumber(reading)) return QStringLiteral("   ");
    const QString t = numberText(vb::Val(reading));
    // "-5" becomes "-05"; one character gets two blanks ("  7") and two characters get one ("
    // 42"). Three or more, such as "-12" or "72.5", come back whole, and Pick_Graphic draws only
    // as many characters as the cell list has.
    if (t.size() == 2 && t[0] == '-') return "-0" + t.mid(1);
    if (t.size() == 1) return "  " + t;
    if (t.size() == 2) return ' ' + t;
    return t;
}

QString Fit_Humidity(const QString &reading) {
    const double value = vb::Val(reading);
    // A humidity that rounds to 0 (an empty or non-numeric text included) shows blanks.
    const QString h = std::nearbyint(value) == 0 ? QStringLiteral("  ") : numberText(value);
    if (h.size() == 2 && h[0] == '-') return "-0" + h.mid(1);
    if (h.size() == 1) return "  " + h;
    if (h.size() == 2) return ' ' + h;
    return h;
}

void Pick_Graphic(DigitalCells &cells, const QString &text, const QString &cellList, bool &flag,
                  int digitColor) {
    const int base = digitColor * glyph::PerSet;
    // k counts from 1, as vb::Mid does: character k goes to the cell named by list characters 2k-1
    // and 2k. So "-05" on "050403" fills cells 5, 4 and 3, and cells past the end of the text keep
    // their pictures.
    for (long long k = 1; 2 * k - 1 <= cellList.size(); ++k) {
        const int cell = int(vb::Val(vb::Mid(cellList, 2 * k - 1, 2)));
        const QString ch = vb::Mid(text, k, 1);
        const int g = ch.isEmpty() ? -1 : Glyph_For_Char(ch[0]);
        if (g >= 0) cells.setPicture(cell, base + g);
    }
    flag = true;
}

void Digit_Color_Change(DigitalCells &cells, int digitColor) {
    const int c = digitColor * glyph::PerSet;
    // Cell 14 is left for the point set just below; cells 22 and 26 are not glyph cells.
    for (int cell = 0; cell <= 17; ++cell)
        if (cell != 14) cells.setPicture(cell, c + glyph::Unlit);
    cells.setPicture(19, c + glyph::Degree);
    cells.setPicture(20, c + glyph::Degree);
    cells.setPicture(21, c + glyph::MPH);
    cells.setPicture(18, c + glyph::Percent);
    cells.setPicture(14, c + glyph::Point);
    cells.setPicture(29, c + glyph::Colon);
    for (int cell : {23, 24, 25, 27, 28, 30, 31})
        cells.setPicture(cell, c + glyph::Unlit);
}

DigitalWind Compose_Digital(DigitalCells &cells, const DigitalRow &row, bool celsius,
                            const QString &lastUpdate, int digitColor) {
    const int c = digitColor * glyph::PerSet;
    bool drawn = false;
    auto draw = [&](const QString &text, const char *cellList) {
        Pick_Graphic(cells, text, QLatin1String(cellList), drawn, digitColor);
    };

    // 1-2. Place name, condition animation and its tool tip.
    cells.place = row.place;
    cells.animation = Sky_Animation(row.sky);
    cells.animationTip = row.sky + ", " + row.remarks;

    // 3-5. Temperature, dew point, humidity.
    draw(Fit_Temperature(row.temperature), "000102");
    // "MM" is caught before fitting; any other dew text without a leading number is blanked by
    // Fit_Temperature.
    const bool noDew = row.dewPoint.isEmpty() || row.dewPoint == "MM";
    draw(noDew ? QStringLiteral("   ") : Fit_Temperature(row.dewPoint), "050403");
    draw(Fit_Humidity(row.humidity), "060708");

    // 6-7. Wind direction and speed, the wind animation's pace, the speed unit.
    // A wind that is not reported is no calm: direction and speed stay unlit.
    DigitalWind wind = Split_Wind(row.wind);
    // The blank speed then reads as 0, so the wind animation gets the calm 2000 ms delay, and the
    // empty gust keeps the window's alternation off.
    if (notAvailable(row.wind)) wind = {QStringLiteral("   "), QStringLiteral("   "), QString()};
    draw(wind.DigWindDir, "252423");
    draw(wind.DigWindSpeed, "111009");
    cells.windDelay = Wind_Frame_Delay(wind.DigWindSpeed);
    cells.setPicture(21, c + (celsius ? glyph::KPH : glyph::MPH));

    // 8. Pressure and its trend.
    QString pressure = row.pressure;
    pressure.remove(' ');
    QString p = pressure;
    // A pressure without a digit ("NR", "M", "N/A", ...) is not available: every cell unlit.
    const bool noPressure =
        notAvailable(pressure) ||
        !std::any_of(pressure.begin(), pressure.end(), [](QChar ch) { return ch.isDigit(); });
    if (noPressure) {
        p = QStringLiteral("    ");
        cells.setPicture(17, c + glyph::Unlit);
    } else {
        const QChar last = pressure.back();
        // With blanks gone, "29.92 R" ends in its trend letter: R gives the up arrow, F the down
        // arrow and S the small s. Any other ending, such as a digit, leaves cell 17 unlit and the
        // text whole.
        const int trend = last == 'R'   ? glyph::Up
                          : last == 'F' ? glyph::Down
                          : last == 'S' ? glyph::SmallS
                                        : glyph::Unlit;
        if (trend != glyph::Unlit) p.chop(1);
        cells.setPicture(17, c + trend);
    }

    // 9. Pressure digits and the point.
    draw(p.size() <= 3 ? ' ' + p.left(1) : p.left(2), "1213");
    draw(p.right(2), "1516");
    if (p.contains('.'))
        cells.setPicture(14, c + glyph::Point);
    else
        cells.clear(14);

    // 10. Clock, the tens of hours blank when 0.
    if (!lastUpdate.isEmpty()) {
        QString clock = lastUpdate;
        // "09:30" becomes " 9:30" and fills cells 31, 30, 29, 28 and 27 from the left.
        if (clock[0] == '0') clock[0] = ' ';
        draw(clock, "3130292827");
    }
    return wind;
}

} // namespace displays
