// The about window frmAbout: the program's title, version and the maker's web address,
// with "OK" and "Sys-Info". The start-up also shows it for three seconds as the splash.
#pragma once

#include "platform/form_label.h"
#include "platform/image_box.h"
#include "platform/timer_control.h"

#include <QPushButton>
#include <QWidget>

namespace info {

class frmAbout : public QWidget {
    Q_OBJECT
  public:
    // The loaded window, loading it (hidden) when it is not loaded; loaded() does not load.
    static frmAbout &instance();
    static frmAbout *loaded();
    static void Unload();
    // The start-up's splash: an empty title, Timer1 at the interval and enabled, shown
    // without waiting, then events are pumped until the timer is no longer enabled.
    static void Show_Splash(int intervalMs = 3000);
    // The Help menu's about window: shown modally, with its timer off, until "OK" or the
    // close box.
    static void Show_Modal();

    frmAbout();
    // The load: run once by the default instance right after creating the window.
    void Form_Load();

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }

    void cmdOK_Click();
    void cmdSysInfo_Click();
    // Starts a system information tool, or says that none is available.
    void StartSysInfo();
    void Label4_Click();
    void Timer1_Timer();

    platform::FormLabel *lblTitle;
    platform::FormLabel *lblVersion;
    platform::FormLabel *Label4; // the maker's web address
    platform::ImageBox *picIcon;
    platform::ImageBox *Image1;
    QPushButton *cmdOK;
    QPushButton *cmdSysInfo;
    platform::TimerControl *Timer1;

  signals:
    // The window has unloaded itself ("OK", the close box, the splash's timer).
    void unloaded();

  protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
};

} // namespace info
