// Text work on downloaded pages at growing sizes (64 KiB, 1 MiB, 8 MiB; a 200 MB conditions
// log): tag stripping, text-page cleaning, the zone forecast search, the storm rows, the
// buoy list and the log viewer's read. The time per byte should stay flat as pages grow.
#include "core/text_clean.h"
#include "info/buoy_reports.h"
#include "info/forecast_window.h"
#include "info/log_viewer.h"
#include "info/text_pages.h"
#include "pictures/storm_track.h"
#include "views/rich_text_box.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

constexpr qsizetype KiB = 1024;
constexpr qsizetype MiB = 1024 * KiB;

// A web page of the given size: paragraphs with tags, links, entities, blank runs and
// blank lines.
QString htmlPage(qsizetype size) {
    QString page = "<html><head><title>Page</title></head><body>\n";
    page.reserve(size + 512);
    for (int i = 0; page.size() < size; ++i) {
        page += QString("<p class=\"t%1\">Line %1 of the <b>article</b>&nbsp;with a "
                        "<a href=\"/x/%1.html\">link</a>,&#160;blanks     and&#176; signs.</p>\n")
                    .arg(i);
        if (i % 7 == 0) page += "\n\n\n";
    }
    return page + "</body></html>";
}

// A zone forecast product of the given size: zone groups, each ended by "$$", none of
// which names the city looked for (the search goes through every group, twice).
QString zoneProduct(qsizetype size) {
    QString page = "ZONE FORECAST PRODUCT FOR NORTH TEXAS\r\nNATIONAL WEATHER SERVICE\r\n\r\n";
    page.reserve(size + 512);
    for (int i = 0; page.size() < size; ++i)
        page += QString("TXZ%1-%2-COUNTY %1-\r\nINCLUDING THE CITIES OF...TOWN %1...VILLAGE %2\r\n"
                        ".TODAY...SUNNY. HIGHS 95.\r\n.TONIGHT...CLEAR. LOWS 75.\r\n"
                        ".SATURDAY...HOT. HIGHS 98.\r\n$$\r\n")
                    .arg(i % 1000, 3, 10, QChar('0'))
                    .arg((i + 1) % 1000, 3, 10, QChar('0'));
    return page;
}

// A storm list page of the given size: one linked row per storm between " # Name" and
// "</pre>".
QString stormPage(qsizetype size) {
    QString page = "<HTML><BODY><IMG SRC=\"track.gif\">\n<pre>\n"
                   " # Name                        Date            Wind  Pres  Cat\n";
    page.reserve(size + 512);
    for (int i = 1; page.size() < size; ++i)
        page += QString("%1 Hurricane <A HREF=\"S%1/\">S%1</A>          19-30 AUG        100   "
                        "954    3\n")
                    .arg(i, 2);
    return page + "</pre>\n</BODY></HTML>";
}

// A buoy report page of the given size: the heading lines, then one report line per
// station, the identifiers in no order.
QString buoyPage(qsizetype size, long long *count) {
    QString page = "<html><body><pre>\nCurrent Buoy and Coastal Station Reports\nOffshore Data "
                   "at 18UT12DEC26\nReports:  0\n REG  STN   LON    LAT    TMP  DEW   DIR  SPEED"
                   "    ---     PRES   ---  WTMP  WVHT\n";
    page.reserve(size + 512);
    long long n = 0;
    for (; page.size() < size; ++n) {
        const unsigned id = unsigned(n * 2654435761u) % 100000u;
        page += QString(" PAC  %1 -122.4  36.7512.3 10.1  90    12.0   ---   1015.2  --- 13.5  "
                        "2.1\n")
                    .arg(QString(n % 3 ? "%1" : "a%1").arg(id, 5, 10, QChar('0')).left(5), -5);
    }
    *count = n;
    return page;
}

