// Alternate stations: the lookup in the station list and the row filled from the conditions
// roundup, in both units, with the list's and the roundup's edge cases.
#include "core/site_grid.h"
#include "grid_text.h"
#include "observations/alternate_stations.h"
#include "test_env.h"

#include <QFile>
#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace observations;
using namespace core;

namespace {

// Label3 (sky) to Label9 (remarks).
using Cells = std::array<const char *, 7>;
const Cells StillMissing{"NOT AVBL", "", "", "", "", "", ""};

QString fixtureList() {
    return testing_support::fixturesFolder() + "/alternate/alter1.ovd";
}

QString fixtureRoundup() {
    return QString::fromLatin1(testing_support::readFixture("alternate/CONDITIONS.TXT"));
}

// A row as the refresh pass leaves a missing place.
void missingRow(SiteGrid &grid, int row, const QString &place) {
    grid.setCell(row, Label2, place);
    grid.setCell(row, Label3, "NOT AVBL");
    for (int label = Label4; label <= Label9; ++label)
        grid.setCell(row, label, QString());
    grid.setCell(row, Label10, "NR");
}

using testing_support::rowText;

std::string expectedText(const Cells &cells) {
    std::string text;
    for (const char *c : cells)
        text += std::string(c) + "|";
    return text + "NR|"; // the UV cell is never written
}

Cells withRemark(const char *remark) {
    Cells cells = StillMissing;
    cells[6] = remark;
    return cells;
}

} // namespace

TEST(AlternateSites, FillsTheRowFromTheRoundup) {
    struct Case {
        const char *place;
        Cells fahrenheit;
        Cells celsius;
    };
    const char *used = "Alternate Site Used";
    const Case cases[] = {
        {"ALBANY",
         {"PARTLY CLOUDY", "72", "NR", "45", "N10", "NR", used},
         {"PARTLY CLOUDY", "22", "NR", "45", "N16", "NR", used}},
        // CALM alone; the sky keeps its own "at".
        {"BUFFALO",
         {"SCATTERED CLOUDS", "68", "NR", "85", "CALM", "NR", used},
         {"SCATTERED CLOUDS", "20", "NR", "85", "CALM", "NR", used}},
        // The caption contains the key; the list text lies inside a roundup line.
        {"NEW YORK CITY",
         {"HAZE", "80", "NR", "60", "W14", "NR", used},
         {"HAZE", "26", "NR", "60", "W23", "NR", used}},
        // A temperature without a number stays as it reads.
        {"FORT MYERS",
         {"THUNDERSTORM", "M", "NR", "N/A", "E8", "NR", used},
         {"THUNDERSTORM", "M", "NR", "N/A", "E13", "NR", used}},
        {"BANGOR",
         {"LIGHT SNOW", "-5", "NR", "70", "NW12", "NR", used},
         {"LIGHT SNOW", "-21", "NR", "70", "NW19", "NR", used}},
        // A station line that ends after its temperature: the missing fields stay empty.
        {"PITTSFIELD", {"", "70", "NR", "", "", "NR", used}, {"", "21", "NR", "", "", "NR", used}},
        // In the list, not in the roundup; the last roundup line has no line feed.
        {"WORCESTER", withRemark("Alternate Site N/R"), withRemark("Alternate Site N/R")},
        {"BOSTON", withRemark("Alternate Site N/R"), withRemark("Alternate Site N/R")},
        // A key longer than the caption does not match; short list lines match nothing.
        {"YORK", withRemark("Alternate Site N/F"), withRemark("Alternate Site N/F")},
        {"SPRINGFIELD", withRemark("Alternate Site N/F"), withRemark("Alternate Site N/F")},
    };
    const QString roundup = fixtureRoundup();
    ASSERT_FALSE(roundup.isEmpty());
    for (const Case &c : cases) {
        for (bool celsius : {false, true}) {
            SCOPED_TRACE(std::string(c.place) + (celsius ? " Celsius" : " Fahrenheit"));
            SiteGrid grid;
            missingRow(grid, 2, c.place);
            Find_Alternate_Site(grid, 2, roundup, celsius, fixtureList());
            EXPECT_EQ(rowText(grid, 2), expectedText(celsius ? c.celsius : c.fahrenheit));
            EXPECT_EQ(grid.cell(2, Label2), c.place);
        }
    }
}

TEST(AlternateSites, NothingToLookInLeavesTheRowOrMarksIt) {
    SiteGrid grid;
    // No list: the row keeps what it had.
    missingRow(grid, 0, "ALBANY");
    Find_Alternate_Site(grid, 0, fixtureRoundup(), false, fixtureList() + ".missing");
    EXPECT_EQ(rowText(grid, 0), expectedText(StillMissing));
    // No roundup (alternate checking off): not reported.
    Find_Alternate_Site(grid, 0, QString(), false, fixtureList());
    EXPECT_EQ(rowText(grid, 0), expectedText(withRemark("Alternate Site N/R")));
}

// Every station of the shipped list is reachable: a place named like its key finds that
// line and no earlier one.
TEST(AlternateSites, ShippedListReachesEveryStation) {
    QFile file(QStringLiteral(NUBICAST_SHARE) + "/alter1.ovd");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString list = QString::fromLatin1(file.readAll());
    const QStringList lines = list.split("\r\n", Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 40);
    QString roundup;
    for (int i = 0; i < lines.size(); ++i)
        roundup += lines[i] + "  2:00 PM EDT" + QString::number(i).rightJustified(5) +
                   "   50%  CALM           Fair\n";
    for (int i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i].toStdString());
        SiteGrid grid;
        missingRow(grid, 0, lines[i].chopped(3).toUpper());
        Find_Alternate_Site_In_List(grid, 0, roundup, false, list);
        EXPECT_EQ(grid.cell(0, Label9), "Alternate Site Used");
        EXPECT_EQ(grid.cell(0, Label4), QString::number(i));
    }
}

// A station line whose fields hold control bytes or tags (a page that is no roundup, bytes
// lost on the way) is no report: the row stays missing, never showing those bytes.
TEST(AlternateSites, StationLineWithControlBytesOrTagsIsNotReported) {
    const QString list = "Albany NY\r\n";
    const char *lines[] = {
        "Albany NY  2:00 PM EDT   72   45%  NORTH at 10  Partly\x03 cloudy\n",
        "Albany NY  2:00 PM EDT  \x1b[2J  45%  NORTH at 10  Partly cloudy\n",
        "Albany NY  2:00 PM EDT   72   45%  NORTH at 10  <b>Partly cloudy</b>\n",
        "Albany NY  2:00 PM EDT <td>72</td><td>45%</td><td>NORTH at 10</td>\n",
        "Albany NY  2:00 PM EDT   72   45%  NORTH at 10  Partly cloudy\x7f\x85\n",
    };
    for (const char *line : lines) {
        for (bool celsius : {false, true}) {
            SCOPED_TRACE(std::string(line) + (celsius ? " Celsius" : " Fahrenheit"));
            SiteGrid grid;
            missingRow(grid, 1, "ALBANY");
            Find_Alternate_Site_In_List(grid, 1, QString::fromLatin1(line), celsius, list);
            EXPECT_EQ(rowText(grid, 1), expectedText(withRemark("Alternate Site N/R")));
        }
    }
}
