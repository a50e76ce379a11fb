// The options dialog's reactions that act at once: colour choice and reset, sound
// previews, animation speed, icon definitions, digit colour and proxy credentials.
#include "displays/display_state.h"
#include "file_bytes.h"
#include "full_disk.h"
#include "options_window_harness.h"

#include "alerts/scramble.h"
#include "core/program.h"
#include "displays/icon_defs.h"
#include "platform/colours.h"
#include "platform/settings_store.h"
#include "platform/sound_service.h"
#include "shell/colour_sample.h"
#include "shell/control_values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace testing_support;
using core::Program;
using shell::Form2;

namespace {

platform::RecordingSoundService &sounds() {
    return static_cast<platform::RecordingSoundService &>(platform::SoundService::instance());
}

QString stored(const QString &section, const QString &key) {
    return platform::SettingsStore::GetSetting(platform::AppName, section, key, "<none>");
}

} // namespace

// A chosen colour goes into its sample and on to the main window; a cancelled dialog
// changes nothing. Unticking "Use Selected Colors" resets only the samples.
TEST(DisplayOptions, ColourChoiceAndReset) {
    LoadedForm f;
    QSignalSpy chosen(f.form.get(), &Form2::displayColourChosen);
    messages().colours = {0x123456, std::nullopt, 0x00FF00};
    f->Command4[1]->click();
    f->Command4[0]->click(); // cancelled
    f->Command4[0]->click();
    EXPECT_EQ(f->Label2[4]->BackColor(), 0x123456u);
    EXPECT_EQ(f->Label2[3]->BackColor(), 0x00FF00u);
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[0][0].toInt(), 1);
    EXPECT_EQ(chosen[0][1].toUInt(), 0x123456u);
    EXPECT_EQ(chosen[1][0].toInt(), 0);

    shell::setCheckValue(f->Check5, 1);
    EXPECT_EQ(f->Label2[4]->BackColor(), 0x123456u) << "ticking changes nothing";
    shell::setCheckValue(f->Check5, 0);
    EXPECT_EQ(f->Label2[4]->BackColor(), 0xFFFFC0u);
    EXPECT_EQ(f->Label2[3]->BackColor(), platform::ButtonText);
    EXPECT_EQ(chosen.size(), 2) << "the main window keeps its colours until saved";
}

// A sound box plays its choice only while the dialog is shown, and never "(none)".
TEST(DisplayOptions, SoundPreviews) {
    LoadedForm f;
    f.env.writeProgramFile("Sounds/Bell.wav", "RIFF");
    f.env.writeProgramFile("Sounds/Horn.wav", "RIFF");
    f.reload();
    sounds().played.clear();
    f->Combo2->setCurrentIndex(1); // hidden: nothing
    f->show();
    f->Combo2->setCurrentIndex(2);
    f->Combo4->setCurrentIndex(1);
    f->Combo5[3]->setCurrentIndex(2);
    f->Combo5[3]->setCurrentIndex(0); // "(none)"
    f->hide();
    f->Combo4->setCurrentIndex(2);
    ASSERT_EQ(sounds().played.size(), 3);
    EXPECT_TRUE(sounds().played[0].endsWith("/Sounds/Horn.wav"));
    EXPECT_TRUE(sounds().played[1].endsWith("/Sounds/Bell.wav"));
    EXPECT_TRUE(sounds().played[2].endsWith("/Sounds/Horn.wav"));
}

// Animation speed sets the mini window's animation interval by animation kind.
TEST(DisplayOptions, AnimationSpeed) {
    struct Case {
        int mode, speed, interval;
    };
    const std::vector<Case> cases = {{0, 0, 25}, {0, 1, 50},  {0, 2, 70},
                                     {1, 0, 75}, {1, 1, 100}, {1, 2, 125}};
    LoadedForm f;
    int applied = -1;
    Program::instance().hooks.SetMiniTimer1Interval = [&](int ms) { applied = ms; };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", speed " << c.speed);
        Program::instance().vars.AnimationMode = int16_t(c.mode);
        f->Combo3->setCurrentIndex(-1);
        applied = -1;
        f->Combo3->setCurrentIndex(c.speed);
        EXPECT_EQ(applied, c.interval);
        EXPECT_EQ(Program::instance().menu.MiniTimer1Interval, c.interval);
    }
}

