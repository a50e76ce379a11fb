// Reading the buoy report page.
#include "info/buoy_reports.h"

#include "core/hosts.h"
#include "platform/legacy_text.h"

#include <algorithm>
#include <limits>

namespace info {

namespace {

// 0-based index of the character after the page's fifth line feed, or -1.
qsizetype reportsStart(const QString &page) {
    qsizetype at = -1;
    for (int i = 0; i < 5; ++i) {
        at = page.indexOf(QLatin1Char('\n'), at + 1);
        if (at < 0) return -1;
    }
    return at + 1;
}

// Calls f(line) for each report line (without its line feed), at most `count` times; the
// last line of the text counts even without a line feed after it.
template <typename F> void eachReportLine(const QString &page, long long count, F f) {
    qsizetype from = reportsStart(page);
    if (from < 0) return;
    for (long long n = 0; n < count && from < page.size(); ++n) {
        qsizetype lf = page.indexOf(QLatin1Char('\n'), from);
        if (lf < 0) lf = page.size();
        if (!f(page.mid(from, lf - from))) return;
        from = lf + 1;
    }
}

bool caseBlindLess(const QString &a, const QString &b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

// Where Sorted_Insert puts an entry: after every entry not above it in case-blind order.
qsizetype sortedPlace(const QStringList &list, const QString &entry) {
    return std::upper_bound(list.cbegin(), list.cend(), entry, caseBlindLess) - list.cbegin();
}

QString withUnit(const QString &field, const char *unit) {
    return vb::Val(field) != 0 ? field + QLatin1String(unit) : field;
}

} // namespace

QString Buoy_Page_Address() {
    return "http://" + core::hosts().BuoyHost + "/wx/buoydata/curr/all.html";
}

std::optional<QString> Buoy_Report_Count(const QString &page) {
    const qsizetype found = page.indexOf(QLatin1String("Reports:"), 0, Qt::CaseSensitive);
    if (found < 0) return std::nullopt;
    const qsizetype p = found + 8;
    qsizetype e = page.indexOf(QLatin1Char('\n'), p);
    if (e < 0) e = page.size();
    if (p >= e) return std::nullopt;
    return vb::CStr(vb::Val(page.mid(p, e - p)));
}

std::optional<BuoyReportTime> Buoy_Report_Time(const QString &page) {
    const QString marker = QStringLiteral("Offshore Data at ");
    const qsizetype found = page.indexOf(marker, 0, Qt::CaseSensitive);
    if (found < 0) return std::nullopt;
    const qsizetype p = found + marker.size();
    const QString t = page.mid(p, 4);
    return BuoyReportTime{t.left(2) + ":00 " + t.right(2), page.mid(p + 4, 7)};
}

QString Buoy_Line_Id(const QString &line) {
    return vb::RTrim(line.mid(6, 5));
}

QStringList Buoy_Report_Ids(const QString &page, long long count) {
    QStringList ids;
    eachReportLine(page, count, [&ids](const QString &line) {
        if (line.size() >= 13) ids.append(Buoy_Line_Id(line));
        return true;
    });
    return ids;
}

void Sorted_Insert(QStringList &list, const QString &entry) {
    list.insert(sortedPlace(list, entry), entry);
}

QStringList List_Buoy_Reports(const QString &page, long long count) {
    QStringList list;
    for (const QString &id : Buoy_Report_Ids(page, count))
        list.append("Weather Buoy (ID " + id + ")");
    // As Sorted_Insert of each entry in turn would leave them: equal entries in page order.
    std::stable_sort(list.begin(), list.end(), caseBlindLess);
    return list;
}

QString Buoy_Entry_Id(const QString &entry) {
    const qsizetype at = entry.indexOf(QLatin1String("(ID "));
    if (at < 0) return QString();
    const qsizetype from = at + 4;
    return entry.mid(from, qMax<qsizetype>(0, entry.size() - 1 - from));
}

int Name_Known_Buoys(QStringList &list, const QStringList &stations) {
    // The entries' identifiers, read once and kept in step with the list.
    QStringList ids;
    ids.reserve(list.size());
    for (const QString &entry : list)
        ids.append(Buoy_Entry_Id(entry));
    int count = 0;
    for (const QString &station : stations) {
        const QString id = Buoy_Entry_Id(station);
        if (id.isEmpty()) continue;
        // The entry whose identifier is the station's, not one that merely contains it.
        const qsizetype i = ids.indexOf(id);
        if (i < 0) continue;
        list.removeAt(i);
        ids.removeAt(i);
        const qsizetype at = sortedPlace(list, station);
        list.insert(at, station);
        ids.insert(at, id);
        ++count;
    }
    return count;
}

QString Compass_Point(double d) {
    if (d == 0 || d == 360) return QStringLiteral("N");
    if (d >= 1 && d <= 89) return QStringLiteral("NE");
    if (d == 90) return QStringLiteral("E");
    if (d >= 91 && d <= 179) return QStringLiteral("SE");
    if (d == 180) return QStringLiteral("S");
    if (d >= 181 && d <= 269) return QStringLiteral("SW");
    if (d == 270) return QStringLiteral("W");
    if (d >= 271 && d <= 359) return QStringLiteral("NW");
    return QString();
}

std::optional<std::array<QString, 8>> Buoy_Values(const QString &page, const QString &id) {
    if (id.isEmpty()) return std::nullopt;
    QString line;
    bool found = false;
    eachReportLine(page, std::numeric_limits<long long>::max(), [&](const QString &l) {
        if (l.size() < 13 || Buoy_Line_Id(l) != id) return true;
        line = l;
        found = true;
        return false;
    });
    if (!found) return std::nullopt;
    // From the identifier's first character; a short line gives empty fields.
    QString rest = line.mid(6);
    if (rest.endsWith(QLatin1Char('\r'))) rest.chop(1);
    std::array<QString, 8> v;
    v[0] = rest.mid(6, 6);
    v[1] = rest.mid(12, 7);
    v[2] = withUnit(rest.mid(19, 4), " C");
    v[3] = withUnit(rest.mid(23, 5), " C");
    v[4] = Compass_Point(vb::Val(rest.mid(29, 4))) + " " + rest.mid(33, 8);
    v[5] = withUnit(rest.mid(48, 7), " MB");
    v[6] = withUnit(rest.mid(60, 5), " C");
    v[7] = withUnit(rest.mid(65, 5), " M");
    return v;
}

} // namespace info
