// The options dialog's reactions that act at once on the display, sound, icon and proxy
// options: colour choice and reset, sound previews, animation speed, icon definitions,
// digit colour and the proxy credentials.
#include "displays/display_state.h"
#include "displays/icon_defs.h"
#include "shell/options_window.h"

#include "alerts/play_sound.h"
#include "alerts/scramble.h"
#include "core/program.h"
#include "platform/colours.h"
#include "platform/legacy_text.h"
#include "platform/message_service.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "shell/colour_sample.h"
#include "shell/control_values.h"
#include "shell/orva_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace shell {

namespace {

constexpr uint32_t DefaultBackColour = 0xFFFFC0;

// The animation interval in milliseconds per speed, by animation kind.
constexpr int AnimationSpeeds[2][3] = {{25, 50, 70}, {75, 100, 125}};

} // namespace

void Form2::connectDisplayControls() {
    for (int i = 0; i < Command4.size(); ++i)
        connect(Command4[i], &QPushButton::clicked, this, [this, i] { Command4_Click(i); });
    connect(Check5, &QCheckBox::stateChanged, this, [this] { Check5_Click(); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(); });
    connect(Combo4, &QComboBox::currentIndexChanged, this, [this] { Combo4_Click(); });
    for (int i = 0; i < Combo5.size(); ++i)
        connect(Combo5[i], &QComboBox::currentIndexChanged, this, [this, i] { Combo5_Click(i); });
    connect(Combo3, &QComboBox::currentIndexChanged, this, [this] { Combo3_Click(); });
    for (int i = 0; i < Option3.size(); ++i)
        connect(Option3[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) Option3_Click(i);
        });
    Text4->installEventFilter(this);
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    for (int i = 0; i < Option6.size(); ++i)
        connect(Option6[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) Option6_Click(i);
        });
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
}

// ---- Colours ----------------------------------------------------------------------

void Form2::Command4_Click(int Index) {
    if (Index != 0 && Index != 1) return;
    // 1-3. The colour dialog, from the sample's colour; cancelling changes nothing.
    ColourSample *sample = Label2[Index == 0 ? 3 : 4];
    const std::optional<uint32_t> chosen =
        platform::MessageService::instance().ShowColor(sample->BackColor());
    if (!chosen) return;
    // 4-5. The sample, and the main window's ticker at once.
    sample->setBackColor(*chosen);
    emit displayColourChosen(Index, *chosen);
}

void Form2::Check5_Click() {
    if (checkValue(Check5) != 0) return;
    Label2[4]->setBackColor(DefaultBackColour);
    Label2[3]->setBackColor(platform::ButtonText);
}

// ---- Sound previews -----------------------------------------------------------------

void Form2::previewSound(const QComboBox *box) {
    // Filling and choosing the boxes while the dialog is hidden plays nothing.
    if (!isVisible() || box->currentText().isEmpty()) return;
    QString file = box->currentText() + ".wav";
    if (file != "(none).wav") alerts::Play_Sound(file);
}

void Form2::Combo2_Click() {
    previewSound(Combo2);
}

void Form2::Combo4_Click() {
    previewSound(Combo4);
}

void Form2::Combo5_Click(int Index) {
    if (Index >= 0 && Index < Combo5.size()) previewSound(Combo5[Index]);
}

// ---- Animation speed and digit colour ---------------------------------------------------

void Form2::Combo3_Click() {
    core::Program &program = core::Program::instance();
    const int speed = Combo3->currentIndex();
    if (speed < 0 || speed > 2) return;
    const int interval = AnimationSpeeds[program.vars.AnimationMode != 0 ? 1 : 0][speed];
    program.menu.MiniTimer1Interval = interval;
    core::Program::call(program.hooks.SetMiniTimer1Interval, interval);
}

void Form2::Option6_Click(int Index) {
    core::Program &program = core::Program::instance();
    // 1-2. The colour, stored at once (a colour that reads back the same already is).
    program.vars.DigitColor = int16_t(Index);
    const QString colour = QString::number(Index);
    if (platform::SettingsStore::GetSetting(platform::AppName, "Settings", "DigitColor", "0") !=
        colour)
        Save_Reg_Setting("DigitColor", colour);
    // 3-4. The digital window re-skinned and redrawn.
    core::Program::call(program.hooks.DigitColorChange);
    core::Program::call(program.hooks.Display_Digital);
}

// ---- Icon definitions -------------------------------------------------------------------

