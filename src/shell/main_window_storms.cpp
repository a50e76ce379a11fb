// The main window's entries that open the storm-track window and the buoy window.
#include "info/buoy_window.h"
#include "pictures/storm_window.h"
#include "shell/main_window.h"
#include "shell/menu_lookup.h"

#include <QMenu>
#include <QMenuBar>

namespace shell {

void Form1::buildStormMenus() {
    QMenu *storms = menuNamed(menuBar(), mnuHelp, "&Tropical Storms");
    if (!storms->isEmpty()) storms->addSeparator();
    Cycloned[0] = storms->addAction("&Hurricane Tracking Maps");
    connect(Cycloned[0], &QAction::triggered, this, [this] { Cycloned_Click(0); });

    QMenu *maps = menuNamed(menuBar(), mnuHelp, "&Maps && Pictures");
    QMenu *sea = submenuNamed(maps, "Ocean Maps && Buoys");
    if (!sea->isEmpty()) sea->addSeparator();
    BouyInfo = sea->addAction("Worldwide Buoy Info", this, &Form1::BouyInfo_Click);
}

void Form1::Cycloned_Click(int Index) {
    // The window's own load shows it.
    if (Index != 0) return;
    pictures::Form8 &window = pictures::Form8::instance();
    // A window closed during its load is not brought back.
    if (pictures::Form8::loaded() != &window) return;
    window.raise();
    window.activateWindow();
}

void Form1::BouyInfo_Click() {
    info::BouyInfo_Click();
}

} // namespace shell
