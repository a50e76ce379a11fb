// The report parser: cuts one watched place's report line into the cells of its site-grid
// row by the layout of its source, in the chosen units.
#pragma once

#include <QString>

namespace core {
class SiteGrid;
}

namespace observations {

using core::SiteGrid;

// The options the parser reads.
struct ParseOptions {
    bool KeepLast = false; // "Keep Last Site Update"
    bool Celsius = false;  // TempD(1) "&Celsius" ticked: Celsius, km/h and millibars
};

// True when the text may stand in a cell: no control character, no replacement character of
// undecodable bytes and no tag bracket.
bool Clean_Cell_Text(const QString &text);

// Fills Label3 to Label10 of `row` from `line`, the report line of source `code` ("NA",
// "AK", "HI", "CA", "W1", "W2" fixed-column layouts, upper-cased; "UA" the whole
// tag-stripped page). A report marked not available makes the row "NOT AVBL" unless Keep
// Last holds it. `TheString` is the row's page and `pos` the 1-based position where `line`
// starts in it: the first fault in a line re-parses the next occurrence of `name` in the
// page once; a later fault empties the cell of the field at fault and parsing goes on. An
// unknown code or a row outside the grid leaves the grid unchanged.
void Parse_Site_Line(const QString &TheString, int pos, const QString &code, const QString &name,
                     int row, QString line, const ParseOptions &options, SiteGrid &grid);

} // namespace observations
