// The Mini-Weather and Digital-Weather windows: close only hides them until the main
// window closes, their places between runs, the place buttons, the temperature colour,
// the animation timer at rest, the digit colours and the wind/gust alternation.
#include "core/program.h"
#include "displays/glyph_bank.h"
#include "platform/colours.h"
#include "platform/settings_store.h"
#include "platform/window_geometry.h"
#include "small_windows_fixture.h"

#include <functional>

using displays::DisplayState;
using displays::Weather;
using displays::WethWind;
using platform::SettingsStore;
using testing_support::SmallWindowsTest;
namespace glyph = displays::glyph;

namespace {
// Lets one test body run against both window kinds: load goes through instance(), loaded only
// reads the current pointer without creating anything, and unload returns Unload's result.
struct WindowKind {
    const char *section;
    std::function<QWidget &()> load;
    std::function<QWidget *()> loaded;
    std::function<bool()> unload;
};

// The section names double as the settings sections where each kind keeps its Left and Top.
const WindowKind Kinds[] = {
    {"MiniStartUp", [] { return std::ref<QWidget>(Weather::instance()); },
     [] { return static_cast<QWidget *>(Weather::loaded()); }, [] { return Weather::Unload(); }},
    {"DigitalStartUp", [] { return std::ref<QWidget>(WethWind::instance()); },
     [] { return static_cast<QWidget *>(WethWind::loaded()); }, [] { return WethWind::Unload(); }},
};

// An absent key reads as "Blank", which never equals a stored number.
QString stored(const char *section, const char *key) {
    return SettingsStore::GetSetting(platform::AppName, section, key, "Blank");
}
} // namespace

using SmallWindows = SmallWindowsTest;

TEST_F(SmallWindows, CloseOnlyHidesUntilTheMainWindowCloses) {
    for (const WindowKind &kind : Kinds) {
        SCOPED_TRACE(kind.section);
        QWidget &w = kind.load();
        w.show();
        // With YesYouCan false, close() returns false yet hides the window, and the same instance
        // stays loaded.
        DisplayState::instance().YesYouCan = false;
        EXPECT_FALSE(w.close());
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(kind.loaded(), &w);

        // Moved by the user, then the main window unloads: the place is stored.
        w.move(platform::toPixels(1500), platform::toPixels(3000));
        // Only now may Unload succeed and store the place; the stored values are in twips, so a
        // move to toPixels(1500) stores "1500".
        DisplayState::instance().YesYouCan = true;
        EXPECT_TRUE(kind.unload());
        EXPECT_EQ(kind.loaded(), nullptr);
        EXPECT_EQ(stored(kind.section, "Left"), "1500");
        EXPECT_EQ(stored(kind.section, "Top"), "3000");
        // Restored so the next kind starts in the same refused state as the first.
        DisplayState::instance().YesYouCan = false;
    }
}

TEST_F(SmallWindows, PlaceComesFromTheStoreOrTheTopRightCorner) {
    const int screenWidth = platform::screenWidthTwips();
    // A corner case expects left = screen width minus window width and top 0, and those values
    // written back to the store; a non-corner case expects the given numbers as read.
    struct Case {
        const char *what;
        const char *top; // nullptr: nothing stored
        const char *left;
        bool corner; // expected at the top right corner, and stored so
        int expectTop, expectLeft;
    } cases[] = {
        {"first run", nullptr, nullptr, true, 0, 0},
        {"stored place", "1500", "3000", false, 1500, 3000},
        {"right edge past the screen", "1500", "99990", true, 0, 0},
        {"bottom edge past the screen", "99990", "3000", true, 0, 0},
        {"one key missing", "1500", nullptr, true, 0, 0},
        {"text that is no number", "abc", "xyz", false, 0, 0},
    };
    for (const WindowKind &kind : Kinds) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(kind.section) + ": " + c.what);
            // Clears the section so each case sees only the keys it saves.
            SettingsStore::DeleteSection(platform::AppName, kind.section);
            if (c.top) SettingsStore::SaveSetting(platform::AppName, kind.section, "Top", c.top);
            if (c.left) SettingsStore::SaveSetting(platform::AppName, kind.section, "Left", c.left);
            QWidget &w = kind.load();
            const int width = platform::windowWidth(w);
            // For example, with a screen 19200 twips wide and a window 3000 twips wide, the
            // expected left is 16200.
            const int left = c.corner ? screenWidth - width : c.expectLeft;
            const int top = c.corner ? 0 : c.expectTop;
            // A 15-twip tolerance allows for the pixel-to-twip rounding: at 96 dpi one pixel is 15
            // twips.
            EXPECT_NEAR(platform::windowLeft(w), left, 15);
            EXPECT_EQ(platform::windowTop(w), top);
            if (c.corner) {
                EXPECT_EQ(stored(kind.section, "Left"), QString::number(platform::windowLeft(w)));
                EXPECT_EQ(stored(kind.section, "Top"), "0");
            }
            // A real unload lets the next case load a new window that reads the store afresh.
            DisplayState::instance().YesYouCan = true;
            kind.unload();
            DisplayState::instance().YesYouCan = false;
        }
    }
}

