// The small tray operations that every tray change goes through: add, change the icon or
// the tip, remove, and the taskbar test. Results go to DisplayState::TrayResult.
#pragma once

#include <QIcon>
#include <QString>
#include <cstdint>

namespace displays {

// Icon ids: 1 the main icon, 2 the warning icon, 3 the e-mail alert icon.
constexpr int32_t MainIconId = 1, WarningIconId = 2, AlertIconId = 3;

void Add_Tray_Icon(int32_t id, const QString &tip, const QIcon &icon);
void Set_Tray_Icon(int32_t id, const QIcon &icon);
void Set_Tray_Tip(int32_t id, const QString &tip);
// Icon and tip of the main icon.
void Update_Tray_Icon(const QString &tip, const QIcon &icon);
// The main icon shows a mail picture with the tip "You Have Mail".
void Show_Mail_Tray_Icon(const QIcon &icon);
// Removes an icon; nothing is reported when it is absent.
void Remove_Tray_Icon(int32_t id);
// True when there is a tray to put icons in.
bool Get_Taskbar_Pos();

// A tip longer than the tray keeps (63 characters) is cut to its first 63, in place.
void Fit_Tray_Tip(QString &tip);

} // namespace displays