// Definitions: trimmed capitals with the chosen category, the first into the empty element;
// blanks only say "Nothing to do!"; "Restore Originals" asks, removes the file and empties
// the arrays.
TEST(DisplayOptions, IconDefinitions) {
    LoadedForm f;
    int saved = 0;
    Program::instance().Save_Icon_Defs = [&] { return ++saved > 0; };
    f->show();
    f->Option3[5]->click();
    f->Text4->clear();
    QTest::keyClicks(f->Text4, "  light fog  ");
    EXPECT_EQ(f->Text4->text(), "  LIGHT FOG  ");
    messages().shown.clear();
    f->Command6->click();
    EXPECT_EQ(f->Text4->text(), "LIGHT FOG");
    EXPECT_EQ(displays::DisplayState::instance().IconKeyword, QStringList{"LIGHT FOG"});
    EXPECT_EQ(displays::DisplayState::instance().IconNumber, QList<int32_t>{5});
    EXPECT_EQ(saved, 1);
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].prompt, "New definition saved!");
    EXPECT_EQ(messages().shown[0].title, "Nubicast");

    f->Option3[11]->click();
    f->Text4->setText("mocldy");
    f->Command6->click();
    EXPECT_EQ(displays::DisplayState::instance().IconKeyword, (QStringList{"LIGHT FOG", "MOCLDY"}));
    EXPECT_EQ(displays::DisplayState::instance().IconNumber, (QList<int32_t>{5, 11}));

    for (const char *blank : {"   ", " ", ""}) {
        SCOPED_TRACE(std::string("'") + blank + "'");
        messages().shown.clear();
        f->Text4->setText(blank);
        f->Command6->click();
        ASSERT_EQ(messages().shown.size(), 1);
        EXPECT_EQ(messages().shown[0].prompt, "Nothing to do!");
        EXPECT_EQ(displays::DisplayState::instance().IconKeyword.size(), 2);
    }
    EXPECT_EQ(saved, 2);

    // A comma or a double quote would split the keyword when the file is read back.
    for (const char *bad : {"SNOW, BLOWING", "\"FOG\""}) {
        SCOPED_TRACE(bad);
        messages().shown.clear();
        f->Text4->setText(bad);
        f->Command6->click();
        ASSERT_EQ(messages().shown.size(), 1);
        EXPECT_EQ(messages().shown[0].prompt,
                  "A definition cannot hold a comma or a double quote!");
        EXPECT_EQ(displays::DisplayState::instance().IconKeyword.size(), 2);
    }
    EXPECT_EQ(saved, 2);
    // A keyword defined again takes its new category in its own place.
    f->Option3[0]->click();
    f->Text4->setText("light fog");
    f->Command6->click();
    EXPECT_EQ(displays::DisplayState::instance().IconKeyword, (QStringList{"LIGHT FOG", "MOCLDY"}));
    EXPECT_EQ(displays::DisplayState::instance().IconNumber, (QList<int32_t>{0, 11}));
    EXPECT_EQ(saved, 3);
    EXPECT_EQ(messages().shown.last().prompt, "New definition saved!");
    f->Option3[11]->click();

    f.env.writeProgramFile("ovicons.OVD", "[ICON DEFS]\r\nX\r\n1\r\n[END]\r\n");
    messages().answers = {platform::mb::Cancel};
    f->Command7->click();
    EXPECT_EQ(displays::DisplayState::instance().IconKeyword.size(), 2);
    EXPECT_TRUE(QFile::exists(f.env.programFolder() + "/ovicons.OVD"));
    messages().shown.clear();
    f->Command7->click();
    EXPECT_FALSE(QFile::exists(f.env.programFolder() + "/ovicons.OVD"));
    EXPECT_EQ(displays::DisplayState::instance().IconKeyword, QStringList{QString()});
    EXPECT_EQ(displays::DisplayState::instance().IconNumber, QList<int32_t>{0});
    EXPECT_EQ(messages().shown.last().prompt, "Original configuration restored!");
    f->Command7->click(); // no file: nothing to remove, no fault
    EXPECT_EQ(messages().shown.last().prompt, "Original configuration restored!");

    // A definitions file that cannot be removed is reported, not claimed restored.
    f->Text4->setText("SMOG");
    f->Command6->click();
    f.env.writeProgramFile("OVIcons.ovd/locked", "x");
    messages().shown.clear();
    f->Command7->click();
    ASSERT_EQ(messages().shown.size(), 2);
    EXPECT_TRUE(messages().shown[1].prompt.startsWith("The icon definitions file could not be"));
    EXPECT_EQ(messages().shown[1].buttons, platform::mb::Critical);
    EXPECT_EQ(displays::DisplayState::instance().IconKeyword, QStringList{"SMOG"});
    QDir(f.env.programFolder() + "/OVIcons.ovd").removeRecursively();
    f->Command7->click();

    f->Text4->setText("HAZE");
    f->Command6->click();
    EXPECT_EQ(displays::DisplayState::instance().IconKeyword, QStringList{"HAZE"});
    EXPECT_EQ(displays::DisplayState::instance().IconNumber, QList<int32_t>{11});
    f->hide();
}