// Index 4 of Command1 is "<" and index 5 is ">". Each successful step updates the current row,
// reports it to the main window through option1Rows, and redraws the captions, the tray tip and
// the warning colour.
TEST_F(SmallWindows, MiniPlaceButtonsStepThroughTheWatchedRows) {
    fillRow(0, "AUSTIN", "SUNNY", "72", "S12", "HEAT INDEX 75");
    fillRow(1, "DALLAS/FT WORTH", "CLOUDY", "95", "NW15G25");
    fillRow(2, "EL PASO", "FAIR", "58");
    grid().setWarning(1, platform::Green);
    main.watchCount = 3;
    Weather &w = Weather::instance();
    // The minimise hand-off disabled "<" at row 0; a step away makes it usable again.
    w.Command1[4]->setEnabled(false);

    // "<" at row 0 does nothing.
    w.Command1_Click(4);
    EXPECT_EQ(vars().CurrentCity, 0);
    EXPECT_TRUE(main.option1Rows.isEmpty());

    // ">" moves to row 1 and shows it everywhere.
    w.Command1_Click(5);
    EXPECT_EQ(vars().CurrentCity, 1);
    EXPECT_EQ(main.option1Rows, QList<int>({1}));
    EXPECT_EQ(w.Place->Caption(), "DALLAS/FT WORTH");
    EXPECT_EQ(w.Conditions->Caption(), "CLOUDY");
    EXPECT_EQ(w.Temp->Caption(), "95");
    EXPECT_EQ(w.Wind->Caption(), "NW15G25");
    // 95 is at least 90, so the temperature is red.
    EXPECT_EQ(w.Temp->ForeColor(), platform::Red);
    EXPECT_EQ(w.Label1[0]->BackColor(), platform::Green);
    // The tip joins place, sky and temperature with " - ".
    EXPECT_EQ(tray().icons[1].tip, "DALLAS/FT WORTH - CLOUDY - 95");
    // Each successful step asks the main window once to redraw the digital display; a refused step
    // does not, so the count stays at 2 below.
    EXPECT_EQ(main.displayDigitalCalls, 1);
    EXPECT_TRUE(w.Command1[4]->isEnabled());

    // To the last watched row, then ">" hides itself and changes nothing else.
    w.Command1_Click(5);
    EXPECT_EQ(vars().CurrentCity, 2);
    EXPECT_TRUE(w.Command1[5]->isHidden());
    // Shown again so the check proves the refused ">" hides it anew.
    w.Command1[5]->show();
    w.Command1_Click(5);
    EXPECT_EQ(vars().CurrentCity, 2);
    EXPECT_TRUE(w.Command1[5]->isHidden());
    EXPECT_FALSE(w.Command1[4]->isHidden());
    EXPECT_EQ(main.displayDigitalCalls, 2);
}

// Rows 0, 1, 2 and 4 have places and row 3 is empty, with five rows watched. A step lands only on
// the next row, and it is refused when that row has no place instead of jumping past it.
TEST_F(SmallWindows, DigitalPlaceButtonsDoNotSkipAnEmptyRow) {
    fillRow(0, "AUSTIN", "SUNNY", "72");
    fillRow(1, "BOISE", "FAIR", "60");
    fillRow(2, "CHICAGO", "RAIN", "59");
    fillRow(4, "DENVER", "SNOW", "20");
    main.watchCount = 5;
    WethWind &d = WethWind::instance();
    vars().CurrentCity = 1;
    d.Command1_Click(5);
    EXPECT_EQ(vars().CurrentCity, 2);
    // By now a Mini-Weather window is expected to be loaded and to show the row chosen in the
    // digital window.
    Weather &mini = *Weather::loaded();
    EXPECT_EQ(mini.Place->Caption(), "CHICAGO");
    // 59 is below 60, so the temperature is blue.
    EXPECT_EQ(mini.Temp->ForeColor(), platform::Blue);
    // Row 3 has no place: ">" from row 2 does nothing.
    d.Command1_Click(5);
    EXPECT_EQ(vars().CurrentCity, 2);
    // Only the step to row 2 reached the main window; the refused one reported nothing.
    EXPECT_EQ(main.option1Rows, QList<int>({2}));
    // Two "<" steps from row 2 reach row 0, where both windows disable "<" while ">" stays
    // enabled.
    d.Command1_Click(4);
    d.Command1_Click(4);
    EXPECT_EQ(vars().CurrentCity, 0);
    EXPECT_FALSE(d.Command1[4]->isEnabled());
    EXPECT_FALSE(mini.Command1[4]->isEnabled());
    EXPECT_TRUE(d.Command1[5]->isEnabled());
}

