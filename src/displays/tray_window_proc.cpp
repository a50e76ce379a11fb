// What the tray's mouse actions do.
#include "displays/tray_window_proc.h"

#include "core/program.h"
#include "displays/digital_weather_window.h"
#include "displays/display_state.h"
#include "displays/mini_weather_window.h"
#include "displays/tray_icons.h"
#include "platform/tray_service.h"
#include "platform/window_geometry.h"

#include <QCoreApplication>
#include <QPointer>
#include <algorithm>

namespace displays {

namespace {

// Holds the single window that the tray's signals are tied to, and the two connections made for
// it, so that Unhook_Window can drop exactly those connections. The QPointer becomes null if the
// window is destroyed, which makes Window_Hooked false without an unhook.
struct Hook {
    QPointer<QWidget> window;
    QMetaObject::Connection doubleClick;
    QMetaObject::Connection rightClick;
};

// A function-local static, created on first use and shared by Hook_Window, Unhook_Window,
// Window_Hooked and Tray_Window_Proc.
Hook &hook() {
    static Hook h;
    return h;
}

// A null pointer counts as not shown, so windows that are not loaded are skipped.
bool shown(const QWidget *w) {
    return w && w->isVisible() && !w->isMinimized();
}

void bringUp(QWidget &w) {
    w.raise();
    w.activateWindow();
}

// showNormal comes first, so a minimized or hidden window is on screen before it is raised and its
// topmost flag is set from the caller's value.
void restore(QWidget &w, bool topmost) {
    w.showNormal();
    bringUp(w);
    platform::setTopmost(w, topmost);
}

// Icon 1, left double-click.
void restoreWindow() {
    MainWindowLink &link = DisplayState::instance().main();
    QWidget *main = link.mainWindow();
    QWidget *mini = Weather::loaded();
    QWidget *digital = WethWind::loaded();
    // The order decides the result: when main and mini are both visible, only the main window is
    // brought up and nothing else changes.
    for (QWidget *w : {main, mini, digital}) {
        if (shown(w)) {
            bringUp(*w);
            return;
        }
    }
    // DisplayWindow picks a window only when none is visible. Values other than 1, 2 and 3 do
    // nothing.
    switch (core::Program::instance().vars.DisplayWindow) {
    case 1:
        if (main) {
            main->showNormal();
            bringUp(*main);
        }
        break;
    case 2:
        restore(Weather::instance(), link.AOT());
        break;
    case 3: {
        WethWind &w = WethWind::instance();
        // Only the minimized bit is cleared, so any other state bits, such as maximized, are kept.
        w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
        link.Display_Digital();
        // Events queued by Display_Digital are handled before the window is shown normal and
        // raised.
        QCoreApplication::processEvents();
        restore(w, link.AOT());
        break;
    }
    default:
        break;
    }
}

// Icon 1, right click: the menu's Show and Close items follow the windows' visibility.
void trayMenu(const QPoint &pos) {
    MainWindowLink &link = DisplayState::instance().main();
    const QWidget *main = link.mainWindow();
    // Each flag needs the window to be loaded and visible. Unlike shown(), minimization is not
    // checked here.
    link.PopUpTrayMenu(pos, main && main->isVisible(),
                       Weather::loaded() && Weather::loaded()->isVisible(),
                       WethWind::loaded() && WethWind::loaded()->isVisible());
}

// Icon 2, left double-click: every watched row's warning is acknowledged.
void acknowledgeAll() {
    // The rows cleared run from 0 to WatchListCount-1, capped at row 9. With 14 watched rows, rows
    // 0-9 are cleared; with 3, rows 0-2; with 0, last is -1 and nothing is cleared.
    const int last = std::min(DisplayState::instance().main().WatchListCount() - 1, 9);
    auto &vars = core::Program::instance().vars;
    for (int row = 0; row <= last; ++row) {
        vars.WarnPending[row] = 0;
        vars.WarnSoundPending[row] = 0;
    }
    // A resting alert cycle wakes to take the warning icon away now, not at the next update.
    if (Weather *mini = Weather::loaded()) mini->Wake_Alert_Cycle();
}

} // namespace

void Hook_Window(QWidget *window) {
    // Any earlier hook is dropped first, so only one window's connections exist at a time.
    Unhook_Window(hook().window);
    platform::TrayService &tray = platform::TrayService::instance();
    hook().window = window;
    // The window is the connection's context, so Qt also removes the connection when the window is
    // destroyed.
    hook().doubleClick =
        QObject::connect(&tray, &platform::TrayService::doubleClicked, window,
                         [](int id) { Tray_Window_Proc(id, TrayMouse::LeftDoubleClick); });
    hook().rightClick = QObject::connect(
        &tray, &platform::TrayService::rightClicked, window,
        [](int id, const QPoint &pos) { Tray_Window_Proc(id, TrayMouse::RightUp, pos); });
}

void Unhook_Window(QWidget *window) {
    // A window that is not the hooked one leaves the hook alone, so closing some other window
    // cannot cut the hooked window's connections.
    if (!hook().window || hook().window != window) return;
    QObject::disconnect(hook().doubleClick);
    QObject::disconnect(hook().rightClick);
    hook().window = nullptr;
}

bool Window_Hooked() {
    return !hook().window.isNull();
}

// The two icon checks are separate; an id matching neither icon does nothing.
void Tray_Window_Proc(int id, TrayMouse mouse, const QPoint &pos) {
    // 1-2. Unhooked, or the main window still loading: nothing.
    if (!Window_Hooked() || core::Program::instance().vars.Loading != 0) return;
    // 4. The main icon.
    if (id == MainIconId) {
        if (mouse == TrayMouse::LeftDoubleClick) restoreWindow();
        if (mouse == TrayMouse::RightUp) trayMenu(pos);
    }
    // 5. The warning icon.
    if (id == WarningIconId && mouse == TrayMouse::LeftDoubleClick) acknowledgeAll();
}

} // namespace displays
