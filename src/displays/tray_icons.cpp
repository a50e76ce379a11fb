// The tray operations over the tray service.
#include "displays/tray_icons.h"

#include "displays/display_state.h"
#include "platform/tray_service.h"

namespace displays {

namespace {
platform::TrayService &tray() {
    return platform::TrayService::instance();
}
// Every tray call stores its success here, so DisplayState::TrayResult holds only the outcome of
// the most recent call.
void result(bool ok) {
    DisplayState::instance().TrayResult = ok;
}
} // namespace

void Add_Tray_Icon(int32_t id, const QString &tip, const QIcon &icon) {
    result(tray().add(id, icon, tip));
}

void Set_Tray_Icon(int32_t id, const QIcon &icon) {
    result(tray().modify(id, icon, std::nullopt));
}

void Set_Tray_Tip(int32_t id, const QString &tip) {
    result(tray().modify(id, std::nullopt, tip));
}

void Update_Tray_Icon(const QString &tip, const QIcon &icon) {
    result(tray().modify(MainIconId, icon, tip));
}

void Show_Mail_Tray_Icon(const QIcon &icon) {
    // The mail frame replaces the main icon's picture and tip together.
    result(tray().modify(MainIconId, icon, QStringLiteral("You Have Mail")));
}

void Remove_Tray_Icon(int32_t id) {
    result(tray().remove(id));
}

bool Get_Taskbar_Pos() {
    return tray().available();
}

void Fit_Tray_Tip(QString &tip) {
    // Cuts in place: a tip of MaxTip + 7 characters loses its last 7. A tip of MaxTip characters
    // or fewer is left untouched.
    if (tip.size() > platform::TrayService::MaxTip) tip.truncate(platform::TrayService::MaxTip);
}

} // namespace displays