// Below 60 is blue, 60 to 89 is the button text colour, and 90 and up is red; an empty text and a
// negative value both count as below 60.
TEST_F(SmallWindows, TemperatureColourThresholds) {
    struct Case {
        const char *temp;
        uint32_t colour;
    } cases[] = {{"59", platform::Blue}, {"60", platform::ButtonText}, {"89", platform::ButtonText},
                 {"90", platform::Red},  {"", platform::Blue},         {"-5", platform::Blue}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.temp);
        EXPECT_EQ(Weather::Temp_Colour(c.temp), c.colour);
    }
}

TEST_F(SmallWindows, MiniAnimationRunsOnlyWhileTheWindowIsShown) {
    Weather &w = Weather::instance();
    // Timer1 is enabled from the load at 25 ms, but only as the pace setting for the animation.
    EXPECT_TRUE(w.Timer1->Enabled());
    EXPECT_EQ(w.Timer1->Interval(), 25);
    EXPECT_FALSE(w.Gif89a1[0]->running());
    w.show();
    EXPECT_TRUE(w.Gif89a1[0]->running());
    // The control paces the picture and never wakes the program itself.
    EXPECT_FALSE(w.Timer1->running());
    // Mode 1 makes the timer tick switch from picture 0 to picture 1.
    vars().AnimationMode = 1;
    w.Timer1_Timer();
    EXPECT_TRUE(w.Gif89a1[1]->isVisible() && w.Gif89a1[1]->running());
    EXPECT_FALSE(w.Gif89a1[0]->isVisible() || w.Gif89a1[0]->running());
    EXPECT_EQ(w.Gif89a1[1]->frameDelay(), 25);
    // A new interval retimes the running picture at once.
    w.Timer1->setInterval(100);
    EXPECT_EQ(w.Gif89a1[1]->frameDelay(), 100);
    w.Timer1->setEnabled(false); // the shutdown stops the animation
    EXPECT_FALSE(w.Gif89a1[1]->running());
    w.Timer1->setEnabled(true);
    EXPECT_TRUE(w.Gif89a1[1]->running());
    // Hiding stops the picture but keeps Timer1's Enabled flag, so showing the window again can
    // restart it.
    w.hide();
    EXPECT_FALSE(w.Gif89a1[1]->running());
    EXPECT_TRUE(w.Timer1->Enabled());
    // The digital window's animations rest while it is hidden too.
    WethWind &d = WethWind::instance();
    EXPECT_FALSE(d.Gif89a2->running());
    d.show();
    EXPECT_TRUE(d.Gif89a2->running());
    d.hide();
    EXPECT_FALSE(d.Gif89a2->running());
}

// cellPicture returns a glyph index, and colour set n occupies PerSet indexes starting at n *
// PerSet, so set 0 is the plain glyph index.
TEST_F(SmallWindows, DigitColorChangeRepaintsStaticCellsInTheChosenSet) {
    WethWind &d = WethWind::instance();
    EXPECT_EQ(d.cellPicture(19), glyph::Degree); // green at load
    bool drawn = false;
    // Draws "72" into the first cells: cell 0 shows glyph 7, and cell 2 is left unlit because the
    // text has no character for it.
    displays::Pick_Graphic("72", "000102", drawn);
    EXPECT_TRUE(drawn);
    EXPECT_EQ(d.cellPicture(0), 7);
    EXPECT_EQ(d.cellPicture(2), glyph::Unlit); // a text shorter than the cells leaves them

    // Changing the colour repaints every digit cell as unlit in the new set, including cells 0 and
    // 1 that held 72, and redraws the fixed symbols in the new set.
    core::Program::instance().vars.DigitColor = 2;
    d.DigitColorChange();
    // The start of set 2; for example, the degree cell must hold 2 * PerSet + Degree.
    const int c = 2 * glyph::PerSet;
    for (int cell : {0, 1, 2, 13, 17, 23, 31})
        EXPECT_EQ(d.cellPicture(cell), c + glyph::Unlit) << "cell " << cell;
    EXPECT_EQ(d.cellPicture(19), c + glyph::Degree);
    EXPECT_EQ(d.cellPicture(20), c + glyph::Degree);
    EXPECT_EQ(d.cellPicture(18), c + glyph::Percent);
    EXPECT_EQ(d.cellPicture(21), c + glyph::MPH);
    EXPECT_EQ(d.cellPicture(14), c + glyph::Point);
    EXPECT_EQ(d.cellPicture(29), c + glyph::Colon);
    EXPECT_FALSE(d.Image1[22]->isVisible());
}

