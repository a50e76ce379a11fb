// The settings file and its settings-store copy, against the options dialog's controls
// and the main window's menu model.
#include "shell/orva_settings.h"

#include "core/program.h"
#include "core/settings_file.h"
#include "observations/grid_colours.h"
#include "platform/colours.h"
#include "platform/legacy_text.h"
#include "platform/message_service.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "shell/colour_sample.h"
#include "shell/control_values.h"
#include "shell/options_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace shell {

namespace {

constexpr uint32_t DefaultBackColour = 0xFFFFC0; // light cyan
const QString SettingsFileName = QStringLiteral("Orva.ini");

// Runs one step; a runtime fault (an overflowing number) skips it.
template <class Step> void step(Step &&body) {
    try {
        body();
    } catch (const vb::Error &) {
    }
}

QString mirrorKey(const QString &stem, int number) {
    return stem + vb::Str(number);
}

// ---- Saving ------------------------------------------------------------------------

core::SettingsValues collect(Form2 &f) {
    const core::Program &program = core::Program::instance();
    core::SettingsValues v;
    v.versionCaption = core::versionCaption();
    for (int i = 0; i < f.List3->count() && i < core::MaxSettingsPlaces; ++i)
        v.places << core::SettingsPlace{f.List3->item(i)->text(), f.watchSelected(i)};
    v.interval = f.Combo1->currentIndex();
    v.menu = program.menu;
    v.whichOption1 = f.Option1[0]->isChecked() ? 0 : (f.Option1[1]->isChecked() ? 1 : 2);
    v.whichOption2 = qMax(0, chosenOption(f.Option2));
    v.text1_0 = f.Text1[0]->text();
    v.text1_1 = f.Text1[1]->text();
    v.text2 = f.Text2->text();
    v.check2 = checkValue(f.Check2);
    v.check3 = checkValue(f.Check3);
    v.check4 = checkValue(f.Check4);
    v.check5 = checkValue(f.Check5);
    // Unticked "Use Selected Colors" saves (and shows) the default colours.
    const bool defaults = v.check5 == 0;
    v.label2_3 = defaults ? platform::ButtonText : f.Label2[3]->BackColor();
    v.label2_4 = defaults ? DefaultBackColour : f.Label2[4]->BackColor();
    v.combo2 = f.Combo2->currentText();
    v.combo4 = f.Combo4->currentText();
    v.tempD1 = program.vars.Celsius;
    return v;
}

void storeMirror(const core::SettingsValues &v, int entryCount) {
    auto store = [](const QString &key, const QString &value) { Save_Reg_Setting(key, value); };
    store("Version", v.versionCaption);
    store("NumberOfSites", core::numberText(entryCount - 1));
    for (int i = 0; i < v.places.size() && i < core::MaxSettingsPlaces; ++i) {
        store(mirrorKey("Site", i), v.places[i].entry);
        store(mirrorKey("Log It", i), core::flagText(v.places[i].logIt));
    }
    store("Interval", core::numberText(v.interval));
    store("Interval1", core::numberText(v.interval));
    const core::MainMenuState &m = v.menu;
    store("Visual Alert", core::flagText(m.Visual));
    store("Sound Alert", core::flagText(m.Sound));
    store("AOT", core::flagText(m.AOT));
    store("Alternate", core::flagText(m.CheckAlternate));
    store("MinWeat", core::flagText(m.MinWeat));
    store("AllWeat", core::flagText(m.AllWeat));
    store("DigWeat", core::flagText(m.DigWeat));
    store("TrayWeat", core::flagText(m.TrayWeat));
    store("Auto", core::flagText(m.Auto));
    store("Manual", core::flagText(m.Manual));
    store("TheAnimation", core::flagText(m.TheAnimation0));
    store("TheAnimation1", core::flagText(m.TheAnimation1));
    store("IgnoreWarnings", core::flagText(m.IgnoreWarnings));
    store("IgnoreUV", core::flagText(m.IgnoreUV));
    store("Timer1Interval", core::numberText(m.MiniTimer1Interval));
    store("WhichOption1", QString::number(v.whichOption1));
    store("WhichOption2", QString::number(v.whichOption2));
    store("Text1(0)", v.text1_0);
    store("Text1(1)", v.text1_1);
    store("Text2", v.text2);
    store("LogFile", core::numberText(v.check2));
    store("SeparateLogFile", core::numberText(v.check3));
    store("Compressed", core::numberText(v.check4));
    store("DisScroll", core::flagText(m.DisScroll));
    store("CkMail", core::flagText(m.CkMail0));
    store("ColorSettings", core::numberText(v.check5));
    store("Label2(3)", core::colourText(v.label2_3));
    store("Label2(4)", core::colourText(v.label2_4));
    store("Combo2 text", v.combo2);
    store("Combo4 text", v.combo4);
    store("TempD(0)", core::flagText(m.TempD0));
    store("TempD(1)", core::flagText(v.tempD1));
}

// ---- Loading -----------------------------------------------------------------------

// Sound names (without ".wav") in the program's sounds folder, by name.
QStringList soundNames() {
    const QDir dir(platform::ProgramFolder::file("sounds"));
    QStringList names;
    for (const QString &file : dir.entryList({"*.wav"}, QDir::Files, QDir::Name))
        names << vb::Left(file, file.size() - 4);
    return names;
}

// Lines with their leading blanks dropped, for numbers, flags and tags.
QString value(const QString &line) {
    return vb::LTrim(line);
}

int16_t wholeNumber(const QString &line) {
    return vb::CInt(core::SettingsFileReader::number(line));
}

void applyDefaults(Form2 &f) {
    core::MainMenuState &menu = core::Program::instance().menu;
    // 4. Lists, the animation interval, the mail site and the animation kind.
    f.Combo1->setCurrentIndex(0);
    for (QComboBox *box : {f.Combo2, f.Combo4}) {
        box->clear();
        box->addItem("(none)");
        box->setCurrentIndex(0);
    }
    f.Combo3->setCurrentIndex(0);
    menu.MiniTimer1Interval = 25;
    chooseOption(f.Option2, 0);
    menu.TheAnimation0 = true;
    menu.TheAnimation1 = false;
    // 5. The sounds folder.
    const QStringList sounds = soundNames();
    f.Combo2->addItems(sounds);
    f.Combo4->addItems(sounds);
    // 6-7. The six alert-kind sound lists, each chosen from the store.
    for (int j = 0; j < f.Combo5.size(); ++j) {
        QComboBox *box = f.Combo5[j];
        box->clear();
        for (int i = 0; i < f.Combo2->count(); ++i)
            box->addItem(f.Combo2->itemText(i));
        box->setCurrentIndex(0);
        step([&] {
            const int index = wholeNumber(platform::SettingsStore::GetSetting(
                platform::AppName, "Sounds", mirrorKey("Sound", j), "0"));
            if (index >= -1 && index < box->count()) box->setCurrentIndex(index);
        });
    }
    // 8. Fahrenheit.
    menu.TempD0 = true;
    core::Program::instance().vars.Celsius = false;
}

// Reads the place pairs up to the "[INTERVAL]" tag; false when the file ends first.
// A watch-list entry is "State - City". A line that is none (cut off, or holding control
// bytes of a damaged file) would show a mangled place and fetch nothing useful: it is
// skipped together with its log flag.
bool placeLine(const QString &line) {
    for (QChar c : line)
        if (c.unicode() < 32 || c.unicode() == 127) return false;
    return line.contains(" - ");
}

bool readPlaces(Form2 &f, core::SettingsFileReader &in) {
    while (auto line = in.next()) {
        if (value(*line).startsWith('[')) return true;
        const auto mark = in.next();
        if (!placeLine(*line)) continue;
        f.addWatchEntry(*line);
        f.setWatchSelected(f.List3->count() - 1, mark && core::SettingsFileReader::flag(*mark));
    }
    return false;
}

void readInterval(Form2 &f, core::SettingsFileReader &in) {
    const auto line = in.next();
    if (!line) return;
    step([&] {
        static const int16_t minutes[] = {60, 45, 30, 15, 10, 5, 4, 3, 2, 1};
        const int index = wholeNumber(*line);
        if (index < -1 || index >= f.Combo1->count()) return;
        f.Combo1->setCurrentIndex(index);
        if (index >= 0) core::Program::instance().vars.UpdateInterval = minutes[index];
    });
}

// Sets a tick from a line that is there and not empty.
void readFlag(core::SettingsFileReader &in, bool &tick) {
    const auto line = in.next();
    if (line && !value(*line).isEmpty()) tick = core::SettingsFileReader::flag(*line);
}

void readMenuTicks(core::SettingsFileReader &in) {
    core::MainMenuState &m = core::Program::instance().menu;
    for (bool *tick :
         {&m.Visual, &m.Sound, &m.AOT, &m.CheckAlternate, &m.MinWeat, &m.AllWeat, &m.DigWeat})
        readFlag(in, *tick);
    m.TrayWeat = core::SettingsFileReader::flag(
        platform::SettingsStore::GetSetting(platform::AppName, "Settings", "TrayWeat", "False"));
    for (bool *tick :
         {&m.Auto, &m.Manual, &m.TheAnimation0, &m.TheAnimation1, &m.IgnoreWarnings, &m.IgnoreUV})
        readFlag(in, *tick);
    // Exactly one refresh mode is ticked: the one the minute timer follows ("Auto" or not).
    // A file saved with neither (or both) shows the mode in use.
    m.Manual = !m.Auto;
}

// The animation interval, and the speed choice that goes with it.
void readAnimation(Form2 &f, core::SettingsFileReader &in) {
    const auto line = in.next();
    if (!line) return;
    core::Program &program = core::Program::instance();
    step([&] {
        if (value(*line).isEmpty()) return;
        const int32_t interval = vb::CLng(core::SettingsFileReader::number(*line));
        if (interval >= 0 && interval <= 65535) program.menu.MiniTimer1Interval = interval;
    });
    const double ms = core::SettingsFileReader::number(*line);
    const double speeds[2][3] = {{25, 50, 70}, {75, 100, 125}};
    for (int mode = 0; mode < 2; ++mode)
        for (int speed = 0; speed < 3; ++speed)
            if (ms == speeds[mode][speed]) {
                program.vars.AnimationMode = int16_t(mode);
                f.Combo3->setCurrentIndex(speed);
            }
}

void readOption(core::SettingsFileReader &in, const QList<QRadioButton *> &group) {
    const auto line = in.next();
    if (line) step([&] { chooseOption(group, wholeNumber(*line)); });
}

void readText(core::SettingsFileReader &in, QLineEdit *box) {
    const auto line = in.next();
    if (line && !line->isEmpty()) box->setText(*line);
}

void readCheck(core::SettingsFileReader &in, QCheckBox *box) {
    const auto line = in.next();
    if (line && !value(*line).isEmpty()) step([&] { setCheckValue(box, wholeNumber(*line)); });
}

void readColour(core::SettingsFileReader &in, ColourSample *sample) {
    const auto line = in.next();
    if (line && !value(*line).isEmpty())
        step([&] {
            sample->setBackColor(uint32_t(vb::CLng(core::SettingsFileReader::number(*line))));
        });
}

// Chooses the sound whose name the line holds; "(none)" stays when it is not listed.
void readSound(core::SettingsFileReader &in, QComboBox *box) {
    const auto line = in.next();
    if (!line || line->isEmpty()) return;
    for (int i = 1; i < box->count(); ++i)
        if (box->itemText(i) == *line) {
            box->setCurrentIndex(i);
            return;
        }
}

void colourGrid(Form2 &f) {
    core::SiteGrid &grid = core::Program::instance().grid;
    observations::Color_Grid_Text(grid, f.Label2[3]->BackColor());
    observations::Color_Grid_Back(grid, f.Label2[4]->BackColor());
}

// Steps 12 to 22: everything after the place list.
void readOptions(Form2 &f, core::SettingsFileReader &in) {
    core::MainMenuState &menu = core::Program::instance().menu;
    readInterval(f, in);
    in.next(); // "[PARAMETERS]"
    readMenuTicks(in);
    readAnimation(f, in);
    readOption(in, f.Option1);
    readOption(in, f.Option2);
    readText(in, f.Text1[0]);
    readText(in, f.Text1[1]);
    readText(in, f.Text2);
    readCheck(in, f.Check2);
    readCheck(in, f.Check3);
    readCheck(in, f.Check4);
    readFlag(in, menu.DisScroll);
    readFlag(in, menu.CkMail0);
    readCheck(in, f.Check5);
    readColour(in, f.Label2[3]);
    readColour(in, f.Label2[4]);
    if (checkValue(f.Check5) != 0) colourGrid(f);
    in.next(); // "[ALERT]"
    readSound(in, f.Combo2);
    readSound(in, f.Combo4);
    readFlag(in, menu.TempD0);
    bool celsius = core::Program::instance().vars.Celsius;
    readFlag(in, celsius);
    core::Program::instance().vars.Celsius = celsius;
}

} // namespace

