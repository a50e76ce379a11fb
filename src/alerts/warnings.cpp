// The severe-warnings check.
#include "alerts/warnings.h"

#include "core/download.h"
#include "core/program.h"
#include "core/text_clean.h"
#include "platform/colours.h"
#include "platform/legacy_text.h"

namespace alerts {

std::function<void(uint32_t)> MiniIndicatorFollows;

const QString NoWarnings = QStringLiteral("No Warnings currently in Effect");

QString Warnings_Address(const QString &reportUrl) {
    return vb::Left(reportUrl, vb::InStrRev(reportUrl, "/")) + "allwarnings.html";
}

bool No_Warnings_In_Effect(const QString &page) {
    return vb::InStr(page, "All Warnings are not currently available") > 0 ||
           vb::InStr(page, NoWarnings) > 0;
}

bool Contains_Words(const QString &text, const QString &words) {
    if (words.isEmpty()) return false;
    auto wordChar = [&text](qsizetype i) {
        return i >= 0 && i < text.size() && text.at(i).isLetterOrNumber();
    };
    for (qsizetype at = text.indexOf(words); at >= 0; at = text.indexOf(words, at + 1)) {
        if (!wordChar(at - 1) && !wordChar(at + words.size())) return true;
    }
    return false;
}

namespace {

// A page with nothing but mark-up in it.
bool withoutText(const QString &page) {
    QString marked = page;
    core::Clean_NWS_Text(marked);
    return core::Drop_Removal_Marks(marked).trimmed().isEmpty();
}

void examine(core::Program &p, int row, const QString &page) {
    core::SiteGrid &grid = p.grid;
    // A missing page, a server's error page or one without text says nothing about
    // warnings: the warnings viewer has nothing to show for it either.
    const QString upper = vb::UCase(page);
    if (vb::InStr(upper, "NOT FOUND") > 0 || vb::InStr(upper, "MAPPING SERVER ERROR") > 0 ||
        withoutText(page)) {
        grid.setWarning(row, platform::ButtonFace);
        return;
    }
    if (No_Warnings_In_Effect(page)) {
        grid.setWarning(row, platform::Green);
        return;
    }
    grid.setWarning(row, platform::Red);
    // The place, or else its first word, must stand on the page as whole words: a place
    // "ST" is not named by "WEST".
    const QString name = grid.cell(row, core::Label2);
    bool named = Contains_Words(page, name);
    if (!named && vb::InStr(name, " ") > 0)
        named = Contains_Words(page, vb::Left(name, vb::InStr(name, " ") - 1));
    if (named) {
        p.vars.WarnPending[row] = -1;
        p.vars.WarnSoundPending[row] = -1;
        core::Program::call(p.hooks.WakeAlertCycle);
    }
}
} // namespace

void Clear_Warning_Cache() {
    core::ProgramVars &v = core::Program::instance().vars;
    v.WarnCacheURL.clear();
    v.WarnCachePage.clear();
    v.WarnCacheFailed = false;
}

void Check_Warnings(int row, int mode) {
    core::Program &p = core::Program::instance();
    if (row < 0 || row > 9) return;
    // 1. a busy control leaves everything as it was
    if (p.Inet2.StillExecuting()) {
        p.status.setPanel(1, "Connection Busy");
        return;
    }
    // 2. the row's flags start clear
    p.vars.WarnPending[row] = 0;
    p.vars.WarnSoundPending[row] = 0;
    const QString url = p.vars.SiteURL[row];
    // A row without an address has no warnings page to check.
    if (url.isEmpty()) {
        p.grid.setWarning(row, platform::ButtonFace);
    } else {
        // 3. and 4. the page, from the one-entry cache or fetched (roundup rows only)
        bool examineIt = true;
        if (url != p.vars.WarnCacheURL) {
            if (mode == 0) {
                p.vars.WarnCacheURL = url;
                core::Setup_Inet(p.Inet2);
                p.vars.WarnCachePage = p.Inet2.OpenURL(Warnings_Address(url));
                p.vars.WarnCacheFailed = p.Inet2.Failed();
            } else {
                examineIt = false;
            }
        }
        // 5. the indicator and the flags; a page that could not be fetched (or came empty)
        // says nothing about warnings, so the indicator shows that no check was possible.
        if (examineIt && (p.vars.WarnCacheFailed || p.vars.WarnCachePage.isEmpty()))
            p.grid.setWarning(row, platform::ButtonFace);
        else if (examineIt)
            examine(p, row, p.vars.WarnCachePage);
    }
    // 6. the mini window follows the selected row
    if (row == p.vars.CurrentCity && MiniIndicatorFollows)
        MiniIndicatorFollows(p.grid.warning(row));
}

} // namespace alerts
