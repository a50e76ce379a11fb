// One update: dial if needed, the once-a-run checks, the UV bulletin, one download per
// watched place, the alternate conditions file, the refresh pass, then the tray tip, mail,
// alert e-mail, automatic hang-up and the final status text.
#pragma once

#include <QString>

namespace observations {

// What an update reads of the windows and calls of the neighbouring subsystems, at the
// moment of use. The main window supplies it; tests supply their own.
class UpdateEnvironment {
  public:
    virtual ~UpdateEnvironment() = default;
    // Options dialog: "Always Connected" / "Dial-up", the dialer name, the connection
    // wait, "Auto Disconnect", "Verify News On Start", the e-mail alert "Active", and the
    // number of cities of the selected state (List2).
    virtual bool AlwaysConnected() const = 0;
    virtual bool DialUpMode() const = 0;
    virtual QString DialerName() const = 0;
    virtual int ConnectWaitSeconds() const = 0;
    virtual QString PauseText() const = 0;
    virtual bool AutoDisconnect() const = 0;
    virtual bool ReadNews() const = 0;
    virtual bool AlertsActive() const = 0;
    virtual int StateCityCount() const = 0;
    // The small windows: "Updating..." while the update runs; the tray tip from the mini
    // window's place, conditions and temperature.
    virtual void ShowUpdating() = 0;
    virtual QString TrayTip() const = 0;
    virtual void Change_Tip(QString &tip) = 0;
    // The news check: the news file's text ("NOTOK" when it could not be read), and the
    // text viewer that shows the news.
    virtual QString Fetch_News() = 0;
    virtual void ShowNews(const QString &caption, const QString &text) = 0;
    // Neighbours: the refresh pass, the version check, the mail check and the alert mail.
    virtual void Build_Site_URLs() = 0;
    virtual void Update_Sites() = 0;
    virtual bool Auto_Version_Check() = 0;
    virtual void Check_All_Mail() = 0;
    virtual QString Process_Email_Alerts() = 0;
};

// Runs one update to its end (events flow while it waits). An update asked for while the
// conditions control is busy, or while another update is under way, does nothing.
void RNow_Click(UpdateEnvironment &env);
// True while an update runs.
bool Update_Running();

// The failure pause: after a failed download the update waits up to this long for the
// control to report success before it goes on (tests shorten it).
extern double FailurePauseSeconds;

namespace update_text {
inline const QString Updating = "Updating...";
inline const QString WaitingForConnection = "Nubicast Waiting For Connection.....";
inline const QString WaitingToConnect = "Waiting To Connect.... Please Wait";
inline const QString Unsuccessful = "Nubicast Request UnSuccessful";
inline const QString SiteUnavailable = "Site is currently UnAvailable, Waiting to check next site.";
inline const QString Ready = "Ready.....";
inline const QString CheckingAlerts = "Checking EMail Alerts...";
// "Logged Off at " & the time as "hh:mm AMPM" & " and Waiting....."
inline const QString LoggedOffAt = "Logged Off at ";
inline const QString AndWaiting = " and Waiting.....";
} // namespace update_text

} // namespace observations
