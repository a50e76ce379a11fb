// The options dialog's loading from the settings store, its activation, and its close box.
#include "options_window_harness.h"

#include "alerts/scramble.h"
#include "core/program.h"
#include "platform/settings_store.h"
#include "shell/control_values.h"
#include "shell/orva_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTabWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace testing_support;
using core::Program;
using shell::Form2;

namespace {

// Writes a value under the program's name in the settings store. StoredOptions calls it before
// f.reload(), so the new dialog's Form_Load reads it. CloseBoxActsAsCancel calls it after loading,
// so only the reload done by the close box can pick it up (Pause Time 7 comes back as "7").
void store(const QString &section, const QString &key, const QString &value) {
    platform::SettingsStore::SaveSetting(platform::AppName, section, key, value);
}

// A settings file with a header, then each place followed by its True/False line, and the interval
// section. DALLAS carries "True", and after a cancel watchSelected(0) is true again.
const QByteArray TwoPlaces = crlf({"[ORVA INFO] Version 1.8.4", "Texas - DALLAS", "True",
                                   "*Utah - Price", "False", "[INTERVAL]", " 0"});

} // namespace

// Stored options and the corrections loading applies to them.
TEST(Form2Load, StoredOptions) {
    // Each case has a name for the trace, a step that writes into the store before the dialog is
    // rebuilt, and the checks run on the rebuilt dialog and the program's values.
    struct Case {
        const char *name;
        std::function<void()> stored;
        std::function<void(Form2 &)> check;
    };
    const std::vector<Case> cases = {
        {"first run defaults", [] {},
         [](Form2 &f) {
             // With nothing stored, the boxes show pause 3 and time-out 30, Keep Last is ticked,
             // and the first option of each group is chosen.
             EXPECT_EQ(f.Text6->text(), "3");
             EXPECT_EQ(f.Text7->text(), "30");
             EXPECT_EQ(Program::instance().vars.InetTimeOut, 30);
             EXPECT_EQ(shell::checkValue(f.Check6), 1);
             EXPECT_TRUE(Program::instance().vars.KeepLast);
             EXPECT_EQ(shell::checkValue(f.Check8), 1);
             EXPECT_TRUE(f.Option4[0]->isChecked());
             EXPECT_TRUE(f.Option5[0]->isChecked());
             EXPECT_TRUE(f.Option6[0]->isChecked());
             EXPECT_EQ(f.Slider1->value(), 30);
             EXPECT_EQ(f.ProxyUser->text(), "");
             EXPECT_EQ(Program::instance().proxy.Access, 0);
         }},
        {"pause time 0 shows 3, time-out 5 shows 10",
         [] {
             // These are loading's own minimums: time-out 5 is raised to 10 both in the box and in
             // InetTimeOut. Saving treats the same 5 differently and stores 30 instead.
             store("Internet", "Pause Time", "0");
             store("Internet", "Internet Time Out", "5");
         },
         [](Form2 &f) {
             EXPECT_EQ(f.Text6->text(), "3");
             EXPECT_EQ(f.Text7->text(), "10");
             EXPECT_EQ(Program::instance().vars.InetTimeOut, 10);
         }},
        {"stored choices",
         [] {
             store("Settings", "DigitColor", "2");
             store("Settings", "PopUp", "3");
             store("Settings", "VerifyVersion", "1");
             store("Internet", "Connection", "1");
             store("Internet", "Time Out", "45");
             store("Internet", "AutoOff", "1");
             store("Internet", "KeepLast", "0");
             store("Internet", "Dialup Name", "My ISP");
         },
         [](Form2 &f) {
             EXPECT_TRUE(f.Option6[2]->isChecked());
             EXPECT_EQ(Program::instance().vars.DigitColor, 2);
             EXPECT_TRUE(f.Option5[3]->isChecked());
             EXPECT_EQ(Program::instance().vars.PopUpWindow, 3);
             EXPECT_TRUE(Program::instance().vars.VerifyVersion);
             EXPECT_TRUE(f.Option4[1]->isChecked());
             EXPECT_EQ(f.Slider1->value(), 45);
             EXPECT_EQ(shell::checkValue(f.Check1[0]), 1);
             EXPECT_FALSE(Program::instance().vars.KeepLast);
             EXPECT_EQ(f.Text5->text(), "My ISP");
         }},
        {"values that cannot be applied are skipped",
         [] {
             // Each value is out of range or not a number, and each leaves its control unset.
             // DigitColor 9 chooses no option and leaves DigitColor at 0, "yes" leaves AutoOff
             // unticked, 900 leaves the slider at 0, and 99999 unticks Keep Last.
             store("Settings", "DigitColor", "9");
             store("Internet", "AutoOff", "yes");
             store("Internet", "Time Out", "900");
             store("Internet", "KeepLast", "99999");
         },
         [](Form2 &f) {
             EXPECT_EQ(shell::chosenOption(f.Option6), -1);
             EXPECT_EQ(Program::instance().vars.DigitColor, 0);
             EXPECT_EQ(shell::checkValue(f.Check1[0]), 0);
             EXPECT_EQ(f.Slider1->value(), 0);
             EXPECT_EQ(shell::checkValue(f.Check6), 0);
         }},
        {"proxy credentials, the password unscrambled",
         [] {
             store("Proxy", "Username", "walker");
             // The password goes into the store through alerts::Scrambled. Loading must hand back
             // the plain text both to the box and to ProxyPass.
             store("Proxy", "Password", alerts::Scrambled("s3cret"));
         },
         [](Form2 &f) {
             EXPECT_EQ(f.ProxyUser->text(), "walker");
             EXPECT_EQ(f.ProxyPassword->text(), "s3cret");
             EXPECT_EQ(Program::instance().vars.ProxyUserName, "walker");
             EXPECT_EQ(Program::instance().vars.ProxyPass, "s3cret");
         }},
        {"stored alert sounds by kind",
         [] {
             // Sound 0 = 1 picks "Bell", so Bell sits at index 1. -1 leaves no choice. 7 lies past
             // the end of the list and falls back to index 0. With one sound file present, every
             // alert list holds two entries.
             store("Sounds", "Sound 0", "1");
             store("Sounds", "Sound 5", "-1");
             store("Sounds", "Sound 2", "7");
         },
         [](Form2 &f) {
             EXPECT_EQ(f.Combo5[0]->currentText(), "Bell");
             EXPECT_EQ(f.Combo5[5]->currentIndex(), -1);
             EXPECT_EQ(f.Combo5[2]->currentIndex(), 0);
             EXPECT_EQ(f.Combo5[1]->count(), 2);
         }},
    };
    // Each case gets a new LoadedForm. The sound file must exist before the reload, so that the
    // lists built by loading include it.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LoadedForm f;
        f.env.writeProgramFile("Sounds/Bell.wav", "RIFF");
        c.stored();
        // The constructor has already loaded once, before the sound file and the stored values
        // existed. Only this second load sees them.
        f.reload();
        ASSERT_TRUE(f.loaded);
        c.check(*f);
    }
}

