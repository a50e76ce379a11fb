// The Digital-Weather composer on its model, without painting: the wind splitter, the
// readings fitted to their cells, the condition animation and the wind animation's pace.
#include "displays/digital_composer.h"
#include "displays/glyph_bank.h"

#include <gtest/gtest.h>

using displays::DigitalCells;
using displays::DigitalRow;
using displays::DigitalWind;
namespace glyph = displays::glyph;

namespace {
// Each constant lists a field's cells as two-digit indices in the order the characters go into
// them. Pick_Graphic("7", "000102") puts "7" in cell 00, and shown() reads the cells back in that
// order as one string.
const char *const Temp = "000102", *const Dew = "050403", *const Humidity = "060708",
                  *const Direction = "252423", *const Speed = "111009",
                  *const Pressure = "121314151617", *const Clock = "3130292827";

// A complete row with a gusting wind and a rising pressure trend. Each case edits one field of it,
// so the other fields stay lit for comparison.
DigitalRow sampleRow() {
    return {"AUSTIN", "SUNNY", "72", "55", "62", "NW15G25", "30.02R", "Light breeze"};
}

// A freshly loaded window's cells, then one composition.
DigitalCells compose(const DigitalRow &row, bool celsius = false, const QString &clock = "14:35",
                     int colour = 0) {
    DigitalCells cells;
    // The colour change runs before the first composition so the cells start from the blank state
    // of the chosen colour set, as in a freshly loaded window.
    displays::Digit_Color_Change(cells, colour);
    // The celsius flag only picks the speed unit picture in cell 21. An empty clock text leaves
    // the clock cells as they were.
    displays::Compose_Digital(cells, row, celsius, clock, colour);
    return cells;
}
} // namespace

// Split_Wind returns three three-character fields, right-aligned. A one-letter direction is
// centred, as in " N ". A gust is empty when there is none. Any text it cannot parse, including
// the empty string, reads as calm: " N ", "  0" and no gust. For example, "NW15G25" gives " NW", "
// 15" and " 25", and "E05" drops the leading zero to "  5".
TEST(SplitWind, EveryShapeAndTheGeneralForm) {
    struct Case {
        const char *wind, *dir, *speed, *gust;
    } cases[] = {
        // The nineteen shapes of the compact wind text.
        {"N5", " N ", "  5", ""},
        {"N15", " N ", " 15", ""},
        {"N105", " N ", "105", ""},
        {"NW5", " NW", "  5", ""},
        {"NW15", " NW", " 15", ""},
        {"NW105", " NW", "105", ""},
        {"SSE5", "SSE", "  5", ""},
        {"SSE15", "SSE", " 15", ""},
        {"SSE105", "SSE", "105", ""},
        {"N5G9", " N ", "  5", "  9"},
        {"N5G25", " N ", "  5", " 25"},
        {"N15G9", " N ", " 15", "  9"},
        {"NW5G25", " NW", "  5", " 25"},
        {"N15G25", " N ", " 15", " 25"},
        {"NW15G9", " NW", " 15", "  9"},
        {"NW15G25", " NW", " 15", " 25"},
        {"NW15G105", " NW", " 15", "105"},
        {"SSE15G25", "SSE", " 15", " 25"},
        {"NNW105G120", "NNW", "105", "120"},
        // Edge cases: calm, a leading zero, a blank as a direction character.
        {"N0", " N ", "  0", ""},
        {"CALM", " N ", "  0", ""},
        {"", " N ", "  0", ""},
        {"E05", " E ", "  5", ""},
        {"N 5", " N ", "  5", ""},
        {"VRB5", "VRB", "  5", ""},
        {"SSE8", "SSE", "  8", ""},
        // Winds with gusts that the fixed shapes missed and drew as calm.
        {"VRB5G15", "VRB", "  5", " 15"},
        {"SSE8G15", "SSE", "  8", " 15"},
        {"W5G120", " W ", "  5", "120"},
        {"NNE105G9", "NNE", "105", "  9"},
        // Still refused: text after the gust, four letters, four digits, a gust letter alone.
        {"NW15G5X", " N ", "  0", ""},
        {"NNNW5", " N ", "  0", ""},
        {"N1000", " N ", "  0", ""},
        {"NW15G1000", " N ", "  0", ""},
        {"NW15G", " N ", "  0", ""},
        {"NW15GG5", " N ", "  0", ""},
        {"15", " N ", "  0", ""},
    };
    for (const Case &c : cases) {
        // The wind text is named in any failure message, so the failing entry can be found in the
        // long table.
        SCOPED_TRACE(c.wind);
        const DigitalWind w = displays::Split_Wind(c.wind);
        EXPECT_EQ(w.DigWindDir, c.dir);
        EXPECT_EQ(w.DigWindSpeed, c.speed);
        EXPECT_EQ(w.DigWindGust, c.gust);
    }
}

