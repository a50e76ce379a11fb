// Fuzz target: arbitrary pages and lines through the report parser under every source code,
// arbitrary station lists and roundups through the alternate-station lookup, and the whole
// row refresh (the report line found and cut out of the page, parsed, and its log record
// appended) for a place of every source kind.
//
// Input: one flag byte (Keep Last, Celsius, a blank or filled row, a page that did not come
// in this update, the start position's shift and the source kind), then up to three texts
// separated by the byte 0x01: the page, the place name and the station list.
//
// Besides crashes and sanitizer reports, the run stops when a cell of a row that the parser,
// the alternate-station lookup or the row refresh wrote holds a control character or a tag
// bracket, when the log holds anything but whole one-line records, or when a page that did
// not come changes the row or writes a record.
#include "core/hosts.h"
#include "core/program.h"
#include "core/site_grid.h"
#include "core/text_clean.h"
#include "observations/alternate_stations.h"
#include "observations/conditions_log.h"
#include "observations/refresh_pass.h"
#include "observations/report_parser.h"
#include "platform/legacy_text.h"
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace observations;
using namespace core;

namespace {

const char *const Codes[] = {"NA", "AK", "HI", "CA", "W1", "W2", "UA"};

void prefill(SiteGrid &grid, int row, bool filled) {
    for (int label = Label2; label <= Label10; ++label)
        grid.setCell(row, label, filled ? QStringLiteral("72") : QString());
}

// The report line as the refresh pass cuts it, or the whole page when the place is absent.
QString reportLine(const QString &page, const QString &name, long long &pos) {
    pos = name.isEmpty() ? 0 : vb::InStr(page, name);
    if (pos == 0) return vb::UCase(page);
    if (pos > 1 && page[pos - 2] == ' ') --pos;
    long long end = vb::InStr(pos, page, vb::Chr(13));
    if (end == 0) end = vb::InStr(pos, page, vb::Chr(10));
    return end == 0 ? vb::UCase(vb::Mid(page, pos)) : vb::UCase(vb::Mid(page, pos, end - pos));
}

bool cleanCell(const QString &text) {
    for (QChar c : text)
        if (c.unicode() < 32 || c.unicode() == 127 || c == '<' || c == '>') return false;
    return true;
}

// Stops the run, naming the property that did not hold.
#define CHECK(holds)                                                                               \
    do {                                                                                           \
        if (!(holds)) {                                                                            \
            std::fprintf(stderr, "property failed: %s\n", #holds);                                 \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// Every cell of the row from the sky to the UV index is clean.
void checkRow(const SiteGrid &grid, int row) {
    for (int label = Label3; label <= Label10; ++label) {
        const QString text = grid.cell(row, label);
        if (!cleanCell(text))
            std::fprintf(stderr, "cell %d: \"%s\"\n", label,
                         text.toUtf8().toPercentEncoding(" /").constData());
        CHECK(cleanCell(text));
    }
}

void parseUnderEveryCode(const QString &page, const QString &name, uint8_t flags) {
    const ParseOptions options{(flags & 1) != 0, (flags & 2) != 0};
    const int shift = int(flags >> 4) - 8;
    long long pos = 0;
    const QString line = reportLine(page, name, pos);
    for (const char *code : Codes) {
        SiteGrid grid;
        const int row = flags % 10;
        prefill(grid, row, (flags & 4) != 0);
        if (QLatin1String(code) == QLatin1String("UA")) {
            QString stripped = page;
            Strip_Tags(stripped);
            Parse_Site_Line(stripped, int(pos) + shift, code, name, row, stripped, options, grid);
        } else {
            Parse_Site_Line(page, int(pos) + shift, code, name, row, line, options, grid);
            Parse_Site_Line(page, shift, code, name, row, vb::UCase(page), options, grid);
        }
        checkRow(grid, row);
    }
}

void lookUpAlternates(const QString &roundup, const QString &name, const QString &list,
                      uint8_t flags) {
    const bool celsius = (flags & 2) != 0;
    SiteGrid grid;
    prefill(grid, 3, (flags & 4) != 0);
    grid.setCell(3, Label2, vb::UCase(name));
    Find_Alternate_Site_In_List(grid, 3, roundup, celsius, list);
    checkRow(grid, 3);
    Parse_Alternate_Site(name, grid, 3, roundup, celsius);
    checkRow(grid, 3);
    (void)Log_File_Name(grid.cell(3, Label2));
}

// The refresh pass's view of the windows: one watched place, logged in short records.
struct OnePlace : RefreshEnvironment {
    QStringList list;
    QStringList WatchList() const override { return list; }
    bool EntrySelected(int) const override { return true; }
    LogOptions LogChoices() const override { return LogOptions{true, false, true, true}; }
    void Option1_Click(int) override {}
    void ShowInSmallWindows(int) override {}
    void SetCaption(const QString &) override {}
    void Display_Digital() override {}
};

QString addressOfKind(int kind) {
    const Hosts &h = hosts();
    switch (kind) {
    case 0:
        return h.RoundupBase() + "ak/hourly.html";
    case 1:
        return "http://" + h.HawaiiHost + "/iwin/hi/hourly.html";
    case 2:
        return "http://" + h.WorldObsHost + "/obs/europe.txt";
    case 3:
        return "http://" + h.World2Host + "/metsin/world.txt";
    case 4:
        return "http://" + h.DecodedObsHost + "/obs/sne.txt";
    case 5:
        return "http://" + h.PortalHost + "/forecast/Boston_MA_US_f.html";
    default:
        return h.RoundupBase() + "ny/hourly.html";
    }
}

// One row refreshed from the page, as an update does after its downloads: no network (UV,
// warnings and the alternate file are switched off), the log in the program folder.
void refreshRow(const QString &page, const QString &name, uint8_t flags) {
    Program &p = Program::instance();
    p.menu.IgnoreUV = p.menu.IgnoreWarnings = true;
    p.menu.CheckAlternate = false;
    p.vars.KeepLast = (flags & 1) != 0;
    p.vars.Celsius = (flags & 2) != 0;
    p.vars.CurrentCity = 0;
    p.vars.RoundupText.clear();
    const bool stale = (flags & 8) != 0;
    p.vars.SiteURL[0] = addressOfKind((flags >> 4) % 7);
    p.vars.SiteOK[0] = true;
    p.vars.SiteText[0] = page;
    p.vars.SiteStale[0] = stale;
    prefill(p.grid, 0, (flags & 4) != 0);
    const QString log = platform::ProgramFolder::file("Log/OV_Log.txt");
    QFile::remove(log);
    QStringList before;
    for (int label = Label3; label <= Label10; ++label)
        before << p.grid.cell(0, label);

    OnePlace place;
    place.list = {"Fuzz - " + name};
    Update_Sites(place);

    checkRow(p.grid, 0);
    QStringList after;
    for (int label = Label3; label <= Label10; ++label)
        after << p.grid.cell(0, label);
    QFile file(log);
    const QByteArray record = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (stale) {
        // A row that showed a report keeps it (the UV cell follows its own check); one that
        // showed nothing has none.
        CHECK((flags & 4) == 0 || after.mid(0, 7) == before.mid(0, 7));
        CHECK(record.isEmpty());
        return;
    }
    // One whole short record: one line, ended by the only CR LF in it.
    CHECK(record.endsWith("|\r\n") && record.startsWith('|'));
    CHECK(record.count('\r') == 1 && record.count('\n') == 1);
}

std::unique_ptr<QTemporaryDir> folder;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    static QCoreApplication app(*argc, *argv);
    folder = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder->path()));
    qputenv("HOME", QFile::encodeName(folder->path()));
    QDir().mkpath(platform::ProgramFolder::path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0) return 0;
    const uint8_t flags = data[0];
    const QString text =
        QString::fromLatin1(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QStringList parts = text.split(QChar(1));
    const QString page = parts.value(0);
    const QString name = parts.value(1);
    const QString list = parts.value(2);
    parseUnderEveryCode(page, name, flags);
    lookUpAlternates(page, name, list, flags);
    refreshRow(page, name, flags);
    return 0;
}
