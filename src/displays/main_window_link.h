// What the small display windows ask of the main window and the options dialog, read at
// the moment of use. The main window installs its implementation in DisplayState; until
// then (and in tests) this default answers as if nothing were ticked.
#pragma once

#include <QPoint>
#include <QString>
#include <cstdint>

class QWidget;

namespace displays {

class MainWindowLink {
  public:
    virtual ~MainWindowLink() = default;

    // The main window Form1, or nullptr while there is none.
    virtual QWidget *mainWindow() const { return nullptr; }
    // Menu ticks of the main window: "Always On &Top", the alert items "Visual" and "Sound".
    virtual bool AOT() const { return false; }
    virtual bool Visual() const { return false; }
    virtual bool Sound() const { return false; }

    // Redraws the Digital-Weather window from row CurrentCity.
    virtual void Display_Digital() {}
    // Switches the grid's row selector Option1(index) on, which runs Option1_Click.
    virtual void Option1_Click(int16_t index) { (void)index; }
    // Pops up the tray menu PopMenu1 at a screen position; the flags tell which windows
    // are visible (main, mini, digital), so that the Show/Close items match them.
    virtual void PopUpTrayMenu(const QPoint &pos, bool mainShown, bool miniShown,
                               bool digitalShown) {
        (void)pos, (void)mainShown, (void)miniShown, (void)digitalShown;
    }
    // Pops up the per-place menu ForUvWarn (PopupCity is already set).
    virtual void PopUpPlaceMenu(const QPoint &pos) { (void)pos; }

    // Options dialog values: the watch list's entry count (List3), the warning icon's blink
    // box (Check8), and the alert and mail sound names (Combo2, Combo4).
    virtual int WatchListCount() const { return 0; }
    virtual bool WarnBlink() const { return false; }
    virtual QString AlertSoundName() const { return QStringLiteral("(none)"); }
    virtual QString MailSoundName() const { return QStringLiteral("(none)"); }
};

} // namespace displays
