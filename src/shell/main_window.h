// The main window Form1: the site grid of the watched places, the menus, the status bar,
// the start-up and shutdown of the program, and the hand-off to a small window when it is
// minimised.
#pragma once

#include "displays/main_window_link.h"
#include "platform/single_instance.h"
#include "platform/timer_control.h"

#include <QList>
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QRadioButton;
class QButtonGroup;

namespace displays {
class Weather;
}

namespace shell {

class Form2;

class Form1 : public QMainWindow, public displays::MainWindowLink {
    Q_OBJECT
  public:
    Form1();
    ~Form1() override;

    // The whole run of the program: the main window's start-up, then the event loop until
    // the shutdown. Returns the program's exit code.
    static int Run();
    // The start-up. False when the program must end at once (a second copy, or the
    // options dialog could not load its place data).
    bool Form_Load();
    // Handlers named as the menus and events they serve.
    void Form_Activate();
    void Form_Resize();
    void SaveS_Click();
    void SaveExit_Click();
    void Cities_Click();
    void Exit_Click();
    void Auto_Click();
    void Manual_Click();
    void TempD_Click(int index);
    void CheckAlternate_Click();
    void TheAnimation_Click(int index);
    // The tray pop-up menu and the display items (main_window_tray.cpp).
    void buildTrayMenu();
    void PopMenu_Click(int index);
    void AOT_Click();
    void DisScroll_Click();
    static int DisScroll_Height_Twips(int watchListCount, bool scrolling);
    // The Alerts menu's switches, the grid's warning indicators and the status bar's mail
    // mark (main_window_alerts.cpp).
    void buildAlertMenus();
    void connectAlertClicks();
    void Visual_Click();
    void Sound_Click();
    void IgnoreWarnings_Click();
    void IgnoreUV_Click();
    void S_Warning_Click(int index);
    void StatusBar1_PanelClick(int panel);
    // MinWeat_Click, AllWeat_Click, DigWeat_Click and TrayWeat_Click.
    void StartMode_Click(QAction *chosen);
    void RNow_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    // Mail menus and checks (main_window_mail.cpp).
    void buildMailMenus();
    void CkMail_Click(int Index);
    void CheckWebMail_Click(int Index);
    void Check_All_Mail();

    // A close of the main window has been requested (kept in the program-wide variables
    // where the options dialog reads it), and the shutdown is under way (kept where the
    // small windows read it).
    int16_t NoCancel() const;
    bool YesYouCan() const;
    // The page of the grid row being worked on by the refresh pass.
    QString TheString;

    // Height rule in twips: rows = watch-list entries - 1 within 0..9; rows x 360 + 1605.
    static int Main_Height_Twips(int watchListCount);
    // Makes the window that high in twips, frame included, plus any second row of menus.
    void Set_Height_Twips(int twips);
    // The height a second row of menus adds (0 while the menus fit on one row).
    int Menu_Extra_Height() const;
    // The height inside the frame that holds the menus, the grid's shown rows and the status
    // bar, and no more.
    int Main_Client_Height() const;
    void Apply_Main_Height();
    // A colour chosen in the options: 0 the scrolling display's text, 1 its background.
    void Display_Colour_Chosen(int index, uint32_t colour);
    // The options dialog that stays loaded for the run.
    Form2 *options() const { return form2_; }

    // MainWindowLink: what the small windows ask of the main window.
    QWidget *mainWindow() const override { return const_cast<Form1 *>(this); }
    bool AOT() const override;
    bool Visual() const override;
    bool Sound() const override;
    void Display_Digital() override;
    void Option1_Click(int16_t index) override;
    void PopUpTrayMenu(const QPoint &pos, bool mainShown, bool miniShown,
                       bool digitalShown) override;
    int WatchListCount() const override;
    bool WarnBlink() const override;
    QString AlertSoundName() const override;
    QString MailSoundName() const override;

    // Controls.
    std::array<QRadioButton *, 10> Option1{};
    std::array<std::array<QLabel *, 9>, 10> cells{}; // Label2..Label10 per row
    std::array<QLabel *, 10> S_Warning{};
    std::array<QLabel *, 8> Label11{}; // column headers
    QLabel *Label1;                    // "UV" header
    std::array<QLabel *, 6> panels{};  // StatusBar1 panels 1 to 6
    QProgressBar *Picture2;            // the busy picture on the status bar
    QLabel *Picture1;                  // the scrolling display strip (kept hidden)
    platform::TimerControl *Timer1;    // the first update, one second after start-up
    platform::TimerControl *Timer2;    // the minute count
    platform::TimerControl *Timer3;    // the delayed shutdown

