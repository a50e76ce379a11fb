// The options dialog's save buttons and "Cancel": what each stores, what it puts in force,
// the main window's size for the watch list, and the one update of "Save && Refresh".
#include "options_window_harness.h"

#include "core/program.h"
#include "platform/colours.h"
#include "platform/settings_store.h"
#include "shell/control_values.h"
#include "shell/main_window_height.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <gtest/gtest.h>

using namespace testing_support;
using core::Program;
using shell::Form2;

namespace {

QString stored(const QString &section, const QString &key) {
    return platform::SettingsStore::GetSetting(platform::AppName, section, key, "<none>");
}

const QByteArray ThreePlaces =
    crlf({"[ORVA INFO] Version 1.8.4", "Texas - DALLAS", "True", "Texas - HOUSTON", "False",
          "*Utah - Price", "False", "[INTERVAL]", " 0"});

// The main window as far as saving touches it: its geometry and window state, fitted by
// the height rule whenever the dialog asks for it.
struct MainWindowStandIn {
    shell::MainWindowGeometry geometry{100, 200, 9000, 5000, false, 0};
    bool minimised = false;
    int fitted = 0;
    // An odd pixel height, so that centring any height of the rule comes out whole.
    static constexpr int ScreenWidth = 1920 * 15, ScreenHeight = 1081 * 15;

    explicit MainWindowStandIn(Form2 &form) {
        Program::instance().hooks.ApplyMainHeight = [this, &form] {
            ++fitted;
            geometry = shell::Fit_Main_Window(geometry, minimised, int(form.watchList().size()),
                                              Program::instance().menu.DisScroll, ScreenWidth,
                                              ScreenHeight, 15);
        };
    }
};

} // namespace

// "Save && Refresh": hidden, grid blanked before the file is saved, the main window fitted,
// then exactly one update with the request text shown and a dial pending.
TEST(OptionsSave, SaveAndRefreshRunsOneUpdateOnABlankGrid) {
    LoadedForm f(ThreePlaces);
    Program &program = Program::instance();
    for (int row = 0; row < 10; ++row) {
        program.grid.setCell(row, core::Label4, "72");
        program.grid.setWarning(row, platform::Red);
    }
    program.vars.AlertSent = true;
    program.vars.AlertCycleCount = 4;
    program.vars.AlertRowsSent[3] = true;
    QStringList calls;
    bool blankAtUpdate = true;
    program.hooks.ApplyMainHeight = [&] { calls << "height"; };
    program.hooks.RNow_Click = [&] {
        calls << "update";
        for (int row = 0; row < 10; ++row)
            for (int label = core::Label2; label <= core::Label10; ++label)
                blankAtUpdate = blankAtUpdate && program.grid.cell(row, label).isEmpty();
        EXPECT_FALSE(f->isVisible());
        EXPECT_TRUE(program.vars.DialPending);
        EXPECT_EQ(program.status.panel(1), "Nubicast Requesting DATA ..... Please Wait");
        EXPECT_TRUE(QFile::exists(f.env.programFolder() + "/Orva.ini"));
    };
    f->show();
    f->Command1_Click(3); // "Delete All": a changed list can only be saved with a refresh
    EXPECT_FALSE(f->Command1[4]->isEnabled());

    f->Command1[0]->click();

    EXPECT_EQ(calls, (QStringList{"height", "update"}));
    EXPECT_TRUE(blankAtUpdate);
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(program.grid.warning(row), platform::ButtonFace);
    EXPECT_FALSE(program.vars.AlertSent);
    EXPECT_EQ(program.vars.AlertCycleCount, 0);
    EXPECT_FALSE(program.vars.AlertRowsSent[3]);
    EXPECT_TRUE(f->Command1[4]->isEnabled());
    EXPECT_EQ(stored("Settings", "NumberOfSites"), "-1");
}

// "Save && No Refresh" saves and fits the main window, but leaves the grid and the update
// alone.
TEST(OptionsSave, SaveWithoutRefreshRunsNoUpdate) {
    LoadedForm f(ThreePlaces);
    Program &program = Program::instance();
    program.grid.setCell(0, core::Label2, "DALLAS");
    program.grid.setWarning(0, platform::Red);
    int updates = 0, fits = 0;
    program.hooks.RNow_Click = [&] { ++updates; };
    program.hooks.ApplyMainHeight = [&] { ++fits; };
    f->show();
    f->Text2->setText("10001");

    f->Command1[4]->click();

    EXPECT_EQ(updates, 0);
    EXPECT_EQ(fits, 1);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(program.vars.DialPending);
    EXPECT_EQ(program.grid.cell(0, core::Label2), "DALLAS");
    EXPECT_EQ(program.grid.warning(0), platform::Red);
    EXPECT_EQ(stored("Settings", "Text2"), "10001");
    EXPECT_EQ(stored("Settings", "NumberOfSites"), " 2");
}

