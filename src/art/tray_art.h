// The pictures of the tray and the alert images, drawn at run time: the program's icon,
// the condition icons by day and night, the two warning pictures, the four mail frames and
// the e-mail alert icon.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace art {

class TrayArt {
  public:
    // The program's own icon (the main tray icon at start-up).
    static QIcon mainIcon();
    // Condition icons as the options dialog numbers them: 0-11 the day icon of each
    // category, 12 no report, 20-31 the night icons; any other number gives 12.
    static QIcon conditionIcon(int index);
    // The warning pictures 14 and 15 that the warning tray icon alternates.
    static QIcon warningIcon(int element);
    // The new-mail frames 0-3; frame 1 is also the still mail picture.
    static QIcon mailFrame(int frame);
    // The "EMail Alert Active" tray icon.
    static QIcon alertIcon();
};

} // namespace art
