// Page text work checked against plain one-step-at-a-time versions of the same rules on
// many small random pages: tag stripping, page cleaning, the zone forecast search, the
// buoy list and its known names, and the log viewer's read.
#include "core/text_clean.h"
#include "info/buoy_reports.h"
#include "info/forecast_window.h"
#include "info/log_viewer.h"
#include "info/text_pages.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

namespace {

// A random text of up to `most` pieces, each drawn from `pieces`.
QString randomText(std::mt19937 &random, const std::vector<QString> &pieces, int most) {
    // The count runs from 0 to `most` inclusive, so the empty text is one of the draws; with
    // `most` 14 a text has 0 to 14 pieces.
    const int count = std::uniform_int_distribution<int>(0, most)(random);
    // `pieces` must not be empty, since indexes are drawn from 0 to size - 1.
    std::uniform_int_distribution<size_t> pick(0, pieces.size() - 1);
    QString text;
    for (int i = 0; i < count; ++i)
        text += pieces[pick(random)];
    return text;
}

// --- The plain versions: each removal and search made on the whole text, one at a time.

QString referenceStripTags(QString text) {
    // Each round searches again from the start and removes the first '<' through the first '>'
    // after it. It stops when there is no '<' or that '<' has no later '>'. For example, "a<b>c<d"
    // becomes "ac<d".
    for (;;) {
        const qsizetype a = text.indexOf('<');
        if (a < 0) return text;
        const qsizetype b = text.indexOf('>', a);
        if (b < 0) return text;
        // The length b - a + 1 covers both brackets, so "<b>" at 0..2 removes three characters.
        text.remove(a, b - a + 1);
    }
}

// Each round removes the first `open` through the first `close` after it. It returns false as soon
// as an `open` has no later `close`, with the text already partly cut. For example, with "&#1;x&#"
// it removes "&#1;", then finds "&#" with no ';' and fails.
bool referenceRemoveRuns(QString &text, const QString &open, const QString &close) {
    for (;;) {
        const qsizetype start = text.indexOf(open);
        if (start < 0) return true;
        const qsizetype end = text.indexOf(close, start);
        if (end < 0) return false;
        text.remove(start, end - start + close.size());
    }
}

// The steps run in this fixed order, each only when its bit is set. A failed run removal makes the
// whole result nullopt rather than a partly cleaned text. The order matters: tags go before
// "&nbsp;" is expanded, and the expansion's "\n\n" is then seen by the blank-line step.
std::optional<QString> referenceCleanPageText(QString text, int steps) {
    if ((steps & info::TagStep) && !referenceRemoveRuns(text, "<", ">")) return std::nullopt;
    if (steps & info::SpaceEntityStep)
        for (qsizetype at = text.indexOf("&nbsp;"); at >= 0; at = text.indexOf("&nbsp;"))
            text.replace(at, 6, "\n\n     ");
    if ((steps & info::CharRefStep) && !referenceRemoveRuns(text, "&#", ";")) return std::nullopt;
    if (steps & info::BlankLineStep)
        for (qsizetype at = text.indexOf("\n\n"); at >= 0; at = text.indexOf("\n\n"))
            text[at] = ' ';
    return text;
}

// One pass over the zone groups: each group from a zone mention to its first end marker.
std::optional<QString> referencePass(const QString &product, const QString &zone,
                                     const QString &name, const QString &fullName) {
    // The result has three outcomes. An empty string means no group holds `name`. Nullopt means a
    // zone mention has no later "$$". Otherwise the result is the forecast of the first group that
    // holds `name`.
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = product.indexOf(zone, from);
        if (at < 0) return QString();
        qsizetype end = product.indexOf("$$", at);
        if (end < 0) return std::nullopt;
        // A group ends at the earliest of "$$", "NNNN" and ".<" after the mention. For example, in
        // "TXZ.<$$" the ".<" at 3 comes before "$$" at 5, so the group is "TXZ".
        for (const char *marker : {"NNNN", ".<"}) {
            const qsizetype other = product.indexOf(marker, at);
            if (other >= 0 && other < end) end = other;
        }
        const QString segment = product.mid(at, end - at);
        // The group is matched on `name`, but the text is built with `fullName`, the whole city,
        // even on the second pass.
        if (segment.contains(name)) return info::Zone_Forecast_Text(segment, fullName);
        // qMax keeps the search moving when the end marker sits at the mention itself; otherwise
        // the same mention would be found forever.
        from = qMax(end, at + 1);
    }
}

// The first pass matches the whole city. Only if it finds nothing, and the city's first blank is
// at index 3 or later, does a second pass match just the first word. For example, "SAN ANGELO"
// (blank at 3) tries "SAN" and "FORT WORTH" tries "FORT". A nullopt from either pass gives an
// empty string, not the sorry text.
QString referenceZoneForecast(const QString &product, const QString &city, const QString &zone) {
    const auto first = referencePass(product, zone, city, city);
    if (!first) return QString();
    if (!first->isEmpty()) return *first;
    const qsizetype blank = city.indexOf(' ');
    if (blank >= 3) {
        const auto second = referencePass(product, zone, city.left(blank), city);
        if (!second) return QString();
        if (!second->isEmpty()) return *second;
    }
    return "Sorry, No Forecast for " + city + " at this time.\r\n";
}

