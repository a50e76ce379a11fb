// The main window's life cycle: the start-up, the close and the shutdown, the minimise
// hand-off to a small window, and the menu commands of the File and Refresh menus.
#include "alerts/play_sound.h"
#include "alerts/uv_index.h"
#include "core/auto_dial.h"
#include "core/program.h"
#include "displays/digital_weather_window.h"
#include "displays/display_state.h"
#include "displays/mini_weather_window.h"
#include "displays/tray_icons.h"
#include "displays/tray_window_proc.h"
#include "info/about_window.h"
#include "info/buoy_window.h"
#include "info/horoscope_window.h"
#include "pictures/local_radar.h"
#include "pictures/map_catalogue.h"
#include "pictures/picture_windows.h"
#include "pictures/radar_editor.h"
#include "pictures/storm_window.h"
#include "pictures/web_site_editor.h"
#include "pictures/web_sites.h"
#include "platform/colours.h"
#include "platform/legacy_text.h"
#include "platform/message_service.h"
#include "platform/program_end.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "platform/window_geometry.h"
#include "shell/main_window.h"
#include "shell/options_window.h"
#include "shell/orva_settings.h"
#include "version.h"
#include "views/text_viewer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QProgressBar>
#include <QStatusBar>

namespace shell {

using core::Label2;

namespace {
core::Program &program() {
    return core::Program::instance();
}

void pump() {
    QCoreApplication::processEvents();
}

// Runs a start-up step; a step that fails is skipped and the next one runs.
template <typename F> void step(F f) {
    try {
        f();
    } catch (const std::exception &) {
    }
}

const QString Announcement = "Orvanta is Now Nubicast\r\n"
                             "Everything is the same as it was\r\n"
                             "except for some new features.\r\n"
                             "You will only see this message\r\n"
                             "one time.";
} // namespace

int16_t Form1::NoCancel() const {
    return program().vars.NoCancel;
}
bool Form1::YesYouCan() const {
    return displays::DisplayState::instance().YesYouCan;
}

int Form1::Run() {
    // The program keeps running in the tray when its windows are closed or hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    Form1 main;
    // A second copy, or place data that cannot be read, ends the program at once.
    if (!main.Form_Load()) return 1;
    // A shutdown already made during the start-up (from the tray while the first-run
    // options were open, or a failed reload of the options) ends the program here: the
    // event loop would never see its request to quit.
    if (main.unloaded_) return main.exitCode_;
    const int result = QApplication::exec();
    return main.exitCode_ != 0 ? main.exitCode_ : result;
}

bool Form1::Form_Load() {
    core::Program &p = program();
    displays::DisplayState &ds = displays::DisplayState::instance();
    // 1. the icon definitions start empty
    ds.IconKeyword = QStringList{QString()};
    ds.IconNumber = QList<int32_t>{0};

    // 3. one running copy only
    if (!instance_.acquire()) {
        platform::MsgBox("Program Aready Running!",
                         platform::mb::OKOnly | platform::mb::Exclamation, "Nubicast");
        return false;
    }
    // The copy that runs starts with nothing ending (an earlier main window of this
    // process may have closed).
    platform::ProgramEnd::Reset();
    started_ = true;
    installHooks();
    // 4. the one-time announcement
    step([] {
        const QString seen =
            platform::SettingsStore::GetSetting(platform::AppName, "NubiAnnounce", "Yes", "0");
        if (vb::Val(seen) == 0) {
            platform::SettingsStore::SaveSetting(platform::AppName, "NubiAnnounce", "Yes", "1");
            platform::MsgBox(Announcement, platform::mb::OKOnly | platform::mb::Exclamation,
                             "Nubicast Announcement");
        }
    });
    platform::ProgramFolder::copyShippedFiles();
    // 5. to 7.
    p.vars.Loading = 1;
    step([&p] { p.vars.ConnectedAtStart = core::Is_Connected(); });
    p.vars.DialPending = true;
    p.vars.NewsPending = true;
    // 8. the splash
    step([] { info::frmAbout::Show_Splash(SplashMilliseconds); });
    // 10. and 11. the small windows may not close; the mini window puts the tray icon up
    ds.YesYouCan = false;
    step([] { pictures::Load_Local_Radar(); });
    step([] { pictures::Load_Web_Sites(); });
    step([] { displays::Weather::instance(); });
    step([] { displays::WethWind::instance(); });
    // 12. to 14.
    p.vars.CurrentCity = 0;
    pictures::InitMapCatalogue();
    step([] { alerts::InitCityNames(); });
    // 15. the caption
    setWindowTitle(QString("Nubicast %1.%2.%3")
                       .arg(nubicast::VersionMajor)
                       .arg(nubicast::VersionMinor)
                       .arg(nubicast::VersionRevision));
    // 16.
    DigWeat->setEnabled(true);
    TrayWeat->setEnabled(true);
    PopMenu[4]->setVisible(true);
    PopMenu[5]->setVisible(true);
    // 17. the data and sounds folders (a file of either name counts as present)
    step([] {
        for (const char *folder : {"DATA", "Sounds"})
            if (!QFileInfo::exists(platform::ProgramFolder::file(folder)))
                platform::ProgramFolder::ensure(folder);
    });
    // 18. the grid starts empty
    p.grid.clearAll();
    // 20. the options dialog loads hidden and reads every setting
    form2_ = new Form2(this);
    form2_->setWindowFlag(Qt::Window);
    connect(form2_, &Form2::settingsLoaded, this, &Form1::syncMenusFromModel);
    connect(form2_, &Form2::displayColourChosen, this, &Form1::Display_Colour_Chosen);
    if (!form2_->Form_Load()) return false;
    syncMenusFromModel();
    step([&p] { displays::Weather::instance().Timer1->setInterval(p.menu.MiniTimer1Interval); });
    pump();
    // 21. and 22. the window's height follows the watch list; no scrolling display
    DisScroll->setChecked(false);
    DisScroll->setEnabled(false);
    p.menu.DisScroll = false;
    Picture1->hide();
    resize(platform::toPixels(9600), height());
    // 23. centred on the screen
    Apply_Main_Height();
    // 24. the start mode
    const core::MainMenuState &m = p.menu;
    if (m.TrayWeat && !displays::Get_Taskbar_Pos()) {
        // Without a tray the main window is the only way back to the program.
        p.vars.StartMinimized = false;
        show();
    } else if (!m.TrayWeat && (m.MinWeat || m.DigWeat)) {
        p.vars.StartMinimized = true;
        setWindowState(Qt::WindowMinimized); // the state change runs Form_Resize
        // Without a tray the minimised main window stays in the task bar, the way back.
        if (!displays::Get_Taskbar_Pos()) show();
    } else if (!m.TrayWeat) {
        p.vars.StartMinimized = false;
        show();
    } else {
        hide();
    }
    // 25. to 27.
    p.vars.Loading = 0;
    step([] { info::frmAbout::Unload(); });
    pump();
    step([] {
        QString sound = "Thunder.wav";
        alerts::Play_Sound(sound);
    });
    pump();
    // 28. the first update a second from now, or the options to choose places
    if (WatchListCount() > 0)
        Timer1->setEnabled(true);
    else
        Cities_Click();
    return true;
}

void Form1::Form_Activate() {
    program().vars.DisplayWindow = 1;
}

bool Form1::event(QEvent *e) {
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return QMainWindow::event(e);
}

void Form1::Cities_Click() {
    // The dialog already open is brought forward, never replaced under the user.
    if (form2_ && form2_->isVisible()) {
        form2_->raise();
        form2_->activateWindow();
        return;
    }
    // An empty watch list gets a freshly loaded dialog, reading the settings again. The
    // old one may still be in use further down the stack (a check waiting on a server, a
    // handler of its own pumping events): it is put aside, hidden and cut off, and goes
    // with the main window.
    if (WatchListCount() == 0 && form2_) {
        int cancel = 0;
        form2_->Form_Unload(cancel);
        form2_->hide();
        form2_->disconnect(this);
        form2_ = new Form2(this);
        form2_->setWindowFlag(Qt::Window);
        connect(form2_, &Form2::settingsLoaded, this, &Form1::syncMenusFromModel);
        connect(form2_, &Form2::displayColourChosen, this, &Form1::Display_Colour_Chosen);
        if (!form2_->Form_Load()) {
            // The program ends, also when this runs before the event loop does.
            exitCode_ = 1;
            close();
            return;
        }
        pump();
    }
    if (!form2_) return;
    if (ShowOptionsModal)
        ShowOptionsModal(*form2_);
    else
        form2_->exec();
}

void Form1::SaveS_Click() {
    if (form2_) Save_Settings(*form2_);
}

void Form1::SaveExit_Click() {
    SaveS_Click();
    pump();
    close();
}

void Form1::Exit_Click() {
    close();
}

void Form1::closeEvent(QCloseEvent *event) {
    // A close is never refused and never asks: the request is noted, then the shutdown.
    program().vars.NoCancel = 1;
    Form_Unload();
    event->accept();
}

void Form1::Form_Unload() {
    // A copy refused at start-up has nothing of its own to take down.
    if (unloaded_ || !started_) return;
    unloaded_ = true;
    // Every wait in progress (a mail check, a web-mail page, an alert e-mail, a download)
    // ends at once, and nothing starts or reports from now on.
    platform::ProgramEnd::Begin();
    core::Program &p = program();
    displays::DisplayState &ds = displays::DisplayState::instance();
    // 1. to 5. the small windows may close; the tray icons go
    ds.YesYouCan = true;
    step([&ds] {
        if (ds.WarnIconShown) displays::Remove_Tray_Icon(displays::WarningIconId);
    });
    step([] { displays::Remove_Tray_Icon(displays::AlertIconId); });
    step([] {
        if (displays::Weather *mini = displays::Weather::loaded()) mini->Delete_Tray_Icon();
    });
    step([] {
        if (displays::Weather *mini = displays::Weather::loaded()) displays::Unhook_Window(mini);
    });
    // 6. the picture or text request in progress, and an update's download
    p.Inet1.Cancel();
    p.Inet2.Cancel();
    p.Inet3.Cancel();
    // 7. the small windows' timers stop
    if (displays::Weather *mini = displays::Weather::loaded()) {
        mini->Timer1->setEnabled(false);
        mini->Timer2->setEnabled(false);
    }
    if (info::frmAbout *about = info::frmAbout::loaded()) about->Timer1->setEnabled(false);
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    Timer3->setEnabled(false);
    pump();
    // 9. every other window, the small ones storing their positions as they go
    step([this] {
        if (form2_) {
            int cancel = 0;
            form2_->Form_Unload(cancel);
            form2_->hide();
        }
    });
    step([] { views::Form4::Unload(); });
    step([] { info::Horoscope::Unload(); });
    step([] { pictures::Form8::Unload(); });
    step([] { info::Form11::Unload(); });
    step([] { pictures::Unload_Viewers(); });
    step([] { info::frmAbout::Unload(); });
    step([] { displays::Weather::Unload(); });
    step([] { displays::WethWind::Unload(); });
    step([] { pictures::Form9::Unload(); });
    step([] { pictures::Form10::Unload(); });
    // 11. the program ends
    QCoreApplication::quit();
}

void Form1::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) Form_Resize();
}

