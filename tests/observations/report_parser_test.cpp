// The report parser: each source layout as a table of fixture places with the cells expected
// in Fahrenheit and in Celsius mode, including the not-available texts and fault recovery.
#include "core/site_grid.h"
#include "core/text_clean.h"
#include "grid_text.h"
#include "observations/report_parser.h"
#include "platform/legacy_text.h"
#include "test_env.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace observations;
using namespace core;

namespace {

// Label3 (sky) to Label10 (UV).
using Cells = std::array<const char *, 8>;
constexpr const char *Was = "was";
const Cells Untouched{Was, Was, Was, Was, Was, Was, Was, Was};
const Cells NotAvailable{"NOT AVBL", "", "", "", "", "", "", ""};

enum class Prior { Filled, Blank };

struct Case {
    const char *city;
    Cells fahrenheit;
    Cells celsius;
    bool keepLast = false;
    Prior prior = Prior::Filled;
};

struct ReportLine {
    QString page;
    int pos = 0;
    QString line;
};

// Cuts the place's report line out of its page as the refresh pass does: a decoded page
// from "Station" on; the line from the city (or the blank before it) to the carriage
// return, in capitals, skipping lines of 26 characters or fewer; for the portal page, the
// whole page without its tags.
ReportLine cutLineFromPage(QString page, const QString &city, const QString &code);

ReportLine cutReportLine(const QString &fixture, const QString &city, const QString &code) {
    const QString page = QString::fromLatin1(testing_support::readFixture("parser/" + fixture));
    EXPECT_FALSE(page.isEmpty()) << fixture.toStdString();
    return cutLineFromPage(page, city, code);
}

ReportLine cutLineFromPage(QString page, const QString &city, const QString &code) {
    ReportLine r;
    if (code == "UA") {
        r.pos = int(vb::InStr(page, city));
        r.line = Strip_Tags(page);
        r.page = page;
        return r;
    }
    if (code == "CA") {
        const long long k = vb::InStr(page, "Station");
        if (k > 0) page = vb::Mid(page, k + 1);
    }
    while (true) {
        long long pos = vb::InStr(page, city);
        EXPECT_GT(pos, 0) << city.toStdString();
        if (pos == 0) return r;
        if (pos > 1 && page[pos - 2] == ' ') --pos;
        const long long cr = vb::InStr(pos, page, "\r");
        const long long lf = vb::InStr(pos, page, "\n");
        const long long end = (cr == 0 || (lf > 0 && lf < cr)) ? lf : cr;
        r.page = page;
        r.pos = int(pos);
        r.line = vb::UCase(vb::Mid(page, pos, end - pos));
        if (r.line.size() >= 27) return r;
        page = vb::Mid(page, end + 1);
    }
}

using testing_support::rowText;

std::string expectedText(const Cells &cells) {
    std::string text;
    for (const char *c : cells)
        text += std::string(c) + "|";
    return text;
}

// Parses every case in both units, from a row that held the previous update's cells.
void runTable(const char *fixture, const char *code, const std::vector<Case> &cases) {
    for (const Case &c : cases) {
        for (bool celsius : {false, true}) {
            SCOPED_TRACE(std::string(code) + " " + c.city + (celsius ? " Celsius" : " Fahrenheit") +
                         (c.keepLast ? " Keep Last" : ""));
            SiteGrid grid;
            const int row = 4;
            for (int label = Label3; label <= Label10; ++label)
                grid.setCell(row, label, c.prior == Prior::Filled ? Was : "");
            const ReportLine r = cutReportLine(fixture, c.city, code);
            Parse_Site_Line(r.page, r.pos, code, c.city, row, r.line, {c.keepLast, celsius}, grid);
            EXPECT_EQ(rowText(grid, row), expectedText(celsius ? c.celsius : c.fahrenheit));
        }
    }
}

} // namespace

