// The options dialog "Nubicast Options": the place catalogue and watch list, Internet,
// display, icon, mail, alert and warning options. It is loaded once, hidden, and stays
// loaded for the whole run: its controls hold the live option values that the other
// windows read, so they are public.
#pragma once

#include "alerts/alert_mail.h"
#include "alerts/mail_check.h"
#include "observations/site_urls.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QStringList>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;

namespace shell {

class ColourSample;

class Form2 : public QDialog {
    Q_OBJECT
  public:
    explicit Form2(QWidget *parent = nullptr);

    // Fills the dialog from the settings store, the states-and-cities file and the
    // settings file. Returns false after telling the user when the states-and-cities file
    // is missing or malformed: the program must end then.
    bool Form_Load();
    // Each time the dialog is shown: centred on the screen, on the first page.
    void Form_Activate();
    // A close request: while the main window is not closing it acts as "Cancel" (the
    // stored watch list and options come back) and the dialog only hides (Cancel = 1).
    void Form_Unload(int &Cancel);
    // Escape: the same close request.
    void reject() override;

    // ---- City Selection page -------------------------------------------------------
    void List1_Click();
    void Fill_City_Lists(const QString &State);
    void List2_Click();
    void List7_Click();
    void Command2_Click();
    void Command10_Click();
    void Command3_Click(int Index);
    // Button 2 (right) asks "Delete Entry?" and deletes the selected entry.
    void List3_MouseUp(int Button, int Shift, int X, int Y);
    // 0 "Save && Refresh" (save, blank the grid, update at once), 1 "Cancel", 2 "Delete",
    // 3 "Delete All", 4 "Save && No Refresh" (save only).
    void Command1_Click(int Index);
    // The diagnostic counter Label3: Shift+Ctrl+Alt (Shift = 7) with the right button
    // (2) on Label1(0) shows or hides it; a key released on the tab strip shows its code.
    void Label1_MouseUp(int Index, int Button, int Shift, int X, int Y);
    void SSTab1_KeyUp(int KeyCode, int Shift);

    // Watch list access for the other windows: entries in grid-row order, and each
    // entry's selection (the place is logged).
    QStringList watchList() const;
    bool watchSelected(int row) const;
    void setWatchSelected(int row, bool selected);
    // Appends an entry, unselected.
    void addWatchEntry(const QString &entry);

    // Rebuilds the program's site address table (SiteURL, SiteOK) from the watch list.
    void Build_Site_URLs();
    observations::SiteSources siteSources() const;

    // The e-mail alert, web-mail and alert-watch settings in the settings store
    // (sections "EMailAlert", "EMail", "CheckWeatherAlert"); both return 0.
    int Load_Alert_Settings();
    int Save_Alert_Settings();
    // The e-mail alert page as the alert e-mail reads it after an update.
    alerts::AlertMailOptions alertMailOptions() const;
    // The mail pages as the mail check reads them.
    alerts::MailCheckOptions mailCheckOptions() const;

    // ---- Internet and Settings pages: reactions that act at once --------------------
    // Colour dialog for the text (0) or back (1) colour sample; cancelling changes nothing.
    void Command4_Click(int Index);
    // Unticking "Use Selected Colors" puts the default colours back into the samples.
    void Check5_Click();
    // Animation speed: the mini window's animation interval.
    void Combo3_Click();
    // Digit colour of the digital window, stored at once.
    void Option6_Click(int Index);
    // "Save Password && User": the proxy credentials, stored and in force at once.
    void Command9_Click();

    // ---- Sound previews (only while the dialog is shown) ----------------------------
    void Combo2_Click();
    void Combo4_Click();
    void Combo5_Click(int Index);

    // ---- WX Icons page ---------------------------------------------------------------
    void Option3_Click(int Index);
    // Typed characters become capitals; returns the character code to insert.
    int Text4_KeyPress(int KeyAscii);
    void Command6_Click(); // "Add Definition"
    void Command7_Click(); // "Restore Originals"

