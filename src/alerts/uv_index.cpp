// UV bulletin and UV cells.
#include "alerts/uv_index.h"

#include "core/download.h"
#include "core/hosts.h"
#include "core/program.h"
#include "platform/legacy_text.h"

namespace alerts {

void InitCityNames() {
    // The names are listed in table order; a name that appears twice shares one spelling, so a
    // lookup never reaches its second row.
    static const char *names[58] = {
        "ALBUQUERQUE",   "ANCHORAGE",     "ATLANTA",      "ATLANTIC CITY", "BALTIMORE",
        "BILLINGS",      "BISMARCK",      "BOISE",        "BOSTON",        "BUFFALO",
        "BURLINGTON",    "CHARLESTON",    "CHARLESTON",   "CHEYENNE",      "CHICAGO",
        "CLEVELAND",     "CONCORD",       "DALLAS",       "DENVER",        "DES MOINES",
        "DETROIT",       "DOVER",         "HARTFORD",     "HONOLULU",      "HOUSTON",
        "INDIANAPOLIS",  "JACKSON",       "JACKSONVILLE", "LAS VEGAS",     "LITTLE ROCK",
        "LOS ANGELES",   "LOUISVILLE",    "MEMPHIS",      "MIAMI",         "MILWAUKEE",
        "MINNEAPOLIS",   "MOBILE",        "NEW ORLEANS",  "NEW YORK",      "NORFOLK",
        "OKLAHOMA CITY", "OMAHA",         "PHILADELPHIA", "PHOENIX",       "PITTSBURGH",
        "PORTLAND",      "PORTLAND",      "PROVIDENCE",   "RALEIGH",       "SALT LAKE CITY",
        "SAN FRANCISCO", "SAN JUAN",      "SEATTLE",      "SIOUX FALLS",   "ST.LOUIS",
        "TAMPA",         "WASHINGTON DC", "WICHITA"};
    core::ProgramVars &v = core::Program::instance().vars;
    // Row i of UVCityName pairs with row i of UVCityValue, which Get_UV_Index fills.
    for (int i = 0; i < 58; ++i)
        v.UVCityName[i] = QString::fromLatin1(names[i]);
}

void Get_UV_Index() {
    core::Program &p = core::Program::instance();
    QString page;
    // While Inet2 is still busy, page stays empty, so no name is found and every city gets "NA".
    if (!p.Inet2.StillExecuting()) {
        core::Setup_Inet(p.Inet2);
        page = p.Inet2.OpenURL("http://" + core::hosts().UVHost + "/iwin/us/ultraviolet.html");
    }
    for (int i = 0; i < 58; ++i) {
        const QString &name = p.vars.UVCityName[i];
        const long long pos = name.isEmpty() ? 0 : vb::InStr(page, name);
        // The value is the three characters starting 26 after the name's first character: a name
        // found at position 100 gives characters 126 to 128, blanks included.
        p.vars.UVCityValue[i] = pos == 0 ? QStringLiteral("NA") : vb::Mid(page, pos + 26, 3);
    }
}

int UV_City_Row(const QString &place) {
    const core::ProgramVars &v = core::Program::instance().vars;
    int best = -1;
    for (int i = 0; i < 58; ++i) {
        const QString &name = v.UVCityName[i];
        if (name.isEmpty() || vb::InStr(place, name) == 0) continue;
        // Strict "greater" keeps the first of equal length; for "JACKSONVILLE FL", JACKSON (7) is
        // replaced by JACKSONVILLE (12).
        if (best < 0 || name.size() > v.UVCityName[best].size()) best = i;
    }
    return best;
}

void Fill_UV(int row) {
    core::Program &p = core::Program::instance();
    const int city = UV_City_Row(p.grid.cell(row, core::Label2));
    if (city < 0) {
        p.grid.setCell(row, core::Label10, "NR");
        return;
    }
    // The stored value is trimmed in the table itself.
    p.vars.UVCityValue[city] = vb::Trim(p.vars.UVCityValue[city]);
    // The cell shows "NR" when no city is found, and the city's stored value, "NA" included,
    // otherwise.
    p.grid.setCell(row, core::Label10, p.vars.UVCityValue[city]);
}

} // namespace alerts
