// The web-site list and its menu.
#include "pictures/web_sites.h"

#include "pictures/list_files.h"
#include "pictures/web_site_editor.h"
#include "platform/input_fields.h"
#include "platform/legacy_text.h"
#include "platform/message_service.h"
#include "platform/program_folder.h"

#include <QDesktopServices>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

namespace pictures {

// Open_Web_Address calls this only after its checks pass, with the re-serialised URL text. The
// result of openUrl is dropped, so a true from Open_Web_Address means the address was handed on,
// not that it opened.
std::function<void(const QString &)> OpenInBrowser = [](const QString &address) {
    QDesktopServices::openUrl(QUrl(address));
};

const char *const NotWebAddressText = "Only web addresses (http, https or ftp) can be opened.";

// A function-local static, built on first use and shared by the loader, the editor and the menu
// handler.
WebSiteMenu &WebSiteMenu::instance() {
    static WebSiteMenu menu;
    return menu;
}

// All ten items get caption "(empty)", become hidden and enabled, and both columns are cleared. A
// single changed signal follows the whole reset.
void WebSiteMenu::designState() {
    for (WebSiteMenuItem &item : mnuWebSite)
        item = WebSiteMenuItem();
    for (auto &row : WebSites)
        row = {QString(), QString()};
    notify();
}

QString Web_Sites_Path() {
    return platform::ProgramFolder::file("WebSites.ovd");
}

// With count 2 the lines are "[WEB SITES]", name 0, address 0, name 1, address 1 and "[END]", in
// the order Load_Web_Sites reads them back. Empty rows are written as two empty lines, so
// positions are kept. A count above 10 is clamped by the loop.
QByteArray Web_Sites_File_Bytes(const std::array<std::array<QString, 2>, 10> &rows, int count) {
    QStringList lines{"[WEB SITES]"};
    for (int i = 0; i < count && i < 10; ++i)
        lines << rows[size_t(i)][0] << rows[size_t(i)][1];
    lines << "[END]";
    return List_File_Bytes(lines);
}

// The table is not cleared first, so any slot the file does not fill keeps what it held.
void Load_Web_Sites() {
    WebSiteMenu &menu = WebSiteMenu::instance();
    QFile file(Web_Sites_Path());
    // A missing or unreadable file leaves the table and the menu untouched and emits no change.
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) return;
    platform::InputFields fields(file.readAll());
    QString header;
    // If the first field is not the header, the whole file is ignored.
    if (!fields.next(header) || header != "[WEB SITES]") return;
    for (size_t i = 0; i < 10; ++i) {
        QString name, address;
        // Records are read as name and address pairs. "[END]" or the end of input stops early, and
        // at most ten records are read.
        if (!fields.next(name) || name == "[END]") break;
        fields.next(address);
        if (name.isEmpty()) continue;
        // The table keeps the shortened name as well as the caption, so the editor and the next
        // save see the name cut to 26 characters.
        name = vb::Left(name, 26);
        menu.mnuWebSite[i].caption = name;
        menu.WebSites[i][0] = name;
        if (address.isEmpty()) continue;
        menu.WebSites[i][1] = address;
        // An item becomes visible only when its slot has both a name and an address.
        menu.mnuWebSite[i].visible = true;
        menu.mnuWebSite[i].enabled = true;
    }
    menu.notify();
}

// Any other index does nothing. An empty slot passes an empty address, which Open_Web_Address
// refuses with its message.
void mnuWebSite_Click(int Index) {
    if (Index >= 0 && Index <= 9) {
        Open_Web_Address(WebSiteMenu::instance().WebSites[size_t(Index)][1]);
    } else if (Index == 10) {
        Form10::Show();
    }
}

bool Open_Web_Address(const QString &address) {
    // Trimming first stops leading spaces from hiding a leading slash or dot.
    const QString text = address.trimmed();
    // A path or a drive letter is never taken for a web address.
    const bool local = text.isEmpty() || text.startsWith('/') || text.startsWith('~') ||
                       text.startsWith('.') || text.contains('\\');
    // "mailto:", "file:", "c:" and the like name a scheme of their own without "//".
    static const QRegularExpression otherScheme("^[A-Za-z][A-Za-z0-9+-]*:(?!//)");
    if (!text.contains("://") && otherScheme.match(text).hasMatch()) {
        platform::MsgBox(NotWebAddressText, platform::mb::OKOnly | platform::mb::Exclamation,
                         "Nubicast");
        return false;
    }
    QUrl url(text.contains("://") ? text : "http://" + text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The local flag still refuses text that parsed into a host, such as "..\x" or "./page". The
    // scheme test then admits http, https or ftp only, compared in lower case.
    const bool web = !local && url.isValid() && !url.host().isEmpty() &&
                     (scheme == "http" || scheme == "https" || scheme == "ftp");
    if (!web) {
        platform::MsgBox(NotWebAddressText, platform::mb::OKOnly | platform::mb::Exclamation,
                         "Nubicast");
        return false;
    }
    OpenInBrowser(url.toString());
    return true;
}

} // namespace pictures
