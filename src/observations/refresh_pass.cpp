// The refresh pass.
#include "observations/refresh_pass.h"

#include "alerts/uv_index.h"
#include "alerts/warnings.h"
#include "core/download.h"
#include "core/hosts.h"
#include "core/program.h"
#include "core/site_grid.h"
#include "core/transfer_status.h"
#include "observations/alternate_stations.h"
#include "observations/report_parser.h"
#include "core/text_clean.h"
#include "platform/colours.h"
#include "platform/legacy_text.h"
#include "platform/program_folder.h"
#include "version.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>

namespace observations {

namespace {
core::Program &program() {
    return core::Program::instance();
}

// Runs one step of the pass; a step that fails is skipped and the pass goes on.
template <typename F> void guarded(F f) {
    try {
        f();
    } catch (const std::exception &) {
    }
}

// The sources whose pages have no UV or warnings beside them.
bool noWarningCheckCode(const QString &code) {
    return code == "W1" || code == "W2" || code == "CA" || code == "UA";
}

// What became of a row's page: its report line parsed, its city found without a line end
// after it, the row kept because its page is empty, or its place not found.
enum class Outcome { Parsed, NoLineEnd, Kept, NotFound };

// One row's working values. The source code always comes from the row's own address.
struct Row {
    int i;
    QString entry;
    QString url;
    QString code;
    QString city;
    bool retried = false;
};

// 5. the place cell and its tip: the city in capitals, then ", " and the entry's text
// before the dash (the blank before the dash included)
void placeCell(Row &r, SiteGrid &grid) {
    const long long d = vb::InStr(r.entry, "-");
    r.city = vb::Mid(r.entry, d + 2);
    const QString caption = vb::UCase(r.city);
    grid.setCell(r.i, core::Label2, caption);
    guarded([&] { grid.setTip(r.i, caption + ", " + vb::Left(r.entry, d - 1)); });
}

// 7. a roundup page is searched from the state's first zone header ("NYZ"); 0: from the
// first character
long long searchStart(const QString &url, const QString &page) {
    const QString roundup = core::hosts().RoundupBase();
    const long long at = vb::InStr(url, roundup);
    if (at == 0) return 0;
    return vb::InStr(page, vb::UCase(vb::Mid(url, at + vb::Len(roundup), 2) + "z"));
}

// 9d. the end of the line that holds position pos: the first line end of either kind (a page
// with LF line ends may hold a stray CR much further on); 0 when none follows.
long long lineEnd(const QString &page, long long pos) {
    const long long cr = vb::InStr(pos, page, "\r");
    const long long lf = vb::InStr(pos, page, "\n");
    if (cr == 0) return lf;
    if (lf == 0) return cr;
    return std::min(cr, lf);
}

// A report line starts with the place name in its name column: before the name stand at
// most a few characters of the same name (as "NYC/" before "LA GUARDIA"), and a blank
// follows it. A heading that merely names the place ("SEATTLE, TACOMA, EVERETT, AND
// VICINITY") is no report line.
constexpr long long NameColumn = 15;
bool startsReportLine(const QString &page, long long pos, const QString &city) {
    long long lineStart = 1;
    if (pos > 1)
        lineStart = std::max(page.lastIndexOf('\n', pos - 2), page.lastIndexOf('\r', pos - 2)) + 2;
    const QString before = vb::LTrim(vb::Mid(page, lineStart, pos - lineStart));
    if (vb::Len(before) >= NameColumn || before.contains(' ') || before.contains(',')) return false;
    const QString after = vb::Mid(page, pos + vb::Len(city), 1);
    return after.isEmpty() || after == " " || after == "\r" || after == "\n";
}

// 5. to 10.: the row's place in its page, the report line cut out and parsed.
Outcome workRow(Row &r, const ParseOptions &options) {
    core::Program &p = program();
    SiteGrid &grid = p.grid;
    const core::Hosts &h = core::hosts();
    // 5.
    placeCell(r, grid);
    // A page that did not come in this update is not read again as if it were new: the row
    // keeps its cells, and a row that shows nothing yet has no report.
    if (p.vars.SiteStale[r.i]) {
        if (grid.cell(r.i, core::Label3).isEmpty()) return Outcome::NotFound;
        return Outcome::Kept;
    }
    // 6. an empty page keeps a filled row
    QString page = p.vars.SiteText[r.i];
    if (page.isEmpty() && !grid.cell(r.i, core::Label4).isEmpty()) return Outcome::Kept;
    // 7.
    long long start = searchStart(r.url, page);
    while (true) {
        // 8. the place in the page, exact case (an entry without a city finds nothing)
        long long pos = r.city.isEmpty() ? 0
                        : start > 0      ? vb::InStr(start, page, r.city)
                                         : vb::InStr(page, r.city);
        if (pos == 0) return Outcome::NotFound;
        // 9a. a portal page is parsed whole, without its tags
        if (r.url.contains(h.PortalHost)) {
            const QString line = core::Strip_Tags(page);
            Parse_Site_Line(page, int(pos), r.code, r.city, r.i, line, options, grid);
            return Outcome::Parsed;
        }
        // 9b. decoded observations begin after "Station"; a city found only before it is
        // not found
        if (r.url.contains(h.DecodedObsHost)) {
            const long long k = vb::InStr(page, "Station");
            if (k > 0) page = vb::Mid(page, k + 1);
            pos = vb::InStr(page, r.city);
            if (pos == 0) return Outcome::NotFound;
        }
        const bool reportLine = startsReportLine(page, pos, r.city);
        // 9c. a blank before the place starts the line
        if (pos > 1 && vb::Mid(page, pos - 1, 1) == " ") --pos;
        // 9d. the line end
        const long long e = lineEnd(page, pos);
        if (e == 0) return Outcome::NoLineEnd;
        // 9e. and 9f. a report line of 27 characters or more is parsed; a shorter line or
        // a heading is skipped and the search goes on after it
        const QString line = vb::UCase(vb::Mid(page, pos, e - pos));
        if (reportLine && vb::Len(line) >= 27) {
            Parse_Site_Line(page, int(pos), r.code, r.city, r.i, line, options, grid);
            return Outcome::Parsed;
        }
        page = vb::Mid(page, e + 1);
        start = 0;
    }
}

void makeMissing(SiteGrid &grid, int row) {
    grid.setCell(row, core::Label3, "NOT AVBL");
    for (int label = core::Label4; label <= core::Label9; ++label)
        grid.setCell(row, label, QString());
    grid.setCell(row, core::Label10, "NR");
}

// 11. a place not found is missing, unless Keep Last holds the row's last report (the
// place cell and the entry's city are compared without regard to case)
void notFound(const Row &r) {
    core::Program &p = program();
    SiteGrid &grid = p.grid;
    const bool keep = p.vars.KeepLast && !grid.cell(r.i, core::Label3).isEmpty() &&
                      grid.cell(r.i, core::Label2).compare(r.city, Qt::CaseInsensitive) == 0;
    if (!keep) makeMissing(grid, r.i);
}

// 12. the UV cell and the warning indicator (none for decoded observations)
void uvAndWarnings(const Row &r) {
    core::Program &p = program();
    if (r.url.contains(core::hosts().DecodedObsHost)) return;
    guarded([&] {
        if (!p.menu.IgnoreUV)
            alerts::Fill_UV(r.i);
        else
            p.grid.setCell(r.i, core::Label10, "NR");
    });
    guarded([&] {
        if (!p.menu.IgnoreWarnings)
            alerts::Check_Warnings(r.i, r.code == "HI" ? 1 : 0);
        else
            p.grid.setWarning(r.i, platform::ButtonFace);
    });
}

// 13. the state's alternate observation file, once per row and pass; true when the row
// is to be worked again
bool refetch(Row &r) {
    core::Program &p = program();
    const core::Hosts &h = core::hosts();
    if (!p.menu.CheckAlternate || r.retried || !p.grid.cell(r.i, core::Label3).contains("NOT AVBL"))
        return false;
    r.retried = true;
    if (r.url.contains(h.HawaiiHost) || r.url.contains(h.WorldObsHost + "/") ||
        r.url.contains(h.World2Host + "/metsin"))
        return false;
    // An address too short to hold a state code has no alternate file.
    if (vb::Len(r.url) < 14) return false;
    QCoreApplication::processEvents();
    const QString state = vb::UCase(vb::Mid(r.url, vb::Len(r.url) - 13, 2));
    core::Setup_Inet(p.Inet2);
    const QString page = p.Inet2.OpenURL(h.AltObsBase() + state + ".OBS");
    // A failed re-fetch (an HTTP error status included) leaves the row's page as it was.
    if (!p.Inet2.Failed() && p.Inet2.ResponseCode() < 400 && !page.isEmpty()) {
        p.vars.SiteText[r.i] = page;
        p.vars.SiteStale[r.i] = false;
    }
    QCoreApplication::processEvents();
    return true;
}

// 4. to 16. for one row.
void refreshRow(RefreshEnvironment &env, Row &r, const ParseOptions &options,
                const LogOptions &logChoices) {
    core::Program &p = program();
    core::ProgramVars &v = p.vars;
    SiteGrid &grid = p.grid;
    // 4.
    grid.setWarning(r.i, platform::ButtonFace);
    while (true) {
        Outcome outcome = Outcome::Kept;
        guarded([&] { outcome = workRow(r, options); });
        if (outcome == Outcome::NotFound) guarded([&] { notFound(r); });
        // 10. a row of a source without UV and warnings skips them after its line; 12.
        const bool cutOut = outcome == Outcome::Parsed || outcome == Outcome::NoLineEnd;
        if (cutOut && noWarningCheckCode(r.code))
            grid.setWarning(r.i, platform::ButtonFace);
        else
            uvAndWarnings(r);
        // 13.
        bool again = false;
        guarded([&] { again = refetch(r); });
        if (!again) break;
    }
    // 14. alternate stations for a row still missing
    guarded([&] {
        if (grid.cell(r.i, core::Label3).contains("NOT AVBL"))
            Find_Alternate_Site(grid, r.i, v.RoundupText, v.Celsius,
                                platform::ProgramFolder::file(AlternateListName));
    });
    // 15.
    if (r.retried && grid.cell(r.i, core::Label9).isEmpty())
        grid.setCell(r.i, core::Label9, "Alt. Site Checked");
    // 16. a row whose page did not come in this update is not logged as a new reading
    if (v.SiteStale[r.i]) return;
    guarded([&] {
        LogOptions log = logChoices;
        log.Selected = env.EntrySelected(r.i);
        Write_Conditions_Log(grid, r.i, r.entry, log, v.Celsius,
                             platform::ProgramFolder::file("Log"), QDateTime::currentDateTime());
    });
}
} // namespace

QString Source_Code(const QString &url) {
    const core::Hosts &h = core::hosts();
    if (url.contains("/ak/")) return "AK";
    if (url.contains(h.HawaiiHost)) return "HI";
    if (url.contains(h.WorldObsHost + "/")) return "W1";
    if (url.contains(h.World2Host + "/metsin")) return "W2";
    if (url.contains(h.DecodedObsHost)) return "CA";
    if (url.contains(h.PortalHost)) return "UA";
    return "NA";
}

void Update_Sites(RefreshEnvironment &env) {
    core::Program &p = program();
    core::ProgramVars &v = p.vars;
    SiteGrid &grid = p.grid;
    QStringList list;
    guarded([&] { list = env.WatchList(); });
    // 1. to 3.
    const int n = std::min<int>(int(list.size()) - 1, 9);
    if (v.CurrentCity > n) {
        v.CurrentCity = 0;
        guarded([&] { env.Option1_Click(0); });
    }
    alerts::Clear_Warning_Cache();
    const ParseOptions options{v.KeepLast, v.Celsius};
    LogOptions logChoices;
    guarded([&] { logChoices = env.LogChoices(); });
    // 4. to 16.
    for (int i = 0; i <= n; ++i) {
        Row r{i, list[i], v.SiteURL[i], Source_Code(v.SiteURL[i]), QString()};
        refreshRow(env, r, options, logChoices);
    }
    // 17. and 18.
    v.RoundupText.clear();
    for (int i = std::max(n + 1, 0); i < SiteGrid::Rows; ++i)
        grid.clearRow(i);
    // 19. to 24.
    guarded([&] {
        env.SetCaption(QString("Nubicast %1.%2.%3")
                           .arg(nubicast::VersionMajor)
                           .arg(nubicast::VersionMinor)
                           .arg(nubicast::VersionRevision));
    });
    guarded([&] { env.ShowInSmallWindows(v.CurrentCity); });
    guarded([&] { env.Option1_Click(v.CurrentCity); });
    if (p.status.panel(1) == core::status_text::Recovering) p.status.setPanel(1, QString());
    guarded([&] { env.Display_Digital(); });
}

} // namespace observations
