// The tray icons: the main icon from the Mini-Weather window's load, its tip cut to 63
// characters, the e-mail alert icon, the warning icon of the alert cycle, and the mouse
// actions on the icons.
#include "displays/tray_icons.h"
#include "displays/tray_window_proc.h"
#include "small_windows_fixture.h"

using displays::DisplayState;
using displays::Weather;
using displays::WethWind;
using testing_support::SmallWindowsTest;

using TrayIcons = SmallWindowsTest;

// Loading the Mini-Weather window makes "add 1" the first tray call, with a waiting tip, hooks the
// tray window procedure, and shows no message.
TEST_F(TrayIcons, MiniWindowLoadAddsTheMainIconWaitingForData) {
    Weather::instance();
    ASSERT_TRUE(tray().icons.contains(1));
    EXPECT_EQ(tray().calls.value(0), "add 1 Nubicast");
    EXPECT_EQ(tray().icons[1].tip, "Waiting....");
    EXPECT_TRUE(displays::Window_Hooked());
    EXPECT_TRUE(messages().shown.isEmpty());
}

// With no tray the load only shows one message: no icon is added, yet the window stays loaded and
// Timer2 still runs.
TEST_F(TrayIcons, WithoutATrayTheWindowStaysLoadedAndItsTimersRun) {
    tray().isAvailable = false;
    Weather &w = Weather::instance();
    EXPECT_TRUE(tray().icons.isEmpty());
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].prompt, "There is no tray currently available");
    EXPECT_EQ(Weather::loaded(), &w);
    EXPECT_TRUE(w.Timer2->running());
}

// Change_Tip takes the tip by reference and cuts it to 63 characters in both the caller's string
// and the tray; a 70-character tip keeps its first 63.
TEST_F(TrayIcons, ChangeTipCutsLongTipsInTheCallersVariable) {
    Weather &w = Weather::instance();
    struct Case {
        int length;
        int kept;
    } cases[] = {{0, 0}, {20, 20}, {63, 63}, {64, 63}, {70, 63}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.length);
        QString tip;
        // The letters cycle from A to Z, so a cut at the wrong place changes the compared text.
        for (int i = 0; i < c.length; ++i)
            tip += QChar('A' + i % 26);
        const QString original = tip;
        w.Change_Tip(tip);
        EXPECT_EQ(tip, original.left(c.kept));
        EXPECT_EQ(tray().icons[1].tip, original.left(c.kept));
    }
}

// Icon ids: 1 is the main icon, 2 the warning icon and 3 the e-mail alert icon.
TEST_F(TrayIcons, AlertAndMainIconsComeAndGoAtTheRequest) {
    Weather &w = Weather::instance();
    w.Add_Alert_Icon();
    ASSERT_TRUE(tray().icons.contains(3));
    EXPECT_EQ(tray().icons[3].tip, "EMail Alert Active");
    EXPECT_FALSE(tray().icons[3].icon.isNull());

    w.Delete_Alert_Icon();
    EXPECT_FALSE(tray().icons.contains(3));
    // Removing an icon that is not there reports nothing and changes nothing.
    w.Delete_Alert_Icon();
    EXPECT_FALSE(DisplayState::instance().TrayResult);

    w.Delete_Tray_Icon();
    EXPECT_TRUE(tray().icons.isEmpty());
    // The removal of the absent alert icon still calls the tray: two alert removals plus the main
    // icon's removal make 3.
    EXPECT_EQ(tray().calls.filter("remove").size(), 3);
}

// The warning icon needs the visual setting and a pending warning on a row below watchCount. While
// blinking, each Timer2 tick flips WarnBlinkPhase and changes the icon's picture.
TEST_F(TrayIcons, WarningIconFollowsTheWarnedRowsAndBlinks) {
    Weather &w = Weather::instance();
    DisplayState &s = DisplayState::instance();
    main.visual = true;
    main.watchCount = 3;
    main.blink = true;

    // No warned row: no icon.
    w.Timer2_Timer();
    EXPECT_FALSE(tray().icons.contains(2));
    EXPECT_FALSE(s.WarnIconShown);

    // A warned row adds the icon; blinking alternates its picture every tick.
    vars().WarnPending[2] = -1;
    // Clears the call log so the expected list holds only this warning's calls.
    tray().calls.clear();
    w.Timer2_Timer();
    ASSERT_TRUE(tray().icons.contains(2));
    EXPECT_EQ(tray().icons[2].tip, "Weather Warning!");
    EXPECT_TRUE(s.WarnIconShown);
    EXPECT_EQ(s.WarnBlinkPhase, 1);
    w.Timer2_Timer();
    EXPECT_EQ(s.WarnBlinkPhase, 0);
    EXPECT_EQ(tray().calls, QStringList({"add 2 Weather Warning!", "icon 2", "icon 2"}));

    // A row beyond the watch list does not count; acknowledging every row on the warning
    // icon removes it at the next tick.
    vars().WarnPending[5] = -1;
    // A left double-click on icon 2 clears pending warnings only on the watched rows, so row 5
    // keeps -1.
    displays::Tray_Window_Proc(2, displays::TrayMouse::LeftDoubleClick);
    EXPECT_EQ(vars().WarnPending[2], 0);
    EXPECT_EQ(vars().WarnPending[5], -1);
    w.Timer2_Timer();
    EXPECT_FALSE(tray().icons.contains(2));
    EXPECT_FALSE(s.WarnIconShown);
}