bool Save_Reg_Setting(const QString &key, const QString &value) {
    return platform::SettingsStore::SaveSetting(platform::AppName, "Settings", key, value);
}

namespace {
void reportNotSaved(const QString &path, const QString &error) {
    platform::MsgBox("The settings could not be saved to\r\n" + QDir::toNativeSeparators(path) +
                         "\r\n" + error,
                     platform::mb::OKOnly | platform::mb::Critical, "Nubicast");
}
} // namespace

void reportStoreNotSaved(const QString &error) {
    reportNotSaved(platform::SettingsStore::fileFor(platform::AppName), error);
}

bool Save_Settings(Form2 &form) {
    // 1. The whole file, or nothing.
    const core::SettingsValues values = collect(form);
    platform::ProgramFolder::ensure();
    const QString path = platform::ProgramFolder::file(SettingsFileName);
    QString error;
    if (!core::writeSettingsFile(path, core::formatSettingsFile(values), &error)) {
        reportNotSaved(path, error);
        return false;
    }
    // 2. The store's copy, the samples shown, the grid's colours.
    storeMirror(values, form.List3->count());
    form.Label2[3]->setBackColor(values.label2_3);
    form.Label2[4]->setBackColor(values.label2_4);
    colourGrid(form);
    return true;
}

void Load_Settings(Form2 &form) {
    // 1-8. Icon definitions and defaults.
    const core::Program &program = core::Program::instance();
    if (program.Load_Icon_Defs) program.Load_Icon_Defs();
    applyDefaults(form);
    // 9-10. The file and its header.
    QFile file(platform::ProgramFolder::file(SettingsFileName));
    if (file.open(QIODevice::ReadOnly)) {
        core::SettingsFileReader in(file.readAll());
        file.close();
        const auto header = in.next();
        // 11. Places; 12-22. the rest, when the file goes on.
        if (header && core::settingsHeaderAccepted(value(*header), core::versionCaption())) {
            if (readPlaces(form, in)) readOptions(form, in);
            // 23. The site address table.
            if (form.List3->count() >= 1) form.Build_Site_URLs();
        }
    }
    // With "Use Selected Colors" unticked the grid starts in the default colours, the ones
    // a save gives it, not in the grid's own grey.
    if (checkValue(form.Check5) == 0) {
        core::SiteGrid &grid = core::Program::instance().grid;
        observations::Color_Grid_Text(grid, platform::ButtonText);
        observations::Color_Grid_Back(grid, DefaultBackColour);
    }
    emit form.settingsLoaded();
}

} // namespace shell
