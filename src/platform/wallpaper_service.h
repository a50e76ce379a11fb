// Setting the desktop background to a picture file through the running desktop's own
// setting tool, behind one service so that tests record the request.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

class WallpaperService {
  public:
    virtual ~WallpaperService() = default;
    // Makes the file the desktop background. On failure returns false and gives a
    // short reason in *why.
    virtual bool setWallpaper(const QString &path, QString *why) = 0;

    static WallpaperService &instance();
    // The caller keeps ownership; nullptr goes back to the desktop service.
    static void install(WallpaperService *service);
};

// Runs the setting tool of the desktop named by XDG_CURRENT_DESKTOP: gsettings for GNOME,
// Unity, Cinnamon and MATE, xfconf-query for Xfce, plasma-apply-wallpaperimage for KDE.
class DesktopWallpaperService : public WallpaperService {
  public:
    bool setWallpaper(const QString &path, QString *why) override;
    // The commands (program first) that set the wallpaper on a desktop, by the value of
    // XDG_CURRENT_DESKTOP; empty for a desktop we know no tool for. Xfce's commands
    // depend on the monitors it lists, so they are found when they run.
    static QList<QStringList> commandsFor(const QString &desktop, const QString &path);
};

// Remembers the requests; `fails` makes every request fail.
class RecordingWallpaperService : public WallpaperService {
  public:
    bool fails = false;
    QStringList paths;
    bool setWallpaper(const QString &path, QString *why) override {
        paths.append(path);
        if (fails && why) *why = "the desktop refused the picture";
        return !fails;
    }
};

} // namespace platform
