// The tray icons over QSystemTrayIcon, and the recording stand-in for tests.
#include "platform/tray_service.h"

#include <QCursor>
#include <QSystemTrayIcon>

namespace platform {

namespace {
// A function-local static holds the installed service, so it is nullptr until the first install()
// and needs no global initialisation order.
TrayService *&installed() {
    static TrayService *service = nullptr;
    return service;
}
} // namespace

TrayService &TrayService::instance() {
    if (installed()) return *installed();
    // Created on the first call with nothing installed and never deleted. A later install() takes
    // over at the next instance() call, while this object stays alive.
    static SystemTrayService *system = new SystemTrayService();
    return *system;
}

void TrayService::install(TrayService *service) {
    installed() = service;
}

SystemTrayService::~SystemTrayService() {
    // The service owns every QSystemTrayIcon that add() created; remove() deletes them one at a
    // time, and any left are deleted here.
    qDeleteAll(icons_);
}

bool SystemTrayService::available() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool SystemTrayService::add(int id, const QIcon &icon, const QString &tip) {
    // A second add for the same id leaves the first icon, its tip and its connection as they were.
    if (icons_.contains(id)) return false;
    auto *tray = new QSystemTrayIcon(icon);
    tray->setToolTip(cut(tip));
    connect(tray, &QSystemTrayIcon::activated, this,
            [this, id](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick) emit doubleClicked(id);
                // The menu position is the cursor's global position read when the activation
                // arrives, not one carried by the event.
                if (reason == QSystemTrayIcon::Context) emit rightClicked(id, QCursor::pos());
            });
    icons_.insert(id, tray);
    // With no tray host the icon simply stays hidden; it appears if a host starts later.
    tray->show();
    return true;
}

bool SystemTrayService::modify(int id, const std::optional<QIcon> &icon,
                               const std::optional<QString> &tip) {
    QSystemTrayIcon *tray = icons_.value(id);
    if (!tray) return false;
    // Unchanged values are not sent again: the tip is refreshed on many repaints.
    if (icon && icon->cacheKey() != tray->icon().cacheKey()) tray->setIcon(*icon);
    if (tip && cut(*tip) != tray->toolTip()) tray->setToolTip(cut(*tip));
    return true;
}

bool SystemTrayService::remove(int id) {
    QSystemTrayIcon *tray = icons_.take(id);
    if (!tray) return false;
    tray->hide();
    delete tray;
    return true;
}

bool RecordingTrayService::add(int id, const QIcon &icon, const QString &tip) {
    // Every call is recorded before anything is checked, so a duplicate id shows up in calls as
    // well as in the false result.
    calls.append(QString("add %1 %2").arg(id).arg(cut(tip)));
    if (icons.contains(id)) return false;
    icons.insert(id, {icon, cut(tip)});
    return true;
}

bool RecordingTrayService::modify(int id, const std::optional<QIcon> &icon,
                                  const std::optional<QString> &tip) {
    // One entry is recorded per part given, the icon before the tip, also for an id that has no
    // icon.
    if (icon) calls.append(QString("icon %1").arg(id));
    if (tip) calls.append(QString("tip %1 %2").arg(id).arg(cut(*tip)));
    auto it = icons.find(id);
    if (it == icons.end()) return false;
    if (icon) it->icon = *icon;
    if (tip) it->tip = cut(*tip);
    return true;
}

bool RecordingTrayService::remove(int id) {
    calls.append(QString("remove %1").arg(id));
    // QMap::remove returns how many entries went, so an unknown id gives false; the call is still
    // recorded.
    return icons.remove(id) > 0;
}

void RecordingTrayService::clear() {
    icons.clear();
    calls.clear();
    isAvailable = true;
}

} // namespace platform