// Each tick of the 2000 ms timer shows the gust and then the wind speed in turn, but only while a
// gust is set. Cells 25, 24 and 23 hold the three direction characters, and cells 11, 10 and 9
// hold the speed.
TEST_F(SmallWindows, WindAndGustAlternateEveryTwoSeconds) {
    WethWind &d = WethWind::instance();
    EXPECT_EQ(d.Timer1->Interval(), 2000);
    DisplayState &s = DisplayState::instance();
    auto cells = [&](std::initializer_list<int> list) {
        QList<int> out;
        for (int cell : list)
            out.append(d.cellPicture(cell));
        return out;
    };
    const int U = glyph::Unlit;

    // Without a gust the display keeps what was drawn.
    s.DigWindDir = " NW";
    s.DigWindSpeed = " 15";
    s.DigWindGust = "";
    d.Timer1_Timer();
    // Nothing was drawn before, so all-unlit cells show that the tick wrote nothing.
    EXPECT_EQ(cells({25, 24, 23, 11, 10, 9}), QList<int>({U, U, U, U, U, U}));

    s.DigWindGust = " 25";
    d.Timer1_Timer();
    // The leading space of each three-character field leaves its first cell unlit: " 25" becomes
    // U, 2, 5 in cells 11, 10 and 9, and the direction cells show the G glyph.
    EXPECT_EQ(cells({25, 24, 23, 11, 10, 9}), QList<int>({U, glyph::G, U, U, 2, 5}));
    d.Timer1_Timer();
    // The next tick writes the wind: " NW" and " 15".
    EXPECT_EQ(cells({25, 24, 23, 11, 10, 9}), QList<int>({U, glyph::N, glyph::W, U, 1, 5}));
}

// The mail flags use -1 for set and 0 for cleared. A Timer2 tick shows the mail pictures in both
// windows, sets the tip and clears MailOnce, and a click acknowledges and clears them again.
TEST_F(SmallWindows, MailAndWarningPicturesAcknowledgeOnClick) {
    fillRow(0, "AUSTIN", "SUNNY", "72");
    Weather &mini = Weather::instance();
    WethWind &d = WethWind::instance();
    core::Program::instance().vars.NewMail = -1;
    core::Program::instance().vars.MailOnce = -1;
    mini.Timer2_Timer();
    EXPECT_FALSE(mini.Image1[2]->isHidden());
    EXPECT_FALSE(d.Image1[22]->isHidden());
    EXPECT_EQ(tray().icons[1].tip, "You Have Mail");
    EXPECT_EQ(core::Program::instance().vars.MailOnce, 0);

    // A click on any digit cell clears the mail indicators.
    d.Image1_Click(3);
    EXPECT_TRUE(d.Image1[22]->isHidden());
    EXPECT_FALSE(mini.Image1[2]->hasPicture());
    EXPECT_FALSE(core::Program::instance().status.mailPicture());

    // Clicking the digital window's warning picture clears row 0's pending warning and sound, sets
    // the row's colour to red in the grid and in the mini window, and hides the picture.
    vars().WarnPending[0] = -1;
    vars().WarnSoundPending[0] = -1;
    d.Image2->show();
    d.Image2_Click();
    EXPECT_EQ(vars().WarnPending[0], 0);
    EXPECT_EQ(vars().WarnSoundPending[0], 0);
    EXPECT_EQ(grid().warning(0), platform::Red);
    EXPECT_EQ(mini.Label1[0]->BackColor(), platform::Red);
    EXPECT_TRUE(d.Image2->isHidden());
}
