// The program-wide values of the condition displays and the tray: the icon definitions,
// the warning icon's state, the digit colour, the digital wind texts and the main
// window's "closing" flag that the small windows' close handlers read.
#pragma once

#include "displays/main_window_link.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace displays {

class DisplayState {
  public:
    static DisplayState &instance();
    // Puts every value back to its start and forgets the installed link (tests).
    static void reset();

    // User condition definitions: a sky text in capitals and its icon category 0-11.
    // One empty element means no definitions.
    QStringList IconKeyword{QString()};
    QList<int32_t> IconNumber{0};

    // Tray icon 2 ("Weather Warning!") is present; some row is warned; blink phase 0/1.
    bool WarnIconShown = false;
    bool WarnActive = false;
    int16_t WarnBlinkPhase = 0;
    // The shell's answer to the last tray call.
    bool TrayResult = false;

    // The digital window's wind texts, three characters each (gust empty when none), and
    // the phase of its wind/gust alternation.
    QString DigWindDir;
    QString DigWindSpeed;
    QString DigWindGust;
    bool GustShown = false;

    // Form1.YesYouCan: True once the main window's unload has begun. Until then a close
    // of the Mini-Weather or Digital-Weather window only hides it.
    bool YesYouCan = false;

    // The main window's side; never null. The caller keeps ownership of an installed link;
    // nullptr goes back to the default.
    MainWindowLink &main() const { return link_ ? *link_ : defaultLink_; }
    void installLink(MainWindowLink *link) { link_ = link; }

  private:
    DisplayState() = default;
    MainWindowLink *link_ = nullptr;
    mutable MainWindowLink defaultLink_;
};

} // namespace displays
