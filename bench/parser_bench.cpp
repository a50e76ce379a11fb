// Benchmarks of the report parser: one report line per source layout, and ten watched
// places cut from a roundup page of about 30 KB and parsed as the refresh pass does.
#include "core/site_grid.h"
#include "core/text_clean.h"
#include "observations/report_parser.h"
#include "platform/legacy_text.h"

#include <QFile>
#include <benchmark/benchmark.h>

#include <string>

using namespace observations;
using namespace core;

namespace {

// Reads the named fixture as Latin-1. If the file cannot be opened it returns an empty string,
// which leaves the cut line empty, so the benchmark is skipped.
QString fixture(const QString &name) {
    QFile file(QStringLiteral(NUBICAST_FIXTURES) + "/parser/" + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// pos is the 1-based position that vb::InStr gave within page, and page is the text as last
// searched, which may be shortened.
struct PageLine {
    QString page;
    int pos = 0;
    QString line;
};

// The report line as the refresh pass cuts it: from the city (or the blank before it) to
// the carriage return, in capitals, skipping candidate lines of 26 characters or fewer.
PageLine cutLine(QString page, const QString &city) {
    PageLine r;
    while (true) {
        long long pos = vb::InStr(page, city);
        // vb::InStr gives 0 when nothing is found. After a short candidate, r still holds that
        // candidate.
        if (pos == 0) return r;
        // With 1-based pos, page[pos - 2] is the character just before the city. A blank there is
        // pulled into the line.
        if (pos > 1 && page[pos - 2] == ' ') --pos;
        const long long end = vb::InStr(pos, page, "\r");
        if (end == 0) return r;
        r.page = page;
        r.pos = int(pos);
        // The length end - pos leaves out the carriage return. For example, pos 5 and end 40 give
        // 35 characters.
        r.line = vb::UCase(vb::Mid(page, pos, end - pos));
        // If the line is shorter, the page is cut just past the carriage return and the search
        // repeats. That makes r.pos relative to the shortened page.
        if (r.line.size() >= 27) return r;
        page = vb::Mid(page, end + 1);
    }
}

struct Layout {
    const char *code;
    const char *fixture;
    const char *city;
};

// Seven layouts times two units gives the fourteen single-line benchmarks registered in main.
const Layout Layouts[] = {
    {"NA", "na_roundup.txt", "ALBANY"},     {"AK", "ak_roundup.txt", "ANCHORAGE"},
    {"HI", "hi_table.txt", "HONOLULU"},     {"CA", "decoded_obs.txt", "BOSTON"},
    {"W1", "world_obs.txt", "LONDON"},      {"W2", "world2.txt", "Madrid"},
    {"UA", "portal_boston.html", "Boston"},
};

void parseOneLine(benchmark::State &state, const Layout &layout, bool celsius) {
    QString page = fixture(layout.fixture);
    PageLine r;
    // The portal page is not cut into a line. Its whole text without tags serves as the line, with
    // pos at the city's first occurrence.
    if (QLatin1String(layout.code) == QLatin1String("UA")) {
        r.pos = int(vb::InStr(page, layout.city));
        r.page = page;
        r.line = Strip_Tags(r.page);
    } else {
        // A decoded-observation page is searched from its "Station" header on.
        const long long station = vb::InStr(page, "Station");
        if (QLatin1String(layout.code) == QLatin1String("CA") && station > 0)
            page = vb::Mid(page, station + 1);
        r = cutLine(page, layout.city);
    }
    // After SkipWithError the timing loop below runs no iterations.
    if (r.line.isEmpty()) state.SkipWithError("fixture line not found");
    // One grid is reused, so each call writes row 0 of it again.
    SiteGrid grid;
    for (auto _ : state) {
        Parse_Site_Line(r.page, r.pos, layout.code, layout.city, 0, r.line, {false, celsius}, grid);
        benchmark::DoNotOptimize(grid.cell(0, Label3));
    }
}

// A national roundup page of about 30 KB: zone sections of station lines with the ten
// watched places spread through it.
QString roundupPage(const QStringList &places) {
    QString page = "000\r\nASUS41 KALY 151800\r\nRWRALB\r\n\r\nHOURLY WEATHER ROUNDUP FOR NEW "
                   "YORK\r\nNATIONAL WEATHER SERVICE\r\n200 PM EDT TUE JUL 15 2003\r\n\r\n";
    int placed = 0;
    // Every 40th row opens a zone section numbered i/40+1 in three digits. For example, i = 80
    // gives NYZ003.
    for (int i = 0; page.size() < 30000; ++i) {
        if (i % 40 == 0)
            page += QString("\r\nNYZ%1>099-151900-\r\nCITY           SKY/WX    TMP DP  RH WIND"
                            "     PRES   REMARKS\r\n")
                        .arg(i / 40 + 1, 3, 10, QChar('0'));
        // Watched places land at i = 20, 65, 110 and so on. The tenth lands at i = 425, if the
        // page has not reached 30,000 characters first.
        const bool watched = i % 45 == 20 && placed < places.size();
        const QString city =
            watched ? places[placed++] : QString("STATION %1").arg(i, 4, 10, QChar('0'));
        // A negative width pads on the right, so the city fills a left-aligned column of 15
        // characters.
        page += QString("%1%2%3 %4 %5 %6%7%8\r\n")
                    .arg(city, -15)
                    .arg(QString("PTSUNNY"), -9)
                    .arg(60 + i % 30, 4)
                    .arg(40 + i % 20, 4)
                    .arg(50 + i % 40, 3)
                    .arg(QString("SW%1G%2").arg(5 + i % 10).arg(15 + i % 10), -9)
                    .arg(QString("30.%1R").arg(i % 90 + 10), -8)
                    .arg(i % 3 == 0 ? "HAZE" : "");
    }
    return page + "\r\n$$\r\n";
}

void tenRowsFromRoundupPage(benchmark::State &state) {
    const QStringList places{"ALBANY",  "BINGHAMTON", "BUFFALO",   "GLENS FALLS", "ISLIP",
                             "MASSENA", "NEWBURGH",   "ROCHESTER", "SYRACUSE",    "WATERTOWN"};
    const QString page = roundupPage(places);
    const bool celsius = state.range(0) != 0;
    SiteGrid grid;
    for (auto _ : state) {
        for (int row = 0; row < places.size(); ++row) {
            // The cutting is inside the timed loop, so each row's search is counted as part of the
            // pass.
            const PageLine r = cutLine(page, places[row]);
            Parse_Site_Line(r.page, r.pos, "NA", places[row], row, r.line, {false, celsius}, grid);
        }
        benchmark::DoNotOptimize(grid.cell(9, Label8));
    }
    state.counters["page_bytes"] = double(page.size());
    // Row 9 holds the tenth place. Its sky column must read PTSUNNY, as every generated row does.
    if (grid.cell(9, Label3) != "PTSUNNY") state.SkipWithError("last place not parsed");
}

} // namespace

int main(int argc, char **argv) {
    for (const Layout &layout : Layouts)
        for (bool celsius : {false, true})
            benchmark::RegisterBenchmark((std::string("Parse_Site_Line/") + layout.code +
                                          (celsius ? "/Celsius" : "/Fahrenheit"))
                                             .c_str(),
                                         [layout, celsius](benchmark::State &state) {
                                             parseOneLine(state, layout, celsius);
                                         });
    benchmark::RegisterBenchmark("TenRowsFrom30KBPage", tenRowsFromRoundupPage)
        ->ArgName("celsius")
        ->Arg(0)
        ->Arg(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
