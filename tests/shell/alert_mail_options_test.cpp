// What the alert e-mail reads of the options dialog's "E-Mail Alerts" page.
#include "options_window_harness.h"

#include "shell/control_values.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace testing_support;
using shell::setCheckValue;

TEST(AlertMailOptions, ThePageIsReadAsTheUserLeftIt) {
    LoadedForm f;
    ASSERT_TRUE(f.loaded);
    f->Text8[0]->setText("mail.example.org");
    f->Text8[1]->setText("wx");
    f->Text8[2]->setText("me@example.org");
    f->Option8[0]->setChecked(true);
    f->Option7[2]->setChecked(true);
    f->Text9->setText("3");
    f->Text10[0]->setText("35");
    f->Text10[1]->setText("89");
    setCheckValue(f->Check11[0], 0);
    setCheckValue(f->Check11[1], 1);
    // The third and fourth boxes drive LowTempOn and HighTempOn, and the first two drive
    // StateWarning and CityWarning.
    setCheckValue(f->Check11[2], 1); // "TEMP <"
    setCheckValue(f->Check11[3], 0); // "TEMP >"
    setCheckValue(f->Check12, 1);
    // Rows are selected 12 before 10, but SkyConditions follows the list's row order.
    f->List9->clearSelection();
    f->List9->item(12)->setSelected(true); // FOG
    f->List9->item(10)->setSelected(true); // PARTLY CLOUDY
    f->addWatchEntry("AUSTIN, TX");
    f->addWatchEntry("TULSA, OK");

    const alerts::AlertMailOptions o = f->alertMailOptions();
    EXPECT_EQ(o.HostName, "mail.example.org");
    EXPECT_EQ(o.UserName, "wx");
    EXPECT_EQ(o.SendTo, "me@example.org");
    // Option8[0] reads as AllCities and Option8[1] as not, and Cycle is the index of the checked
    // Option7 button.
    EXPECT_TRUE(o.AllCities);
    EXPECT_EQ(o.Cycle, 2);
    EXPECT_EQ(o.CycleNumber, "3");
    EXPECT_EQ(o.TempLow, "35");
    EXPECT_EQ(o.TempHigh, "89");
    EXPECT_FALSE(o.StateWarning);
    EXPECT_TRUE(o.CityWarning);
    EXPECT_TRUE(o.LowTempOn);
    EXPECT_FALSE(o.HighTempOn);
    EXPECT_TRUE(o.HighPriority);
    EXPECT_EQ(o.SkyConditions, QStringList({"PARTLY CLOUDY", "FOG"})); // list order
    // RowCount must match List3's entry count rather than a fixed number.
    EXPECT_EQ(o.RowCount, f->List3->count());

    // Flipping the buttons and swapping the threshold boxes shows each call reads the controls
    // afresh.
    f->Option8[1]->setChecked(true);
    f->Option7[0]->setChecked(true);
    setCheckValue(f->Check11[2], 0);
    setCheckValue(f->Check11[3], 1);
    const alerts::AlertMailOptions again = f->alertMailOptions();
    EXPECT_FALSE(again.AllCities);
    EXPECT_EQ(again.Cycle, 0);
    EXPECT_FALSE(again.LowTempOn);
    EXPECT_TRUE(again.HighTempOn);
}
