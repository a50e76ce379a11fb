// The update cycle.
#include "observations/update_cycle.h"

#include "alerts/uv_index.h"
#include "info/news.h"
#include "platform/settings_store.h"
#include "shell/auto_dial.h"
#include "shell/download.h"
#include "shell/hosts.h"
#include "shell/program.h"
#include "shell/transfer_status.h"

#include <QCoreApplication>
#include <QTime>

namespace observations {

double FailurePauseSeconds = 15;

namespace {
bool running = false;

shell::Program &program() {
    return shell::Program::instance();
}
void pump() {
    QCoreApplication::processEvents();
}
void status(const QString &text) {
    program().status.setPanel(1, text);
}

// The one error handler of an update, for a failure while DialPending is set: wait for
// the connection.
void connectionPause(UpdateEnvironment &env) {
    program().vars.DialPending = false;
    status(update_text::WaitingForConnection);
    shell::Pump_Wait(env.ConnectWaitSeconds(), [] { return shell::Is_Connected(); });
}

// The error handler for a failed download of row r (0..9, or 10 after the rows): no pause
// when the next row shares the address, else a pause until the control is idle and up to
// the failure pause for a success.
void failurePause(int r) {
    shell::Program &p = program();
    status(update_text::SiteUnavailable);
    const auto &url = p.vars.SiteURL;
    if ((r < 9 && url[r + 1] == url[r]) || (r == 9 && url[8] == url[9])) return;
    shell::Pump_Wait(3600, [&p] { return !p.Inet2.StillExecuting(); });
    shell::Pump_Wait(FailurePauseSeconds,
                     [&p] { return p.status.panel(1) == shell::status_text::Successful; });
}

QString fetch(const QString &url) {
    shell::Program &p = program();
    shell::Setup_Inet(p.Inet2);
    return p.Inet2.OpenURL(url);
}

// 4. dial, or wake the system's own dialling, before the downloads
void dialStep(UpdateEnvironment &env) {
    shell::ProgramVars &v = program().vars;
    if (shell::Is_Connected() || !v.DialPending) return;
    if (env.DialerName().isEmpty()) {
        fetch(shell::hosts().MakerURL("version.txt"));
        if (program().Inet2.Failed()) connectionPause(env);
        return;
    }
    shell::Dial_Entry(env.DialerName(), env.PauseText());
    status(update_text::WaitingForConnection);
    shell::Pump_Wait(env.ConnectWaitSeconds(), [] { return shell::Is_Connected(); });
}

// 7. the news, once a run
void newsStep(UpdateEnvironment &env) {
    shell::ProgramVars &v = program().vars;
    if (v.NewsPending && env.ReadNews()) {
        const QString text = info::Fetch_News_If_New(shell::hosts().MakerURL("news.txt"));
        if (text != "NOTOK" && !text.contains("File Not Found") && !text.isEmpty()) {
            platform::SettingsStore::SaveSetting(platform::AppName, "Internet", "ReadNews",
                                                 text.left(5));
            env.ShowNews("Nubicast News", "     " + text.mid(5));
        }
    }
    v.NewsPending = false;
}

// 9. one download per flagged row; a row whose address equals that of the row before,
// fetched in this update, shares its page.
void downloadRows(UpdateEnvironment &) {
    shell::Program &p = program();
    shell::ProgramVars &v = p.vars;
    bool previousFetched = false;
    for (int i = 0; i < 10; ++i) {
        pump();
        if (!v.SiteOK[i]) {
            previousFetched = false;
            continue;
        }
        QString page;
        if (i > 0 && previousFetched && v.SiteURL[i] == v.SiteURL[i - 1]) {
            page = v.SiteText[i - 1];
        } else {
            if (p.Inet2.StillExecuting()) {
                status(update_text::WaitingToConnect);
                shell::Pump_Wait(3600, [&p] { return !p.Inet2.StillExecuting(); });
            }
            page = fetch(v.SiteURL[i]);
            if (p.Inet2.Failed()) {
                page.clear();
                failurePause(i);
            }
        }
        previousFetched = true;
        if (!page.isEmpty()) v.SiteText[i] = page;
        if (v.SiteText[i].isEmpty()) status(update_text::Unsuccessful);
    }
}
} // namespace

bool Update_Running() {
    return running;
}

void RNow_Click(UpdateEnvironment &env) {
    shell::Program &p = program();
    shell::ProgramVars &v = p.vars;
    // 1. refused while the conditions control is busy or another update runs
    if (p.Inet2.StillExecuting() || running) return;
    running = true;
    struct Done {
        ~Done() { running = false; }
    } done;
    // 2.
    v.UpdateTicks = 0;
    env.ShowUpdating();
    pump();
    // 3. to 6.
    if (env.AlwaysConnected()) v.DialPending = false;
    dialStep(env);
    if (!v.FirstUpdateDone && v.VerifyVersion) env.Auto_Version_Check();
    v.FirstUpdateDone = true;
    v.DialPending = false;
    // 7. and 8.
    newsStep(env);
    if (!p.menu.IgnoreUV) alerts::Get_UV_Index();
    // 9. downloads and the refresh pass
    if (env.StateCityCount() > 0) {
        env.Build_Site_URLs();
        downloadRows(env);
        pump();
        if (p.menu.CheckAlternate) {
            v.RoundupText = fetch(shell::hosts().ConditionsURL());
            if (p.Inet2.Failed()) {
                v.RoundupText.clear();
                failurePause(10);
            }
        }
        const QTime now = QTime::currentTime();
        p.status.setPanel(3, now.toString("hh:mm AP"));
        v.LastUpdate = now.toString("hh:mm");
        env.Update_Sites();
    }
    // 10. to 13.
    QString tip = env.TrayTip();
    env.Change_Tip(tip);
    if (p.menu.CkMail0) env.Check_All_Mail();
    QString final = update_text::Ready;
    if (env.AlertsActive()) {
        status(update_text::CheckingAlerts);
        const QString r = env.Process_Email_Alerts();
        final = r.isEmpty() ? update_text::Ready : r + ".....Ready";
    }
    // 14. automatic disconnect
    if (env.AutoDisconnect() && !v.ConnectedAtStart && shell::Is_Connected()) {
        shell::Hang_Up();
        if (env.DialUpMode()) {
            v.DialPending = true;
            status("Logged Off at " + QTime::currentTime().toString("hh:mm AP") +
                   " and Waiting.....");
            return;
        }
    }
    // 15.
    pump();
    status(final);
}

} // namespace observations
