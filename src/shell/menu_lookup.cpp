// Finding a menu by its caption, or making it.
#include "shell/menu_lookup.h"

#include <QMenu>
#include <QMenuBar>

namespace shell {

// Returns the first action that carries a menu and whose text matches the caption exactly. A plain
// action with that text is skipped, and a new menu owned by the bar is made only when nothing
// matches.
QMenu *menuNamed(QMenuBar *bar, QMenu *before, const QString &caption) {
    for (QAction *action : bar->actions())
        if (action->menu() && action->text() == caption) return action->menu();
    auto *menu = new QMenu(caption, bar);
    bar->insertMenu(before ? before->menuAction() : nullptr, menu);
    return menu;
}

// The same search over the parent's actions. When nothing matches, addMenu appends a new submenu.
QMenu *submenuNamed(QMenu *parent, const QString &caption) {
    for (QAction *action : parent->actions())
        if (action->menu() && action->text() == caption) return action->menu();
    return parent->addMenu(caption);
}

} // namespace shell
