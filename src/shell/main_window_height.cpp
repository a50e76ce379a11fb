// The main window's height rule.
#include "shell/main_window_height.h"

#include "platform/legacy_text.h"

namespace shell {

namespace {
// One grid row adds 360 twips. The base heights are for a window with a single row, and the
// ticker's base is 330 twips taller.
constexpr int RowHeight = 360;
constexpr int BaseHeight = 1605;
constexpr int TickerBaseHeight = 1935;
constexpr int TickerOffset = 1315;
} // namespace

// The watch count minus one, clamped to 0..9. For example, 1 place gives 0, 5 gives 4, 15 gives 9,
// and 0 gives 0.
int Main_Window_Rows(int watchCount) {
    const int rows = watchCount - 1;
    if (rows < 1) return 0;
    if (rows > 9) return 9;
    return rows;
}

MainWindowGeometry Fit_Main_Window(const MainWindowGeometry &now, bool minimised, int watchCount,
                                   bool scrolling, int screenWidth, int screenHeight,
                                   int twipsPerPixelY) {
    // Nothing changes while minimised, not even TickerVisible.
    if (minimised) return now;
    MainWindowGeometry fitted = now;
    // 1. Height, with or without the ticker below the grid.
    const int rows = Main_Window_Rows(watchCount);
    fitted.TickerVisible = scrolling;
    if (scrolling) {
        // Example with four rows: 4 x 360 + 1935 = 3375 twips, then (3375 - 1315) / 20 twips per
        // pixel = 103 pixels for TickerTop.
        fitted.Height = rows * RowHeight + TickerBaseHeight;
        // With no positive pixel scale, TickerTop keeps its previous value.
        if (twipsPerPixelY > 0)
            fitted.TickerTop = vb::CLng(double(fitted.Height - TickerOffset) / twipsPerPixelY);
    } else {
        fitted.Height = rows * RowHeight + BaseHeight;
    }
    // 2. Centred.
    fitted.Left = vb::CLng(double(screenWidth - fitted.Width) / 2);
    fitted.Top = vb::CLng(double(screenHeight - fitted.Height) / 2);
    return fitted;
}

} // namespace shell
