// The main window's size for the number of watched places: one grid row per place (at
// least one, at most ten), with room for the scrolling ticker when it is on, centred on
// the screen. The main window applies it at start-up and after the options are saved.
#pragma once

namespace shell {

// Window position and size in twips; the ticker picture Picture1(0) with its top in pixels.
struct MainWindowGeometry {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool TickerVisible = false;
    int TickerTop = 0;
};

// The last grid row in use: watched places - 1, kept within 0 to 9.
int Main_Window_Rows(int watchCount);

// The geometry after the watch list was saved. A minimised window keeps its geometry as it
// is; otherwise the height follows the rows (1605 twips for one row, 360 more per row, 330
// more with the ticker), the ticker is shown only with "Scrolling &Display", and the
// window is centred on a screen of the given size in twips.
MainWindowGeometry Fit_Main_Window(const MainWindowGeometry &now, bool minimised, int watchCount,
                                   bool scrolling, int screenWidth, int screenHeight,
                                   int twipsPerPixelY);

} // namespace shell