void Form2::Option3_Click(int Index) {
    core::Program::instance().vars.IconCategory = int16_t(Index);
}

int Form2::Text4_KeyPress(int KeyAscii) {
    const QString upper = vb::UCase(QString(QChar(KeyAscii)));
    return upper.size() == 1 ? upper.at(0).unicode() : KeyAscii;
}

void Form2::Command6_Click() {
    core::ProgramVars &vars = core::Program::instance().vars;
    // 1-2. Capitals, without the blanks around them.
    QString title = vb::UCase(Text4->text());
    if (title.size() > 1) title = vb::Trim(title);
    Text4->setText(title);
    // 3. Nothing typed.
    if (title.isEmpty() || title == " ") {
        platform::MsgBox("Nothing to do!", platform::mb::Exclamation, "Nubicast");
        return;
    }
    // 4-5. Stored: a keyword already defined takes the new category; commas and double
    // quotes would split the keyword when the file is read back, so they are refused.
    if (displays::Add_Icon_Definition(title, vars.IconCategory) ==
        displays::DefinitionAdded::Refused) {
        platform::MsgBox("A definition cannot hold a comma or a double quote!",
                         platform::mb::Exclamation, "Nubicast");
        return;
    }
    // 6. The definitions file. A file that could not be written (a full disk) is reported
    // rather than announced as saved; the definition still holds until the program ends.
    const auto &save = core::Program::instance().Save_Icon_Defs;
    if (save && !save()) {
        platform::MsgBox("The icon definitions could not be saved to\r\n" +
                             QDir::toNativeSeparators(platform::ProgramFolder::file("OVIcons.ovd")),
                         platform::mb::OKOnly | platform::mb::Critical, "Nubicast");
        return;
    }
    QCoreApplication::processEvents();
    platform::MsgBox("New definition saved!", platform::mb::Exclamation, "Nubicast");
}

void Form2::Command7_Click() {
    // 1. Confirm.
    if (platform::MsgBox("Are you sure?", platform::mb::OKCancel | platform::mb::Exclamation,
                         "Nubicast") != platform::mb::OK)
        return;
    // 2. The definitions file goes; one that stays would bring the definitions back at the
    // next start, so that is reported instead of a restore.
    const QString path = platform::ProgramFolder::file("OVIcons.ovd");
    if (QFileInfo::exists(path) && !QFile::remove(path)) {
        platform::MsgBox("The icon definitions file could not be removed:\r\n" +
                             QDir::toNativeSeparators(path),
                         platform::mb::OKOnly | platform::mb::Critical, "Nubicast");
        return;
    }
    // 3. No user definitions.
    displays::DisplayState::instance().IconKeyword = QStringList{QString()};
    displays::DisplayState::instance().IconNumber = QList<int32_t>{0};
    // 4.
    platform::MsgBox("Original configuration restored!", platform::mb::Exclamation, "Nubicast");
}

// ---- Proxy credentials ------------------------------------------------------------------

void Form2::Command9_Click() {
    core::ProgramVars &vars = core::Program::instance().vars;
    // 1. A blank entry replaces the stored one only when confirmed.
    if (ProxyPassword->text().isEmpty() || ProxyUser->text().isEmpty()) {
        const int answer = platform::MsgBox(
            "Your entry is blank!  This action will change\r\nyour current settings!",
            platform::mb::OKCancel | platform::mb::Critical | platform::mb::DefaultButton2,
            "Proxy Password");
        if (answer != platform::mb::OK) return;
    }
    // 2-3. Stored together, the password scrambled. A store that cannot be written keeps
    // both old values, and they stay in force.
    QString error;
    bool stored = false;
    {
        platform::SettingsStore::Batch both(platform::AppName);
        platform::SettingsStore::SaveSetting(platform::AppName, "Proxy", "Username",
                                             ProxyUser->text());
        platform::SettingsStore::SaveSetting(platform::AppName, "Proxy", "Password",
                                             alerts::Scrambled(ProxyPassword->text()));
        stored = both.commit(&error);
    }
    if (!stored) {
        reportStoreNotSaved(error);
        return;
    }
    // 4. In force for the next download.
    vars.ProxyUserName = ProxyUser->text();
    vars.ProxyPass = ProxyPassword->text();
    // 5.
    platform::MsgBox("Password setting has been saved.", platform::mb::Information, "Nubicast");
}

} // namespace shell
