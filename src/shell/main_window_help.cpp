// The main window's help, sky and web-cam menu items and their handlers.
#include "info/about_window.h"
#include "info/news.h"
#include "info/time_check.h"
#include "info/version_check.h"
#include "info/web_cams.h"
#include "platform/desktop_opener.h"
#include "platform/program_folder.h"
#include "shell/main_window.h"
#include "shell/menu_lookup.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

namespace shell {

void Form1::buildHelpMenus() {
    // Help: the help document, the news, the version and time checks before "&About".
    auto help = [this](const QString &caption, void (Form1::*handler)()) {
        QAction *a = new QAction(caption, this);
        mnuHelp->insertAction(AboutItem, a);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    ReadDocs = help("Read &Docs", &Form1::ReadDocs_Click);
    LatestNews = help("&Latest Nubicast News", &Form1::LatestNews_Click);
    mnuHelp->insertSeparator(AboutItem);
    OVVersion = help("&Verify Current Version", &Form1::OVVersion_Click);
    GreenwichTime = help("Check System &Time", &Form1::GreenwichTime_Click);
    mnuHelp->insertSeparator(AboutItem);
    connect(AboutItem, &QAction::triggered, this, &Form1::About_Click);

    // "&Maps && Pictures": the sky's meteor showers and the web-cam lists.
    QMenu *maps = menuNamed(menuBar(), mnuHelp, "&Maps && Pictures");
    QMenu *sky = submenuNamed(maps, "The Sky");
    MoonCal = sky->addAction("Meteor Showers", this, &Form1::MoonCal_Click);
    QMenu *cams = maps->addMenu("Web Cam Pictures");
    static const char *lists[6] = {"U.S. Weather Cams", "World Weather Cams", "Web Cam Favorites",
                                   "Animal Cams",       "People Cams",        "Misc Cams"};
    for (int i = 0; i < 6; ++i) {
        TheWebCamsList[i] = cams->addAction(lists[i]);
        TheWebCamsList[i]->setCheckable(true);
        // The menu ticks a checkable item before the handler runs: the handler decides.
        connect(TheWebCamsList[i], &QAction::triggered, this, [this, i](bool checked) {
            TheWebCamsList[i]->setChecked(!checked);
            TheWebCamsList_Click(i);
        });
    }
}

void Form1::About_Click() {
    info::frmAbout::Show_Modal();
}

void Form1::ReadDocs_Click() {
    // A missing document is left to the desktop to report.
    platform::openOnDesktop(QUrl::fromLocalFile(platform::ProgramFolder::file("nubicast.rtf")));
}

void Form1::OVVersion_Click() {
    info::OVVersion_Click();
}

void Form1::GreenwichTime_Click() {
    info::GreenwichTime_Click();
}

void Form1::LatestNews_Click() {
    info::LatestNews_Click();
}

void Form1::MoonCal_Click() {
    info::MoonCal_Click();
}

void Form1::TheWebCamsList_Click(int index) {
    // Without the viewer the ticks stay as they are; otherwise they mark the list opened.
    if (!info::Start_Web_Cam_Viewer(index)) return;
    for (int i = 0; i < 6; ++i)
        TheWebCamsList[i]->setChecked(i == index);
}

} // namespace shell
