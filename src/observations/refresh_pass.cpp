// The refresh pass.
#include "observations/refresh_pass.h"

#include "alerts/uv_index.h"
#include "alerts/warnings.h"
#include "observations/alternate_sites.h"
#include "observations/report_parser.h"
#include "observations/site_grid.h"
#include "observations/text_clean.h"
#include "platform/colours.h"
#include "platform/program_folder.h"
#include "shell/download.h"
#include "shell/hosts.h"
#include "shell/program.h"
#include "shell/transfer_status.h"
#include "version.h"

#include <QCoreApplication>
#include <QDateTime>

namespace observations {

namespace {
shell::Program &program() {
    return shell::Program::instance();
}

// Runs one step of the pass; a step that fails is skipped and the pass goes on.
template <typename F> void guarded(F f) {
    try {
        f();
    } catch (const std::exception &) {
    }
}

bool noWarningCheckCode(const QString &code) {
    return code == "W1" || code == "W2" || code == "CA" || code == "UA";
}

// What became of a row's page: parsed, kept as it was, or its place not found.
enum class Found { Parsed, Kept, NotFound };

struct Row {
    int i;
    QString entry;
    QString city;
    QString code;
    bool retried = false;
};

// 5. to 10.: the row's place and its report line.
Found workRow(Row &r, const ParseOptions &options) {
    shell::Program &p = program();
    SiteGrid &grid = p.grid;
    const shell::Hosts &h = shell::hosts();
    const QString &url = p.vars.SiteURL[r.i];
    // 5. the place cell and its tip
    const qsizetype dash = r.entry.indexOf('-');
    r.city = dash < 0 ? r.entry : r.entry.mid(dash + 2);
    grid.setCell(r.i, Label2, r.city.toUpper());
    grid.setTip(r.i, r.city.toUpper() + ", " + (dash > 0 ? r.entry.left(dash - 1) : QString()));
    // 6. an empty page keeps a filled row
    QString page = p.vars.SiteText[r.i];
    if (page.isEmpty() && !grid.cell(r.i, Label4).isEmpty()) return Found::Kept;
    // 7. a roundup page is searched from the state's first zone header
    qsizetype start = 0;
    const QString roundup = h.RoundupBase();
    const qsizetype rb = url.indexOf(roundup);
    if (rb >= 0) {
        const QString zone = (url.mid(rb + roundup.size(), 2) + "z").toUpper();
        const qsizetype z = page.indexOf(zone);
        start = z < 0 ? 0 : z;
    }
    while (true) {
        // 8. the place in the page
        qsizetype pos = r.city.isEmpty() ? -1 : page.indexOf(r.city, start);
        if (pos < 0) return Found::NotFound;
        // 9a. a portal page is parsed whole, without its tags
        if (!h.PortalHost.isEmpty() && url.contains(h.PortalHost)) {
            QString stripped = page;
            Strip_Tags(stripped);
            Parse_Site_Line(stripped, int(pos + 1), r.code, r.city, r.i, stripped, options, grid);
            return Found::Parsed;
        }
        // 9b. decoded observations begin after "Station"
        if (!h.DecodedObsHost.isEmpty() && url.contains(h.DecodedObsHost)) {
            const qsizetype k = page.indexOf("Station");
            if (k >= 0) page = page.mid(k + 1);
            pos = page.indexOf(r.city);
            if (pos < 0) return Found::NotFound;
        }
        // 9c. a blank before the place starts the line
        if (pos > 0 && page[pos - 1] == ' ') --pos;
        // 9d. the line end
        qsizetype e = page.indexOf('\r', pos);
        if (e < 0) e = page.indexOf('\n', pos);
        if (e < 0) return Found::Kept;
        // 9e. and 9f. a line of 27 characters or more is the report line
        const QString line = page.mid(pos, e - pos).toUpper();
        if (line.size() >= 27) {
            Parse_Site_Line(page, int(pos + 1), r.code, r.city, r.i, line, options, grid);
            return Found::Parsed;
        }
        page = page.mid(e + 1);
        start = 0;
    }
}

void makeMissing(SiteGrid &grid, int row) {
    grid.setCell(row, Label3, "NOT AVBL");
    for (int label = Label4; label <= Label9; ++label)
        grid.setCell(row, label, QString());
    grid.setCell(row, Label10, "NR");
}

// 13. the state's alternate observation file, once per row and pass
bool refetch(Row &r) {
    shell::Program &p = program();
    const shell::Hosts &h = shell::hosts();
    const QString &url = p.vars.SiteURL[r.i];
    if (!p.menu.CheckAlternate || r.retried || !p.grid.cell(r.i, Label3).contains("NOT AVBL"))
        return false;
    r.retried = true;
    if (url.contains(h.HawaiiHost) || url.contains(h.WorldObsHost + "/") ||
        url.contains(h.World2Host + "/metsin") || url.size() < 14)
        return false;
    QCoreApplication::processEvents();
    const QString state = url.mid(url.size() - 14, 2).toUpper();
    shell::Setup_Inet(p.Inet2);
    const QString page = p.Inet2.OpenURL(h.AltObsBase() + state + ".OBS");
    if (!p.Inet2.Failed() && !page.isEmpty()) p.vars.SiteText[r.i] = page;
    QCoreApplication::processEvents();
    return true;
}
} // namespace

QString Source_Code(const QString &url) {
    const shell::Hosts &h = shell::hosts();
    if (url.contains("/ak/")) return "AK";
    if (url.contains(h.HawaiiHost)) return "HI";
    if (url.contains(h.WorldObsHost + "/")) return "W1";
    if (url.contains(h.World2Host + "/metsin")) return "W2";
    if (url.contains(h.DecodedObsHost)) return "CA";
    if (url.contains(h.PortalHost)) return "UA";
    return "NA";
}

void Update_Sites(RefreshEnvironment &env) {
    shell::Program &p = program();
    shell::ProgramVars &v = p.vars;
    SiteGrid &grid = p.grid;
    const QStringList list = env.WatchList();
    // 1. to 3.
    const int n = std::min<int>(int(list.size()) - 1, 9);
    if (v.CurrentCity > n) {
        v.CurrentCity = 0;
        guarded([&] { env.Option1_Click(0); });
    }
    alerts::Clear_Warning_Cache();
    const ParseOptions options{v.KeepLast, v.Celsius};
    const LogOptions logChoices = env.LogChoices();
    const QString alterPath = platform::ProgramFolder::file("alter1.ovd");
    const QString logFolder = platform::ProgramFolder::file("Log");

    for (int i = 0; i <= n; ++i) {
        Row r{i, list[i], QString(), Source_Code(v.SiteURL[i])};
        // 4.
        grid.setWarning(i, platform::ButtonFace);
        while (true) {
            Found found = Found::Kept;
            guarded([&] { found = workRow(r, options); });
            // 11. a place not found is missing, unless Keep Last holds its last report
            if (found == Found::NotFound) {
                const bool keep = v.KeepLast && !grid.cell(i, Label3).isEmpty() &&
                                  grid.cell(i, Label2).compare(r.city, Qt::CaseInsensitive) == 0;
                if (!keep) makeMissing(grid, i);
            }
            // 10. the sources without UV and warnings pages; 12. the others' checks
            if (noWarningCheckCode(r.code)) {
                grid.setWarning(i, platform::ButtonFace);
            } else if (!v.SiteURL[i].contains(shell::hosts().DecodedObsHost)) {
                guarded([&] {
                    if (!p.menu.IgnoreUV)
                        alerts::Fill_UV(i);
                    else
                        grid.setCell(i, Label10, "NR");
                });
                guarded([&] {
                    if (!p.menu.IgnoreWarnings)
                        alerts::Check_Warnings(i, r.code == "HI" ? 1 : 0);
                    else
                        grid.setWarning(i, platform::ButtonFace);
                });
            }
            // 13. one re-fetch from the alternate observation file
            bool again = false;
            guarded([&] { again = refetch(r); });
            if (!again) break;
        }
        // 14. to 16.
        guarded([&] {
            if (grid.cell(i, Label3).contains("NOT AVBL"))
                Find_Alternate_Site(grid, i, v.RoundupText, v.Celsius, alterPath);
        });
        if (r.retried && grid.cell(i, Label9).isEmpty())
            grid.setCell(i, Label9, "Alt. Site Checked");
        guarded([&] {
            LogOptions log = logChoices;
            log.Selected = env.EntrySelected(i);
            Write_Conditions_Log(grid, i, r.entry, log, v.Celsius, logFolder,
                                 QDateTime::currentDateTime());
        });
    }
    // 17. to 24.
    v.RoundupText.clear();
    for (int i = std::max(n + 1, 0); i < SiteGrid::Rows; ++i)
        grid.clearRow(i);
    env.SetCaption(QString("Nubicast %1.%2.%3")
                       .arg(nubicast::VersionMajor)
                       .arg(nubicast::VersionMinor)
                       .arg(nubicast::VersionRevision));
    guarded([&] { env.ShowInSmallWindows(v.CurrentCity); });
    guarded([&] { env.Option1_Click(v.CurrentCity); });
    if (p.status.panel(1) == shell::status_text::Recovering) p.status.setPanel(1, QString());
    guarded([&] { env.Display_Digital(); });
}

} // namespace observations