TEST(ReportParser, NationalRoundup) {
    runTable("na_roundup.txt", "NA",
             {
                 {"ALBANY",
                  {"PTSUNNY", "72", "55", "55", "S12", "30.02R", "", Was},
                  {"PTSUNNY", "22", "12", "55", "S19", "1017R", "", Was}},
                 // A dew point without a number stays as it reads in Celsius mode.
                 {"BUFFALO",
                  {"CLOUDY", "31", "M", "M", "NW15G25", "30.11F", "WCI  19", Was},
                  {"CLOUDY", "-1", "M", "M", "NW24G40", "1020F", "WCI  19", Was}},
                 {"MASSENA",
                  {"CLEAR", "-5", "-12", "71", "CALM", "30.42S", "", Was},
                  {"CLEAR", "-21", "-25", "71", "CALM", "1030S", "", Was}},
                 // Found inside the city column: blanks in front until the 15th is a blank.
                 {"LA GUARDIA",
                  {"PTCLDY", "75", "60", "60", "SW10", "30.01S", "", Was},
                  {"PTCLDY", "23", "15", "60", "SW16", "1016S", "", Was}},
                 // No blank among the first 15 characters: exactly 15 blanks in front. The
                 // columns then hold pieces of their neighbours, and there is no other line.
                 {"CHEYENNE", NotAvailable, NotAvailable},
             });
}

TEST(ReportParser, NotAvailableWithAndWithoutKeepLast) {
    runTable("na_roundup.txt", "NA",
             {
                 {"ELMIRA", NotAvailable, NotAvailable},
                 {"ELMIRA", Untouched, Untouched, true},
                 {"ELMIRA", NotAvailable, NotAvailable, true, Prior::Blank},
                 {"GLENS FALLS", NotAvailable, NotAvailable},
                 {"GLENS FALLS", Untouched, Untouched, true},
             });
    runTable("ak_roundup.txt", "AK", {{"BARROW", NotAvailable, NotAvailable}});
}

TEST(ReportParser, FaultRecovery) {
    runTable("na_roundup.txt", "NA",
             {
                 // Ends inside the humidity column; the place's next line is parsed instead.
                 {"BURLINGTON",
                  {"MOCLDY", "47", "45", "93", "S6", "29.95F", "FOG", Was},
                  {"MOCLDY", "8", "7", "93", "S10", "1014F", "FOG", Was}},
                 // No further line: not available, whatever Keep Last says.
                 {"MONTPELIER", NotAvailable, NotAvailable, true},
                 // The next line faults too, ending inside the wind column: the wind cell is
                 // emptied and the parse goes on with the line left uncut, so the pressure
                 // column reads the wind. A pressure that is none: not available.
                 {"RUTLAND", NotAvailable, NotAvailable},
             });
}

TEST(ReportParser, AlaskaRoundup) {
    runTable("ak_roundup.txt", "AK",
             {
                 {"ANCHORAGE",
                  {"PARTLY CLOUDY", "28", "N/A", "74", "N8", "29.85R", "W/C 19   Vis 10", Was},
                  {"PARTLY CLOUDY", "-3", "N/A", "74", "N13", "1011R", "W/C 19   Vis 10", Was}},
                 {"FAIRBANKS",
                  {"LIGHT SNOW", "M", "N/A", "M", "NW12G22", "29.70F", "W/C -12  Vis  2", Was},
                  {"LIGHT SNOW", "M", "N/A", "M", "NW19G35", "1006F", "W/C -12  Vis  2", Was}},
                 // Remarks ending inside the wind chill keep it and show no visibility.
                 {"NOME",
                  {"FOG", "32", "N/A", "100", "CALM", "30.02S", "W/C -5  Vis", Was},
                  {"FOG", "0", "N/A", "100", "CALM", "1017S", "W/C -5  Vis", Was}},
             });
}

