// The mail and alert pages' reactions: the POP3 slots, the alert cycle and its X, and the
// alert-watch boxes greyed under "General Weather Alert".
#include "options_window_harness.h"

#include "alerts/scramble.h"
#include "core/program.h"
#include "platform/settings_store.h"
#include "shell/control_values.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace testing_support;
using core::Program;
using shell::checkValue;
using shell::Form2;

namespace {

QString stored(const QString &key) {
    return platform::SettingsStore::GetSetting(platform::AppName, "EMail", key, "<none>");
}

void store(const QString &key, const QString &value) {
    platform::SettingsStore::SaveSetting(platform::AppName, "EMail", key, value);
}

QStringList boxes(Form2 &f) {
    return {f.Text3[0]->text(), f.Text3[1]->text(), f.Text3[2]->text()};
}

void fill(Form2 &f, const QString &site, const QString &name, const QString &pass) {
    f.Text3[0]->setText(site);
    f.Text3[1]->setText(name);
    f.Text3[2]->setText(pass);
}

QStringList prompts() {
    QStringList texts;
    for (const auto &m : messages().shown)
        texts << m.prompt;
    return texts;
}

} // namespace

// Choosing a slot shows its stored values, or three empty boxes when any is missing or is
// the text "Blank".
TEST(MailSlots, ChoosingASlotShowsItsValues) {
    LoadedForm f;
    store("Site1", "pop.one.example");
    store("Name1", "ann");
    store("Pass1", alerts::Scrambled("a1"));
    store("Site2", "pop.two.example");
    store("Name2", "bob");
    store("Site3", "Blank");
    store("Name3", "cy");
    store("Pass3", alerts::Scrambled("c3"));
    store("Site4", "pop.four.example");
    store("Name4", "dee");
    store("Pass4", "");
    struct Case {
        int option;
        QStringList shown;
    };
    const std::vector<Case> cases = {
        {1, {"", "", ""}}, // password missing
        {0, {"pop.one.example", "ann", "a1"}},
        {2, {"", "", ""}}, // "Blank" counts as missing
        {3, {"pop.four.example", "dee", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.option);
        f->Option2[c.option]->click();
        EXPECT_EQ(boxes(*f), c.shown);
    }
}

// "Save Site Info" needs all three boxes; it stores into the chosen slot with the password
// scrambled, and only then says so.
TEST(MailSlots, SavingASlot) {
    LoadedForm f;
    EXPECT_TRUE(f->Option2[0]->isChecked()) << "a slot is chosen from the start";
    for (int empty = 0; empty < 3; ++empty) {
        SCOPED_TRACE(empty);
        messages().shown.clear();
        fill(*f, "pop.example", "ann", "pw");
        f->Text3[empty]->clear();
        f->Command5->click();
        EXPECT_EQ(prompts(), QStringList{"All 3 Fields Must Have Data!"});
        EXPECT_EQ(messages().shown[0].title, "Nubicast E-Mail");
        EXPECT_EQ(messages().shown[0].buttons, platform::mb::Exclamation);
        EXPECT_EQ(stored("Site1"), "<none>");
    }

    messages().shown.clear();
    f->Option2[2]->click();
    fill(*f, "pop.example", "ann", "Secret!");
    f->Command5->click();
    EXPECT_EQ(prompts(), QStringList{"The E-Mail Site Info has been saved!"});
    EXPECT_EQ(messages().shown[0].title, "E-Mail Settings");
    EXPECT_EQ(stored("Site3"), "pop.example");
    EXPECT_EQ(stored("Name3"), "ann");
    const QString pass = stored("Pass3");
    ASSERT_EQ(pass.size(), 7);
    for (int i = 0; i < pass.size(); ++i)
        EXPECT_EQ(pass[i].unicode(), QString("Secret!")[i].unicode() ^ 0xFF);
    EXPECT_EQ(f->Text3[2]->text(), "Secret!");
    EXPECT_EQ(stored("Site1"), "<none>");

    f->Option2[0]->click();
    f->Option2[2]->click();
    EXPECT_EQ(boxes(*f), (QStringList{"pop.example", "ann", "Secret!"}));
}

// With no slot chosen there is nowhere to save: nothing is stored and no success is shown.
TEST(MailSlots, NoSlotChosenSavesNothingAndSaysNothing) {
    LoadedForm f;
    for (QRadioButton *option : f->Option2) {
        option->setAutoExclusive(false);
        option->setChecked(false);
    }
    fill(*f, "pop.example", "ann", "pw");
    messages().shown.clear();
    f->Command5_Click();
    EXPECT_TRUE(messages().shown.isEmpty());
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(stored(QString("Site%1").arg(n)), "<none>");
}

// "Delete Site" asks first (Cancel the default); OK removes the slot's keys, also keys
// never stored, and empties the boxes.
TEST(MailSlots, DeletingASlot) {
    LoadedForm f;
    store("Site2", "pop.two.example");
    store("Name2", "bob");
    store("Pass2", alerts::Scrambled("b2"));
    f->Option2[1]->click();
    ASSERT_EQ(boxes(*f), (QStringList{"pop.two.example", "bob", "b2"}));

    messages().shown.clear();
    messages().answers = {platform::mb::Cancel};
    f->Command8->click();
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].prompt, "Are you sure?");
    EXPECT_EQ(messages().shown[0].title, "E-Mail Delete");
    EXPECT_EQ(messages().shown[0].buttons,
              platform::mb::OKCancel | platform::mb::Exclamation | platform::mb::DefaultButton2);
    EXPECT_EQ(stored("Site2"), "pop.two.example");
    EXPECT_EQ(boxes(*f), (QStringList{"pop.two.example", "bob", "b2"}));

    messages().answers = {platform::mb::OK};
    f->Command8->click();
    for (const char *key : {"Site2", "Name2", "Pass2"})
        EXPECT_EQ(stored(key), "<none>") << key;
    EXPECT_EQ(boxes(*f), (QStringList{"", "", ""}));

    f->Option2[3]->click(); // never stored
    messages().answers = {platform::mb::OK};
    f->Command8->click();
    EXPECT_EQ(boxes(*f), (QStringList{"", "", ""}));
}

