// The program-wide state shared by the windows and the logic beneath them: the transfer
// controls of the main window, the site grid, the status bar, the site address table and
// the program-wide variables.
#pragma once

#include "core/main_menu_state.h"
#include "core/site_grid.h"
#include "core/status_bar_model.h"
#include "platform/inet_control.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

namespace core {

// The options dialog's download choices that Setup_Inet reads.
struct ProxyOptions {
    // Option1: 0 "Use Normal Access", 1 "Use Proxy Default", 2 "Use Proxy Setup".
    int Access = 0;
    QString Host; // Text1(0)
    QString Port; // Text1(1)
};

// Program-wide variables (16-bit integers and flags with True = -1 where the original
// has them).
struct ProgramVars {
    int16_t InetTimeOut = 30;
    QString ProxyUserName;
    QString ProxyPass;
    bool KeepLast = false;
    bool VerifyVersion = false;
    int16_t PopUpWindow = 0;
    int16_t UpdateInterval = 60;
    int16_t AnimationMode = 0;
    bool DialPending = false;
    bool NewsPending = false;
    bool ConnectedAtStart = false;
    bool FirstUpdateDone = false;
    int16_t UpdateTicks = 0;
    QString RoundupText;
    int16_t Loading = 0;
    bool StartMinimized = false;
    int16_t DisplayWindow = 1;
    int16_t CurrentCity = 0;
    int16_t PopupCity = 0;
    QString LastUpdate;
    // TempD(1) "&Celsius" ticked: Celsius, km/h and millibars.
    bool Celsius = false;
    // The digital window's digit colour: 0 green, 1 red, 2 yellow, 3 cyan.
    int16_t DigitColor = 0;
    // The main window's close has been requested (set by its close handler).
    int16_t NoCancel = 0;
    // The alert e-mail's pacing: an alert went out under "Once Only"; update passes
    // counted under "Every X Cycles"; the rows whose message the server accepted in a
    // "Once Only" run that a failure cut short. Saving the options or choosing a cycle
    // resets all three.
    bool AlertSent = false;
    int16_t AlertCycleCount = 0;
    std::array<bool, 10> AlertRowsSent{};
    // New mail announced (-1) and its sound still to play (-1): raised by the mail check,
    // shown and cleared by the mini window's alert cycle.
    int16_t NewMail = 0;
    int16_t MailOnce = 0;
    // The category a new definition gets (the options dialog's "Icon Definitions" choice).
    int16_t IconCategory = 0;
    // Picture viewer windows shown and still open, and the highest count at which one
    // more may open (so at most PicWindowLimit + 1 are open).
    int16_t PicWindowCount = 0;
    int16_t PicWindowLimit = 9;
    // The seen-messages list: one identity per mail message already counted, over all
    // mailboxes, for the whole run.
    QStringList SeenMessages;

    // The site address table.
    std::array<QString, 10> SiteURL;
    std::array<bool, 10> SiteOK{};
    std::array<QString, 10> SiteText;
    // The row's page did not come in the last update (failed, empty or not requested): the
    // row keeps its cells and writes no log record.
    std::array<bool, 10> SiteStale{};
    // Per-row warnings not yet acknowledged, and their sounds not yet played.
    std::array<int16_t, 10> WarnPending{};
    std::array<int16_t, 10> WarnSoundPending{};
    // The warnings check's one-page cache: the report address and its warnings page.
    QString WarnCacheURL;
    QString WarnCachePage;
    bool WarnCacheFailed = false; // the cached page could not be fetched
    // The UV table: 58 city names and the values of the last bulletin.
    std::array<QString, 58> UVCityName;
    std::array<QString, 58> UVCityValue;
};

class Program {
  public:
    static Program &instance();
    // Puts every value back to its start (tests).
    static void reset();
    // Releases the state before the application object goes (end of the program).
    static void release();

    // Inet1: pictures and text pages; Inet2: conditions pages, UV and warnings;
    // Inet3: web mail.
    platform::InetControl Inet1;
    platform::InetControl Inet2;
    platform::InetControl Inet3;
    core::SiteGrid grid;
    StatusBarModel status;
    ProgramVars vars;
    ProxyOptions proxy;
    // The main window's menu ticks kept in the settings file.
    MainMenuState menu;
    // Reads the user's condition-icon definitions; installed by the condition displays,
    // a no-op until then.
    std::function<void()> Load_Icon_Defs;
    // Writes the icon definitions (displays::DisplayState) to the definitions file, false when
    // it could not be written; installed by the condition displays, a no-op until then.
    std::function<bool()> Save_Icon_Defs;

    // Operations of windows that the logic beneath them calls; each window installs its
    // own when it is created, and an empty one does nothing.
    struct Hooks {
        std::function<void()> RNow_Click;        // one full update (main window)
        std::function<void()> Display_Digital;   // redraw the digital window
        std::function<void()> DigitColorChange;  // re-skin the digital window's glyphs
        std::function<void()> Add_Alert_Icon;    // tray icon 3 on (mini window)
        std::function<void()> Delete_Alert_Icon; // tray icon 3 off (mini window)
        std::function<void()> WakeAlertCycle; // a flag for the alert cycle was raised (mini window)
        std::function<void(int)> SetMiniTimer1Interval; // mini window animation timer
        std::function<void()> ApplyMainHeight;          // main window height from the watch list
        std::function<void()> Exit_Program; // unload the main window, ending the program
    } hooks;
    // Runs a hook when it is installed.
    template <typename F, typename... A> static void call(const F &hook, A... args) {
        if (hook) hook(args...);
    }

  private:
    Program();
};

} // namespace core
