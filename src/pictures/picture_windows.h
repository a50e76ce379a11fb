// The program-wide table of picture viewer windows: the newest window while it is set up,
// the count of open viewers against the limit, and opening a viewer on a picture already in
// memory (the storm window's large view).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace pictures {

class Form5;

// The slot every new viewer goes to and the tag it carries.
constexpr int16_t PicWindowIndex = 0;

// The newest viewer window while the road sets it up (PicWindows(PicWindowIndex)), or
// nullptr once it has closed.
Form5 *PicWindows();
// Re-creates the table with the new window in slot PicWindowIndex.
void setPicWindows(Form5 *window);
// Clears the slot named by a closing window's tag.
void clearPicWindowsSlot(const QString &tag, Form5 *window);

// True, after showing the limit box, when PicWindowCount is beyond PicWindowLimit.
bool Window_Limit_Reached();
// Puts a new window, holding its picture, in the table, captions, tags, fits and shows it,
// and counts it.
void Open_Viewer(Form5 &window, const QString &title);

// Opens a viewer window on picture bytes (any format the program reads) with a title, as
// the storm window's large view does: refused with the limit box when ten are open.
// Returns the window, or nullptr when nothing opened (no picture, limit reached).
Form5 *Show_Picture_Data(const QByteArray &bytes, const QString &title);
Form5 *Show_Picture_Image(const QImage &image, const QString &title);

// Closes every open viewer window and removes the road's last download (shutdown).
void Unload_Viewers();

} // namespace pictures
