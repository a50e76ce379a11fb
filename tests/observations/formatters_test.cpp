// Cell formatters and unit conversions, as tables of worked examples and edge cases.
#include "core/site_grid.h"
#include "observations/formatters.h"
#include "platform/legacy_text.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

using namespace observations;
using namespace core;

// Degrees become compass letters and knots become miles an hour, at about 1.15 per knot rounded.
// For example, 12 knots is 13.8, shown as 14, and 10 knots is 11.5, shown as 12. A direction that
// is no compass bearing keeps its digits, so "400 AT 10" gives "40012".
TEST(Formatters, FormatWindFromDegreesAndKnots) {
    struct Case {
        const char *text;
        const char *wind;
    } cases[] = {
        {"230 AT 12", "SW14"},
        {"000 AT 00", "CALM"},
        {"360 AT 10", "N12"},
        {"090 AT 5", "E6"},
        {"180 AT 20", "S23"},
        {"270 AT 8", "W9"},
        {"045 AT 10", "NE12"},
        {"135 AT 10", "SE12"},
        {"315 AT 10", "NW12"},
        {"400 AT 10", "40012"},
        {"-10 AT 10", "-1012"},
        {"89.5 AT 10", "89.512"},
        {"0.5 AT 10", "0.512"},
        // A direction without digits keeps its own text.
        {"VRB AT 5", "VRB6"},
        // A speed under half a mile an hour leaves the letters alone.
        {"090 AT 0.4", "E"},
        {"250 AT 0", "CALM"},
    };
    SiteGrid grid;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        QString text = c.text;
        // The result is written to Label7 of the given row.
        Format_Wind(text, 3, grid);
        EXPECT_EQ(grid.cell(3, Label7), c.wind);
    }
}

// Humidity comes from the temperature in Label4 and the dew point in Label5. A reading of "---" in
// either gives "NA".
TEST(Formatters, HumidityInBothUnits) {
    struct Case {
        const char *temp;
        const char *dew;
        bool celsius;
        const char *rh;
    } cases[] = {
        // 75 F and 60 F floor to 23 C and 15 C before the formula.
        {"75", "60", false, "61"},    {"72", "51", false, "46"},  {"23", "15", true, "61"},
        {"22.5", "10.2", true, "46"}, {"---", "60", false, "NA"}, {"75", "---", true, "NA"},
        {"50", "50", false, "100"},
    };
    SiteGrid grid;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.temp) + "/" + c.dew);
        grid.setCell(1, Label4, c.temp);
        grid.setCell(1, Label5, c.dew);
        QString target;
        // For example, 75 F is 23.9 C and 60 F is 15.6 C; they floor to 23 and 15, which give 61,
        // the same as the Celsius case "23"/"15".
        Calc_Humidity(target, grid, 1, c.celsius);
        EXPECT_EQ(target, c.rh);
    }
    // A Fahrenheit reading beyond the 16-bit range is the caller's fault to handle.
    EXPECT_THROW(Calc_Humidity("40000", "50", false), vb::Error);
    EXPECT_THROW(Calc_Humidity("7000", "50", false), vb::Error);
}

// Inches to millibars is about 33.86 per inch, rounded. 30.12 gives 1019.98, shown as 1020, and
// 29.92 gives 1013.2, shown as 1013. An upper-case R, F or S trend letter is kept; lower-case "r"
// is dropped.
TEST(Formatters, PressureBetweenInchesAndMillibars) {
    struct Case {
        const char *in;
        const char *millibars;
    } toMillibars[] = {
        {"30.12R", "1020R"}, {"30.12", "1020"},  {" 29.92F ", "1013F"},
        {"29.92S", "1013S"}, {"30.12r", "1020"}, {"", ""},
        {"M", ""},
    };
    for (const Case &c : toMillibars) {
        SCOPED_TRACE(c.in);
        QString caption = c.in;
        Format_Pressure(caption);
        EXPECT_EQ(caption, c.millibars);
    }
    // Here the millibars field holds the inches text. A value of 0 shows as ".00" with no leading
    // zero, and 1012.5 mb is 29.899, shown as 29.90.
    Case toInches[] = {
        {"1020", "30.12"}, {"1016", "30.00"}, {"1013R", "29.91"},
        {"", ".00"},       {"abc", ".00"},    {"1012.5", "29.90"},
    };
    for (const Case &c : toInches) {
        SCOPED_TRACE(c.in);
        QString caption = c.in;
        Format_Decimal(caption);
        EXPECT_EQ(caption, c.millibars);
    }
}