// The expected list inserts each returned id one at a time through Sorted_Insert, so the listing
// is held to the order that repeated insertion gives.
QStringList referenceBuoyList(const QString &page, long long count) {
    QStringList list;
    for (const QString &id : info::Buoy_Report_Ids(page, count))
        info::Sorted_Insert(list, "Weather Buoy (ID " + id + ")");
    return list;
}

// Stations whose id is empty are skipped. Entries already renamed are not excluded, so a second
// station with the same id is matched against them as well.
int referenceNameBuoys(QStringList &list, const QStringList &stations) {
    int count = 0;
    for (const QString &station : stations) {
        const QString id = info::Buoy_Entry_Id(station);
        if (id.isEmpty()) continue;
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (info::Buoy_Entry_Id(list[i]) != id) continue;
            list.removeAt(i);
            info::Sorted_Insert(list, station);
            ++count;
            // Only the first matching entry is renamed per station, even when several entries
            // share the id.
            break;
        }
    }
    return count;
}

// The length of a piece in the viewer's text box: CR LF and a lone CR are line ends there,
// and each line end counts two.
qsizetype shownLength(QString piece) {
    // CR LF is folded first so it counts as one line end, not two. After that any lone CR becomes
    // a line end too.
    piece.replace("\r\n", "\n");
    piece.replace('\r', '\n');
    // Each line end adds one more. "a\r" becomes "a\n": size 2 plus 1 gives 3. "ab\r\n" gives 3
    // plus 1, which is 4.
    return piece.size() + piece.count('\n');
}

// The whole log read, cut into lines and pieces, and each piece appended while it fits.
info::LogText referenceLogText(const QByteArray &file, qsizetype limit) {
    info::LogText result;
    // Latin-1 maps each byte to one character.
    QString text = QString::fromLatin1(file);
    // Only CR LF and LF split lines; a lone CR stays inside its line.
    text.replace("\r\n", "\n");
    // Only one trailing line end is dropped. So "\n" shows nothing, while "\n\n" still leaves two
    // empty lines.
    if (text.endsWith('\n')) text.chop(1);
    if (text.isEmpty()) return result;
    qsizetype used = 0;
    for (const QString &line : text.split('\n'))
        for (const QString &field : info::Log_Fields(line)) {
            const QString piece = field + "\r\n";
            // The read stops at the first piece that would pass the limit, keeping earlier pieces.
            // Reaching the limit exactly is allowed: "ab" with limit 4 counts 4. "abc" counts 5
            // and so gives empty text.
            if (used + shownLength(piece) > limit) {
                result.tooBig = true;
                return result;
            }
            used += shownLength(piece);
            result.text += piece;
        }
    return result;
}

info::LogText readLog(const QByteArray &bytes, qsizetype limit) {
    // QBuffer takes a pointer to a non-const QByteArray, so the const input is copied first.
    QByteArray copy = bytes;
    QBuffer file(&copy);
    file.open(QIODevice::ReadOnly);
    return info::Read_Log_Text(file, limit);
}

} // namespace

TEST(TextReference, TagStrippingAndPageCleaningMatchTheOneAtATimeRules) {
    // A fixed seed makes every failing page repeat from run to run.
    std::mt19937 random(20240611);
    const std::vector<QString> pieces{"<",      ">",     "a",  " ",    "&",   "#",    ";", "&#",
                                      "&nbsp;", "nbsp;", "\n", "\n\n", "<b>", "&#1;", "x"};
    for (int n = 0; n < 4000; ++n) {
        const QString page = randomText(random, pieces, 14);
        SCOPED_TRACE(page.toStdString());
        QString stripped = page;
        // Both the returned text and the string passed in are checked, and both must match.
        ASSERT_EQ(core::Strip_Tags(stripped), referenceStripTags(page));
        ASSERT_EQ(stripped, referenceStripTags(page));
        // `steps` cycles through 0 to 15 in turn across the pages.
        const int steps = n % 16;
        ASSERT_EQ(info::Clean_Page_Text(page, steps), referenceCleanPageText(page, steps))
            << "steps " << steps;
    }
}

TEST(TextReference, ZoneSearchMatchesTheGroupByGroupSearch) {
    std::mt19937 random(7);
    const std::vector<QString> pieces{"TXZ",    "$$",   "NNNN",  ".<", "SAN", " ANGELO",
                                      "DALLAS", "\r\n", "\r\n.", ".",  "\n",  "T",
                                      "X",      "Z",    "$",     "N",  "<"};
    const QStringList cities{"SAN ANGELO", "DALLAS", "SAN", "FORT WORTH"};
    for (int n = 0; n < 4000; ++n) {
        const QString product = randomText(random, pieces, 16);
        const QString &city = cities[n % cities.size()];
        // Zone "Z" is also found inside every "TXZ", giving mentions that overlap.
        for (const QString zone : {"TXZ", "Z"}) {
            SCOPED_TRACE((product + " / " + city + " / " + zone).toStdString());
            ASSERT_EQ(info::Find_Zone_Forecast(product, city, zone),
                      referenceZoneForecast(product, city, zone));
        }
    }
}