TEST(ReportParser, HawaiiTable) {
    runTable("hi_table.txt", "HI",
             {
                 {"HONOLULU",
                  {"MOCLOUDY", "82", "68", "62", "NR", "30.01R", "VOG", Was},
                  {"MOCLOUDY", "27", "20", "62", "NR", "1016R", "VOG", Was}},
                 {"HILO",
                  {"PTSUNNY", "78", "70", "77", "NR", "29.98S", "SHOWERS NEARBY", Was},
                  {"PTSUNNY", "25", "21", "77", "NR", "1015S", "SHOWERS NEARBY", Was}},
                 {"KAHULUI",
                  {"SUNNY", "88", "61", "41", "NR", "29.96F", "", Was},
                  {"SUNNY", "31", "16", "41", "NR", "1015F", "", Was}},
                 // A sky of "MOSTLY" alone faults: the next LIHUE line is parsed. There the
                 // Celsius conversion of 9999 overflows and empties the temperature itself.
                 {"LIHUE",
                  {"CLOUDY", "9999", "71", "75", "NR", "30.02R", "LIGHT RAIN", Was},
                  {"CLOUDY", "", "21", "75", "NR", "1017R", "LIGHT RAIN", Was}},
             });
}

TEST(ReportParser, DecodedObservations) {
    runTable("decoded_obs.txt", "CA",
             {
                 {"BOSTON",
                  {"PTCLOUDY", "72", "55", "53", "SW14G17", "30.01", "", "NA"},
                  {"PTCLOUDY", "22", "12", "53", "SW23G27", "1016", "", "NA"}},
                 // A gust of 000 or of blanks adds no "G".
                 {"PROVIDENCE",
                  {"PTCLOUDY", "70", "57", "60", "SW9", "30.00", "", "NA"},
                  {"PTCLOUDY", "21", "13", "60", "SW14", "1015", "", "NA"}},
                 {"HARTFORD",
                  {"CLEAR", "75", "58", "57", "VRB3", "29.98", "", "NA"},
                  {"CLEAR", "23", "14", "57", "VRB5", "1015", "", "NA"}},
                 // Missing readings stay as they read and give no humidity.
                 {"PORTLAND",
                  {"CLOUDY", "M", "M", "NA", "CALM", "30.03", "", "NA"},
                  {"CLOUDY", "M", "M", "NA", "CALM", "1017", "", "NA"}},
                 {"WORCESTER",
                  {"MOCLOUDY", "64", "60", "88", "E6", "29.97", "", "NA"},
                  {"MOCLOUDY", "17", "15", "88", "E10", "1014", "", "NA"}},
                 // A line of 121 characters, cloud code VV.
                 {"NANTUCKET",
                  {"NOREPORT", "66", "64", "94", "S23G32", "29.93", "", "NA"},
                  {"NOREPORT", "18", "17", "94", "S37G51", "1013", "", "NA"}},
             });
}

TEST(ReportParser, WorldSources) {
    runTable("world_obs.txt", "W1",
             {
                 {"LONDON",
                  {"CLOUDY", "59", "NA", "NA", "NA", "NA", "NA", "NA"},
                  {"CLOUDY", "15", "NA", "NA", "NA", "NA", "NA", "NA"}},
                 {"PARIS",
                  {"SUNNY", "-4", "NA", "NA", "NA", "NA", "NA", "NA"},
                  {"SUNNY", "-20", "NA", "NA", "NA", "NA", "NA", "NA"}},
                 {"OSLO",
                  {"SNOW", "M", "NA", "NA", "NA", "NA", "NA", "NA"},
                  {"SNOW", "M", "NA", "NA", "NA", "NA", "NA", "NA"}},
             });
    runTable("world2.txt", "W2",
             {
                 {"Madrid",
                  {"SUNNY", "87/75", "NA", "NA", "NA", "NA", "NA", "NA"},
                  {"SUNNY", "31/24", "NA", "NA", "NA", "NA", "NA", "NA"}},
                 {"Helsinki",
                  {"LIGHT SNOW", "26/15", "NA", "NA", "NA", "NA", "NA", "NA"},
                  {"LIGHT SNOW", "-3/-9", "NA", "NA", "NA", "NA", "NA", "NA"}},
                 // A reading without a number is shown as it reads, not as 0 degrees.
                 {"Nairobi",
                  {"PARTLY CLOUDY", "78/--", "NA", "NA", "NA", "NA", "NA", "NA"},
                  {"PARTLY CLOUDY", "26/--", "NA", "NA", "NA", "NA", "NA", "NA"}},
             });
}

