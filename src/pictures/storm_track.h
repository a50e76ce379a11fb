// The tropical-storm archive without a window: areas and their first seasons, the archive's
// addresses and its "H" retry rule, the storm list parser, storm names, the legend and the
// texts the storm window shows.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace pictures {

struct StormArea {
    const char *name; // the area list's text
    const char *key;  // the archive's folder
    int firstYear;    // the first season in the year list
};
extern const std::array<StormArea, 3> StormAreas;

// The archive root: "http://<StormHost>/hurricane/".
QString Storm_Archive_Root();
// The season chart: root + key + "/" + year + "H/track.gif".
QString Season_Chart_Address(int area, const QString &year);
// One storm's chart: root + key + "/" + year + "H/" + name + "/track.gif".
QString Storm_Chart_Address(int area, const QString &year, const QString &name);

// A reply counts as a missing file when its upper-cased text holds "NOT FOUND".
bool Reply_Not_Found(const QString &reply);
// The retry rule: removes the first upper-case "H" of the address; false (address
// unchanged) when it holds none.
bool Remove_First_H(QString &address);

// The years of an area's list, from the current one down to its first season.
QStringList Storm_Years(int area, int currentYear);

// The storm table of a list page: the rows between " # Name" and "</PRE>" without tags
// and heading; nothing when the page holds no table.
std::optional<QStringList> Parse_Storm_Rows(const QString &page);
// The storm's name from the first 29 characters of its row, or "NoName".
QString GetStormName(QString row);
// Track data as the data box shows it: each line feed becomes CR LF.
QString Track_Text(const QString &text);

// The Saffir-Simpson legend (13 lines, each ended by CR LF) and the missing-data text.
QString Storm_Legend();
QString Missing_Data_Text();

// The texts of the status panel while the window's transfer control works; `label` is the
// retrieval label ("Storm Data", "Storm Track Picture").
QString Storm_Status_Text(int state, const QString &label, int errorNumber);

} // namespace pictures
