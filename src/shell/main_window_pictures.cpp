// The main window's picture menus: the map menus built from their one table, the local
// radar menu and the web-site menu, bound to the lists behind them.
#include "pictures/local_radar.h"
#include "pictures/map_menus.h"
#include "pictures/radar_editor.h"
#include "pictures/web_sites.h"
#include "shell/main_window.h"
#include "shell/menu_lookup.h"

#include <QMenu>
#include <QMenuBar>

namespace shell {

namespace {

// The menu that follows this one on the menu bar (nullptr at the end).
QMenu *nextMenu(QMenuBar *bar, QMenu *menu) {
    const QList<QAction *> actions = bar->actions();
    const qsizetype at = actions.indexOf(menu->menuAction());
    return at >= 0 && at + 1 < actions.size() ? actions[at + 1]->menu() : nullptr;
}

// The menu at a path of captions joined by "|", each level found or made.
QMenu *menuAt(QMenuBar *bar, QMenu *before, const QString &path) {
    const QStringList levels = path.split('|');
    QMenu *menu = menuNamed(bar, before, levels.first());
    for (qsizetype i = 1; i < levels.size(); ++i)
        menu = submenuNamed(menu, levels[i]);
    return menu;
}

QAction *actionNamed(QMenu *menu, const QString &caption) {
    for (QAction *action : menu->actions())
        if (!action->menu() && action->text() == caption) return action;
    return nullptr;
}

} // namespace

void Form1::buildPictureMenus() {
    // The picture menus stand side by side in the order "&Maps && Pictures",
    // "&Pilot Weather", "&Tropical Storms", "&Local Radar", "&Web Sites".
    QMenu *previous = menuNamed(menuBar(), mnuHelp, "&Maps && Pictures");
    for (const char *caption : {"&Pilot Weather", "&Tropical Storms", "&Local Radar", "&Web Sites"})
        previous = menuNamed(menuBar(), nextMenu(menuBar(), previous), caption);
    const QList<pictures::MapMenuItem> &items = pictures::mapMenuItems();
    for (int row = 0; row < items.size(); ++row) {
        QMenu *menu = menuAt(menuBar(), mnuHelp, QString::fromLatin1(items[row].menu));
        QAction *action = menu->addAction(QString::fromLatin1(items[row].caption));
        connect(action, &QAction::triggered, this, [this, row] { Map_Menu_Click(row); });
        MapMenuItems << action;
    }

    // "&Local Radar": the ten entries, then the editor.
    mnuLocalRadar = menuNamed(menuBar(), mnuHelp, "&Local Radar");
    mnuEditRadar = actionNamed(mnuLocalRadar, "&Edit Local Radar");
    if (!mnuEditRadar) {
        mnuEditRadar = mnuLocalRadar->addAction("&Edit Local Radar");
        connect(mnuEditRadar, &QAction::triggered, this, &Form1::mnuEditRadar_Click);
    }
    for (int i = 0; i < 10; ++i) {
        LocalRadar[size_t(i)] = new QAction("(blank)", mnuLocalRadar);
        mnuLocalRadar->insertAction(mnuEditRadar, LocalRadar[size_t(i)]);
        connect(LocalRadar[size_t(i)], &QAction::triggered, this,
                [this, i] { LocalRadar_Click(i); });
    }
    pictures::LocalRadarMenu &radars = pictures::LocalRadarMenu::instance();
    auto showRadars = [this] {
        const pictures::LocalRadarMenu &model = pictures::LocalRadarMenu::instance();
        for (size_t i = 0; i < 10; ++i) {
            LocalRadar[i]->setText(model.LocalRadar[i].caption);
            LocalRadar[i]->setVisible(model.LocalRadar[i].visible);
            LocalRadar[i]->setEnabled(model.LocalRadar[i].enabled);
        }
    };
    connect(&radars, &pictures::LocalRadarMenu::changed, this, showRadars);
    radars.designState();

    // "&Web Sites": ten sites, then the editor.
    mnuWebSites = menuNamed(menuBar(), mnuHelp, "&Web Sites");
    for (int i = 0; i < 11; ++i) {
        mnuWebSite[size_t(i)] = mnuWebSites->addAction(i < 10 ? "(empty)" : "Web Site Editor");
        connect(mnuWebSite[size_t(i)], &QAction::triggered, this,
                [this, i] { mnuWebSite_Click(i); });
    }
    pictures::WebSiteMenu &sites = pictures::WebSiteMenu::instance();
    auto showSites = [this] {
        const pictures::WebSiteMenu &model = pictures::WebSiteMenu::instance();
        for (size_t i = 0; i < 10; ++i) {
            mnuWebSite[i]->setText(model.mnuWebSite[i].caption);
            mnuWebSite[i]->setVisible(model.mnuWebSite[i].visible);
            mnuWebSite[i]->setEnabled(model.mnuWebSite[i].enabled);
        }
    };
    connect(&sites, &pictures::WebSiteMenu::changed, this, showSites);
    sites.designState();
}

void Form1::Map_Menu_Click(int row) {
    pictures::Map_Menu_Click(row, MapMenuItems.value(row) ? MapMenuItems[row]->text() : QString());
}

void Form1::LocalRadar_Click(int Index) {
    pictures::LocalRadar_Click(Index);
}

void Form1::mnuEditRadar_Click() {
    pictures::Form9::Show();
}

void Form1::mnuWebSite_Click(int Index) {
    pictures::mnuWebSite_Click(Index);
}

} // namespace shell
