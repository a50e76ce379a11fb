// Finding a menu by its caption, made when it is not there yet, so that menus that several
// groups of commands share are built once whatever order the groups are built in.
#pragma once

#include <QString>

class QMenu;
class QMenuBar;

namespace shell {

// The menu bar's menu of that caption; a new one goes before `before` (at the end when null).
QMenu *menuNamed(QMenuBar *bar, QMenu *before, const QString &caption);
// The submenu of that caption; a new one goes at the end of the parent.
QMenu *submenuNamed(QMenu *parent, const QString &caption);

} // namespace shell