// A digit colour is stored at once and the digital window re-skinned, then redrawn.
TEST(DisplayOptions, DigitColour) {
    LoadedForm f;
    QStringList calls;
    Program::instance().hooks.DigitColorChange = [&] { calls << "skin"; };
    Program::instance().hooks.Display_Digital = [&] { calls << "draw"; };
    f->Option6[3]->click();
    EXPECT_EQ(Program::instance().vars.DigitColor, 3);
    EXPECT_EQ(stored("Settings", "DigitColor"), "3");
    EXPECT_EQ(calls, (QStringList{"skin", "draw"}));
    f.reload();
    EXPECT_TRUE(f->Option6[3]->isChecked());
}

// The proxy credentials: a blank entry asks first; the password is stored scrambled and
// both are in force at once.
TEST(DisplayOptions, ProxyCredentials) {
    struct Case {
        const char *user, *pass;
        QList<int> answers;
        bool asked, saved;
    };
    const std::vector<Case> cases = {
        {"walker", "pw", {}, false, true},
        {"", "pw", {platform::mb::Cancel}, true, false},
        {"walker", "", {platform::mb::Cancel}, true, false},
        {"", "pw", {platform::mb::OK}, true, true},
        {"walker", "", {platform::mb::OK}, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.user) + " / " + c.pass);
        LoadedForm f;
        core::ProgramVars &vars = Program::instance().vars;
        vars.ProxyUserName = "old";
        vars.ProxyPass = "oldpw";
        f->ProxyUser->setText(c.user);
        f->ProxyPassword->setText(c.pass);
        messages().answers = c.answers;
        f->Command9->click();
        QStringList prompts;
        for (const auto &m : messages().shown)
            prompts << m.prompt;
        if (c.asked) {
            ASSERT_FALSE(messages().shown.isEmpty());
            EXPECT_EQ(prompts[0],
                      "Your entry is blank!  This action will change\r\nyour current settings!");
            EXPECT_EQ(messages().shown[0].title, "Proxy Password");
            EXPECT_EQ(messages().shown[0].buttons, platform::mb::OKCancel | platform::mb::Critical |
                                                       platform::mb::DefaultButton2);
        }
        if (c.saved) {
            EXPECT_EQ(prompts.last(), "Password setting has been saved.");
            EXPECT_EQ(stored("Proxy", "Username"), c.user);
            EXPECT_EQ(stored("Proxy", "Password"), alerts::Scrambled(c.pass));
            EXPECT_EQ(vars.ProxyUserName, c.user);
            EXPECT_EQ(vars.ProxyPass, c.pass);
        } else {
            EXPECT_EQ(prompts.size(), 1);
            EXPECT_EQ(stored("Proxy", "Username"), "<none>");
            EXPECT_EQ(vars.ProxyUserName, "old");
            EXPECT_EQ(vars.ProxyPass, "oldpw");
        }
    }
}

// A definition added on a full disk: the user is told the file could not be saved, not that
// it was, and the file keeps the definitions saved before.
TEST(DisplayOptions, IconDefinitionThatCannotBeSavedIsReported) {
    LoadedForm f;
    Program::instance().Save_Icon_Defs = [] { return displays::Save_Icon_Defs(); };
    const QString path = f.env.programFolder() + "/OVIcons.ovd";
    f->Option3[5]->click();
    f->Text4->setText("LIGHT FOG");
    f->Command6->click();
    const QByteArray before = readFile(path);
    ASSERT_TRUE(before.contains("LIGHT FOG"));

    messages().shown.clear();
    f->Text4->setText("FREEZING FOG");
    {
        FileSizeLimit limit(16);
        ASSERT_TRUE(limit.active());
        f->Command6->click();
    }
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_TRUE(
        messages().shown[0].prompt.startsWith("The icon definitions could not be saved to"));
    EXPECT_EQ(messages().shown[0].buttons, platform::mb::Critical);
    EXPECT_EQ(readFile(path), before);
}
