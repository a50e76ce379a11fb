// Fuzz target: arbitrary pages and lines through the report parser under every source code,
// and arbitrary station lists and roundups through the alternate-station lookup.
//
// Input: one flag byte (Keep Last, Celsius, a blank or filled row, the start position's
// shift), then up to three texts separated by the byte 0x01: the page, the place name and
// the station list.
#include "core/site_grid.h"
#include "observations/alternate_stations.h"
#include "observations/conditions_log.h"
#include "observations/report_parser.h"
#include "observations/text_clean.h"
#include "platform/legacy_text.h"

#include <cstddef>
#include <cstdint>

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
    }
}

void lookUpAlternates(const QString &roundup, const QString &name, const QString &list,
                      uint8_t flags) {
    const bool celsius = (flags & 2) != 0;
    SiteGrid grid;
    prefill(grid, 3, (flags & 4) != 0);
    grid.setCell(3, Label2, vb::UCase(name));
    Find_Alternate_Site_In_List(grid, 3, roundup, celsius, list);
    Parse_Alternate_Site(name, grid, 3, roundup, celsius);
    (void)Log_File_Name(grid.cell(3, Label2));
}

} // namespace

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
    return 0;
}
