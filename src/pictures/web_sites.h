// The user's favourite web sites: the list file "WebSites.ovd", the table WebSites behind
// the main window's "&Web Sites" menu, the state of that menu's ten site items, the
// loader, the menu's handler and the opening of an address in the browser.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace pictures {

struct WebSiteMenuItem {
    QString caption = "(empty)";
    bool visible = false;
    bool enabled = true;
};

class WebSiteMenu : public QObject {
    Q_OBJECT
  public:
    static WebSiteMenu &instance();

    // Items 0 to 9 of mnuWebSite; item 10 "Web Site Editor" is always shown.
    std::array<WebSiteMenuItem, 10> mnuWebSite;
    // Column 0 the name (the item's caption), column 1 the address; no name: no site.
    std::array<std::array<QString, 2>, 10> WebSites;

    // Items hidden with the caption "(empty)", the table empty.
    void designState();
    void notify() { emit changed(); }

  signals:
    void changed();
};

QString Web_Sites_Path();
// The file's text for the table's rows 0 to count - 1.
QByteArray Web_Sites_File_Bytes(const std::array<std::array<QString, 2>, 10> &rows, int count);

// Reads the file into the table and the menu. A record without a name leaves its slot as
// it is; one without an address keeps its name in the table (so the editor shows it) but
// stays out of the menu; either way the later records go on loading.
void Load_Web_Sites();
// Items 0 to 9 open their site in the browser; item 10 shows the editor.
void mnuWebSite_Click(int Index);

// Opens an http, https or ftp address in the browser (an address without a scheme is
// taken as http). Anything else, a local file or program among them, gets a message
// and is not opened. True when the address was handed on.
bool Open_Web_Address(const QString &address);
// The browser (tests record the addresses instead).
extern std::function<void(const QString &)> OpenInBrowser;
extern const char *const NotWebAddressText;

} // namespace pictures