// The portal page is fetched in the units mode, so both modes show the page's values.
TEST(ReportParser, PortalPageMarkers) {
    const auto same = [](const char *city, Cells cells, bool keepLast = false) {
        return Case{city, cells, cells, keepLast};
    };
    runTable("portal_boston.html", "UA",
             {same("Boston", {"CLOUDY", "72", " 55", " 55", "NW12", "NR", "", "NA"})});
    // No "Humidity:": the wind and dew point are still found.
    runTable("portal_denver.html", "UA",
             {same("Denver", {"SUNNY", "64", " 30", "", "S7", "NR", "", "NA"})});
    // No "Hi&": the sky cannot be cut, the readings still are.
    runTable("portal_miami.html", "UA",
             {same("Miami", {"", "88", " 77", " 70", "SE9", "NR", "", "NA"})});
    // No "Today": not available, and Keep Last has nothing left to keep.
    runTable("portal_seattle.html", "UA",
             {same("Seattle", NotAvailable), same("Seattle", NotAvailable, true)});
    // No "&nbsp;" after "Today": not available; Keep Last keeps the sky just read.
    runTable("portal_tulsa.html", "UA",
             {same("Tulsa", NotAvailable),
              same("Tulsa", {"CLOUDY", "", "", "", "", "", "", "NA"}, true)});
}

TEST(ReportParser, UnknownCodeOrRowLeavesTheGridAlone) {
    SiteGrid grid;
    for (int label = Label3; label <= Label10; ++label)
        grid.setCell(0, label, Was);
    const QString line = "ALBANY         PTSUNNY    72   55  55 S12      30.02R";
    Parse_Site_Line(line, 1, "XX", "ALBANY", 0, line, {}, grid);
    EXPECT_EQ(rowText(grid, 0), expectedText(Untouched));
    Parse_Site_Line(line, 1, "NA", "ALBANY", 10, line, {}, grid);
    Parse_Site_Line(line, 1, "NA", "ALBANY", -1, line, {}, grid);
    EXPECT_EQ(rowText(grid, 0), expectedText(Untouched));
}

// Pages whose lines do not hold the layout's columns (today's roundups with moved columns,
// HTML table rows, error pages sent with status 200, binary bytes): a fault, the place's next
// line once, then "NOT AVBL"; never a fragment of another column, a tag or a control byte.
TEST(ReportParser, LinesThatDoNotHoldTheirColumnsAreNotAvailable) {
    struct Bad {
        const char *what;
        const char *code;
        const char *city;
        QByteArray page;
    };
    const QByteArray binary("\x01\x89\xff\x00\x1b[2J\x7f\x80\x9f\xfe\x10\x11\x12\x13\x14\x15\x16"
                            "\x17\x18\x19\x1a\x1c\x1d\x1e\x1f\x02\x03\x04\x05\x06\x07\x08\x0b\x0c",
                            36);
    const Bad cases[] = {
        {"roundup with moved columns", "NA", "ALBANY",
         "NYZ001\r\nCITY             SKY/WX         TMP  DP  RH   WIND            PRES\r\n"
         "ALBANY           PARTLY SUNNY   72  55  55%  S 12 G 20 MPH   30.02 IN RISING\r\n"},
        {"roundup with a wider city column", "NA", "ALBANY",
         "NYZ001\r\nALBANY INTL AIRPORT    PTSUNNY   72   55  55 S12     30.02R\r\n"},
        {"HTML table row", "NA", "ALBANY",
         "<table><tr><td>ALBANY</td><td>Sunny</td><td>72</td><td>55</td><td>55%</td>"
         "<td>S12</td><td>30.02R</td></tr></table>\n"},
        {"error page with status 200", "NA", "ALBANY",
         "<html><head><title>Service Unavailable</title></head><body>\n<p>Hourly data for "
         "ALBANY is temporarily unavailable. Please try again later.</p>\n</body></html>\n"},
        {"binary bytes", "NA", "ALBANY", "NYZ001\r\nALBANY   " + binary + "\r\n"},
        {"Alaska: binary bytes", "AK", "ANCHORAGE", "AKZ101\r\nANCHORAGE       " + binary + "\r\n"},
        {"Hawaii: HTML table row", "HI", "HONOLULU",
         "<tr><td>HONOLULU</td><td>MOSTLY CLOUDY</td><td>VOG</td><td>82</td><td>68</td>"
         "<td>62</td><td>NE12</td><td>30.01R</td></tr>\r\n"},
        {"decoded: HTML table row", "CA", "BOSTON",
         "Station<br>\n<tr><td>BOSTON</td><td>72</td><td>55</td><td>230 AT 12</td>"
         "<td>015</td><td>1016.2</td><td>SCT</td></tr>\n"},
        {"decoded: columns moved", "CA", "BOSTON",
         "Station  Tmp  Dew  Wind  Pres  Sky\r\nBOSTON  SCATTERED CLOUDS  72F  55F  SW 14 KT  "
         "1016.2 HPA  10 SM  NO SIGNIFICANT CHANGE EXPECTED\r\n"},
        {"world: error page", "W1", "LONDON",
         "<html><body><h1>502 Bad Gateway</h1><p>LONDON upstream server did not answer in "
         "time</p></body></html>\r\n"},
        {"second world source: binary bytes", "W2", "Madrid",
         "Madrid                    " + binary + "\r\n"},
        {"portal: control bytes after the markers", "UA", "Boston",
         "<p>Boston Current Conditions Today EDT Sunny Hi&nbsp;" + binary + "&deg;F</p>\n"},
    };
    for (const Bad &c : cases) {
        for (bool celsius : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (celsius ? " Celsius" : " Fahrenheit"));
            SiteGrid grid;
            const int row = 2;
            for (int label = Label3; label <= Label10; ++label)
                grid.setCell(row, label, Was);
            const ReportLine r = cutLineFromPage(QString::fromLatin1(c.page), c.city, c.code);
            Parse_Site_Line(r.page, r.pos, c.code, c.city, row, r.line, {false, celsius}, grid);
            EXPECT_EQ(rowText(grid, row), expectedText(NotAvailable));
        }
    }
}

