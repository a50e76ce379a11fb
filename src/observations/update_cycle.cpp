// The update cycle.
#include "observations/update_cycle.h"

#include "alerts/uv_index.h"
#include "core/auto_dial.h"
#include "core/download.h"
#include "core/hosts.h"
#include "core/program.h"
#include "core/transfer_status.h"
#include "platform/legacy_text.h"
#include "platform/settings_store.h"

#include <QCoreApplication>
#include <QTime>

namespace observations {

double FailurePauseSeconds = 15;

namespace {
bool running = false;
// The longest wait for the conditions control to go idle; its own request time-out ends
// every request long before.
constexpr double IdleWaitSeconds = 3600;

core::Program &program() {
    return core::Program::instance();
}
void pump() {
    QCoreApplication::processEvents();
}
void status(const QString &text) {
    program().status.setPanel(1, text);
}

// The main window is closing: the update stops where it is, without further requests,
// waits or windows.
bool closing() {
    return program().vars.NoCancel != 0;
}

void waitUntilIdle() {
    core::Program &p = program();
    core::Pump_Wait(IdleWaitSeconds, [&p] { return !p.Inet2.StillExecuting(); });
}

// The one error handler of an update, for a failed request. r is the download loop's row
// (0 before the loop, 10 after it).
// 1. a failure while a dial is pending waits for the connection;
// 2. otherwise no pause when the next row shares the failed row's address;
// 3. else a pause until the control is idle and up to the failure pause for a success.
void onFailure(UpdateEnvironment &env, int r) {
    core::Program &p = program();
    core::ProgramVars &v = p.vars;
    if (closing()) return;
    if (v.DialPending) {
        v.DialPending = false;
        status(update_text::WaitingForConnection);
        core::Pump_Wait(env.ConnectWaitSeconds(), [] { return core::Is_Connected(); });
    } else {
        status(update_text::SiteUnavailable);
        const auto &url = v.SiteURL;
        if ((r < 9 && url[r + 1] == url[r]) || (r == 9 && url[8] == url[9])) return;
    }
    waitUntilIdle();
    core::Pump_Wait(FailurePauseSeconds,
                    [&p] { return p.status.panel(1) == core::status_text::Successful; });
}

// A text request through Inet2 after the download set-up; a failure gives an empty text
// and runs the error handler. An HTTP error status brings an error page, not the page asked
// for: it gives an empty text too.
QString fetch(UpdateEnvironment &env, const QString &url, int r) {
    core::Program &p = program();
    core::Setup_Inet(p.Inet2);
    const QString text = p.Inet2.OpenURL(url);
    if (!p.Inet2.Failed()) return p.Inet2.ResponseCode() >= 400 ? QString() : text;
    onFailure(env, r);
    return QString();
}

// 4. dial, or wake the system's own dialling, before the downloads
void dialStep(UpdateEnvironment &env) {
    core::ProgramVars &v = program().vars;
    if (core::Is_Connected() || !v.DialPending) return;
    if (env.DialerName().isEmpty()) {
        fetch(env, core::hosts().MakerURL("version.txt"), 0);
        return;
    }
    core::Dial_Entry(env.DialerName(), env.PauseText());
    status(update_text::WaitingForConnection);
    core::Pump_Wait(env.ConnectWaitSeconds(), [] { return core::Is_Connected(); });
}

// 7. the news, once a run
void newsStep(UpdateEnvironment &env) {
    core::ProgramVars &v = program().vars;
    if (v.NewsPending && env.ReadNews()) {
        const QString text = env.Fetch_News();
        if (text != "NOTOK" && !text.contains("File Not Found") && !text.isEmpty()) {
            platform::SettingsStore::SaveSetting(platform::AppName, "Internet", "ReadNews",
                                                 vb::Left(text, 5));
            env.ShowNews("Nubicast News", "     " + vb::Mid(text, 6));
        }
    }
    v.NewsPending = false;
}

// 9.2. one download per flagged row. A row shares the page of the row before only when
// that row was worked in this update and has the same address; a failed download counts
// as an empty one.
void downloadRows(UpdateEnvironment &env) {
    core::Program &p = program();
    core::ProgramVars &v = p.vars;
    bool previousWorked = false;
    for (int i = 0; i < 10; ++i) {
        pump();
        if (closing()) return;
        v.SiteStale[i] = true;
        if (!v.SiteOK[i]) {
            previousWorked = false;
            continue;
        }
        QString page;
        bool stale = true;
        if (i > 0 && previousWorked && v.SiteURL[i] == v.SiteURL[i - 1]) {
            page = v.SiteText[i - 1];
            stale = v.SiteStale[i - 1];
        } else {
            if (i > 0 && p.Inet2.StillExecuting()) {
                status(update_text::WaitingToConnect);
                waitUntilIdle();
            }
            page = fetch(env, v.SiteURL[i], i);
            stale = page.isEmpty();
        }
        previousWorked = true;
        // An empty or failed download keeps the earlier page, which is not parsed again.
        v.SiteStale[i] = stale;
        if (!page.isEmpty()) v.SiteText[i] = page;
        if (v.SiteText[i].isEmpty()) status(update_text::Unsuccessful);
    }
}

// 9. the downloads and the refresh pass
void downloadAndRefresh(UpdateEnvironment &env) {
    core::Program &p = program();
    core::ProgramVars &v = p.vars;
    env.Build_Site_URLs();
    downloadRows(env);
    pump();
    if (p.menu.CheckAlternate) v.RoundupText = fetch(env, core::hosts().ConditionsURL(), 10);
    const QTime now = QTime::currentTime();
    p.status.setPanel(3, now.toString("hh:mm AP"));
    v.LastUpdate = now.toString("hh:mm");
    if (closing()) return;
    env.Update_Sites();
}

// 10. to 13. the tray tip, the mail check and the alert e-mail; returns the final text
QString finishRound(UpdateEnvironment &env) {
    core::Program &p = program();
    QString tip = env.TrayTip();
    env.Change_Tip(tip);
    if (p.menu.CkMail0) env.Check_All_Mail();
    if (!env.AlertsActive()) return update_text::Ready;
    status(update_text::CheckingAlerts);
    const QString r = env.Process_Email_Alerts();
    return r.isEmpty() ? update_text::Ready : r + ".....Ready";
}

// 14. automatic disconnect; true when the update ends logged off, waiting to dial again
bool autoDisconnect(UpdateEnvironment &env) {
    core::ProgramVars &v = program().vars;
    if (!env.AutoDisconnect() || v.ConnectedAtStart || !core::Is_Connected()) return false;
    core::Hang_Up();
    if (!env.DialUpMode()) return false;
    v.DialPending = true;
    status(update_text::LoggedOffAt + QTime::currentTime().toString("hh:mm AP") +
           update_text::AndWaiting);
    return true;
}
} // namespace

bool Update_Running() {
    return running;
}

void RNow_Click(UpdateEnvironment &env) {
    core::Program &p = program();
    core::ProgramVars &v = p.vars;
    // 1. refused while the conditions control is busy, and while another update runs
    // (waits inside it let events through)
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
    // 9.
    if (env.StateCityCount() > 0) downloadAndRefresh(env);
    if (closing()) return;
    // 10. to 14.
    const QString final = finishRound(env);
    if (autoDisconnect(env)) return;
    // 15.
    pump();
    status(final);
}

} // namespace observations
