// The settings file Orva.ini and its settings-store copy: golden files, header versions,
// early ends, values that list-input reading would split, and a file that cannot be written.
#include "full_disk.h"
#include "options_window_harness.h"

#include "core/program.h"
#include "platform/colours.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "shell/colour_sample.h"
#include "shell/control_values.h"
#include "shell/orva_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;
using core::Program;

namespace {

// A leading '*' marks a place from the built-in alternate table, and the other places come from
// the states file; the golden cases take the first 0, 1, 10 or 12 of these.
const QStringList Places = {"Texas - DALLAS",
                            "*Texas - Austin",
                            "Alaska - ANCHORAGE",
                            "Hawaii - HONOLULU",
                            "*Illinois - Villa Olivia ",
                            "New York - NEW YORK CITY",
                            "*Florida - St. Petersburg",
                            "Idaho - COEUR D'ALENE",
                            "Ohio - AKRON-CANTON",
                            "*New York - Albany",
                            "Maine - BANGOR",
                            "*Utah - Price"};

// Reads the settings file straight from the program folder, and a missing or unreadable file gives
// an empty array.
QByteArray orvaIni(const LoadedForm &f) {
    QFile file(f.env.programFolder() + "/Orva.ini");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "<absent>" marks a key that was never written to the store copy.
QString storedSetting(const QString &key) {
    return platform::SettingsStore::GetSetting(platform::AppName, "Settings", key, "<absent>");
}

// Sets every option the file keeps to a value other than its default.
void changeEveryOption(shell::Form2 &f) {
    // The menu flags and Celsius are kept on the Program singleton and not on the dialog, so they
    // are set there, while the other values go into the dialog's controls.
    core::MainMenuState &m = Program::instance().menu;
    m.Visual = m.AOT = m.MinWeat = m.Auto = m.TheAnimation1 = m.IgnoreUV = true;
    m.DisScroll = m.CkMail0 = true;
    m.TheAnimation0 = m.TempD0 = m.Manual = false;
    // 100 ms must read back as the Medium entry of the slow table, which is Combo3 index 1 with
    // animation mode 1.
    m.MiniTimer1Interval = 100;
    Program::instance().vars.Celsius = true;
    // Update-interval index 3 must read back as 15; the other cases give index 0 as 60 and index 2
    // as 30.
    f.Combo1->setCurrentIndex(3);
    // Proxy option 2 must read back as proxy.Access 2.
    shell::chooseOption(f.Option1, 2);
    shell::chooseOption(f.Option2, 3);
    f.Text1[0]->setText("proxy.example.net");
    f.Text1[1]->setText("8080");
    f.Text2->setText("10001");
    shell::setCheckValue(f.Check2, 1);
    // Check4 is given the value 2 and must read back as 2.
    shell::setCheckValue(f.Check4, 2);
    shell::setCheckValue(f.Check5, 1);
    // Label2[3] is the text-colour sample and Label2[4] the back-colour sample, as the
    // default-colour test shows by resetting them to the text and back defaults.
    f.Label2[3]->setBackColor(0x00FF00);
    f.Label2[4]->setBackColor(0x202020);
}

} // namespace

// The file and the store's copy for 0, 1, 10 and 12 watched places, byte for byte.
TEST(SettingsFile, WritesGoldenFilesAndStoreCopy) {
    // The 10-place and 12-place cases expect the same golden file, so places beyond the tenth
    // never reach the file, though the store copy of 12 places has its own fixture.
    struct Case {
        int places;
        const char *file;
        const char *mirror;
    };
    const Case cases[] = {{0, "settings/orva_0.ini", "settings/mirror_0.txt"},
                          {1, "settings/orva_1.ini", "settings/mirror_1.txt"},
                          {10, "settings/orva_10.ini", "settings/mirror_10.txt"},
                          {12, "settings/orva_10.ini", "settings/mirror_12.txt"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.places);
        LoadedForm f;
        ASSERT_TRUE(f.loaded);
        // Every third entry (0, 3, 6 and 9) is ticked, so both flag values appear.
        for (int i = 0; i < c.places; ++i) {
            f->addWatchEntry(Places[i]);
            f->setWatchSelected(i, i % 3 == 0);
        }
        // The empty case keeps every default, so orva_0.ini is the file of an untouched dialog.
        if (c.places > 0) changeEveryOption(*f);

        ASSERT_TRUE(shell::Save_Settings(*f));

        EXPECT_EQ(orvaIni(f), readFixture(c.file));
        // The copy fixture holds one "key=value" line per key, separated by CRLF, and the blank
        // line from the final line end is skipped below.
        const QStringList expected = QString::fromLatin1(readFixture(c.mirror)).split("\r\n");
        int keys = 0;
        for (const QString &line : expected) {
            if (line.isEmpty()) continue;
            // Splitting at the first '=' leaves any later '=' inside the value.
            const qsizetype eq = line.indexOf('=');
            EXPECT_EQ(storedSetting(line.left(eq)), line.mid(eq + 1)) << line.toStdString();
            ++keys;
        }
        // Comparing the count also catches stored keys that the fixture does not list.
        EXPECT_EQ(platform::SettingsStore::Keys(platform::AppName, "Settings").size(), keys);
    }
}

// Saving with "Use Selected Colors" unticked shows and applies the default colours.
TEST(SettingsFile, UntickedColoursResetSamplesAndGrid) {
    LoadedForm f;
    f->Label2[3]->setBackColor(0x00FF00);
    f->Label2[4]->setBackColor(0x202020);
    // "Use Selected Colors" (Check5) is unticked while both samples hold colours that are not the
    // defaults.
    shell::setCheckValue(f->Check5, 0);

    ASSERT_TRUE(shell::Save_Settings(*f));

    EXPECT_EQ(f->Label2[3]->BackColor(), platform::ButtonText);
    EXPECT_EQ(f->Label2[4]->BackColor(), 0xFFFFC0u);
    // The grid takes the same default colours, checked at two far cells.
    EXPECT_EQ(Program::instance().grid.foreColor(9, 10), platform::ButtonText);
    EXPECT_EQ(Program::instance().grid.backColor(0, 2), 0xFFFFC0u);
    // The colour lines just before "[ALERT]" hold the defaults; numbers that are not negative are
    // written with a leading space.
    EXPECT_TRUE(orvaIni(f).contains("\r\n 0\r\n-2147483630\r\n 16777152\r\n[ALERT]\r\n"));
}

// The grid starts in the colours a save would give it: with "Use Selected Colors" unticked
// (stored so, or no settings file yet) the default text and back colours, not the grid's
// own grey; ticked, the stored samples.
TEST(SettingsFile, GridStartsInTheColoursASaveGives) {
    // Both cases leave the box unticked, so both expect the default colours and not the stored
    // samples.
    struct Case {
        const char *name;
        QByteArray file; // empty: no settings file
        uint32_t fore, back;
    } cases[] = {
        {"no file", QByteArray(), platform::ButtonText, 0xFFFFC0u},
        {"unticked",
         testing_support::crlf(
             {"[ORVA INFO] Version 1.8.4", "Texas - DALLAS", "True", "[INTERVAL]", " 0"}),
         platform::ButtonText, 0xFFFFC0u},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every cell is first painted in colours that no save gives, so a grid that loading leaves
        // alone would show it.
        Program::instance().grid.clearAll();
        for (int row = 0; row < 10; ++row)
            for (int label = core::Label2; label <= core::Label10; ++label) {
                Program::instance().grid.setForeColor(row, label, platform::Red);
                Program::instance().grid.setBackColor(row, label, platform::ButtonFace);
            }
        // An empty array writes no settings file before the dialog loads.
        LoadedForm f(c.file);
        const core::SiteGrid &grid = Program::instance().grid;
        // Only the corners are checked: rows 0 and 9 and labels Label2 and Label10.
        for (int row : {0, 9})
            for (int label : {core::Label2, core::Label10}) {
                EXPECT_EQ(grid.foreColor(row, label), c.fore) << row << " " << label;
                EXPECT_EQ(grid.backColor(row, label), c.back) << row << " " << label;
            }
        // A save afterwards must keep the same colours, checked at an inner cell.
        ASSERT_TRUE(shell::Save_Settings(*f));
        EXPECT_EQ(grid.foreColor(4, core::Label5), c.fore);
        EXPECT_EQ(grid.backColor(4, core::Label5), c.back);
    }
}

// Saving and loading gives every control back, in a fresh dialog.
TEST(SettingsFile, RoundTripsEveryValue) {
    LoadedForm saved;
    for (int i = 0; i < 10; ++i) {
        saved->addWatchEntry(Places[i]);
        saved->setWatchSelected(i, i % 3 == 0);
    }
    changeEveryOption(*saved);
    ASSERT_TRUE(shell::Save_Settings(*saved));
    const QByteArray file = orvaIni(saved);
    // The menu state is copied by value because loading writes into the same
    // Program::instance().menu.
    const core::MainMenuState menu = Program::instance().menu;
    // The saving dialog is destroyed so that the load below starts in a fresh one.
    saved.form.reset();

    // The saved bytes become the settings file of a new environment and dialog.
    LoadedForm f(file);
    const core::MainMenuState &m = Program::instance().menu;
    EXPECT_EQ(f->watchList(), Places.mid(0, 10));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(f->watchSelected(i), i % 3 == 0) << i;
    EXPECT_EQ(f->Combo1->currentIndex(), 3);
    EXPECT_EQ(Program::instance().vars.UpdateInterval, 15);
    EXPECT_EQ(m.Visual, menu.Visual);
    EXPECT_EQ(m.AOT, menu.AOT);
    EXPECT_EQ(m.MinWeat, menu.MinWeat);
    EXPECT_EQ(m.TheAnimation0, menu.TheAnimation0);
    EXPECT_EQ(m.TheAnimation1, menu.TheAnimation1);
    EXPECT_EQ(m.IgnoreUV, menu.IgnoreUV);
    EXPECT_EQ(m.DisScroll, menu.DisScroll);
    EXPECT_EQ(m.CkMail0, menu.CkMail0);
    // The value is compared with the literal because 100 ms also sets Combo3 index 1 and animation
    // mode 1, checked next.
    EXPECT_EQ(m.MiniTimer1Interval, 100);
    EXPECT_EQ(f->Combo3->currentIndex(), 1);
    EXPECT_EQ(Program::instance().vars.AnimationMode, 1);
    EXPECT_TRUE(f->Option1[2]->isChecked());
    EXPECT_TRUE(f->Option2[3]->isChecked());
    EXPECT_EQ(f->Text1[0]->text(), "proxy.example.net");
    EXPECT_EQ(Program::instance().proxy.Host, "proxy.example.net");
    EXPECT_EQ(Program::instance().proxy.Access, 2);
    EXPECT_EQ(f->Text2->text(), "10001");
    EXPECT_EQ(shell::checkValue(f->Check2), 1);
    EXPECT_EQ(shell::checkValue(f->Check4), 2);
    EXPECT_EQ(f->Label2[3]->BackColor(), 0x00FF00u);
    EXPECT_EQ(f->Label2[4]->BackColor(), 0x202020u);
    // The back-colour sample reaches the grid on load.
    EXPECT_EQ(Program::instance().grid.backColor(5, 7), 0x202020u);
    EXPECT_FALSE(m.TempD0);
    EXPECT_TRUE(Program::instance().vars.Celsius);
    // SiteOK[0] is set when the first place loads, and the early-end test shows it set even when
    // that place's flag is False.
    EXPECT_TRUE(Program::instance().vars.SiteOK[0]);
}

// Commas and double quotes in a proxy host, a zip code and a sound name: each value reads
// back whole and the lines after it keep their meaning.
TEST(SettingsFile, CommasAndQuotesSurviveSaveAndLoad) {
    // The sound box lists only files that exist in the sounds folder, as the "Gone" case shows, so
    // the .wav is written and the dialog reloaded before the name is chosen.
    const QString sound = "Storm, \"loud\"";
    LoadedForm saved;
    saved.env.writeProgramFile("Sounds/" + sound + ".wav", "RIFF");
    saved.reload();
    saved->addWatchEntry("\"Texas\" - DALLAS, TX");
    saved->Text1[0]->setText("\"proxy\",host");
    saved->Text1[1]->setText("80,80");
    saved->Text2->setText("\"75067\"");
    saved->Combo2->setCurrentText(sound);
    Program::instance().vars.Celsius = true;
    ASSERT_TRUE(shell::Save_Settings(*saved));
    const QByteArray file = orvaIni(saved);
    // The store copy keeps the raw text, quotes and comma included.
    EXPECT_EQ(storedSetting("Text1(0)"), "\"proxy\",host");
    EXPECT_EQ(storedSetting("Combo2 text"), sound);

    LoadedForm f(file);
    // The second dialog has its own environment, so the sound file is written again before it
    // reloads.
    f.env.writeProgramFile("Sounds/" + sound + ".wav", "RIFF");
    f.reload();
    EXPECT_EQ(f->watchList(), QStringList{"\"Texas\" - DALLAS, TX"});
    EXPECT_EQ(f->Text1[0]->text(), "\"proxy\",host");
    EXPECT_EQ(f->Text1[1]->text(), "80,80");
    EXPECT_EQ(f->Text2->text(), "\"75067\"");
    EXPECT_EQ(f->Combo2->currentText(), sound);
    EXPECT_TRUE(Program::instance().vars.Celsius);
}

// The header's version decides whether anything after it is read.
TEST(SettingsFile, HeaderVersions) {
    // Versions 1.7.0 and later are accepted, older ones and an empty header are rejected, and
    // leading spaces before the header do not stop it from matching.
    struct Case {
        const char *header;
        bool accepted;
    };
    const Case cases[] = {
        {"[ORVA INFO] Version 1.6.9", false}, {"[ORVA INFO] Version 1.7.0", true},
        {"[ORVA INFO] Version 1.8.4", true},  {"  [ORVA INFO] Version 2.0.1", true},
        {"[ORVA INFO] Version 0.9", false},   {"", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.header);
        // A minimal file with one place and its flag, then an interval index of 4.
        LoadedForm f(crlf({c.header, "Texas - DALLAS", "True", "[INTERVAL]", " 4"}));
        // A rejected header leaves the place list, the interval and SiteOK at their empty
        // defaults.
        EXPECT_EQ(f->List3->count(), c.accepted ? 1 : 0);
        EXPECT_EQ(f->Combo1->currentIndex(), c.accepted ? 4 : 0);
        EXPECT_EQ(Program::instance().vars.SiteOK[0], c.accepted);
    }
}

// A file that ends right after the place list, and no file at all.
TEST(SettingsFile, EarlyEndAndMissingFile) {
    {
        // The file stops right after two places; both still load with their flags and their
        // addresses.
        LoadedForm f(crlf(
            {"[ORVA INFO] Version 1.8.4", "Texas - DALLAS", "False", "*Texas - Austin", "True"}));
        EXPECT_EQ(f->watchList(), (QStringList{"Texas - DALLAS", "*Texas - Austin"}));
        EXPECT_TRUE(f->watchSelected(1));
        const auto &vars = Program::instance().vars;
        // A plain place gets its state's roundup page, and a starred one gets an address of the
        // alternate-site form with its city in it.
        EXPECT_EQ(vars.SiteURL[0], "http://roundup.nubicast.example/iwin/tx/hourly.html");
        EXPECT_EQ(vars.SiteURL[1], "http://portal.nubicast.example/forecast/Austin_TX_US_f.html");
        EXPECT_TRUE(vars.SiteOK[1]);
    }
    {
        // The golden file of the zero-place save loads as an empty list with no site.
        LoadedForm f(readFixture("settings/orva_0.ini"));
        EXPECT_EQ(f->List3->count(), 0);
        EXPECT_EQ(f->Combo1->currentIndex(), 0);
        EXPECT_FALSE(Program::instance().vars.SiteOK[0]);
        EXPECT_TRUE(Program::instance().vars.SiteURL[0].isEmpty());
    }
    {
        // With no file at all the defaults hold: interval index 0 (60 minutes), a 25 ms animation,
        // the sound "(none)", mail Site 1 and the temperature flag set.
        LoadedForm f;
        EXPECT_EQ(f->List3->count(), 0);
        EXPECT_EQ(f->Combo1->currentIndex(), 0);
        EXPECT_EQ(f->Combo2->currentText(), "(none)");
        EXPECT_TRUE(f->Option2[0]->isChecked());
        EXPECT_TRUE(Program::instance().menu.TempD0);
        EXPECT_TRUE(Program::instance().menu.TheAnimation0);
        EXPECT_EQ(Program::instance().menu.MiniTimer1Interval, 25);
        EXPECT_EQ(Program::instance().vars.UpdateInterval, 60);
        EXPECT_FALSE(Program::instance().vars.SiteOK[0]);
    }
}

// Single lines of an otherwise complete file, and what loading makes of them.
TEST(SettingsFile, LoadingLineValues) {
    // The lines after one place, by their position in the file.
    enum Line { Interval = 4, Timer = 19, Proxy = 20, MailSite = 21, Zip = 24, Combo2 = 34 };
    // A complete file with one place; each case replaces a single line by its index, and the cases
    // at 25 and 31 use bare indexes.
    const QStringList base = {"[ORVA INFO] Version 1.8.4",
                              "Texas - DALLAS",
                              "False",
                              "[INTERVAL]",
                              " 2",
                              "[PARAMETERS]",
                              "False",
                              "False",
                              "False",
                              "False",
                              "False",
                              "True",
                              "False",
                              "True",
                              "False",
                              "True",
                              "False",
                              "False",
                              "False",
                              " 50",
                              "1",
                              "2",
                              "proxy",
                              "81",
                              "12345",
                              " 0",
                              " 0",
                              " 0",
                              "False",
                              "False",
                              " 0",
                              "-2147483630",
                              " 16777152",
                              "[ALERT]",
                              "Bell",
                              "(none)",
                              "True",
                              "False"};
    // Each case names the line it replaces, the new text and a check on the dialog that loads it.
    struct Case {
        const char *name;
        int line;
        QString value;
        std::function<void(shell::Form2 &)> check;
    };
    using shell::Form2;
    const std::vector<Case> cases = {
        {"interval 2 is 30 minutes", Interval, " 2",
         [](Form2 &f) {
             EXPECT_EQ(f.Combo1->currentIndex(), 2);
             EXPECT_EQ(Program::instance().vars.UpdateInterval, 30);
         }},
        {"interval out of range changes nothing", Interval, " 12",
         [](Form2 &f) {
             // Index 12 is out of range, so the box and the interval keep their defaults.
             EXPECT_EQ(f.Combo1->currentIndex(), 0);
             EXPECT_EQ(Program::instance().vars.UpdateInterval, 60);
         }},
        {"100 ms is Medium of the slow table", Timer, " 100",
         [](Form2 &f) {
             // 100 ms is an entry of the slow table, so Combo3 takes index 1 and the animation
             // mode becomes 1.
             EXPECT_EQ(Program::instance().menu.MiniTimer1Interval, 100);
             EXPECT_EQ(f.Combo3->currentIndex(), 1);
             EXPECT_EQ(Program::instance().vars.AnimationMode, 1);
         }},
        {"60 ms sets the interval only", Timer, " 60",
         [](Form2 &f) {
             // 60 ms is kept as the interval while Combo3 and the mode stay at 0.
             EXPECT_EQ(Program::instance().menu.MiniTimer1Interval, 60);
             EXPECT_EQ(f.Combo3->currentIndex(), 0);
             EXPECT_EQ(Program::instance().vars.AnimationMode, 0);
         }},
        {"70 ms is Slow of the fast table", Timer, " 70",
         [](Form2 &f) { EXPECT_EQ(f.Combo3->currentIndex(), 2); }},
        {"empty proxy mode is normal access", Proxy, "",
         [](Form2 &f) { EXPECT_TRUE(f.Option1[0]->isChecked()); }},
        {"mail site 3 is Site 4", MailSite, "3",
         [](Form2 &f) { EXPECT_TRUE(f.Option2[3]->isChecked()); }},
        {"empty mail site is Site 1", MailSite, "",
         [](Form2 &f) { EXPECT_TRUE(f.Option2[0]->isChecked()); }},
        {"mail site 7 leaves Site 1", MailSite, "7",
         [](Form2 &f) { EXPECT_TRUE(f.Option2[0]->isChecked()); }},
        {"empty zip code keeps the shown one", Zip, "",
         [](Form2 &f) { EXPECT_EQ(f.Text2->text(), "75067"); }},
        {"a sound that left the sounds folder stays (none)", Combo2, "Gone",
         [](Form2 &f) { EXPECT_EQ(f.Combo2->currentText(), "(none)"); }},
        {"a sound in the folder is chosen", Combo2, "Bell",
         [](Form2 &f) { EXPECT_EQ(f.Combo2->currentText(), "Bell"); }},
        // Numbers beyond every integer: that value is skipped and loading goes on.
        {"interval 1e19 changes nothing", Interval, " 1e19",
         [](Form2 &f) {
             // The sound line comes after the bad value, so "Bell" there shows that loading went
             // on.
             EXPECT_EQ(f.Combo1->currentIndex(), 0);
             EXPECT_EQ(Program::instance().vars.UpdateInterval, 60);
             EXPECT_EQ(f.Combo2->currentText(), "Bell");
         }},
        {"animation interval beyond 32 bits keeps 25 ms", Timer, " 99999999999",
         [](Form2 &f) {
             // A value beyond 32 bits leaves the 25 ms default.
             EXPECT_EQ(Program::instance().menu.MiniTimer1Interval, 25);
             EXPECT_EQ(f.Combo3->currentIndex(), 0);
             EXPECT_EQ(f.Combo2->currentText(), "Bell");
         }},
        {"mail site 99999 leaves Site 1", MailSite, "99999",
         [](Form2 &f) { EXPECT_TRUE(f.Option2[0]->isChecked()); }},
        {"log box 1E+30 stays unticked", 25, " 1E+30",
         [](Form2 &f) {
             EXPECT_EQ(shell::checkValue(f.Check2), 0);
             EXPECT_EQ(f.Combo2->currentText(), "Bell");
         }},
        {"colour 1e19 is skipped", 31, "1e19",
         [](Form2 &f) { EXPECT_EQ(f.Combo2->currentText(), "Bell"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from its own copy of the base lines.
        QStringList lines = base;
        lines[c.line] = c.value;
        LoadedForm f;
        f.env.writeProgramFile("sounds/Bell.wav", "RIFF");
        f.env.writeProgramFile("Orva.ini", crlf(lines));
        // The dialog is rebuilt so that it reads the file just written.
        f.reload();
        ASSERT_TRUE(f.loaded);
        c.check(*f);
    }
}

// A file cut inside the parameters leaves the later controls as they were.
TEST(SettingsFile, FileEndingInsideParameters) {
    // The file stops after three parameter values, so later settings keep their defaults: 25 ms,
    // the zip code "75067" and TempD0 set.
    LoadedForm f(crlf({"[ORVA INFO] Version 1.8.4", "Texas - DALLAS", "False", "[INTERVAL]", " 1",
                       "[PARAMETERS]", "True", "False", "True"}));
    EXPECT_EQ(f->Combo1->currentIndex(), 1);
    EXPECT_TRUE(Program::instance().menu.Visual);
    EXPECT_TRUE(Program::instance().menu.AOT);
    EXPECT_EQ(Program::instance().menu.MiniTimer1Interval, 25);
    EXPECT_EQ(f->Text2->text(), "75067");
    EXPECT_TRUE(Program::instance().menu.TempD0);
    EXPECT_TRUE(Program::instance().vars.SiteOK[0]);
}

// A settings file that cannot be replaced: the user is told, nothing is half written.
TEST(SettingsFile, UnwritableFileIsReported) {
    LoadedForm f;
    // A directory under the settings file's name makes replacing the file fail.
    QDir().mkpath(f.env.programFolder() + "/Orva.ini");
    f->addWatchEntry("Texas - DALLAS");

    EXPECT_FALSE(shell::Save_Settings(*f));

    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_TRUE(messages().shown[0].prompt.startsWith("The settings could not be saved to"));
    EXPECT_EQ(messages().shown[0].buttons, platform::mb::Critical);
    EXPECT_EQ(messages().shown[0].title, "Nubicast");
    // The directory stays, and no Version key reaches the store copy, so a failed save leaves the
    // store unwritten.
    EXPECT_TRUE(QFileInfo(f.env.programFolder() + "/Orva.ini").isDir());
    EXPECT_EQ(storedSetting("Version"), "<absent>");
}

namespace {
// A second save on a disk that has filled up since the first: the save is reported as
// failed, and the file of the first save stays whole, with no temporary file left beside it.
void saveOnFullDisk(LoadedForm &f, const std::function<void()> &fillDisk) {
    // The first save must succeed so that there is a file to compare with, and the second entry
    // makes the second save differ from it.
    f->addWatchEntry("Texas - DALLAS");
    ASSERT_TRUE(shell::Save_Settings(*f));
    // The bytes of the first save, compared after the failing save.
    const QByteArray before = orvaIni(f);
    ASSERT_FALSE(before.isEmpty());
    f->addWatchEntry("Alaska - ANCHORAGE");
    // Cleared so that only the failure message is counted.
    messages().shown.clear();

    fillDisk();

    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_TRUE(messages().shown[0].prompt.startsWith("The settings could not be saved to"));
    EXPECT_EQ(messages().shown[0].buttons, platform::mb::Critical);
    EXPECT_EQ(orvaIni(f), before);
    // Only the settings file may remain, so any file whose name starts with Orva.ini, such as a
    // leftover temporary, shows up here.
    const QStringList left = QDir(f.env.programFolder()).entryList({"Orva.ini*"}, QDir::Files);
    EXPECT_EQ(left, QStringList({"Orva.ini"}));
}
} // namespace

TEST(SettingsFile, FailedWriteKeepsTheEarlierFile) {
    LoadedForm f;
    saveOnFullDisk(f, [&] {
        // The size limit is created only inside the lambda, after the first save in saveOnFullDisk
        // has already run.
        FileSizeLimit limit(64);
        ASSERT_TRUE(limit.active());
        EXPECT_FALSE(shell::Save_Settings(*f));
    });
}

TEST(SettingsFile, FullTmpfsKeepsTheEarlierFile) {
    LoadedForm f;
    SmallTmpfs disk(f.env.programFolder());
    // Where the small file system cannot be mounted the case is skipped, and the reason is
    // printed.
    if (!disk.mounted()) GTEST_SKIP() << "full-disk case skipped: " << disk.reason();
    saveOnFullDisk(f, [&] {
        disk.fill();
        EXPECT_FALSE(shell::Save_Settings(*f));
    });
}

// Place lines that are no "State - City" entry: a cut-off line would show as a mangled place
// ("New York" as "EW YORK"), a line with control bytes comes from a damaged file. Each is
// skipped with its log flag; the entries around them load with their own flags.
TEST(SettingsFile, PlaceLinesThatAreNoEntriesAreSkipped) {
    // "New York" has no " - " separator, and the Ohio and Iowa lines hold control characters; each
    // of these is dropped together with its flag line.
    LoadedForm f(crlf({"[ORVA INFO] Version 1.8.4", "Texas - DALLAS", "False", "New York", "True",
                       QString("Ohio - AK") + QChar(1) + "RON", "True",
                       QString("Iowa - AMES") + QChar(27) + "[2J", "True", "Maine - BANGOR", "True",
                       "[INTERVAL]", "0"}));
    EXPECT_EQ(f->watchList(), (QStringList{"Texas - DALLAS", "Maine - BANGOR"}));
    // The flags stay with their own entries: Texas False and Maine True.
    EXPECT_FALSE(f->watchSelected(0));
    EXPECT_TRUE(f->watchSelected(1));
    const auto &vars = Program::instance().vars;
    // Maine's address lands at index 1, so the skipped lines take no slots.
    EXPECT_EQ(vars.SiteURL[1], "http://roundup.nubicast.example/iwin/me/hourly.html");
}