    // ---- E-Mail and E-Mail Alerts pages, Warnings page --------------------------------
    // The chosen POP3 slot into the three boxes.
    void Option2_Click(int Index);
    void Command5_Click(); // "Save Site Info"
    void Command8_Click(); // "Delete Site"
    // "Active": the e-mail alert tray icon on or off.
    void Check10_Click();
    // An alert cycle choice restarts the pacing; X is shown for "Every    X     Cycles" only.
    void Option7_Click(int Index);
    // X is at least 1 while "Every    X     Cycles" is chosen.
    void Text9_LostFocus();
    // "General Weather Alert" keeps the six alert kinds greyed.
    void Check15_Click(int Index);

    // ---- Controls ------------------------------------------------------------------
    QTabWidget *SSTab1; // the seven pages
    // Below the pages: 0 "Save && Refresh", 1 "Cancel", 4 "Save && No Refresh";
    // on the City Selection page: 2 "Delete", 3 "Delete All".
    QList<QPushButton *> Command1;

    // Page 0 "City Selection".
    QMap<int, QLabel *> Label1;    // 0 " State - Province - Country ", 1 " Primary City - Town -
                                   // Airport", 2 " Watch These Cities ", 19 "Alternate City -
                                   // Town - Airport"
    QListWidget *List1;            // states
    QListWidget *List2;            // primary cities of the selected state
    QListWidget *List7;            // alternate cities of the selected state
    QListWidget *List3;            // the watch list; an entry's tick is its selection (logged)
    QPushButton *Command2;         // "Add All" (primary cities)
    QPushButton *Command10;        // "Add All" (alternate cities)
    QList<QPushButton *> Command3; // 0 move up, 1 move down (picture buttons)
    QLabel *Label3;                // hidden diagnostic counter
    // Hidden lists: the states file's lines after its header ("[END]" included), each
    // state's address line (parallel to List1), the built-in alternate-site table.
    QStringList List4;
    QStringList List5;
    QStringList List8;
    // The identities of mail messages already counted. They belong to the whole run, not
    // to one load of the dialog: a mail check in progress keeps them when the dialog is
    // loaded afresh.
    static QStringList &List6();

    // Page 1 "Internet".
    QList<QRadioButton *> Option4; // 0 "Always Connected", 1 "Dial-up"
    QLineEdit *Text5;              // "Dialer Name:"
    QList<QCheckBox *> Check1;     // 0 "Auto Disconnect"
    QSlider *Slider1;              // "Wait For Connect - Seconds"
    QLineEdit *Text6;              // "Pause Time"
    QLineEdit *Text7;              // "Internet Timeout"
    QList<QRadioButton *> Option1; // 0 "Use Normal Access", 1 "Use Proxy Default",
                                   // 2 "Use Proxy Setup"
    QList<QLineEdit *> Text1;      // 0 proxy server ("Use Domain Name or IP"),
                                   // 1 port ("Proxy Port Number")
    QLineEdit *ProxyUser;          // "Enter User Name If Required"
    QLineEdit *ProxyPassword;      // "Enter Password If Required"
    QPushButton *Command9;         // "Save Password && User"

    // Page 2 "Settings".
    QCheckBox *Check2;                // "Log Checked Sites"
    QCheckBox *Check3;                // "Use Separate Log Files"
    QCheckBox *Check4;                // "Use Short Format"
    QCheckBox *Check5;                // "Use Selected Colors"
    QMap<int, ColourSample *> Label2; // 3 "Text Color:" sample, 4 "Back Color:" sample
    QList<QPushButton *> Command4;    // colour buttons for Label2(3), Label2(4)
    QCheckBox *Check6;                // "Keep Last Site Update"
    QCheckBox *Check7;                // "Verify Version On Start"
    QCheckBox *Check8;                // "Warning Icon Blinks"
    QCheckBox *Check9;                // "Verify News On Start"
    QList<QRadioButton *> Option6;    // "Digital Display Color": Green, Red, Yellow, Cyan
    QList<QRadioButton *> Option5;    // "PopUp Weather Window": "Mini", "Digital", "Analog",
                                      // "None"
    QComboBox *Combo1;                // "Update Every:" "60 Minutes" ... "01 Minute"
    QLineEdit *Text2;                 // "Zip Code:"
    QComboBox *Combo3;                // animation speed "Fast", "Medium", "Slow"