// Any cycle choice, even the one already chosen, restarts the alert pacing; X shows only
// for "Every    X     Cycles".
TEST(AlertCycle, ChoiceRestartsPacingAndShowsX) {
    LoadedForm f;
    core::ProgramVars &vars = Program::instance().vars;
    for (int option : {2, 2, 0, 1, 1}) {
        SCOPED_TRACE(option);
        vars.AlertSent = true;
        vars.AlertCycleCount = 3;
        vars.AlertRowsSent[0] = true;
        f->Option7[option]->click();
        EXPECT_FALSE(vars.AlertSent);
        EXPECT_EQ(vars.AlertCycleCount, 0);
        EXPECT_FALSE(vars.AlertRowsSent[0]);
        EXPECT_EQ(f->Text9->isHidden(), option != 2);
    }
}

// X becomes 1 when the box is left with no number of at least 1, while "Every    X     Cycles"
// is chosen; saving straight from the box applies the same rule.
TEST(AlertCycle, XIsAtLeastOne) {
    struct Case {
        const char *typed;
        int option;
        const char *after;
    };
    const std::vector<Case> cases = {
        {"0", 2, "1"},     {"-3", 2, "1"}, {"", 2, "1"},  {"abc", 2, "1"},
        {"2.5", 2, "2.5"}, {"4", 2, "4"},  {"0", 1, "0"}, {"", 0, ""},
    };
    LoadedForm f;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " with option " + std::to_string(c.option));
        f->Option7[c.option]->click();
        f->Text9->setText(c.typed);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(f->Text9, &out);
        EXPECT_EQ(f->Text9->text(), c.after);
    }

    f->Option7[2]->click();
    f->Text9->setText("0");
    f->Save_Alert_Settings();
    EXPECT_EQ(
        platform::SettingsStore::GetSetting(platform::AppName, "EMailAlert", "AlertCycleNumber"),
        "1");
}

// "General Weather Alert" keeps the six kinds greyed; unticking it clears them, and a
// cleared kind box then ticks with a click again (never greyed by a click).
TEST(AlertWatch, GeneralAlertGreysTheKinds) {
    LoadedForm f;
    f->Check15[1]->click();
    f->Check15[7]->click();
    f->Check15[6]->click();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(checkValue(f->Check15[i]), 2) << i;
    EXPECT_EQ(checkValue(f->Check15[7]), 1);
    EXPECT_EQ(checkValue(f->Check15[8]), 0);

    f->Check15[3]->click();
    f->Check15[3]->click();
    EXPECT_EQ(checkValue(f->Check15[3]), 2);

    f->Check15[6]->click();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(checkValue(f->Check15[i]), 0) << i;
    EXPECT_EQ(checkValue(f->Check15[7]), 1);

    f->Check15[0]->click();
    EXPECT_EQ(checkValue(f->Check15[0]), 1);
    f->Check15[0]->click();
    EXPECT_EQ(checkValue(f->Check15[0]), 0);
    f->Check15[8]->click();
    EXPECT_EQ(checkValue(f->Check15[8]), 1);
}

// Choosing from code the option that is already chosen has the user's effect too: "Cancel"
// shows slot 1's stored values again over what was typed, and the stored cycle choice
// loaded again restarts the pacing.
TEST(MailSlots, ReChoosingTheChosenOptionFromCodeReacts) {
    LoadedForm f;
    store("Site1", "pop.one.example");
    store("Name1", "ann");
    store("Pass1", alerts::Scrambled("a1"));
    ASSERT_TRUE(f->Option2[0]->isChecked());
    ASSERT_TRUE(f->Option7[1]->isChecked());
    fill(*f, "typed.example", "zed", "zz");
    core::ProgramVars &vars = Program::instance().vars;
    vars.AlertSent = true;
    vars.AlertCycleCount = 3;
    f->Command1_Click(1); // "Cancel"
    EXPECT_TRUE(f->Option2[0]->isChecked());
    EXPECT_EQ(boxes(*f), (QStringList{"pop.one.example", "ann", "a1"}));
    EXPECT_TRUE(f->Option7[1]->isChecked());
    EXPECT_FALSE(vars.AlertSent);
    EXPECT_EQ(vars.AlertCycleCount, 0);
}