// The Internet boxes' minimums and the keys stored with them; the time-out in force is not
// changed by saving.
TEST(OptionsSave, InternetBoxesAndTheirMinimums) {
    struct Case {
        const char *timeOut, *pause;
        const char *storedTimeOut, *storedPause;
    };
    const std::vector<Case> cases = {
        {"5", "0", "30", "3"},       {"10", "", "10", "3"},      {"9.9", "1", "30", "1"},
        {"abc", "-2", "30", "3"},    {"45", "2.5", "45", "2.5"}, {" 12", "x7", " 12", "3"},
        {"45", "1e-999", "45", "3"},
    };
    LoadedForm f;
    Program::instance().vars.InetTimeOut = 30;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.timeOut) + " / " + c.pause);
        f->Text7->setText(c.timeOut);
        f->Text6->setText(c.pause);
        f->Command1_Click(4);
        EXPECT_EQ(stored("Internet", "Internet Time Out"), c.storedTimeOut);
        EXPECT_EQ(f->Text7->text(), c.storedTimeOut);
        EXPECT_EQ(stored("Internet", "Pause Time"), c.storedPause);
        EXPECT_EQ(f->Text6->text(), c.storedPause);
        EXPECT_EQ(Program::instance().vars.InetTimeOut, 30);
    }

    shell::setCheckValue(f->Check1[0], 1);
    shell::setCheckValue(f->Check6, 0);
    shell::setCheckValue(f->Check8, 2);
    shell::setCheckValue(f->Check9, 1);
    f->Option4[1]->setChecked(true);
    f->Slider1->setValue(75);
    f->Text5->setText("My ISP");
    Program::instance().vars.KeepLast = true;
    f->Command1_Click(4);
    const std::vector<std::pair<const char *, const char *>> keys = {
        {"AutoOff", "1"},    {"KeepLast", "0"},  {"WarnBlink", "2"},        {"CheckNews", "1"},
        {"Connection", "1"}, {"Time Out", "75"}, {"Dialup Name", "My ISP"},
    };
    for (const auto &[key, value] : keys)
        EXPECT_EQ(stored("Internet", key), value) << key;
    EXPECT_FALSE(Program::instance().vars.KeepLast);
}

// The copies other windows read: update interval, pop-up window, version check, and the
// alert sounds by kind.
TEST(OptionsSave, ValuesPutInForce) {
    LoadedForm f;
    f.env.writeProgramFile("Sounds/Bell.wav", "RIFF");
    f.env.writeProgramFile("Sounds/Horn.wav", "RIFF");
    f.reload();
    core::ProgramVars &vars = Program::instance().vars;
    const int minutes[] = {60, 45, 30, 15, 10, 5, 4, 3, 2, 1};
    for (int index = 0; index < 10; ++index) {
        SCOPED_TRACE(index);
        vars.UpdateInterval = 99;
        f->Combo1->setCurrentIndex(index);
        f->Command1_Click(4);
        EXPECT_EQ(vars.UpdateInterval, minutes[index]);
    }
    f->Combo1->setCurrentIndex(-1);
    f->Command1_Click(4);
    EXPECT_EQ(vars.UpdateInterval, 1) << "no choice keeps the interval in force";

    f->Option5[2]->setChecked(true);
    shell::setCheckValue(f->Check7, 1);
    f->Combo5[0]->setCurrentIndex(2);
    f->Combo5[5]->setCurrentIndex(-1);
    f->Command1_Click(4);
    EXPECT_EQ(stored("Settings", "PopUp"), "2");
    EXPECT_EQ(vars.PopUpWindow, 2);
    EXPECT_EQ(stored("Settings", "VerifyVersion"), "1");
    EXPECT_TRUE(vars.VerifyVersion);
    EXPECT_EQ(stored("Sounds", "Sound 0"), "2");
    EXPECT_EQ(stored("Sounds", "Sound 1"), "0");
    EXPECT_EQ(stored("Sounds", "Sound 5"), "-1");

    // No pop-up window chosen: the stored one and the one in force stay.
    for (QRadioButton *option : f->Option5) {
        option->setAutoExclusive(false);
        option->setChecked(false);
    }
    f->Command1_Click(4);
    EXPECT_EQ(stored("Settings", "PopUp"), "2");
    EXPECT_EQ(vars.PopUpWindow, 2);

    f.reload();
    EXPECT_EQ(f->Combo5[0]->currentText(), "Horn");
    EXPECT_EQ(f->Combo5[5]->currentIndex(), -1);
}

