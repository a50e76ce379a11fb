// The conditions log: each worked row of the site grid appended to a text file, one shared
// file or one per place, as a long labelled block or one short "|"-separated line.
#pragma once

#include <QDateTime>
#include <QString>

namespace core {
class SiteGrid;
}

namespace observations {

using core::SiteGrid;

// The options dialog's "Conditions Log" choices for one row.
struct LogOptions {
    bool On = false;            // Check2 "Log Checked Sites"
    bool SeparateFiles = false; // Check3 "Use Separate Log Files"
    bool ShortFormat = false;   // Check4 "Use Short Format"
    bool Selected = false;      // the row's watch-list entry is selected in List3
};

// The shared log's file name.
inline constexpr char SharedLogName[] = "OV_Log.txt";

// A place's own log file name: the place cell followed by "_Log.txt". Path separators and
// characters that cannot stand in a file name become "_".
QString Log_File_Name(const QString &place);

// Appends the record of `row` (the watch-list `entry` and the row's cells, stamped with
// `now`) to its log file in `logFolder` (created when missing), lines ending in CR LF, with
// the unit labels of the Celsius or Fahrenheit mode. Nothing is written when logging is off
// or the entry is not selected. Returns false when nothing was written; a failure is not
// reported otherwise.
bool Write_Conditions_Log(const SiteGrid &grid, int row, const QString &entry,
                          const LogOptions &options, bool celsius, const QString &logFolder,
                          const QDateTime &now);

} // namespace observations
