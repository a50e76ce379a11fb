// Making a picture the desktop wallpaper: written as "Nubicast.bmp" in the program folder
// and handed to the desktop's own setting through the wallpaper service.
#pragma once

#include <QImage>
#include <QString>

namespace pictures {

// The wallpaper file's path.
QString Wallpaper_File();
// An empty picture gives "Nothing to do!"; a failure to write the file or to set it gives
// a message; success gives the confirmation when showMessage is set. True on success.
bool Set_Wallpaper(const QImage &picture, const QString &text, bool showMessage);

} // namespace pictures