void Form1::Form_Resize() {
    core::Program &p = program();
    displays::Weather &mini = displays::Weather::instance();
    // 2. a shown main window only restarts the animation timer
    if (!(windowState() & Qt::WindowMinimized)) {
        mini.Timer1->setEnabled(true);
        return;
    }
    // Without a tray a hidden main window could not be brought back: it stays minimised.
    if (displays::Get_Taskbar_Pos()) step([this] { hide(); });
    // 4. to 6. the selected row into the mini window
    Show_Selected_Row(mini);
    // 7. and 8. the small window to show, above others or not
    QWidget *shown = nullptr;
    if (p.vars.StartMinimized) {
        p.vars.StartMinimized = false;
        if (p.menu.MinWeat)
            shown = &mini;
        else if (p.menu.DigWeat)
            shown = &displays::WethWind::instance();
    } else if (p.vars.PopUpWindow == 0) {
        shown = &mini;
    } else if (p.vars.PopUpWindow == 1) {
        Display_Digital();
        pump();
        shown = &displays::WethWind::instance();
    }
    if (shown) {
        shown->show();
        shown->activateWindow();
        platform::setTopmost(*shown, p.menu.AOT);
    }
    // 9.
    mini.Timer1->setEnabled(true);
}

// The selected row (`CurrentCity`) into the mini window: its texts, the arrow buttons and
// the warning indicator.
void Form1::Show_Selected_Row(displays::Weather &mini) {
    core::Program &p = program();
    const int r = std::clamp<int>(p.vars.CurrentCity, 0, 9);
    // 4. the row's texts
    step([&] {
        if (!p.grid.cell(0, Label2).isEmpty()) {
            mini.Show_Row(r);
            mini.Wind->setCaption("Wind: " + p.grid.cell(r, core::Label7));
            mini.LastUp->setCaption(p.status.panel(3));
            if (displays::WethWind *dig = displays::WethWind::loaded())
                dig->Label2[6]->setCaption("Updated");
        } else {
            mini.Place->setCaption("Waiting On Data");
        }
    });
    // 5. the arrow buttons; at either end the other button keeps its state
    if (r == 0) {
        mini.Command1[4]->setEnabled(false);
        mini.Command1[5]->setEnabled(true); // stepping on from the first row stays possible
    } else if (r == 9) {
        mini.Command1[5]->setEnabled(false);
        mini.Command1[4]->setEnabled(true); // stepping back from the last row stays possible
    } else {
        mini.Command1[4]->setEnabled(true);
        mini.Command1[5]->setEnabled(true);
    }
    // 6. the indicator follows the row's
    mini.Label1[0]->setBackColor(p.grid.warning(r));
}