// The main window after a save: one row per watched place within 1 to 10, the ticker's
// extra room, centred on the screen; a minimised window keeps its size and place.
TEST(OptionsSave, MainWindowFitsTheWatchList) {
    struct Case {
        int places;
        bool ticker, minimised;
        int height;
        int tickerTop;
    };
    const std::vector<Case> cases = {
        {0, false, false, 1605, 0}, {0, true, false, 1935, 41},  {1, false, false, 1605, 0},
        {3, false, false, 2325, 0}, {10, false, false, 4845, 0}, {12, true, false, 5175, 257},
        {3, false, true, 5000, 0},  {0, true, true, 5000, 0},
    };
    LoadedForm f;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.places << " places, ticker " << c.ticker
                                        << ", minimised " << c.minimised);
        MainWindowStandIn main(*f);
        main.minimised = c.minimised;
        Program::instance().menu.DisScroll = c.ticker;
        f->List3->clear();
        for (int i = 0; i < c.places; ++i)
            f->addWatchEntry(QString("Texas - PLACE %1").arg(i));

        f->Command1_Click(4);

        EXPECT_EQ(main.fitted, 1);
        EXPECT_EQ(main.geometry.Height, c.height);
        EXPECT_EQ(main.geometry.Width, 9000);
        if (c.minimised) {
            EXPECT_EQ(main.geometry.Left, 100);
            EXPECT_EQ(main.geometry.Top, 200);
            EXPECT_FALSE(main.geometry.TickerVisible);
        } else {
            EXPECT_EQ(main.geometry.Left, (MainWindowStandIn::ScreenWidth - 9000) / 2);
            EXPECT_EQ(main.geometry.Top, (MainWindowStandIn::ScreenHeight - c.height) / 2);
            EXPECT_EQ(main.geometry.TickerVisible, c.ticker);
            if (c.ticker) {
                EXPECT_EQ(main.geometry.TickerTop, c.tickerTop);
            }
        }
    }
}

// "Cancel" brings back the stored watch list, Internet options and alert settings.
TEST(OptionsSave, CancelBringsBackWhatWasStored) {
    LoadedForm f(ThreePlaces);
    f->Text7->setText("60");
    shell::setCheckValue(f->Check6, 0);
    shell::setCheckValue(f->Check10, 1);
    f->Text8[0]->setText("mail.example.org");
    f->Option7[2]->setChecked(true);
    f->Text9->setText("5");
    f->List9->item(12)->setSelected(true);
    f->Command1_Click(4);

    f->show();
    f->Command1_Click(3);
    f->addWatchEntry("Texas - AUSTIN");
    f->Text7->setText("15");
    f->Text6->setText("8");
    shell::setCheckValue(f->Check6, 1);
    shell::setCheckValue(f->Check10, 0);
    f->Text8[0]->setText("other.example.org");
    f->Option7[0]->setChecked(true);
    f->List9->item(12)->setSelected(false);
    f->Combo1->setCurrentIndex(5);
    Program::instance().vars.InetTimeOut = 99;

    f->Command1_Click(1);

    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->watchList(), (QStringList{"Texas - DALLAS", "Texas - HOUSTON", "*Utah - Price"}));
    EXPECT_TRUE(f->Command1[4]->isEnabled());
    EXPECT_EQ(f->Text7->text(), "60");
    EXPECT_EQ(Program::instance().vars.InetTimeOut, 60);
    EXPECT_EQ(f->Text6->text(), "3");
    EXPECT_EQ(shell::checkValue(f->Check6), 0);
    EXPECT_EQ(shell::checkValue(f->Check10), 1);
    EXPECT_EQ(f->Text8[0]->text(), "mail.example.org");
    EXPECT_TRUE(f->Option7[2]->isChecked());
    EXPECT_EQ(f->Text9->text(), "5");
    EXPECT_FALSE(f->Text9->isHidden());
    EXPECT_TRUE(f->List9->item(12)->isSelected());
    EXPECT_EQ(f->Combo1->currentIndex(), 0);
}

// On a first run the dialog loads "Keep Last Site Update" ticked, but Cancel reads the
// missing key as unticked.
TEST(OptionsSave, CancelOnFirstRunUnticksKeepLast) {
    LoadedForm f;
    EXPECT_EQ(shell::checkValue(f->Check6), 1);
    f->Command1_Click(1);
    EXPECT_EQ(shell::checkValue(f->Check6), 0);
    EXPECT_FALSE(Program::instance().vars.KeepLast);
}

// Only ten places are watched and stored: saving a longer list keeps the first ten and
// tells the user which places were left out, instead of dropping them unseen. Ten or fewer
// save without a word.
TEST(OptionsSave, PlacesBeyondTheTenthAreNamedWhenSaved) {
    LoadedForm f(ThreePlaces);
    MainWindowStandIn main(*f);
    f->Command1_Click(4); // "Save && No Refresh" with three places
    EXPECT_TRUE(messages().shown.isEmpty());

    f->List3->clear();
    for (int i = 1; i <= 12; ++i)
        f->List3->addItem(QString("Texas - TOWN%1").arg(i));
    f->show();
    f->Command1_Click(4);
    ASSERT_EQ(messages().shown.size(), 1);
    const QString prompt = messages().shown[0].prompt;
    EXPECT_TRUE(prompt.contains("10")) << prompt.toStdString();
    EXPECT_TRUE(prompt.contains("Texas - TOWN11"));
    EXPECT_TRUE(prompt.contains("Texas - TOWN12"));
    EXPECT_FALSE(prompt.contains("Texas - TOWN10"));
    EXPECT_EQ(messages().shown[0].title, "Nubicast");
    QFile file(f.env.programFolder() + "/Orva.ini");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    EXPECT_TRUE(saved.contains("Texas - TOWN10\r\n"));
    EXPECT_FALSE(saved.contains("Texas - TOWN11"));
}
