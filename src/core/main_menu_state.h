// The main window's menu ticks and the mini window's animation interval, as the settings
// file keeps them. The main window binds its menu entries to this model; the settings
// code reads and writes it. TempD(1) "&Celsius" is ProgramVars::Celsius.
#pragma once

namespace core {

struct MainMenuState {
    bool Visual = false;         // "&Visual" (visual alerts)
    bool Sound = false;          // "&Sound" (alert sounds)
    bool AOT = false;            // "Always On &Top"
    bool CheckAlternate = false; // "&Check Alternate Site"
    // Start-up modes, one radio group; All-Weather is the mode with none of the others.
    bool MinWeat = false;  // "&Mini-Weather"
    bool AllWeat = false;  // "&All-Weather"
    bool DigWeat = false;  // "&Digital-Weather"
    bool TrayWeat = false; // "&Tray Only"
    // Refresh mode, one of the two ticked. Without a settings file the program updates
    // only on demand, and the menu says so.
    bool Auto = false;           // "&Auto"
    bool Manual = true;          // "&Manual"
    bool TheAnimation0 = true;   // TheAnimation(0) "&Anemometer"
    bool TheAnimation1 = false;  // TheAnimation(1) "&Sun Shine"
    bool IgnoreWarnings = false; // "Ignore &Warnings"
    bool IgnoreUV = false;       // "Ignore &UV"
    bool DisScroll = false;      // "Scrolling &Display"
    bool CkMail0 = false;        // CkMail(0) "&Auto" (POP mail check)
    bool TempD0 = true;          // TempD(0) "&Fahrenheit"
    // The mini window's condition-animation timer Weather.Timer1, in milliseconds.
    int MiniTimer1Interval = 25;
};

} // namespace core