    // Menus.
    QMenu *mnuFile;
    QAction *Cities, *SaveS, *SaveExit, *ExitItem;
    QMenu *mnuRefresh;
    QAction *RNow, *Auto, *Manual, *CheckAlternate, *IgnoreUV, *IgnoreWarnings;
    QMenu *mnuTemp;
    std::array<QAction *, 2> TempD{};
    QMenu *mnuDisplay;
    QMenu *mnuStartUp;
    QAction *MinWeat, *AllWeat, *DigWeat, *TrayWeat;
    QAction *AOTItem, *DisScroll;
    std::array<QAction *, 2> TheAnimation{};
    QMenu *mnuAlerts;
    QAction *VisualItem, *SoundItem;
    QMenu *mnuMail;
    std::array<QAction *, 2> CkMail{}; // "&Auto", "&Now"
    QMenu *CkWEmail = nullptr;         // "Check &Web E-Mail"
    std::array<QAction *, 3> CheckWebMail{};
    QMenu *mnuHelp;
    QAction *AboutItem;
    // Help, sky and web-cam items (main_window_help.cpp).
    void buildHelpMenus();
    void About_Click();
    void ReadDocs_Click();
    void OVVersion_Click();
    void GreenwichTime_Click();
    void LatestNews_Click();
    void MoonCal_Click();
    void TheWebCamsList_Click(int index);
    QAction *ReadDocs, *LatestNews, *OVVersion, *GreenwichTime, *MoonCal;
    std::array<QAction *, 6> TheWebCamsList{}; // "Web Cam Pictures"
    QMenu *PopMenu1;                           // the tray pop-up menu
    QList<QAction *> PopMenu;

    // Text products, forecasts, logs and horoscopes (main_window_info.cpp): the menus that reach
    // them and the per-place pop-up menu of the grid and the small windows.
    void buildInfoMenus();
    void Label2_MouseUp(int Index, int Button, int Shift, int X, int Y);
    void PopUpPlaceMenu(const QPoint &pos) override;
    void StateInfo_Click(int Index);
    void TheSkyThisWeek_Click();
    void TheSkyMonth_Click();
    void History_Click();
    void mnuSmPrS_Click();
    void mnuHoro_Click(int Index);
    QMenu *ForUvWarn = nullptr;
    std::array<QAction *, 8> StateInfo{};
    QMenu *mnuSky = nullptr; // "The Sky"
    QAction *TheSkyThisWeek = nullptr, *TheSkyMonth = nullptr, *mnuSmPrS = nullptr;
    QAction *HistoryItem = nullptr;
    QMenu *mnuHoroscope = nullptr; // "H&oroscope"
    std::array<QAction *, 12> mnuHoro{};

    // The storm-track and buoy windows (main_window_storms.cpp): "&Hurricane Tracking Maps" under
    // "&Tropical Storms" and "Worldwide Buoy Info" under "Ocean Maps && Buoys".
    void buildStormMenus();
    void Cycloned_Click(int Index);
    void BouyInfo_Click();
    std::array<QAction *, 1> Cycloned{};
    QAction *BouyInfo = nullptr;
    // Maps and pictures (main_window_pictures.cpp): the map menus built from their one table,
    // the "&Local Radar" and "&Web Sites" menus bound to their lists, and the handlers.
    void buildPictureMenus();
    void Map_Menu_Click(int row);
    void LocalRadar_Click(int Index);
    void mnuEditRadar_Click();
    void mnuWebSite_Click(int Index);
    QList<QAction *> MapMenuItems; // row for row with pictures::mapMenuItems()
    QMenu *mnuLocalRadar = nullptr;
    std::array<QAction *, 10> LocalRadar{};
    QAction *mnuEditRadar = nullptr; // "&Edit Local Radar"
    QMenu *mnuWebSites = nullptr;
    std::array<QAction *, 11> mnuWebSite{};

    // Tests shorten the splash.
    static int SplashMilliseconds;
    // The modal options dialog; tests answer it instead of a user.
    static std::function<void(Form2 &)> ShowOptionsModal;

  protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

  private:
    void buildGrid();
    void buildMenus();
    void buildStatusBar();
    void bindModels();
    void syncMenusFromModel();
    void syncModelFromMenus();
    void refreshCell(int row, int label);
    void refreshWarning(int row);
    void Form_Unload();
    void installHooks();
    void Show_Selected_Row(displays::Weather &mini);

    Form2 *form2_ = nullptr;
    platform::SingleInstance instance_;
    bool syncing_ = false;
    bool unloaded_ = false;
    bool started_ = false; // past the single-copy test
    int exitCode_ = 0;     // the program's exit code when it ends
};

} // namespace shell
