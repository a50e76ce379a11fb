// Alternate stations: a place whose row still reads "NOT AVBL" is looked up in the station
// list alter1.ovd, and that station's line in the conditions roundup fills the row.
#pragma once

#include <QString>

namespace core {
class SiteGrid;
}

namespace observations {

using core::SiteGrid;

// The station list's name in the program folder.
inline constexpr char AlternateListName[] = "alter1.ovd";

// Looks the place of `row` (its Label2) up in the station list at `alterPath`: the first
// line whose key (the line less its last three characters, upper-cased) equals or is
// contained in the place is handed to Parse_Alternate_Site; no match marks the row
// "Alternate Site N/F". Lines too short to hold a key are skipped. A list that cannot be
// read leaves the row as it was.
void Find_Alternate_Site(SiteGrid &grid, int row, const QString &RoundupText, bool celsius,
                         const QString &alterPath);
// The same over the list's text (lines ending in CR LF or LF).
void Find_Alternate_Site_In_List(SiteGrid &grid, int row, const QString &RoundupText, bool celsius,
                                 const QString &alterText);
// Fills the row from the roundup line holding `line`: temperature, humidity, wind and sky,
// "NR" pressure and dew point and the remark "Alternate Site Used"; "Alternate Site N/R"
// when the roundup has no such line or its fields hold control characters or tags.
void Parse_Alternate_Site(const QString &line, SiteGrid &grid, int row, const QString &RoundupText,
                          bool celsius);

} // namespace observations