TEST(TextReference, BuoyListAndKnownNamesMatchInsertingOneAtATime) {
    std::mt19937 random(99);
    // Several ids differ only in letter case.
    const QStringList ids{"41001", "abc12", "ABC12", "aBc12", "41002", "46042", "91S", "91s"};
    std::uniform_int_distribution<qsizetype> pickId(0, ids.size() - 1);
    // Stations named after some of the identifiers, one identifier named twice.
    const QStringList stations{"east buoy (ID 41001)", "Zeta Station (ID abc12)",
                               "no identifier",        "West (ID 91S)",
                               "west again (ID 91S)",  "Alpha (ID 46042)"};
    for (int n = 0; n < 500; ++n) {
        QString page = "1\n2\n3\n4\n5\n";
        const int lines = std::uniform_int_distribution<int>(0, 20)(random);
        for (int i = 0; i < lines; ++i)
            page += QString(" PAC  %1 x\n").arg(ids[pickId(random)], -5);
        // The count ranges up to 22, past the 20 report lines a page can have at most.
        const long long count = std::uniform_int_distribution<int>(0, 22)(random);
        SCOPED_TRACE(page.toStdString());
        QStringList list = info::List_Buoy_Reports(page, count);
        QStringList expected = referenceBuoyList(page, count);
        ASSERT_EQ(list, expected);
        ASSERT_EQ(info::Name_Known_Buoys(list, stations), referenceNameBuoys(expected, stations));
        // The list is compared again after naming, so the renamed entries and their positions must
        // agree too.
        ASSERT_EQ(list, expected);
    }
}

TEST(TextReference, LogReadMatchesReadingTheWholeFile) {
    std::mt19937 random(3);
    const std::vector<QString> pieces{"a", "bc", " ", ",", "\"", "\r", "\n", "\r\n", "x,y"};
    for (int n = 0; n < 4000; ++n) {
        const QByteArray file = randomText(random, pieces, 12).toLatin1();
        // Limits from 0 to 30 leave many files too big.
        const qsizetype limit = std::uniform_int_distribution<int>(0, 30)(random);
        SCOPED_TRACE(file.toStdString() + " / limit " + std::to_string(limit));
        const info::LogText read = readLog(file, limit);
        const info::LogText expected = referenceLogText(file, limit);
        ASSERT_EQ(read.text, expected.text);
        ASSERT_EQ(read.tooBig, expected.tooBig);
    }
}

TEST(TextReference, LogReadEdgeCases) {
    struct Case {
        const char *file;
        qsizetype limit;
        const char *text;
        bool tooBig;
    } cases[] = {
        {"", 10, "", false},
        {"\n", 10, "", false},   // one line end alone shows nothing
        {"\r\n", 10, "", false}, // nor as CR LF
        {"\n\n", 10, "\r\n\r\n", false},
        {"\nA", 10, "\r\nA\r\n", false},
        {"ab", 4, "ab\r\n", false}, // exactly at the limit
        {"abc", 4, "", true},       // one over
        {"a,b\r\nc", 6, "a\r\nb\r\n", true},
        {"a\r", 10, "a\r\r\n", false}, // a lone CR is part of the piece, shown as a line end
        {"a\r", 5, "a\r\r\n", false},  // a lone CR counts two
        {"a\r", 4, "", true},
        {"\"q, r\" s,t", 20, "q, r\r\nt\r\n", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.file) + " / limit " + std::to_string(c.limit));
        const info::LogText read = readLog(c.file, c.limit);
        EXPECT_EQ(read.text, c.text);
        EXPECT_EQ(read.tooBig, c.tooBig);
        // The reference must also agree with every hand-written case.
        EXPECT_EQ(read.text, referenceLogText(c.file, c.limit).text);
    }
}

TEST(TextReference, ALongLogIsReadOnlyAsFarAsTheLimit) {
    // A file that is never at its end: the reading stops once a piece does not fit.
    struct Endless : QIODevice {
        qint64 given = 0;
        qint64 readData(char *data, qint64 most) override {
            for (qint64 i = 0; i < most; ++i)
                data[i] = "12:00,CLEAR,75\r\n"[(given + i) % 16];
            given += most;
            return most;
        }
        qint64 writeData(const char *, qint64) override { return -1; }
        // As a sequential device it has no size to read ahead by.
        bool isSequential() const override { return true; }
    } endless;
    endless.open(QIODevice::ReadOnly);
    const info::LogText read = info::Read_Log_Text(endless, 32767);
    EXPECT_TRUE(read.tooBig);
    // Each comma field of a line becomes its own CR LF piece.
    EXPECT_TRUE(read.text.startsWith("12:00\r\nCLEAR\r\n75\r\n12:00\r\n"));
    // The bound shows the read stopped near the limit instead of draining the stream.
    EXPECT_LT(endless.given, 1024 * 1024);
}
