// The notification-area (tray) icons of the program, one per id, behind one service so that
// tests record them. The shell's record held a tip of at most 63 characters.
#pragma once

#include <QIcon>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

class QSystemTrayIcon;

namespace platform {

class TrayService : public QObject {
    Q_OBJECT
  public:
    // The longest tip the tray keeps; longer tips are cut.
    static constexpr int MaxTip = 63;

    // True when a tray host exists to show icons.
    virtual bool available() const = 0;
    // Adds icon id; false when it is there already.
    virtual bool add(int id, const QIcon &icon, const QString &tip) = 0;
    // Changes the icon, the tip or both of icon id; false when there is no such icon.
    virtual bool modify(int id, const std::optional<QIcon> &icon,
                        const std::optional<QString> &tip) = 0;
    // Removes icon id; false when there is no such icon.
    virtual bool remove(int id) = 0;
    virtual bool has(int id) const = 0;

    static TrayService &instance();
    // The caller keeps ownership; nullptr goes back to the default (system tray) service.
    static void install(TrayService *service);
    // A tip as the tray keeps it.
    static QString cut(const QString &tip) { return tip.left(MaxTip); }

  signals:
    // Mouse actions on an icon: a left double-click, and a right click (menu request).
    void doubleClicked(int id);
    void rightClicked(int id, const QPoint &globalPos);
};

// The desktop's tray through QSystemTrayIcon.
class SystemTrayService : public TrayService {
    Q_OBJECT
  public:
    ~SystemTrayService() override;
    bool available() const override;
    bool add(int id, const QIcon &icon, const QString &tip) override;
    bool modify(int id, const std::optional<QIcon> &icon,
                const std::optional<QString> &tip) override;
    bool remove(int id) override;
    bool has(int id) const override { return icons_.contains(id); }

  private:
    QMap<int, QSystemTrayIcon *> icons_;
};

// Keeps the icons in memory and records every call ("add 1 Nubicast", "tip 1 ...",
// "icon 2", "remove 3"); tests raise mouse actions by emitting the signals.
class RecordingTrayService : public TrayService {
    Q_OBJECT
  public:
    struct Icon {
        QIcon icon;
        QString tip;
    };
    QMap<int, Icon> icons;
    QStringList calls;
    bool isAvailable = true;

    bool available() const override { return isAvailable; }
    bool add(int id, const QIcon &icon, const QString &tip) override;
    bool modify(int id, const std::optional<QIcon> &icon,
                const std::optional<QString> &tip) override;
    bool remove(int id) override;
    bool has(int id) const override { return icons.contains(id); }
    // Forgets the icons and the calls, and makes the tray available again.
    void clear();
};

} // namespace platform