// The middle steps follow the main window's unload in order: the warning icon if shown, then the
// alert and main icons, the unhook, and both timers stopped. After that Unload succeeds.
TEST_F(TrayIcons, MainWindowShutdownRemovesEveryIcon) {
    Weather &w = Weather::instance();
    main.visual = true;
    main.watchCount = 1;
    vars().WarnPending[0] = -1;
    w.Add_Alert_Icon();
    w.Timer2_Timer();
    ASSERT_EQ(tray().icons.keys(), QList<int>({1, 2, 3}));

    // The main window's unload, as far as the tray goes.
    DisplayState::instance().YesYouCan = true;
    if (DisplayState::instance().WarnIconShown) displays::Remove_Tray_Icon(2);
    w.Delete_Alert_Icon();
    w.Delete_Tray_Icon();
    displays::Unhook_Window(&w);
    w.Timer1->setEnabled(false);
    w.Timer2->setEnabled(false);
    EXPECT_TRUE(tray().icons.isEmpty());
    EXPECT_FALSE(displays::Window_Hooked());
    EXPECT_TRUE(Weather::Unload());
}

// DisplayWindow 1, 2 and 3 make a double-click on the main icon restore the main, mini or digital
// window. The aot setting keeps the mini window on top, and the digital window comes back through
// one displayDigital call on the main window.
TEST_F(TrayIcons, DoubleClickOnTheMainIconRestoresTheNamedWindow) {
    QWidget mainWindow;
    main.window = &mainWindow;
    Weather &mini = Weather::instance();

    struct Case {
        int displayWindow;
        bool aot;
        const char *expectShown; // "main", "mini" or "digital"
    } cases[] = {{1, false, "main"}, {2, true, "mini"}, {3, false, "digital"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expectShown);
        mainWindow.hide();
        mini.hide();
        // Everything is hidden first, so only the restored window can be visible.
        if (WethWind::loaded()) WethWind::loaded()->hide();
        vars().DisplayWindow = c.displayWindow;
        main.aot = c.aot;
        const int digitalCalls = main.displayDigitalCalls;

        emit tray().doubleClicked(1);
        const QString shown = mainWindow.isVisible()                                  ? "main"
                              : mini.isVisible()                                      ? "mini"
                              : WethWind::loaded() && WethWind::loaded()->isVisible() ? "digital"
                                                                                      : "none";
        EXPECT_EQ(shown, c.expectShown);
        if (c.displayWindow == 2) {
            EXPECT_TRUE(mini.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        }
        EXPECT_EQ(main.displayDigitalCalls - digitalCalls, c.displayWindow == 3 ? 1 : 0);
    }
    main.window = nullptr;
}

// While Loading is 1, the tray procedure ignores both a double-click on the warning icon and a
// right-click. Afterwards a right-click on icon 1 asks the main window for its tray menu at the
// click point with mini false. After the unhook, double-clicks are ignored again.
TEST_F(TrayIcons, MouseActionsAreIgnoredWhileLoadingOrUnhooked) {
    Weather &mini = Weather::instance();
    main.watchCount = 2;
    vars().WarnPending[0] = -1;

    vars().Loading = 1;
    emit tray().doubleClicked(2);
    emit tray().rightClicked(1, QPoint(5, 5));
    EXPECT_EQ(vars().WarnPending[0], -1);
    EXPECT_TRUE(main.trayMenus.isEmpty());

    vars().Loading = 0;
    emit tray().rightClicked(1, QPoint(5, 5));
    ASSERT_EQ(main.trayMenus.size(), 1);
    EXPECT_EQ(main.trayMenus[0].pos, QPoint(5, 5));
    EXPECT_FALSE(main.trayMenus[0].mini);

    displays::Unhook_Window(&mini);
    emit tray().doubleClicked(2);
    EXPECT_EQ(vars().WarnPending[0], -1);
}
