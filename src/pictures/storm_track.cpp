// The tropical-storm archive's rules and texts.
#include "pictures/storm_track.h"

#include "core/hosts.h"
#include "core/text_clean.h"
#include "platform/legacy_text.h"

namespace pictures {

// The address functions and Storm_Years index this table by area number, with the first entry as
// 0. `key` becomes the folder after the archive root, and `firstYear` is the oldest season listed.
const std::array<StormArea, 3> StormAreas = {{
    {"Atlantic", "atlantic", 1886},
    {"Eastern Pacific", "e_pacific", 1950},
    {"Western Pacific", "w_pacific", 1945},
}};

QString Storm_Archive_Root() {
    // The host is read from core::hosts() on each call, so a changed StormHost shows up in the
    // next address built.
    return "http://" + core::hosts().StormHost + "/hurricane/";
}

QString Season_Chart_Address(int area, const QString &year) {
    // An area outside the three entries gives an empty address instead of reading past the array.
    // For example, area 0 with year "2005" gives root + "atlantic/2005H/track.gif".
    if (area < 0 || area >= int(StormAreas.size())) return QString();
    return Storm_Archive_Root() + StormAreas[size_t(area)].key + "/" + year + "H/track.gif";
}

QString Storm_Chart_Address(int area, const QString &year, const QString &name) {
    if (area < 0 || area >= int(StormAreas.size())) return QString();
    return Storm_Archive_Root() + StormAreas[size_t(area)].key + "/" + year + "H/" + name +
           "/track.gif";
}

bool Reply_Not_Found(const QString &reply) {
    // Upper-casing first makes "Not Found" count as well. Any occurrence anywhere in the reply
    // counts, not just a heading.
    return reply.toUpper().contains(QLatin1String("NOT FOUND"));
}

bool Remove_First_H(QString &address) {
    // The search is case-sensitive, so lower-case letters such as the h in "http" or "hurricane"
    // are never removed. Each call removes one more H, so a retry loop built on it ends once none
    // remain.
    const qsizetype at = address.indexOf(QLatin1Char('H'), 0, Qt::CaseSensitive);
    if (at < 0) return false;
    address.remove(at, 1);
    return true;
}

QStringList Storm_Years(int area, int currentYear) {
    QStringList years;
    if (area < 0 || area >= int(StormAreas.size())) return years;
    // The loop counts down, so the newest season comes first. For example, area 1 in 2024 gives 75
    // years, "2024" down to "1950". A current year before firstYear gives an empty list.
    for (int year = currentYear; year >= StormAreas[size_t(area)].firstYear; --year)
        years.append(QString::number(year));
    return years;
}

std::optional<QStringList> Parse_Storm_Rows(const QString &page) {
    // 1-2. The table runs from " # Name" to "</PRE>" (found in any letter case).
    const qsizetype start = page.indexOf(QLatin1String(" # Name"), 0, Qt::CaseSensitive);
    if (start < 0) return std::nullopt;
    // The end is searched only from `start`, so a "</PRE>" earlier on the page cannot close the
    // table.
    const qsizetype end = page.toUpper().indexOf(QLatin1String("</PRE>"), start);
    if (end < 0) return std::nullopt;
    // 3-4. Tags gone, the heading line dropped.
    QString block = page.mid(start, end - start);
    core::Strip_Tags(block);
    const qsizetype heading = block.indexOf(QLatin1Char('\n'));
    // A block with no line feed holds only the heading. It yields an empty row list, not nullopt,
    // so the caller still replaces its list.
    block = heading < 0 ? QString() : block.mid(heading + 1);
    // 5-6. One row per line; a rest without a line feed is dropped.
    QStringList rows;
    qsizetype from = 0;
    for (qsizetype lf = block.indexOf(QLatin1Char('\n')); lf >= 0;
         lf = block.indexOf(QLatin1Char('\n'), from)) {
        QString row = block.mid(from, lf - from);
        // A carriage return becomes a blank instead of being removed, so each row keeps its
        // character width.
        if (row.endsWith(QLatin1Char('\r'))) row[row.size() - 1] = QLatin1Char(' ');
        // Rows numbered 10 and up are trimmed; the single-digit ones keep their blanks so
        // that they line up under the others.
        if (vb::Val(vb::Left(row, 4)) >= 10)
            rows.append(vb::Trim(row));
        else
            rows.append(row);
        // Moving past the line feed starts the next search on the following row. Text after the
        // last line feed is never appended.
        from = lf + 1;
    }
    return rows;
}

QString GetStormName(QString row) {
    // Trailing blanks go first, so the last blank found is the one before the final word. For
    // example, "  5 #ANA  " gives "ANA".
    row = vb::RTrim(row);
    const qsizetype blank = row.lastIndexOf(QLatin1Char(' '));
    if (blank < 0) return QStringLiteral("NoName");
    qsizetype at = blank + 1;
    // A "#" leading the last word is skipped. A row with no blank at all gives "NoName", which
    // callers test for.
    if (at < row.size() && row[at] == QLatin1Char('#')) ++at;
    return row.mid(at);
}

QString Track_Text(const QString &text) {
    QString out;
    // The reservation adds one character per line feed, which is exactly what the CR LF
    // replacement adds.
    out.reserve(text.size() + text.count(QLatin1Char('\n')));
    // A carriage return already in the text is kept, so CR LF input comes out as CR CR LF.
    for (QChar c : text) {
        if (c == QLatin1Char('\n'))
            out += QStringLiteral("\r\n");
        else
            out += c;
    }
    return out;
}

QString Storm_Legend() {
    static const char *lines[13] = {
        "Saffir-Simpson Scale ",
        "The chart color codes intensity (category based on Saffir-Simpson scale): ",
        "",
        "Type         Category  Pressure        Winds      Surge   Line Color",
        "                          mb       knts    mph      ft    ",
        "Depression       TD      -----     < 34    < 39   -----  Green",
        "Tropical Storm   TS      -----    34- 63  39- 73  -----  Yellow",
        "Hurricane         1      > 980    64- 82  74- 95   4- 5  Red",
        "Hurricane         2     965-980   83- 95  96-110   6- 8  Light Red",
        "Hurricane         3     945-965   96-112 111-130   9-12  Magenta",
        "Hurricane         4     920-945  113-134 131-155  13-18  Light Magenta",
        "Hurricane         5      < 920     > 134   > 155   > 18  White",
        ("NOTE: Pressures are in millibars and winds are in knots where one knot is equal to "
         "1.15 mph"),
    };
    QString text;
    // Every line, the last included, ends with CR LF. The empty entry gives a blank line.
    for (const char *line : lines)
        text += QLatin1String(line) + QStringLiteral("\r\n");
    return text;
}

QString Missing_Data_Text() {
    const QString margin(20, QLatin1Char(' '));
    // Eleven empty lines push the two text lines down, and each is indented 20 blanks. No CR LF
    // follows the second line.
    return QStringLiteral("\r\n").repeated(11) + margin +
           "Some Data and Maps can not be recovered for\r\n" + margin +
           "Sub Tropical Storms and Depressions!";
}

QString Storm_Status_Text(int state, const QString &label, int errorNumber) {
    // States 1 to 3 share one text, as do 5 to 7, and only 5 to 7 name the label. Any state
    // outside 0 to 12 reports errorNumber instead.
    switch (state) {
    case 0:
        return QString();
    case 1:
    case 2:
    case 3:
        return QStringLiteral("Nubicast Looking For Host ..... Please Wait");
    case 4:
        return QStringLiteral("Nubicast Connected ..... Please Wait");
    case 5:
    case 6:
    case 7:
        return "Nubicast Retrieving " + label + " ..... Please Wait";
    case 8:
        return QStringLiteral("Nubicast DATA Request Successful");
    case 9:
        return QStringLiteral("Nubicast Disconnecting..... Please Wait");
    case 10:
        return QStringLiteral("Nubicast Disconnected From Site....");
    case 11:
        return QStringLiteral("Nubicast Encountered an ERROR!");
    case 12:
        return QStringLiteral("Nubicast Data Request Successful");
    default:
        return "Nubicast ERROR Number: " + vb::Str(errorNumber) + " occured.";
    }
}

} // namespace pictures
