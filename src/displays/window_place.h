// Where a small window stands between runs: its Top and Left in twips under a section of
// the settings store ("MiniStartUp", "DigitalStartUp"), "Blank" while none is stored.
#pragma once

#include <QString>

class QWidget;

namespace displays {

// Moves the window to its stored place. With no stored place, or one that puts the
// window's right or bottom edge past the screen, the window goes to the top right corner
// (Left = screen width - window width, Top = 0) and that place is stored at once.
void Restore_Window_Place(QWidget &window, const QString &section);
// Stores the window's Top and Left as whole numbers of twips.
void Save_Window_Place(const QWidget &window, const QString &section);

} // namespace displays