// A line rejected after its cells were written (a fault, or fields holding tags or control
// bytes), then the place's next line marked not available: Keep Last keeps the row as the
// parse found it, never the rejected line's cells or a mix of old and new cells.
TEST(ReportParser, KeepLastAfterARejectedLineKeepsTheRowItFound) {
    struct Rejected {
        const char *what;
        const char *code;
        const char *city;
        QByteArray page;
    };
    const Rejected cases[] = {
        {"control byte in the sky column", "NA", "BURLINGTON",
         QByteArray("NYZ001\r\nBURLINGTON     \x03 FOG     47   45  93 S6       29.95F\r\n"
                    "BURLINGTON     NOT AVBL\r\n")},
        {"tags in the sky column", "HI", "LIHUE",
         "LIHUE             <b>CLOUDY</b> LIGHT RAIN        80 70 71 NE10   30.00S\r\n"
         "LIHUE             NOT AVBL\r\n"},
        {"high bytes in the wind column", "NA", "ALBANY",
         "NYZ001\r\nALBANY         PTSUNNY    72   55  55 \xad\xdf\xb1      30.02R\r\n"
         "ALBANY         NOT AVAILABLE\r\n"},
        {"line ending inside the humidity column", "NA", "BURLINGTON",
         "NYZ001\r\nBURLINGTON     FOG        45   44  9\r\nBURLINGTON     NOT AVBL\r\n"},
    };
    for (const Rejected &c : cases) {
        for (Prior prior : {Prior::Filled, Prior::Blank}) {
            for (bool celsius : {false, true}) {
                SCOPED_TRACE(std::string(c.what) + (prior == Prior::Filled ? " filled" : " blank") +
                             (celsius ? " Celsius" : " Fahrenheit"));
                SiteGrid grid;
                const int row = 6;
                for (int label = Label3; label <= Label10; ++label)
                    grid.setCell(row, label, prior == Prior::Filled ? Was : "");
                const ReportLine r = cutLineFromPage(QString::fromLatin1(c.page), c.city, c.code);
                Parse_Site_Line(r.page, r.pos, c.code, c.city, row, r.line, {true, celsius}, grid);
                EXPECT_EQ(rowText(grid, row),
                          expectedText(prior == Prior::Filled ? Untouched : NotAvailable));
            }
        }
    }
}