// A conditions log of the given size in a file, made once per size: report lines, or
// (blankLines) lines of blanks only, each of which shows as one empty piece.
QString logFile(qsizetype size, bool blankLines) {
    static QTemporaryDir folder;
    static std::map<std::pair<qsizetype, bool>, QString> made;
    if (auto it = made.find({size, blankLines}); it != made.end()) return it->second;
    const QString path = folder.filePath(QString("log_%1_%2.txt").arg(size).arg(blankLines));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return QString();
    QByteArray block;
    for (int i = 0; block.size() < 1 * MiB; ++i)
        block += blankLines ? QByteArray(4000, ' ') + "\r\n"
                            : QByteArray("07-05-2003,09:03:") + QByteArray::number(i % 60) +
                                  ",NEW YORK - ALBANY,\"PTSUNNY, HAZE\",75,DEW 60,RH 55,S 10 "
                                  "MPH,29.92R\r\n";
    for (qsizetype written = 0; written < size; written += block.size())
        file.write(block.left(size - written));
    made[{size, blankLines}] = path;
    return path;
}

void reportSize(benchmark::State &state, qsizetype bytes) {
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    state.SetComplexityN(bytes);
}

void stripTags(benchmark::State &state) {
    const QString page = htmlPage(state.range(0));
    for (auto _ : state) {
        QString text = page;
        benchmark::DoNotOptimize(core::Strip_Tags(text));
    }
    reportSize(state, page.size());
}

void cleanNwsText(benchmark::State &state) {
    const QString page = htmlPage(state.range(0)) + "\r\n\r\n\r\n\r\nNNNN $$";
    for (auto _ : state) {
        QString text = page;
        benchmark::DoNotOptimize(core::Drop_Removal_Marks(core::Clean_NWS_Text(text)));
    }
    reportSize(state, page.size());
}

void cleanPageText(benchmark::State &state) {
    const QString page = htmlPage(state.range(0));
    const int steps =
        info::TagStep | info::SpaceEntityStep | info::CharRefStep | info::BlankLineStep;
    for (auto _ : state)
        benchmark::DoNotOptimize(info::Clean_Page_Text(page, steps));
    reportSize(state, page.size());
}

void zoneSearch(benchmark::State &state) {
    const QString product = zoneProduct(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(info::Find_Zone_Forecast(product, "SAN MARCOS", "TXZ"));
    reportSize(state, product.size());
}

void stormRows(benchmark::State &state) {
    const QString page = stormPage(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(pictures::Parse_Storm_Rows(page));
    reportSize(state, page.size());
}

void buoyList(benchmark::State &state) {
    long long count = 0;
    const QString page = buoyPage(state.range(0), &count);
    const QStringList stations = info::Known_Buoy_Stations();
    for (auto _ : state) {
        QStringList list = info::List_Buoy_Reports(page, count);
        benchmark::DoNotOptimize(info::Name_Known_Buoys(list, stations));
    }
    reportSize(state, page.size());
}

void logRead(benchmark::State &state) {
    const QString path = logFile(state.range(0), state.range(1) != 0);
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("no log file");
        benchmark::DoNotOptimize(info::Read_Log_Text(file, views::RichTextBox::MaxLength));
    }
    state.counters["log_bytes"] = double(state.range(0));
}

} // namespace

int main(int argc, char **argv) {
    const std::vector<int64_t> sizes{64 * KiB, 256 * KiB, 1 * MiB, 8 * MiB};
    const auto add = [&](const char *name, void (*run)(benchmark::State &)) {
        auto *b = benchmark::RegisterBenchmark(name, run);
        for (int64_t size : sizes)
            b->Arg(size);
        b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
    };
    add("Strip_Tags", stripTags);
    add("Clean_NWS_Text", cleanNwsText);
    add("Clean_Page_Text", cleanPageText);
    add("Find_Zone_Forecast", zoneSearch);
    add("Parse_Storm_Rows", stormRows);
    add("List_Buoy_Reports", buoyList);
    // The viewer shows at most 32,767 characters of a log, however long the log: a report
    // log is read only that far; a log of long blank lines shows two characters a line and
    // is read much further (about 65 MB), never kept whole.
    auto *log = benchmark::RegisterBenchmark("Read_Log_Text", logRead);
    for (int blankLines : {0, 1})
        for (int64_t size : {64 * KiB, 1 * MiB, 8 * MiB, 200 * MiB})
            log->Args({size, blankLines});
    log->ArgNames({"bytes", "blank_lines"})->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