// Readings are right-aligned in three cells, and a minus sign is padded with a zero, so "-5"
// becomes "-05". Humidity differs from the other two fields: "0" and "0.4" blank the humidity but
// show in temperature and dew point.
TEST(DigitalComposer, ReadingsFitTheirCells) {
    struct Case {
        const char *text, *temperature, *dew, *humidity;
    } cases[] = {
        {"-5", "-05", "-05", "-05"},
        {"7", "  7", "  7", "  7"},
        {"8", "  8", "  8", "  8"},
        {"72", " 72", " 72", " 72"},
        {"100", "100", "100", "100"},
        {"102", "102", "102", "102"},
        {"-12", "-12", "-12", "-12"},
        // No reading: blanks everywhere, never a 0.
        {"", "   ", "   ", "   "},
        {"NOT AVBL", "   ", "   ", "   "},
        {"MM", "   ", "   ", "   "},
        {"0", "  0", "  0", "   "},
        {"0.4", " .4", " .4", "   "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        DigitalRow row = sampleRow();
        // One text goes into all three readings, so each case compares how the three fields treat
        // the same value.
        row.temperature = row.dewPoint = row.humidity = c.text;
        const DigitalCells cells = compose(row);
        EXPECT_EQ(cells.shown(Temp), c.temperature);
        EXPECT_EQ(cells.shown(Dew), c.dew);
        EXPECT_EQ(cells.shown(Humidity), c.humidity);
    }
}

TEST(DigitalComposer, FilledRowWindPressureAndClock) {
    const DigitalCells cells = compose(sampleRow());
    EXPECT_EQ(cells.place, "AUSTIN");
    EXPECT_EQ(cells.shown(Temp) + "|" + cells.shown(Dew) + "|" + cells.shown(Humidity),
              " 72| 55| 62");
    EXPECT_EQ(cells.shown("1920182221"), "oo%_M"); // static cells; 22 is the mail picture
    EXPECT_EQ(cells.shown(Direction), " NW");
    EXPECT_EQ(cells.shown(Speed), " 15");
    // 40 follows from the speed " 15", which falls in the 11 to 20 band of Wind_Frame_Delay.
    EXPECT_EQ(cells.windDelay, 40);
    // The R trend letter of "30.02R" shows as "+" in cell 17.
    EXPECT_EQ(cells.shown(Pressure), "30.02+");
    EXPECT_EQ(cells.shown(Clock), "14:35");

    // Trend letters map R to "+", F to "v" and S to "s". A value without a decimal point leaves
    // the point cell 14 showing "_" and sits right-aligned around it, so "998F" gives " 9_98v". An
    // unreadable pressure blanks everything but that cell. A blank before the trend letter is
    // ignored.
    struct Case {
        const char *pressure, *shown;
    } pressures[] = {
        {"30.02R", "30.02+"}, {"29.92F", "29.92v"}, {"1013S", "10_13s"},   {"NR", "  _   "},
        {"", "  _   "},       {"1013", "10_13 "},   {"30.02 R", "30.02+"}, {"998F", " 9_98v"},
    };
    for (const Case &c : pressures) {
        SCOPED_TRACE(c.pressure);
        DigitalRow row = sampleRow();
        row.pressure = c.pressure;
        EXPECT_EQ(compose(row).shown(Pressure), c.shown);
    }

    // Calm: direction N, speed 0 and the slowest wind animation.
    DigitalRow calm = sampleRow();
    calm.wind = "CALM";
    const DigitalCells still = compose(calm);
    EXPECT_EQ(still.shown(Direction) + still.shown(Speed), " N   0");
    // A speed of "  0" gives the slowest pace, 2000.
    EXPECT_EQ(still.windDelay, 2000);

    // A morning time has a blank tens-of-hours cell; no update yet leaves the clock alone.
    EXPECT_EQ(compose(sampleRow(), false, "09:05").shown(Clock), " 9:05");
    DigitalCells kept = compose(sampleRow(), false, "14:35");
    // The second composition reuses the same cells object; only that way can an empty clock keep
    // "14:35" from the first call.
    displays::Compose_Digital(kept, sampleRow(), false, "", 0);
    EXPECT_EQ(kept.shown(Clock), "14:35");
}

// A reading the report does not have, in the texts the parser and the refresh pass write
// for it, leaves its field unlit, also when the place shown before had every cell lit.
TEST(DigitalComposer, NotAvailableReadingsLeaveTheirFieldsUnlit) {
    const char *const missing[] = {"NR", "M", "N/A", "NA", "", "NOT AVBL", "MM", "--", "---"};
    struct Field {
        const char *name;
        // A pointer to member lets one loop write any of the five readings.
        QString DigitalRow::*reading;
        const char *cells, *unlit;
    } fields[] = {
        {"temperature", &DigitalRow::temperature, Temp, "   "},
        {"dew point", &DigitalRow::dewPoint, Dew, "   "},
        {"humidity", &DigitalRow::humidity, Humidity, "   "},
        {"wind", &DigitalRow::wind, "252423111009", "      "},
        {"pressure", &DigitalRow::pressure, Pressure, "  _   "},
    };
    for (const Field &f : fields)
        for (const char *text : missing) {
            SCOPED_TRACE(std::string(f.name) + " \"" + text + "\"");
            DigitalCells cells = compose(sampleRow());
            // This first proves the sample row lit the field, so the later check shows a change
            // rather than a field that was already blank.
            ASSERT_NE(cells.shown(QLatin1String(f.cells)), QLatin1String(f.unlit));
            DigitalRow row = sampleRow();
            row.*f.reading = text;
            displays::Compose_Digital(cells, row, false, "14:35", 0);
            EXPECT_EQ(cells.shown(QLatin1String(f.cells)), QLatin1String(f.unlit));
            // One cell from each other field must stay lit, showing that a missing reading blanks
            // only its own field.
            for (const char *cell : {"02", "03", "08", "23", "09", "12", "17"})
                if (!QLatin1String(f.cells).contains(QLatin1String(cell))) {
                    EXPECT_NE(cells.shown(QLatin1String(cell)), " ") << "cell " << cell;
                }
        }
    // A calm wind is a reading: north at 0.
    DigitalCells cells = compose(sampleRow());
    DigitalRow calm = sampleRow();
    calm.wind = "CALM";
    displays::Compose_Digital(cells, calm, false, "14:35", 0);
    EXPECT_EQ(cells.shown(Direction) + cells.shown(Speed), " N   0");
}

TEST(DigitalComposer, CelsiusShowsKphAndTheColourSetHolds) {
    // Cell 21 shows K for celsius and M otherwise.
    EXPECT_EQ(compose(sampleRow(), true).shown("21"), "K");
    EXPECT_EQ(compose(sampleRow(), false).shown("21"), "M");
    for (int colour = 0; colour < glyph::Sets; ++colour) {
        SCOPED_TRACE(colour);
        const DigitalCells cells = compose(sampleRow(), true, "14:35", colour);
        for (int cell = 0; cell < DigitalCells::Count; ++cell)
            if (DigitalCells::isGlyphCell(cell) && cell != 14) {
                EXPECT_EQ(cells.colourSet(cell), colour) << "cell " << cell;
            }
        // Pictures are laid out in blocks of PerSet per colour. For colour 2 the unit picture is 2
        // * PerSet + KPH.
        EXPECT_EQ(cells.picture(21), colour * glyph::PerSet + glyph::KPH);
        // Composition never sets the mail cell 22.
        EXPECT_EQ(cells.picture(22), DigitalCells::None);
    }
}

// A leading blank is not trimmed, so " SUNNY" falls to 12, like the unknown texts "THUNDER" and
// "NOREPORT". "SNOW  RAIN" with two blanks gives 13, but "SNOW RAIN" with one gives 12.
TEST(DigitalComposer, SkyTextPicksTheConditionAnimation) {
    struct Case {
        const char *sky;
        int animation;
    } cases[] = {
        {"SUNNY", 1},       {"Partly Cloudy", 2}, {"PTCLDY", 2},
        {"CLOUDY", 4},      {"HAZE", 10},         {"DRIZZLE", 5},
        {"LIGHT RAIN", 5},  {"RAIN", 6},          {"SNOW", 9},
        {"FLURRIES", 8},    {"TSTM", 7},          {"MOSTLY CLOUDY", 3},
        {"SNOW  RAIN", 13}, {"SNOW RAIN", 12},    {"SNOWSHWR", 13},
        {"NOREPORT", 12},   {"N/A", 12},          {"", 12},
        {" SUNNY", 12},     {"THUNDER", 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sky);
        EXPECT_EQ(displays::Sky_Animation(c.sky), c.animation);
    }
    DigitalRow row = sampleRow();
    row.sky = "Partly Cloudy";
    row.remarks = "HEAT INDEX 95";
    const DigitalCells cells = compose(row);
    EXPECT_EQ(cells.animation, 2);
    // The tip joins the sky text and the remarks with ", ".
    EXPECT_EQ(cells.animationTip, "Partly Cloudy, HEAT INDEX 95");
}

// The bands are: 0 gives 2000; 1 to 5 gives 100; 6 to 10 gives 70; 11 to 20 gives 40; then 30, 25,
// 20, 15 and 10 for each further band of ten up to 70; above 70 gives 5. Both ends of each band
// are tested.
TEST(DigitalComposer, WindSpeedSetsTheAnimationPace) {
    struct Case {
        const char *speed;
        int delay;
    } cases[] = {
        {"  0", 2000}, {"  1", 100}, {"  5", 100}, {"  6", 70}, {" 10", 70},
        {" 11", 40},   {" 20", 40},  {" 21", 30},  {" 30", 30}, {" 31", 25},
        {" 40", 25},   {" 41", 20},  {" 50", 20},  {" 51", 15}, {" 60", 15},
        {" 61", 10},   {" 70", 10},  {" 71", 5},   {"105", 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.speed);
        EXPECT_EQ(displays::Wind_Frame_Delay(c.speed), c.delay);
    }
}

TEST(DigitalComposer, PickGraphicWritesOnlyTheCharactersItHas) {
    DigitalCells cells;
    displays::Digit_Color_Change(cells, 0);
    bool flag = false;
    // Only one character is given for three cells, so cells 01 and 02 keep their blanks. The flag
    // shows that something was drawn.
    displays::Pick_Graphic(cells, "7", "000102", flag, 0);
    EXPECT_TRUE(flag);
    EXPECT_EQ(cells.shown(Temp), "7  ");
    // A character without a glyph and cells that do not exist change nothing.
    displays::Pick_Graphic(cells, "x9", "0001", flag, 1);
    EXPECT_EQ(cells.shown(Temp), "79 ");
    EXPECT_EQ(cells.colourSet(1), 1);
    // Cells 22, 26 and 40 are not digit cells, so "555" leaves cells 22 and 26 without a picture.
    displays::Pick_Graphic(cells, "555", "222640", flag, 0);
    EXPECT_EQ(cells.picture(22), DigitalCells::None);
    EXPECT_EQ(cells.picture(26), DigitalCells::None);
}
