// The options dialog's mail and alert pages: the four POP3 slots, the e-mail alert switch
// and its tray icon, the alert cycle, and the alert-watch boxes of the warnings page.
#include "shell/options_window.h"

#include "alerts/scramble.h"
#include "core/program.h"
#include "platform/legacy_text.h"
#include "platform/message_service.h"
#include "platform/settings_store.h"
#include "shell/control_values.h"
#include "shell/orva_settings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace shell {

namespace {

const QString MailSection = QStringLiteral("EMail");
const QString Missing = QStringLiteral("Blank");
constexpr int AlertKinds = 6;   // Check15(0) to Check15(5)
constexpr int GeneralAlert = 6; // Check15(6)

QString slotKey(const char *stem, int slot) {
    return QString::fromLatin1(stem) + QString::number(slot);
}

} // namespace

void Form2::connectMailControls() {
    for (int i = 0; i < Option2.size(); ++i)
        connect(Option2[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) Option2_Click(i);
        });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Check10, &QCheckBox::stateChanged, this, [this] { Check10_Click(); });
    // A cycle choice reacts when it changes and when the chosen one is clicked again.
    for (int i = 0; i < Option7.size(); ++i) {
        connect(Option7[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) Option7_Click(i);
        });
        connect(Option7[i], &QRadioButton::clicked, this, [this, i] { Option7_Click(i); });
    }
    Text9->installEventFilter(this);
    for (int i = 0; i < Check15.size(); ++i)
        connect(Check15[i], &QCheckBox::stateChanged, this, [this, i] { Check15_Click(i); });
    // The design state of the pages: X shown only for "Every    X     Cycles", and a mail
    // slot always chosen (its stored values in the boxes), so "Save Site Info" always has
    // a slot to save to.
    Text9->setVisible(Option7[2]->isChecked());
    chooseOption(Option2, 0);
}

// ---- POP3 slots -------------------------------------------------------------------------

void Form2::Option2_Click(int) {
    // 1. The chosen slot's stored values.
    const int slot = chosenOption(Option2) + 1;
    QString values[3];
    if (slot >= 1) {
        values[0] = platform::SettingsStore::GetSetting(platform::AppName, MailSection,
                                                        slotKey("Site", slot), Missing);
        values[1] = platform::SettingsStore::GetSetting(platform::AppName, MailSection,
                                                        slotKey("Name", slot), Missing);
        values[2] = platform::SettingsStore::GetSetting(platform::AppName, MailSection,
                                                        slotKey("Pass", slot), Missing);
    }
    // 2. A slot with any value missing shows three empty boxes.
    for (const QString &value : values)
        if (value == Missing) {
            for (QLineEdit *box : Text3)
                box->clear();
            return;
        }
    Text3[0]->setText(values[0]);
    Text3[1]->setText(values[1]);
    Text3[2]->setText(alerts::Scrambled(values[2]));
}

void Form2::Command5_Click() {
    // 1. All three boxes are needed.
    for (const QLineEdit *box : Text3)
        if (box->text().isEmpty()) {
            platform::MsgBox("All 3 Fields Must Have Data!",
                             platform::mb::Exclamation | platform::mb::OKOnly, "Nubicast E-Mail");
            return;
        }
    // 2. Into the chosen slot, all three keys in one write: a store that cannot be written
    // keeps the slot as it was. With no slot there is nothing to save and nothing to report.
    const int slot = chosenOption(Option2) + 1;
    if (slot < 1) return;
    auto store = [slot](const char *stem, const QString &value) {
        platform::SettingsStore::SaveSetting(platform::AppName, MailSection, slotKey(stem, slot),
                                             value);
    };
    QString error;
    bool stored = false;
    {
        platform::SettingsStore::Batch wholeSlot(platform::AppName);
        store("Site", Text3[0]->text());
        store("Name", Text3[1]->text());
        store("Pass", alerts::Scrambled(Text3[2]->text()));
        stored = wholeSlot.commit(&error);
    }
    if (!stored) {
        reportStoreNotSaved(error);
        return;
    }
    // 3.
    platform::MsgBox("The E-Mail Site Info has been saved!",
                     platform::mb::Exclamation | platform::mb::OKOnly, "E-Mail Settings");
}

void Form2::Command8_Click() {
    // 1. Confirm, Cancel being the default.
    if (platform::MsgBox("Are you sure?",
                         platform::mb::OKCancel | platform::mb::Exclamation |
                             platform::mb::DefaultButton2,
                         "E-Mail Delete") != platform::mb::OK)
        return;
    // 2. The chosen slot's keys, in one write; keys never stored are passed over.
    const int slot = chosenOption(Option2) + 1;
    if (slot >= 1) {
        platform::SettingsStore::Batch wholeSlot(platform::AppName);
        for (const char *stem : {"Site", "Name", "Pass"})
            platform::SettingsStore::DeleteSetting(platform::AppName, MailSection,
                                                   slotKey(stem, slot));
    }
    // 3.
    for (QLineEdit *box : Text3)
        box->clear();
}

// ---- E-mail alerts ----------------------------------------------------------------------

void Form2::Check10_Click() {
    core::Program &program = core::Program::instance();
    if (checkValue(Check10) == 1)
        core::Program::call(program.hooks.Add_Alert_Icon);
    else
        core::Program::call(program.hooks.Delete_Alert_Icon);
}

void Form2::Option7_Click(int Index) {
    core::ProgramVars &vars = core::Program::instance().vars;
    // 1. The pacing starts again.
    vars.AlertSent = false;
    vars.AlertCycleCount = 0;
    vars.AlertRowsSent = {};
    // 2. X only for "Every    X     Cycles".
    Text9->setVisible(Index == 2);
}

void Form2::Text9_LostFocus() {
    if (Option7[2]->isChecked() && vb::Val(Text9->text()) < 1) Text9->setText("1");
}

// ---- Alert watch ------------------------------------------------------------------------

void Form2::Check15_Click(int Index) {
    const bool general = checkValue(Check15[GeneralAlert]) == 1;
    // 1. While "General Weather Alert" is ticked a kind box stays greyed.
    if (Index >= 0 && Index < AlertKinds) {
        if (general) setCheckValue(Check15[Index], 2);
        return;
    }
    // 2. "General Weather Alert" greys or clears all six kinds.
    if (Index == GeneralAlert)
        for (int i = 0; i < AlertKinds; ++i)
            setCheckValue(Check15[i], general ? 2 : 0);
}

} // namespace shell
