// The mouse actions on the tray icons: the tray's events reach Tray_Window_Proc while the
// Mini-Weather window is hooked to the tray (from its load until the main window's
// shutdown unhooks it).
#pragma once

#include <QPoint>

class QWidget;

namespace displays {

enum class TrayMouse { LeftDoubleClick, RightUp };

// Connects the tray's mouse actions to Tray_Window_Proc on behalf of a window.
void Hook_Window(QWidget *window);
// Disconnects them again when that window is the hooked one; otherwise does nothing.
void Unhook_Window(QWidget *window);
bool Window_Hooked();

// Icon 1: a double-click brings up the first visible of the main, mini and digital
// windows, or else restores the window DisplayWindow names; a right click pops up the
// tray menu. Icon 2: a double-click acknowledges the warnings of every watched row.
// Nothing happens while unhooked or while the main window is loading.
void Tray_Window_Proc(int id, TrayMouse mouse, const QPoint &pos = QPoint());

} // namespace displays
