// The options dialog's two save buttons: the sound, alert and Internet settings, the
// settings file, the copies other windows read, the main window's size and, for "Save &&
// Refresh", a blanked grid and an update at once.
#include "shell/options_window.h"

#include "core/program.h"
#include "core/settings_file.h"
#include "platform/colours.h"
#include "platform/legacy_text.h"
#include "platform/message_service.h"
#include "platform/settings_store.h"
#include "shell/control_values.h"
#include "shell/orva_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace shell {

namespace {

void store(const QString &section, const QString &key, const QString &value) {
    platform::SettingsStore::SaveSetting(platform::AppName, section, key, value);
}

QString boxText(const QCheckBox *box) {
    return QString::number(checkValue(box));
}

} // namespace

void Form2::Save_Options(bool refresh) {
    core::Program &program = core::Program::instance();
    core::ProgramVars &vars = program.vars;
    // Only the first ten places are watched and stored: the user is told which are left
    // out rather than losing them unseen.
    const QStringList places = watchList();
    if (places.size() > core::MaxSettingsPlaces)
        platform::MsgBox(QString("Nubicast watches up to %1 places: only the first %1 in the "
                                 "list are saved.\r\nNot saved:\r\n")
                                 .arg(core::MaxSettingsPlaces) +
                             places.mid(core::MaxSettingsPlaces).join("\r\n"),
                         platform::mb::OKOnly | platform::mb::Exclamation, "Nubicast");
    // 1. The alert e-mail's pacing starts again.
    vars.AlertSent = false;
    vars.AlertCycleCount = 0;
    vars.AlertRowsSent = {};
    // 2. Hide.
    Command1[4]->setEnabled(true);
    hide();
    QCoreApplication::processEvents();
    // 3-13 write the settings store once, at the end of this block. A store that cannot be
    // written keeps all of its old keys, and the user is told once, unless the settings file
    // could not be written either and that has been said already.
    QString error;
    bool stored = false, settingsFileSaved = false;
    {
        platform::SettingsStore::Batch batch(platform::AppName);
        settingsFileSaved = storeOptions(refresh);
        stored = batch.commit(&error);
    }
    if (!stored && settingsFileSaved) reportStoreNotSaved(error);
    // 14-15. The main window's size for the watch list.
    core::Program::call(program.hooks.ApplyMainHeight);
    // 16. Update at once.
    if (refresh) {
        vars.DialPending = true;
        QCoreApplication::processEvents();
        program.status.setPanel(1, "Nubicast Requesting DATA ..... Please Wait");
        core::Program::call(program.hooks.RNow_Click);
    }
    // 17.
    QCoreApplication::processEvents();
}

bool Form2::storeOptions(bool refresh) {
    core::Program &program = core::Program::instance();
    core::ProgramVars &vars = program.vars;
    // 3. The alert sounds by kind.
    for (int i = 0; i < Combo5.size(); ++i)
        store("Sounds", "Sound" + vb::Str(i), QString::number(Combo5[i]->currentIndex()));
    // 4. Alert and mail settings.
    Save_Alert_Settings();
    // 5. A refresh starts from a blank grid.
    if (refresh) {
        program.grid.clearAll();
        for (int row = 0; row < core::SiteGrid::Rows; ++row)
            program.grid.setWarning(row, platform::ButtonFace);
    }
    // 6. The settings file and its copy (a failure is reported there).
    const bool settingsFileSaved = Save_Settings(*this);
    // 7. The window shown on minimising.
    const int popup = chosenOption(Option5);
    if (popup >= 0) {
        Save_Reg_Setting("PopUp", QString::number(popup));
        vars.PopUpWindow = int16_t(popup);
    }
    // 8. Version check.
    Save_Reg_Setting("VerifyVersion", boxText(Check7));
    vars.VerifyVersion = checkValue(Check7) != 0;
    // 9-12. The Internet page.
    saveInternetOptions();
    QCoreApplication::processEvents();
    // 13. Update interval.
    applyUpdateInterval();
    return settingsFileSaved;
}

// The "Internet" keys, with the two minimums; the request time-out in force stays as it is
// until the dialog is loaded again or cancelled.
void Form2::saveInternetOptions() {
    core::ProgramVars &vars = core::Program::instance().vars;
    if (vb::Val(Text7->text()) < 10) Text7->setText("30");
    store("Internet", "Internet Time Out", Text7->text());
    if (vb::Val(Text6->text()) < 1) Text6->setText("3");
    store("Internet", "Pause Time", Text6->text());
    store("Internet", "KeepLast", boxText(Check6));
    store("Internet", "WarnBlink", boxText(Check8));
    store("Internet", "CheckNews", boxText(Check9));
    vars.KeepLast = checkValue(Check6) != 0;
    store("Internet", "AutoOff", boxText(Check1[0]));
    store("Internet", "Dialup Name", Text5->text());
    store("Internet", "Connection", Option4[0]->isChecked() ? "0" : "1");
    store("Internet", "Time Out", QString::number(Slider1->value()));
}

// "Update Every:" in minutes; no choice keeps the interval in force.
void Form2::applyUpdateInterval() {
    static const int16_t minutes[] = {60, 45, 30, 15, 10, 5, 4, 3, 2, 1};
    const int index = Combo1->currentIndex();
    if (index >= 0 && index < int(std::size(minutes)))
        core::Program::instance().vars.UpdateInterval = minutes[index];
}

} // namespace shell
