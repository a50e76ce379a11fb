// The main window's mail menus: "&Now" under "Check Pop3 &E-Mail" beside "&Auto", and
// "Check &Web E-Mail" with one item per web-mail service; and the mail check of an update.
#include "alerts/mail_check.h"
#include "alerts/web_mail.h"
#include "displays/digital_weather_window.h"
#include "displays/mini_weather_window.h"
#include "shell/control_values.h"
#include "shell/main_window.h"
#include "shell/options_window.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPointer>

namespace shell {

namespace {
// The check may wait on a server for a long time, and the options dialog may be loaded
// afresh or go meanwhile: "Active" is looked up when the subject is read, never kept.
alerts::MailCheckWindows mailWindows(Form1 *main) {
    alerts::MailCheckWindows windows;
    // The same as the user ticking "Active": its reaction adds or removes the tray icon.
    windows.SetAlertActive = [main = QPointer<Form1>(main)](bool on) {
        if (main && main->options()) setCheckValue(main->options()->Check10, on ? 1 : 0);
    };
    windows.SetMailTip = [](const QString &tip) {
        displays::Weather::instance().Image1[2]->setToolTip(tip);
        if (displays::WethWind *digital = displays::WethWind::loaded())
            digital->Image1[22]->setToolTip(tip);
    };
    return windows;
}
} // namespace

void Form1::buildMailMenus() {
    CkMail[1] = mnuMail->addAction("&Now", this, [this] { CkMail_Click(1); });
    CkWEmail = mnuAlerts->addMenu("Check &Web E-Mail");
    const char *services[3] = {"Check HotMail Now", "Check ZDNet Mail Now", "Check Yahoo Mail Now"};
    for (int i = 0; i < 3; ++i)
        CheckWebMail[i] =
            CkWEmail->addAction(services[i], this, [this, i] { CheckWebMail_Click(i); });
}

void Form1::CkMail_Click(int Index) {
    // "&Auto" is a checkable item: a click flips its mark by itself; from code, flip it here.
    if (Index == 0) {
        CkMail[0]->setChecked(!CkMail[0]->isChecked());
        return;
    }
    if (!options()) return;
    alerts::Check_Mail_Now(options()->mailCheckOptions(), Form2::List6(), mailWindows(this));
}

void Form1::CheckWebMail_Click(int Index) {
    if (!options() || Index < 0 || Index > 2) return;
    alerts::CheckWebMail_Click(Index, options()->mailCheckOptions().WebMail[Index]);
}

void Form1::Check_All_Mail() {
    if (!options()) return;
    alerts::Check_All_Mail(options()->mailCheckOptions(), Form2::List6(), mailWindows(this));
}

} // namespace shell
