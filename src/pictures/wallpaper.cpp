// The desktop wallpaper.
#include "pictures/wallpaper.h"

#include "platform/message_service.h"
#include "platform/program_folder.h"
#include "platform/wallpaper_service.h"

#include <QCoreApplication>
#include <QImageWriter>
#include <QSaveFile>

namespace pictures {

// The path is in the program folder; Set_Wallpaper writes the bitmap there and then points the
// desktop at this same path.
QString Wallpaper_File() {
    return platform::ProgramFolder::file("Nubicast.bmp");
}

// The second argument is not read here. Each failure shows its own message before returning false,
// so callers need not report one.
bool Set_Wallpaper(const QImage &picture, const QString &, bool showMessage) {
    using namespace platform;
    // 2. No picture.
    if (picture.isNull()) {
        MsgBox("Nothing to do!", mb::OKOnly | mb::Exclamation, "Nubicast");
        return false;
    }
    // 3. The bitmap file, replaced whole.
    ProgramFolder::ensure();
    const QString path = Wallpaper_File();
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier wallpaper file as it was.
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        QImageWriter writer(&file, "bmp");
        // The && chain stops at the first step that fails, so commit runs only after the whole
        // image has been written and flushed.
        written = writer.write(picture) && file.flush() && file.commit();
    }
    if (!written) {
        // Drops the temporary file; the existing wallpaper file is not touched.
        file.cancelWriting();
        MsgBox("The wallpaper file could not be written:\r\n" + path, mb::OKOnly | mb::Exclamation,
               "Nubicast Wallpaper");
        return false;
    }
    // 4. Pending window events, then the desktop's own setting.
    QCoreApplication::processEvents();
    QString why;
    // On failure the service fills why, and the message quotes it.
    if (!WallpaperService::instance().setWallpaper(path, &why)) {
        MsgBox("The wallpaper could not be changed: " + why + ".", mb::OKOnly | mb::Exclamation,
               "Nubicast Wallpaper");
        return false;
    }
    // 6. The confirmation.
    if (showMessage)
        MsgBox("Wallpaper changed!\r\nCurrent Wallpaper File:\r\n" + path,
               mb::OKOnly | mb::Information, "Nubicast Wallpaper");
    // Success returns true whether or not the confirmation was shown.
    return true;
}

} // namespace pictures
