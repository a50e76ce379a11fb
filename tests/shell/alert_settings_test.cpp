// The e-mail alert, web-mail and alert-watch settings in the settings store: first-run
// defaults, what saving writes, and every value loading back as it was.
#include "options_window_harness.h"

#include "alerts/scramble.h"
#include "core/program.h"
#include "platform/settings_store.h"
#include "shell/control_values.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace testing_support;
using core::Program;
using shell::checkValue;
using shell::Form2;
using shell::setCheckValue;

namespace {

QString stored(const QString &section, const QString &key) {
    return platform::SettingsStore::GetSetting(platform::AppName, section, key, "<none>");
}

void store(const QString &section, const QString &key, const QString &value) {
    platform::SettingsStore::SaveSetting(platform::AppName, section, key, value);
}

QList<int> selectedRows(const QListWidget *list) {
    QList<int> rows;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected()) rows << i;
    return rows;
}

// Every check box of the three pages with its stored value, in a fixed order.
QList<int> boxValues(Form2 &f) {
    QList<int> values;
    for (QCheckBox *box : QList<QCheckBox *>{f.Check10, f.Check12} + f.Check11.mid(0, 4) +
                              f.Check13 + f.Check14 + f.Check15.mid(0, 7))
        values << checkValue(box);
    return values;
}

} // namespace

// A first run: alerts off, "Selected City", "Every Cycle" with X = 1, thresholds 35 and 89,
// the default subjects, nothing selected, no web mail; saving writes those values.
TEST(AlertSettings, FirstRunDefaultsAndWhatSavingWrites) {
    LoadedForm f;
    ASSERT_TRUE(f.loaded);
    EXPECT_EQ(boxValues(*f), QList<int>(2 + 4 + 3 + 3 + 7, 0));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f->Text8[i]->text(), "");
    EXPECT_TRUE(f->Option8[1]->isChecked());
    EXPECT_TRUE(f->Option7[1]->isChecked());
    EXPECT_EQ(f->Text9->text(), "1");
    EXPECT_TRUE(f->Text9->isHidden());
    EXPECT_EQ(f->Text10[0]->text(), "35");
    EXPECT_EQ(f->Text10[1]->text(), "89");
    EXPECT_EQ(f->Text11[0]->text(), "Start Sending Weather Alerts");
    EXPECT_EQ(f->Text11[1]->text(), "Stop Sending Weather Alerts");
    EXPECT_EQ(f->List9->count(), 44);
    EXPECT_TRUE(selectedRows(f->List9).isEmpty());
    for (QLineEdit *text : f->Text12)
        EXPECT_EQ(text->text(), "");

    f->Save_Alert_Settings();
    const std::vector<std::tuple<const char *, const char *, const char *>> keys = {
        {"EMailAlert", "EMailAlertActive", "0"},
        {"EMailAlert", "HostDomainName", ""},
        {"EMailAlert", "AllorOneCityCheck", "1"},
        {"EMailAlert", "AlertCycle", "1"},
        {"EMailAlert", "AlertCycleNumber", "<none>"},
        {"EMailAlert", "TempLow", "35"},
        {"EMailAlert", "TempHigh", "89"},
        {"EMailAlert", "MailPriority", "0"},
        {"EMailAlert", "StopAlertMsg", "Stop Sending Weather Alerts"},
        {"EMailAlert", "SkyConditions 0", "False"},
        {"EMailAlert", "SkyConditions 43", "False"},
        {"EMailAlert", "SkyConditions 44", "<none>"},
        {"EMail", "HotMailActive", "0"},
        {"EMail", "YahooMailPass", ""},
        {"CheckWeatherAlert", "Alert 0", "0"},
        {"CheckWeatherAlert", "Alert 6", "0"},
        {"CheckWeatherAlert", "Alert 7", "<none>"},
    };
    for (const auto &[section, key, value] : keys)
        EXPECT_EQ(stored(section, key), value) << section << " / " << key;
}