// Miles an hour become km/h at about 1.609, rounded. 5 gives 8.05, shown as 8; 9 gives 14.48,
// shown as 14; 120 gives 193.1, shown as 193. Only up to three direction characters and up to
// three digits per number are converted; any other shape is returned unchanged.
TEST(Formatters, ConvertSpeedToKilometres) {
    struct Case {
        const char *mph;
        const char *kmh;
    } cases[] = {
        {"N5", "N8"},
        {"N12", "N19"},
        {"N100", "N161"},
        {"SW5", "SW8"},
        {"SW12", "SW19"},
        {"SW100", "SW161"},
        {"WSW5", "WSW8"},
        {"WSW12", "WSW19"},
        {"WSW100", "WSW161"},
        {"N5G9", "N8G14"},
        {"N5G12", "N8G19"},
        {"N12G9", "N19G14"},
        {"N12G20", "N19G32"},
        {"SW5G12", "SW8G19"},
        {"SW12G9", "SW19G14"},
        {"SW12G20", "SW19G32"},
        {"SW12G100", "SW19G161"},
        {"WSW12G20", "WSW19G32"},
        {"WSW100G120", "WSW161G193"},
        // An inner blank counts as a direction character.
        {"SW 12", "SW 19"},
        {" N5 ", "N8"},
        // Variable and gusting winds of any length of direction and digits.
        {"VRB5G15", "VRB8G24"},
        {"SSE8G15", "SSE13G24"},
        {"W5G120", "W8G193"},
        // Other shapes stay as they are.
        {"NW15G5X", "NW15G5X"},
        {"NNNW5", "NNNW5"},
        {"CALM", "CALM"},
        {"NR", "NR"},
        {"", ""},
        {"N1000", "N1000"},
        {"12", "12"},
        {"SW12G", "SW12G"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mph);
        QString caption = c.mph;
        Convert_Speed(caption);
        EXPECT_EQ(caption, c.kmh);
    }
}

// Strip_Spaces and Trim_Blanks remove only the blanks at either end, and Remove_Spaces removes
// every blank. Tabs stay with all three.
TEST(Formatters, BlanksAndCelsiusReadings) {
    struct Case {
        const char *in;
        const char *stripped;
        const char *removed;
    } cases[] = {
        {"  a b  ", "a b", "ab"},        {"   ", "", ""},        {"", "", ""},
        {"12 / 10", "12 / 10", "12/10"}, {"\tx ", "\tx", "\tx"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.in);
        QString a = c.in, b = c.in, t = c.in;
        Strip_Spaces(a);
        Remove_Spaces(b);
        EXPECT_EQ(a, c.stripped);
        EXPECT_EQ(b, c.removed);
        EXPECT_EQ(Trim_Blanks(t), c.stripped);
        EXPECT_EQ(t, c.stripped);
    }
    struct Celsius {
        const char *f;
        const char *c;
    } temps[] = {{"72", "22"},   {"31", "-1"},   {"-5", "-21"}, {"32", "0"},
                 {"212", "100"}, {"98.6", "37"}, {"0", "-18"}};
    for (const Celsius &t : temps) {
        SCOPED_TRACE(t.f);
        EXPECT_EQ(Fahrenheit_To_Celsius(t.f), t.c);
    }
}
