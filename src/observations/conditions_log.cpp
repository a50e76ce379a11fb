// The conditions log writer: record layout, file naming and appending.
#include "observations/conditions_log.h"

#include "core/site_grid.h"
#include "platform/whole_file.h"

#include <QDir>

namespace observations {

namespace {

constexpr int MaxPlaceLength = 60;
const QString LineEnd = QStringLiteral("\r\n");

// What one record holds, as taken from the row when it is written.
struct Record {
    QString entry, date, time, sky, temperature, dewPoint, humidity, wind, pressure, remarks, uv;
};

// A field never breaks its record: a control character (a line end above all) becomes a blank.
QString field(QString text) {
    for (QChar &c : text)
        if (c.unicode() < 32 || c.unicode() == 127) c = ' ';
    return text;
}

Record takeRecord(const SiteGrid &grid, int row, const QString &entry, const QDateTime &now) {
    const auto cell = [&](int label) { return field(grid.cell(row, label)); };
    return Record{field(entry),       now.toString("MM-dd-yyyy"), now.toString("HH:mm:ss"),
                  cell(core::Label3), cell(core::Label4),         cell(core::Label5),
                  cell(core::Label6), cell(core::Label7),         cell(core::Label8),
                  cell(core::Label9), cell(core::Label10)};
}

QString shortLine(const Record &r) {
    const QStringList fields{r.entry,    r.date, r.time,     r.sky, r.temperature, r.dewPoint,
                             r.humidity, r.wind, r.pressure, r.uv,  r.remarks};
    return "|" + fields.join('|') + "|" + LineEnd;
}

QString longBlock(const Record &r, bool celsius) {
    const QStringList lines{
        QString(80, '-'),
        "Station: " + r.entry,
        "Date: " + r.date,
        "Local Time: " + r.time,
        "Sky Conditions: " + r.sky,
        (celsius ? "Temperature (C): " : "Temperature (F): ") + r.temperature,
        (celsius ? "Dewpoint (C): " : "Dewpoint (F): ") + r.dewPoint,
        "Humidity: " + r.humidity + "%",
        (celsius ? "Wind (KPH): " : "Wind (MPH): ") + r.wind,
        (celsius ? "Pressure (millibars): " : "Pressure (inches): ") + r.pressure,
        "UV Index: " + r.uv,
        "Remarks: " + r.remarks,
    };
    return lines.join(LineEnd) + LineEnd;
}

bool unfitInFileName(QChar c) {
    static const QString unfit = QStringLiteral("/\\:*?\"<>|");
    return c.unicode() < 32 || c.unicode() == 127 || unfit.contains(c);
}

// The existing file of that name in the folder whatever its case, else the name as given.
QString caseBlindPath(const QString &folder, const QString &name) {
    const QDir dir(folder);
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden))
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return dir.filePath(name);
}

// A record goes in whole or not at all, so a failed write never joins the next record to
// half of this one.
bool append(const QString &path, const QString &text) {
    return platform::appendWhole(path, text.toLatin1());
}

} // namespace

QString Log_File_Name(const QString &place) {
    QString name = place.left(MaxPlaceLength);
    for (QChar &c : name)
        if (unfitInFileName(c)) c = '_';
    return name + "_Log.txt";
}

bool Write_Conditions_Log(const SiteGrid &grid, int row, const QString &entry,
                          const LogOptions &options, bool celsius, const QString &logFolder,
                          const QDateTime &now) {
    // 1. Only a selected entry is logged, and only with logging on.
    if (!options.On || !options.Selected || !SiteGrid::valid(row, core::Label2)) return false;
    // 2. The record.
    const Record record = takeRecord(grid, row, entry, now);
    // 3. The file.
    const QString name = options.SeparateFiles ? Log_File_Name(grid.cell(row, core::Label2))
                                               : QString(SharedLogName);
    // 4. The folder.
    if (!QDir().mkpath(logFolder)) return false;
    // 5-7. Append the short line or the long block.
    const QString text = options.ShortFormat ? shortLine(record) : longBlock(record, celsius);
    return append(caseBlindPath(logFolder, name), text);
}

} // namespace observations