// Every value round-trips through the store: greyed boxes stay greyed, passwords are kept
// scrambled and come back as typed, sky conditions go by position.
TEST(AlertSettings, EveryValueLoadsBackAsSaved) {
    LoadedForm f;
    const QString passwords[3] = {"hunter2", QString("caf\u00E9 \u00FF\u20AC"), ""};
    setCheckValue(f->Check10, 1);
    f->Text8[0]->setText("smtp.example.org");
    f->Text8[1]->setText("walker");
    f->Text8[2]->setText("me@example.org");
    f->Option8[0]->setChecked(true);
    setCheckValue(f->Check11[0], 1);
    setCheckValue(f->Check11[1], 2);
    setCheckValue(f->Check11[2], 1);
    f->Text10[0]->setText("-5");
    setCheckValue(f->Check11[3], 2);
    f->Text10[1]->setText("101.5");
    setCheckValue(f->Check12, 1);
    setCheckValue(f->Check13[0], 1);
    setCheckValue(f->Check13[2], 2);
    f->Text11[0]->setText("GO, \"now\"");
    f->Text11[1]->setText("");
    for (int row : {0, 12, 43})
        f->List9->item(row)->setSelected(true);
    for (int k = 0; k < 3; ++k) {
        setCheckValue(f->Check14[k], k == 1 ? 2 : 1);
        f->Text12[2 * k]->setText(QString("user%1").arg(k));
        f->Text12[2 * k + 1]->setText(passwords[k]);
    }
    setCheckValue(f->Check15[2], 1);
    setCheckValue(f->Check15[4], 2);
    const QList<int> boxes = boxValues(*f);

    f->Save_Alert_Settings();

    EXPECT_EQ(stored("EMailAlert", "SkyConditions 12"), "True"); // "FOG"
    EXPECT_EQ(f->List9->item(12)->text(), "FOG");
    EXPECT_EQ(stored("EMailAlert", "SkyConditions 11"), "False");
    EXPECT_EQ(stored("EMailAlert", "SendCityWarning"), "2");
    EXPECT_EQ(stored("EMailAlert", "AllorOneCityCheck"), "0");
    EXPECT_EQ(stored("EMailAlert", "StopAlertMsg"), "");
    EXPECT_EQ(stored("CheckWeatherAlert", "Alert 4"), "2");
    EXPECT_EQ(stored("EMail", "ZDNetMailActive"), "2");
    EXPECT_EQ(stored("EMail", "HotMailUser"), "user0");
    const QString scrambled = stored("EMail", "HotMailPass");
    ASSERT_EQ(scrambled.size(), passwords[0].size());
    for (int i = 0; i < scrambled.size(); ++i)
        EXPECT_EQ(scrambled[i].unicode(), passwords[0][i].unicode() ^ 0xFF);
    EXPECT_EQ(stored("EMail", "YahooMailPass"), "");

    f.reload();

    EXPECT_EQ(boxValues(*f), boxes);
    EXPECT_EQ(f->Text8[0]->text(), "smtp.example.org");
    EXPECT_EQ(f->Text8[1]->text(), "walker");
    EXPECT_EQ(f->Text8[2]->text(), "me@example.org");
    EXPECT_TRUE(f->Option8[0]->isChecked());
    EXPECT_EQ(f->Text10[0]->text(), "-5");
    EXPECT_EQ(f->Text10[1]->text(), "101.5");
    EXPECT_EQ(f->Text11[0]->text(), "GO, \"now\"");
    EXPECT_EQ(f->Text11[1]->text(), "");
    EXPECT_EQ(selectedRows(f->List9), (QList<int>{0, 12, 43}));
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(f->Text12[2 * k]->text(), QString("user%1").arg(k));
        EXPECT_EQ(f->Text12[2 * k + 1]->text(), passwords[k]);
    }
}

// "AlertCycleNumber" is written only with "Every    X     Cycles" and otherwise keeps its
// last value, which comes back into X on the next load.
TEST(AlertSettings, CycleNumberKeptWhileAnotherCycleIsChosen) {
    LoadedForm f;
    f->Option7[2]->setChecked(true);
    f->Text9->setText("7");
    f->Save_Alert_Settings();
    EXPECT_EQ(stored("EMailAlert", "AlertCycle"), "2");
    EXPECT_EQ(stored("EMailAlert", "AlertCycleNumber"), "7");

    f->Option7[0]->setChecked(true);
    f->Text9->setText("3");
    f->Save_Alert_Settings();
    EXPECT_EQ(stored("EMailAlert", "AlertCycle"), "0");
    EXPECT_EQ(stored("EMailAlert", "AlertCycleNumber"), "7");

    f.reload();
    EXPECT_TRUE(f->Option7[0]->isChecked());
    EXPECT_EQ(f->Text9->text(), "7");
    EXPECT_TRUE(f->Text9->isHidden());
}

// Values changed outside the program: a box or option index that is not a whole number
// of its range loads as the key's default.
TEST(AlertSettings, ForeignValuesLoadAsDefaults) {
    struct Case {
        const char *key, *value;
        std::function<bool(Form2 &)> loaded;
    };
    const std::vector<Case> cases = {
        {"EMailAlertActive", "abc", [](Form2 &f) { return checkValue(f.Check10) == 0; }},
        {"EMailAlertActive", "7", [](Form2 &f) { return checkValue(f.Check10) == 0; }},
        {"EMailAlertActive", " 1 ", [](Form2 &f) { return checkValue(f.Check10) == 1; }},
        {"MailPriority", "99999999999", [](Form2 &f) { return checkValue(f.Check12) == 0; }},
        {"AlertCycle", "5", [](Form2 &f) { return f.Option7[1]->isChecked(); }},
        {"AlertCycle", "2", [](Form2 &f) { return f.Option7[2]->isChecked(); }},
        {"AllorOneCityCheck", "-1", [](Form2 &f) { return f.Option8[1]->isChecked(); }},
        {"SkyConditions 3", "yes", [](Form2 &f) { return !f.List9->item(3)->isSelected(); }},
        {"SkyConditions 3", "True", [](Form2 &f) { return f.List9->item(3)->isSelected(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        LoadedForm f;
        store("EMailAlert", c.key, c.value);
        f.reload();
        ASSERT_TRUE(f.loaded);
        EXPECT_TRUE(c.loaded(*f));
    }
}

// Ticking and unticking "Active" puts the e-mail alert tray icon in and takes it out, also
// when loading or "Cancel" sets the box.
TEST(AlertSettings, ActiveBoxDrivesTheAlertIcon) {
    LoadedForm f;
    QStringList calls;
    Program::instance().hooks.Add_Alert_Icon = [&] { calls << "add"; };
    Program::instance().hooks.Delete_Alert_Icon = [&] { calls << "delete"; };
    f->Check10->click();
    EXPECT_EQ(calls, QStringList{"add"});
    f->Check10->click();
    EXPECT_EQ(calls, (QStringList{"add", "delete"}));

    setCheckValue(f->Check10, 1);
    f->Save_Alert_Settings();
    calls.clear();
    f.reload();
    EXPECT_EQ(calls, QStringList{"add"});
    setCheckValue(f->Check10, 0);
    EXPECT_EQ(calls, (QStringList{"add", "delete"}));
    f->Command1_Click(1); // "Cancel" ticks it again from the store
    EXPECT_EQ(calls, (QStringList{"add", "delete", "add"}));
}
