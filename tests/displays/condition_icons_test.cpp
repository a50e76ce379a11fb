// The condition picture of a row: the night offset by the clock, the user's definitions
// before the built-in list, the sky cell trimmed in the grid, and "Add Definition" with its
// refusals and replacements through the definitions file.
#include "art/tray_art.h"
#include "displays/condition_icons.h"
#include "displays/icon_defs.h"
#include "small_windows_fixture.h"

#include <QFile>

using displays::Condition_Icon_Number;
using displays::DefinitionAdded;
using displays::DisplayState;
using testing_support::SmallWindowsTest;

namespace {
struct ClockAt {
    explicit ClockAt(QTime t) {
        displays::ConditionClock = [t] { return t; };
    }
    ~ClockAt() { displays::ConditionClock = nullptr; }
};
} // namespace

TEST(ConditionIcons, SkyTextsByTheClockAndTheDefinitions) {
    const QStringList keyword = {"HAZE", "VOLCANIC ASH", "rain"};
    const QList<int32_t> number = {0, 15, 3};
    struct Case {
        const char *sky;
        int hour, minute;
        int icon;
    } cases[] = {
        {"CLEAR", 18, 59, 0},
        {"CLEAR", 19, 0, 20},
        {"CLEAR", 5, 59, 20},
        {"CLEAR", 6, 0, 0},
        {"clear", 12, 0, 0},
        {"HAZE", 12, 0, 0}, // user's
        {"HAZE", 23, 0, 20},
        {"FOG", 12, 0, 5},
        {"VOLCANIC ASH", 12, 0, 12},
        {"VOLCANIC ASH", 22, 0, 12},
        {"RAIN", 12, 0, 3},
        {"RAIN/FOG", 12, 0, 4},
        {"SHOWERS", 12, 0, 8},
        {"LIGHT RAIN", 21, 0, 28},
        {"SNOW  RAIN", 12, 0, 10},
        {"SNOW RAIN", 12, 0, 12},
        {"MOCLDY", 3, 0, 31},
        {"TSTM", 12, 0, 7},
        {"FLURRIES", 12, 0, 9},
        {"PARTLY CLOUDY", 12, 0, 1},
        {"CLOUDY", 12, 0, 2},
        {"SNOW/FREEZINGFO", 12, 0, 6},
        {"", 12, 0, 12},
        {"", 23, 0, 12},
        {"NOREPORT", 23, 0, 12},
        {"N/A", 12, 0, 12},
        {"SUNNY AND WARM", 12, 0, 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString("%1 at %2:%3").arg(c.sky).arg(c.hour).arg(c.minute).toStdString());
        EXPECT_EQ(Condition_Icon_Number(c.sky, c.hour, keyword, number), c.icon);
    }
}

using ConditionHolder = SmallWindowsTest;

TEST_F(ConditionHolder, PickTrimsTheGridCellAndFillsTheHolder) {
    ClockAt noon(QTime(12, 0));
    DisplayState::instance().IconKeyword = {"RAIN"};
    DisplayState::instance().IconNumber = {0};
    fillRow(0, "DALLAS", " rain ", "72");
    EXPECT_TRUE(displays::Pick_Condition_Icon(0));
    // Trimmed in the grid; the user's RAIN does not match rain (case counts), the built-in
    // list does.
    EXPECT_EQ(grid().cell(0, core::Label3), "rain");
    EXPECT_EQ(displays::Current_Icon_Number(), 3);
    EXPECT_EQ(displays::Current_Icon().cacheKey(), art::TrayArt::conditionIcon(3).cacheKey());

    // The night offset by the clock the holder reads.
    fillRow(2, "AUSTIN", "CLEAR", "70");
    const struct {
        QTime at;
        int icon;
    } clock[] = {
        {QTime(18, 59, 59), 0}, {QTime(19, 0), 20}, {QTime(5, 59, 59), 20}, {QTime(6, 0), 0}};
    for (const auto &c : clock) {
        SCOPED_TRACE(c.at.toString().toStdString());
        ClockAt at(c.at);
        displays::Pick_Condition_Icon(2);
        EXPECT_EQ(displays::Current_Icon_Number(), c.icon);
    }

    fillRow(1, "TULSA", "NOREPORT", "60");
    ClockAt night(QTime(23, 30));
    displays::Pick_Condition_Icon(1);
    EXPECT_EQ(displays::Current_Icon_Number(), 12);
}

TEST_F(ConditionHolder, AddDefinitionRefusesSplittersAndReplacesKnownKeywords) {
    DisplayState &s = DisplayState::instance();
    s.IconKeyword = {QString()};
    s.IconNumber = {0};
    struct Case {
        const char *keyword;
        int category;
        DefinitionAdded result;
        QStringList keywords;
        QList<int32_t> numbers;
    } cases[] = {
        {"HAZE", 0, DefinitionAdded::Added, {"HAZE"}, {0}},
        {"SNOW, BLOWING", 6, DefinitionAdded::Refused, {"HAZE"}, {0}},
        {"\"FOG\"", 5, DefinitionAdded::Refused, {"HAZE"}, {0}},
        {"SMOG", 5, DefinitionAdded::Added, {"HAZE", "SMOG"}, {0, 5}},
        {"HAZE", 11, DefinitionAdded::Replaced, {"HAZE", "SMOG"}, {11, 5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keyword);
        EXPECT_EQ(displays::Add_Icon_Definition(c.keyword, c.category), c.result);
        EXPECT_EQ(s.IconKeyword, c.keywords);
        EXPECT_EQ(s.IconNumber, c.numbers);
    }
    // The file round trip keeps every later pair in its place, and the replaced category
    // is in force after the next start.
    displays::Save_Icon_Defs();
    QFile file(env.programFolder() + "/OVIcons.ovd");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("[ICON DEFS]\r\nHAZE\r\n11\r\nSMOG\r\n5\r\n[END]\r\n"));
    s.IconKeyword = {QString()};
    s.IconNumber = {0};
    displays::Load_Icon_Defs();
    EXPECT_EQ(Condition_Icon_Number("HAZE", 12, s.IconKeyword, s.IconNumber), 11);
    EXPECT_EQ(Condition_Icon_Number("SMOG", 20, s.IconKeyword, s.IconNumber), 25);
}