void Form1::Auto_Click() {
    const bool wasAuto = program().menu.Auto;
    syncing_ = true;
    Auto->setChecked(!wasAuto);
    Manual->setChecked(wasAuto);
    syncing_ = false;
    syncModelFromMenus();
}

void Form1::Manual_Click() {
    Auto_Click();
}

void Form1::CheckAlternate_Click() {
    syncing_ = true;
    CheckAlternate->setChecked(!program().menu.CheckAlternate);
    syncing_ = false;
    syncModelFromMenus();
}

void Form1::TempD_Click(int index) {
    // Rows filled in the old units are not kept by the update that follows ("Keep Last
    // Site Update", a row from the alternate file): every row is worked again from its page.
    const bool celsius = index == 1;
    if (celsius != program().vars.Celsius) program().grid.clearAll();
    syncing_ = true;
    TempD[0]->setChecked(index == 0);
    TempD[1]->setChecked(index == 1);
    syncing_ = false;
    syncModelFromMenus();
    RNow_Click();
}

void Form1::Timer1_Timer() {
    Timer1->setEnabled(false);
    pump();
    RNow_Click();
}

void Form1::Timer2_Timer() {
    core::Program &p = program();
    p.vars.UpdateTicks++;
    if (p.vars.UpdateTicks >= p.vars.UpdateInterval) {
        p.vars.UpdateTicks = 0;
        pump();
        if (p.menu.Auto) RNow_Click();
    }
    pump();
}

void Form1::Timer3_Timer() {
    Timer3->setEnabled(false);
    close();
}

} // namespace shell
