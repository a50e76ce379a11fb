// The main window's display choices: the grid's row selector with the tray's condition
// picture and tip, the tray pop-up menu, "Scrolling &Display", "Always On &Top" and the
// local-radar editor entry.
#include "core/program.h"
#include "displays/condition_icons.h"
#include "displays/digital_weather_window.h"
#include "displays/mini_weather_window.h"
#include "displays/tray_icons.h"
#include "platform/window_geometry.h"
#include "shell/main_window.h"
#include "shell/main_window_height.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>

namespace shell {

namespace {
core::Program &program() {
    return core::Program::instance();
}
void pump() {
    QCoreApplication::processEvents();
}
// Shows a small window in front, above all others when "Always On &Top" is ticked.
void bringUp(QWidget &w, bool topmost) {
    w.show();
    w.activateWindow();
    platform::setTopmost(w, topmost);
}
} // namespace

void Form1::buildTrayMenu() {
    PopMenu1 = new QMenu(this);
    static const char *pop[11] = {"Show All-Weather",
                                  "Show Mini-Weather",
                                  "Close All-Weather",
                                  "Close Mini-Weather",
                                  "Show Digital-Weather",
                                  "Close Digital-Weather",
                                  "-",
                                  "Refresh Now",
                                  "Options Menu",
                                  "-",
                                  "Shut Down"};
    for (int i = 0; i < 11; ++i) {
        QAction *a =
            QString(pop[i]) == "-" ? PopMenu1->addSeparator() : PopMenu1->addAction(pop[i]);
        PopMenu.append(a);
        if (QString(pop[i]) != "-")
            connect(a, &QAction::triggered, this, [this, i] { PopMenu_Click(i); });
    }
    PopMenu[4]->setVisible(false);
    PopMenu[5]->setVisible(false);
}

void Form1::Option1_Click(int16_t index) {
    if (index < 0 || index >= core::SiteGrid::Rows) return;
    core::Program &p = program();
    p.vars.CurrentCity = index;
    // A newly selected warned row has its sound and flash to come.
    core::Program::call(p.hooks.WakeAlertCycle);
    if (!Option1[index]->isChecked()) {
        Option1[index]->setChecked(true); // runs this handler again through the selector
        return;
    }
    // 2. The digital window.
    Display_Digital();
    // 3. The tip: place - sky - temperature.
    QString tip = p.grid.cell(index, core::Label2) + " - " + p.grid.cell(index, core::Label3) +
                  " - " + p.grid.cell(index, core::Label4);
    // 4. The row's condition picture and the tip on the main tray icon.
    if (displays::Pick_Condition_Icon(index)) {
        displays::Fit_Tray_Tip(tip);
        displays::Update_Tray_Icon(tip, displays::Current_Icon());
    } else if (displays::Weather *mini = displays::Weather::loaded()) {
        mini->Change_Tip(tip);
    }
}

void Form1::PopUpTrayMenu(const QPoint &pos, bool mainShown, bool miniShown, bool digitalShown) {
    // Each Show item only where its window is hidden, each Close item only where shown.
    PopMenu[0]->setVisible(!mainShown);
    PopMenu[2]->setVisible(mainShown);
    PopMenu[1]->setVisible(!miniShown);
    PopMenu[3]->setVisible(miniShown);
    PopMenu[4]->setVisible(!digitalShown);
    PopMenu[5]->setVisible(digitalShown);
    PopMenu1->popup(pos);
}

void Form1::PopMenu_Click(int index) {
    using displays::Weather;
    using displays::WethWind;
    pump();
    const bool minimised = isMinimized();
    switch (index) {
    case 0: // "Show All-Weather"
        setWindowState(windowState() & ~Qt::WindowMinimized);
        Weather::instance().hide();
        WethWind::instance().hide();
        show();
        activateWindow();
        break;
    case 1: { // "Show Mini-Weather"
        Weather &mini = Weather::instance();
        Show_Selected_Row(mini); // the row selected in the grid and named in the tray tip
        WethWind::instance().hide();
        if (minimised) {
            mini.setWindowState(mini.windowState() & ~Qt::WindowMinimized);
            hide();
        } else {
            hide();
            pump();
        }
        bringUp(mini, AOT());
        break;
    }
    case 2: // "Close All-Weather"
        hide();
        break;
    case 3: // "Close Mini-Weather"
        Weather::instance().hide();
        break;
    case 4: { // "Show Digital-Weather"
        hide();
        Weather::instance().hide();
        pump();
        Display_Digital();
        pump();
        WethWind &digital = WethWind::instance();
        if (minimised) digital.setWindowState(digital.windowState() & ~Qt::WindowMinimized);
        bringUp(digital, AOT());
        break;
    }
    case 5: // "Close Digital-Weather"
        WethWind::instance().hide();
        break;
    case 7: // "Refresh Now"
        RNow_Click();
        break;
    case 8: // "Options Menu": an empty watch list reloads the dialog first
        Cities_Click();
        break;
    case 10: // "Shut Down": the delayed unload
        Timer3->setEnabled(true);
        break;
    default:
        break;
    }
    pump();
}

void Form1::AOT_Click() {
    // Windows already shown keep their topmost state until they are next shown.
    AOTItem->setChecked(!program().menu.AOT);
}

int Form1::DisScroll_Height_Twips(int watchListCount, bool scrolling) {
    return Main_Window_Rows(watchListCount) * 360 + (scrolling ? 1935 : 1605);
}

void Form1::DisScroll_Click() {
    // The tick before the click, kept in the menu model (a user's click has already
    // toggled the item itself).
    const bool on = !program().menu.DisScroll;
    DisScroll->setChecked(on);
    program().menu.DisScroll = on;
    const int height = DisScroll_Height_Twips(WatchListCount(), on);
    Set_Height_Twips(height);
    if (on) {
        // The strip's top in pixels, from the window's height in twips, below any second
        // row of menus.
        Picture1->move(Picture1->x(),
                       int((height - 1315) / platform::twipsPerPixel()) + Menu_Extra_Height());
    }
    Picture1->setVisible(on);
}

} // namespace shell