    // Page 3 "WX Icons".
    QList<QRadioButton *> Option3; // the twelve icon categories
    QLineEdit *Text4;              // condition title ("SUNNY")
    QPushButton *Command6;         // "Add Definition"
    QPushButton *Command7;         // "Restore Originals"

    // Page 4 "E-Mail".
    QList<QRadioButton *> Option2; // "Site 1" to "Site 4"
    QList<QLineEdit *> Text3;      // "Host Name:", "User Name:", "Password:"
    QPushButton *Command5;         // "Save Site Info"
    QPushButton *Command8;         // "Delete Site"
    QList<QCheckBox *> Check14;    // "HotMail Active", "ZDNetMail Active", "Yahoo Mail Active"
    QList<QLineEdit *> Text12;     // per service: user name (2k), password (2k+1)

    // Page 5 "E-Mail Alerts".
    QCheckBox *Check10;            // "Active" (e-mail alert)
    QList<QLineEdit *> Text8;      // "Host Name:", "User Name:", "Send To:"
    QList<QRadioButton *> Option8; // "All Cities", "Selected City"
    QList<QRadioButton *> Option7; // "Once Only", "Every Cycle", "Every    X     Cycles"
    QLineEdit *Text9;              // X of "Every    X     Cycles"
    QList<QCheckBox *> Check11;    // "State Warning", "City Warning", "TEMP <", "TEMP >",
                                   // "Current Conditions", "Current Forecast"
    QList<QLineEdit *> Text10;     // low and high temperature thresholds
    QCheckBox *Check12;            // "High Mail Priority"
    QListWidget *List9;            // "Sky Conditions are:" (44 fixed entries, multi-select)
    QList<QCheckBox *> Check13;    // "Start Is Active", "Stop Is Active", "Delete After Read"
    QList<QLineEdit *> Text11;     // "Start E-Mail Alert Subject:", "Stop E-Mail Alert Subject:"

    // Page 6 "Warnings".
    QList<QCheckBox *> Check15; // "Tornado", "Thunderstorm", "Flash Flood", "Flood",
                                // "Winter Storm", "Other (wind, fog,etc.)", "General Weather
                                // Alert", "Alert For State", "Alert For City"
    QComboBox *Combo2;          // "General Weather Alert:" sound
    QComboBox *Combo4;          // "Email Alert:" sound
    QList<QComboBox *> Combo5;  // sounds by alert kind, "Tornado Alert:" ... "Wind, Fog,
                                // Etc. Alert:"

  signals:
    // The settings file has been (re)loaded into the dialog and the menu model.
    void settingsLoaded();
    // A colour was chosen in the colour dialog: Index 0 the text colour (the main window's
    // ticker text), 1 the back colour (the main window's ticker pictures).
    void displayColourChosen(int Index, uint32_t colour);

  protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // Building the pages.
    QWidget *buildCityPage();
    QWidget *buildInternetPage();
    QWidget *buildSettingsPage();
    QWidget *buildIconsPage();
    QWidget *buildMailPage();
    QWidget *buildAlertsPage();
    QWidget *buildWarningsPage();
    void connectControls();
    void connectDisplayControls();
    void connectMailControls();

    // Loading.
    void loadStoredOptions();
    void loadDialUpOptions();
    void Load_State_List();
    void centre();
    // Keeps the download set-up's proxy choice in step with Option1 and Text1.
    void syncProxyOptions();

    // Watch-list helpers.
    bool watchListHas(const QString &entry) const;
    void removeWatchEntry(int row);
    void Cancel_Options();

    // Saving (both save buttons; refresh for "Save && Refresh").
    void Save_Options(bool refresh);
    // Steps 3-13; false when the settings file could not be written (the user has been told).
    bool storeOptions(bool refresh);
    void saveInternetOptions();
    void applyUpdateInterval();
    // A sound box's preview.
    void previewSound(const QComboBox *box);
};

} // namespace shell
