// Alternate-station lookup in alter1.ovd and the row filled from the conditions roundup.
#include "observations/alternate_stations.h"

#include "core/site_grid.h"
#include "observations/formatters.h"
#include "observations/report_parser.h"
#include "platform/legacy_text.h"

#include <QFile>

namespace observations {

namespace {

constexpr int SkippedColumns = 13;

// The list's lines, without their CR LF or LF ends.
QStringList listLines(const QString &text) {
    QStringList lines = text.split(QChar(10));
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    for (QString &line : lines)
        if (line.endsWith(QChar(13))) line.chop(1);
    return lines;
}

// The place part of a list line; empty when the line cannot name a place.
QString keyOf(const QString &line) {
    if (vb::Len(line) < 3) return QString();
    const QString key = vb::UCase(vb::Left(line, vb::Len(line) - 3));
    return vb::Trim(key).isEmpty() ? QString() : key;
}

// The next n characters of s, which loses them (all that is left when it is shorter).
QString nextPiece(QString &s, int n) {
    const QString piece = vb::Left(s, n);
    s = vb::Mid(s, n + 1);
    return piece;
}

// A Fahrenheit reading in whole Celsius degrees; a cell without a number stays as it
// reads, and one beyond the 16-bit range shows nothing rather than the Fahrenheit value.
QString celsiusReading(const QString &fahrenheit) {
    if (!vb::HasLeadingNumber(fahrenheit)) return fahrenheit;
    try {
        return Fahrenheit_To_Celsius(fahrenheit);
    } catch (const vb::Error &) {
        return QString();
    }
}

// "NORTH at 10" gives N10, "CALM" gives CALM.
QString windText(QString wind) {
    const long long at = vb::InStr(wind, "at");
    if (at > 0) wind.replace(at - 1, 2, "  ");
    Trim_Blanks(wind);
    const long long blank = vb::InStr(wind, " ");
    QString direction = blank > 0 ? vb::Left(wind, blank) : QString();
    QString speed = blank > 0 ? vb::Mid(wind, blank + 1) : wind;
    Trim_Blanks(direction);
    Trim_Blanks(speed);
    if (direction == "NORTH" || direction == "SOUTH" || direction == "EAST" || direction == "WEST")
        direction = vb::Left(direction, 1);
    return direction + speed;
}

} // namespace

void Find_Alternate_Site(SiteGrid &grid, int row, const QString &RoundupText, bool celsius,
                         const QString &alterPath) {
    QFile file(alterPath);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QString text = QString::fromLatin1(file.readAll());
    file.close();
    Find_Alternate_Site_In_List(grid, row, RoundupText, celsius, text);
}

void Find_Alternate_Site_In_List(SiteGrid &grid, int row, const QString &RoundupText, bool celsius,
                                 const QString &alterText) {
    if (!SiteGrid::valid(row, core::Label2)) return;
    const QString place = grid.cell(row, core::Label2);
    for (const QString &line : listLines(alterText)) {
        const QString key = keyOf(line);
        if (key.isEmpty() || !place.contains(key)) continue;
        Parse_Alternate_Site(line, grid, row, RoundupText, celsius);
        return;
    }
    grid.setCell(row, core::Label9, "Alternate Site N/F");
}

void Parse_Alternate_Site(const QString &line, SiteGrid &grid, int row, const QString &RoundupText,
                          bool celsius) {
    if (!SiteGrid::valid(row, core::Label2)) return;
    // 1-3. The station's roundup line, from the list text to the line feed, less the list
    // text and the skipped columns.
    const long long p = line.isEmpty() ? 0 : vb::InStr(RoundupText, line);
    const long long e = p > 0 ? vb::InStr(p, RoundupText, vb::Chr(10)) : 0;
    if (p == 0 || e <= p) {
        grid.setCell(row, core::Label9, "Alternate Site N/R");
        return;
    }
    QString s = vb::Mid(RoundupText, p, e - p);
    if (s.endsWith(QChar(13))) s.chop(1);
    s = vb::Mid(s, vb::Len(line) + SkippedColumns + 1);
    // A line holding control bytes or tags (a page that is no roundup) is no report.
    if (!Clean_Cell_Text(s)) {
        grid.setCell(row, core::Label9, "Alternate Site N/R");
        return;
    }

    // 4. Temperature.
    QString temperature = nextPiece(s, 5);
    Trim_Blanks(temperature);
    grid.setCell(row, core::Label4, celsius ? celsiusReading(temperature) : temperature);
    // 5. Humidity, without its "%".
    QString humidity = nextPiece(s, 6);
    Trim_Blanks(humidity);
    if (humidity.endsWith('%')) humidity.chop(1);
    grid.setCell(row, core::Label6, humidity);
    // 6-7. Wind: direction word and speed.
    QString wind = windText(nextPiece(s, 15));
    if (celsius) Convert_Speed(wind);
    grid.setCell(row, core::Label7, wind);
    // 8. Sky.
    grid.setCell(row, core::Label3, vb::UCase(Trim_Blanks(s)));
    // 9. Marks.
    grid.setCell(row, core::Label9, "Alternate Site Used");
    grid.setCell(row, core::Label8, "NR");
    grid.setCell(row, core::Label5, "NR");
}

} // namespace observations
