// The wallpaper service over the desktops' own setting tools.
#include "platform/wallpaper_service.h"

#include <QProcess>
#include <QUrl>

namespace platform {

namespace {
// Same pattern as the tray service: a local static that stays nullptr until install() sets it.
WallpaperService *&installed() {
    static WallpaperService *service = nullptr;
    return service;
}

// Runs one command with a deadline; true when it ran and succeeded.
bool run(const QStringList &command, QString *output = nullptr) {
    QProcess process;
    // The first element is the program and the rest are its arguments, so callers pass a non-empty
    // list.
    process.start(command.first(), command.mid(1));
    if (!process.waitForStarted(5000)) return false;
    // Waits synchronously. A tool that does not start within 5 s, or does not end within 10 s,
    // counts as failed; a hung tool is killed and given 1 s to be reaped.
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    // Standard output is read only after the process has ended, decoded with the local 8-bit
    // encoding.
    if (output) *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool has(const QString &desktop, const char *name) {
    // XDG_CURRENT_DESKTOP may hold several names separated by colons, compared without case:
    // "ubuntu:GNOME" matches "GNOME", while "GNOME-Flashback" does not match "GNOME".
    return desktop.split(':').contains(QString::fromLatin1(name), Qt::CaseInsensitive);
}
} // namespace

WallpaperService &WallpaperService::instance() {
    if (installed()) return *installed();
    static DesktopWallpaperService desktop;
    return desktop;
}

void WallpaperService::install(WallpaperService *service) {
    installed() = service;
}

QList<QStringList> DesktopWallpaperService::commandsFor(const QString &desktop,
                                                        const QString &path) {
    const QString uri = QUrl::fromLocalFile(path).toString();
    // The first matching name wins, so a value naming both Cinnamon and GNOME gets only the
    // Cinnamon key.
    if (has(desktop, "KDE")) return {{"plasma-apply-wallpaperimage", path}};
    if (has(desktop, "X-Cinnamon") || has(desktop, "Cinnamon"))
        return {{"gsettings", "set", "org.cinnamon.desktop.background", "picture-uri", uri}};
    if (has(desktop, "MATE"))
        return {{"gsettings", "set", "org.mate.background", "picture-filename", path}};
    // GNOME and Unity get two commands, the second for the dark style. setWallpaper lets only the
    // first one decide success.
    if (has(desktop, "GNOME") || has(desktop, "Unity"))
        return {{"gsettings", "set", "org.gnome.desktop.background", "picture-uri", uri},
                {"gsettings", "set", "org.gnome.desktop.background", "picture-uri-dark", uri}};
    return {};
}

bool DesktopWallpaperService::setWallpaper(const QString &path, QString *why) {
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    QList<QStringList> commands = commandsFor(desktop, path);
    // commandsFor has no Xfce entry, so for Xfce the list is usually empty here and is filled from
    // the properties the running desktop lists.
    if (has(desktop, "XFCE")) {
        // Every monitor's and workspace's "last-image" property.
        QString listing;
        if (run({"xfconf-query", "-c", "xfce4-desktop", "-l"}, &listing))
            for (const QString &property : listing.split('\n', Qt::SkipEmptyParts))
                if (property.trimmed().endsWith("/last-image"))
                    commands.append({"xfconf-query", "-c", "xfce4-desktop", "-p",
                                     property.trimmed(), "-s", path});
        // Empty when xfconf-query could not be run or listed no property ending in "/last-image".
        if (commands.isEmpty()) {
            if (why) *why = "the Xfce desktop settings could not be read";
            return false;
        }
    }
    if (commands.isEmpty()) {
        if (why)
            *why = desktop.isEmpty() ? QStringLiteral("no desktop was found to set it on")
                                     : "the desktop \"" + desktop + "\" offers no way to set it";
        return false;
    }
    // The first command decides; the others (a dark-style copy) may be missing.
    if (!run(commands.first())) {
        if (why) *why = "\"" + commands.first().first() + "\" did not succeed";
        return false;
    }
    // Results of the later commands are ignored, since the call already counts as a success once
    // the first command has run.
    for (qsizetype i = 1; i < commands.size(); ++i)
        run(commands[i]);
    return true;
}

} // namespace platform
