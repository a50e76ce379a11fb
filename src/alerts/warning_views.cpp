// The state-wide warnings page in the text viewer and a row's UV index in the prompt.
#include "alerts/warning_views.h"

#include "alerts/uv_index.h"
#include "alerts/warnings.h"
#include "core/download.h"
#include "core/hosts.h"
#include "core/program.h"
#include "core/text_clean.h"
#include "platform/legacy_text.h"
#include "platform/message_service.h"
#include "views/prompt_window.h"
#include "views/text_viewer.h"

#include <QTextCursor>

namespace alerts {

namespace {
void notAvailable() {
    platform::MsgBox("Warnings Not Available!", platform::mb::OKOnly, "Nubicast");
}
} // namespace

void Show_State_Warnings(int row) {
    core::Program &p = core::Program::instance();
    if (row < 0 || row > 9) return;
    // 1. A request already running on the text control.
    if (p.Inet1.StillExecuting()) {
        p.status.setPanel(1, "Connection Busy");
        return;
    }
    // 2-3. The page beside the row's report; the Hawaii server keeps none.
    const QString address = Warnings_Address(p.vars.SiteURL[row]);
    if (p.vars.SiteURL[row].isEmpty() ||
        address.startsWith("http://" + core::hosts().HawaiiHost + "/")) {
        notAvailable();
        return;
    }
    // 4-5. Fetched; a page that did not come, a missing page or a server error is reported.
    core::Setup_Inet(p.Inet1);
    QString page = p.Inet1.OpenURL(address);
    // A request stopped because the program ends shows nothing.
    if (p.Inet1.Cancelled()) return;
    const QString upper = vb::UCase(page);
    if (p.Inet1.Failed() || vb::InStr(upper, "NOT FOUND") > 0 ||
        vb::InStr(upper, "MAPPING SERVER ERROR") > 0) {
        notAvailable();
        return;
    }
    const QString place = p.grid.cell(row, core::Label2);
    // 6-7. No warnings in a line (for either phrase the check takes as no warning), or the
    // cleaned bulletin. A bulletin shorter than the trailer the cleaning cuts off is shown
    // whole, so a warning the check found is never an empty window; a page with no text
    // at all is not available.
    QString text;
    const bool none = No_Warnings_In_Effect(page);
    if (none) {
        text = "No Current Warnings for " + place;
    } else {
        text = core::Drop_Removal_Marks(core::Clean_NWS_Text(page));
        if (text.trimmed().isEmpty()) text = core::Drop_Removal_Marks(page);
        if (text.trimmed().isEmpty()) {
            notAvailable();
            return;
        }
    }
    views::Form4 &viewer = views::Form4::instance();
    if (none) {
        viewer.Text1->setText(text);
    } else {
        p.status.setPanel(1, "Processing Text.... Please Wait");
        viewer.Text1->setText(text);
        p.status.setPanel(1, "Text Processing Complete");
    }
    // 8. Shown without waiting.
    viewer.setCaption("Nubicast State Wide Warnings");
    viewer.show();
    // 9. The place's first mention selected.
    const QString shown = viewer.Text1->toPlainText();
    const qsizetype at = place.isEmpty() ? -1 : shown.indexOf(place);
    QTextCursor cursor = viewer.Text1->textCursor();
    cursor.setPosition(at < 0 ? 0 : int(at));
    if (at >= 0) cursor.setPosition(int(at + place.size()), QTextCursor::KeepAnchor);
    viewer.Text1->setTextCursor(cursor);
}

void Show_UV_Index(int row) {
    core::Program &p = core::Program::instance();
    if (row < 0 || row > 9) return;
    const QString place = p.grid.cell(row, core::Label2);
    const int city = UV_City_Row(place);
    Show_UV_Face(place, city < 0 ? QStringLiteral("Not Available") : p.vars.UVCityValue[city]);
}

void Show_UV_Face(const QString &place, const QString &value) {
    views::Show_UV_Prompt(place, value);
}

} // namespace alerts