// Every showing starts on the first page, centred on the screen.
TEST(Form2Load, ActivationShowsFirstPageCentred) {
    LoadedForm f;
    f->show();
    // The dialog leaves page 4 showing and is moved to the corner while hidden, so the next show
    // has to undo both.
    f->SSTab1->setCurrentIndex(4);
    f->hide();
    f->move(0, 0);
    f->show();
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    const QRect screen = f->screen()->geometry();
    // A tolerance of 2 pixels allows for rounding when the frame is centred.
    EXPECT_NEAR(f->frameGeometry().center().x(), screen.center().x(), 2);
    EXPECT_NEAR(f->frameGeometry().center().y(), screen.center().y(), 2);
    f->hide();
}

// The close box throws the edits away like "Cancel": the stored watch list comes back,
// so neither the next update nor a later save sees an empty list.
TEST(Form2Load, CloseBoxActsAsCancel) {
    LoadedForm f(TwoPlaces);
    store("Internet", "Pause Time", "7");
    f->show();
    f->addWatchEntry("Texas - HOUSTON");
    f->Command1_Click(3); // "Delete All"
    f->Text6->setText("99");
    f->Text2->setText("00000");

    // A refused close returns false. The dialog hides instead of closing, and it reloads what was
    // stored.
    EXPECT_FALSE(f->close());

    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->watchList(), (QStringList{"Texas - DALLAS", "*Utah - Price"}));
    EXPECT_TRUE(f->watchSelected(0));
    EXPECT_TRUE(f->Command1[4]->isEnabled());
    EXPECT_EQ(f->Text6->text(), "7");
    EXPECT_EQ(f->Combo5[0]->count(), f->Combo2->count()); // reloading does not pile up sounds
    EXPECT_TRUE(Program::instance().vars.SiteOK[1]);
    // Saving the restored two places stores " 1", one less than the count with a leading space.
    // Three places give " 2" and an emptied list gives "-1".
    ASSERT_TRUE(shell::Save_Settings(*f));
    EXPECT_EQ(platform::SettingsStore::GetSetting(platform::AppName, "Settings", "NumberOfSites"),
              " 1");
}

// Escape is the same close request; once the main window is closing the dialog really
// closes and leaves its lists alone.
TEST(Form2Load, EscapeAndClosingMainWindow) {
    LoadedForm f(TwoPlaces);
    f->show();
    f->Command1_Click(3);
    // Escape goes through reject(), which restores the list even though Delete All emptied it.
    f->reject();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->List3->count(), 2);

    f->show();
    f->Command1_Click(3);
    // With NoCancel set, close() goes through, and the emptied list is left as it is.
    Program::instance().vars.NoCancel = 1;
    EXPECT_TRUE(f->close());
    EXPECT_EQ(f->List3->count(), 0);
}
