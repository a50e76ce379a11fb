// The buoy report page without a window: its address, the report count, time and date, the
// station list it gives, the known stations' names, one station's eight values with their
// units and the compass point of a wind direction.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace info {

// The known stations, each "place name (ID identifier)", in the order they are named.
const QStringList &Known_Buoy_Stations();

// http://<BuoyHost>/wx/buoydata/curr/all.html
QString Buoy_Page_Address();

// The numeric value after the first "Reports:" up to its line end, as text; nothing when
// the page has no count.
std::optional<QString> Buoy_Report_Count(const QString &page);
// The report time ("hh:00 mm" as the page's four characters give it) and date.
struct BuoyReportTime {
    QString time;
    QString date;
};
std::optional<BuoyReportTime> Buoy_Report_Time(const QString &page);

// The identifier of a station's report line (columns 7 to 11, trailing blanks removed).
QString Buoy_Line_Id(const QString &line);
// The identifiers of at most `count` report lines (the lines after the page's first five
// line feeds that are long enough to hold one); the reading stops at the end of the text.
QStringList Buoy_Report_Ids(const QString &page, long long count);

// Inserts an entry at its place in case-blind alphabetical order (after equal entries).
void Sorted_Insert(QStringList &list, const QString &entry);
// "Weather Buoy (ID " + id + ")" for every report, sorted.
QStringList List_Buoy_Reports(const QString &page, long long count);
// The identifier between "(ID " and an entry's last character; empty without "(ID ".
QString Buoy_Entry_Id(const QString &entry);
// Replaces the first entry of each known station's identifier by the station's own entry
// (kept sorted); returns how many were named.
int Name_Known_Buoys(QStringList &list, const QStringList &stations);

// A wind direction in degrees as a compass point ("N", "NE", ... or empty).
QString Compass_Point(double degrees);

// The eight shown values of a station: longitude, latitude, temperature, dew point, wind,
// pressure, water temperature and wave height, units added where the value is not 0.
// Nothing when the page has no report line for the identifier.
std::optional<std::array<QString, 8>> Buoy_Values(const QString &page, const QString &id);

} // namespace info
