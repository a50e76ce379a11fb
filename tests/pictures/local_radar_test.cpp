// The local radar list: the loader's file cases and the entries' roads by kind.
#include "picture_test_support.h"
#include "pictures/local_radar.h"
#include "test_env.h"

#include <gtest/gtest.h>

using picture_tests::RecordingRoads;
using pictures::LocalRadarMenu;

namespace {
// Each test gets its own TestEnv and the one shared menu instance, and SetUp puts that menu back
// in its design state, so entries loaded by an earlier test never show in a later one.
struct LocalRadarList : ::testing::Test {
    testing_support::TestEnv env;
    LocalRadarMenu &menu = LocalRadarMenu::instance();
    void SetUp() override { menu.designState(); }
    // Writes the lines as a Latin-1 file with CR LF after every line, the last one included, and
    // then runs the real loader on it.
    void load(const QStringList &lines) {
        env.writeProgramFile("LocalRadar.ovd", lines.join("\r\n").toLatin1() + "\r\n");
        pictures::Load_Local_Radar();
    }
    // Only visible entries count, in menu order, so hidden slots (the design state's spares and
    // incomplete records) drop out of the comparison.
    QStringList shownCaptions() const {
        QStringList out;
        for (const auto &entry : menu.LocalRadar)
            if (entry.visible) out << entry.caption;
        return out;
    }
};

QStringList record(const QString &name, const QString &kind = "NO") {
    return {name, "http://radar.test/" + name.left(3) + ".gif", kind};
}
} // namespace

// Eleven records are written, but only the first ten captions are expected.
TEST_F(LocalRadarList, TenRecordsFillTheMenuAndAnEleventhIsIgnored) {
    QStringList lines{"[LOCAL RADAR]"};
    for (int i = 0; i < 11; ++i)
        lines << record(QString("Radar %1").arg(i));
    load(lines << "[END]");
    QStringList expected;
    for (int i = 0; i < 10; ++i)
        expected << QString("Radar %1").arg(i);
    EXPECT_EQ(shownCaptions(), expected);
    // Every name here begins with "Rad", so the tenth slot's address is the same "Rad.gif" as all
    // the others; the check shows that slot 9 was filled from the file.
    EXPECT_EQ(menu.LocalRadars[9][0], "http://radar.test/Rad.gif");
    for (const auto &entry : menu.LocalRadar)
        EXPECT_TRUE(entry.enabled);
}

// The 31-letter name is expected back with 26 letters, and the kind "yes" in lower case takes the
// animated road.
TEST_F(LocalRadarList, NamesAreCutKindsIgnoreCaseTheHeaderDoesNot) {
    load({"[LOCAL RADAR]", "Northern Gulf Coast Radars Loop", "http://radar.test/a.gif", "yes",
          "[END]"});
    EXPECT_EQ(shownCaptions(), QStringList{"Northern Gulf Coast Radars"});
    EXPECT_EQ(shownCaptions()[0].size(), 26);
    RecordingRoads roads;
    pictures::LocalRadar_Click(0);
    EXPECT_EQ(roads.calls,
              QStringList{"animated http://radar.test/a.gif | Northern Gulf Coast Radars"});

    // The design state is restored first, so what follows shows only what the mixed-case header
    // does.
    menu.designState();
    // With "[Local Radar]" instead of "[LOCAL RADAR]" nothing is loaded: the header is matched
    // case for case.
    load({"[Local Radar]", "Mobile", "http://radar.test/m.gif", "NO", "[END]"});
    EXPECT_EQ(shownCaptions(), QStringList{"(blank)"}); // the design state: entry 0 only
    EXPECT_EQ(menu.LocalRadars[0][0], QString());
}

// A record with an empty name leaves its slot untouched. Records that lack an address or a kind
// keep their name but stay hidden. Loading goes on to the records after them.
TEST_F(LocalRadarList, IncompleteRecordsArePassedOverAndTheLaterOnesLoad) {
    load({"[LOCAL RADAR]", "First", "http://radar.test/1.gif", "NO", "", "http://radar.test/2.gif",
          "NO",                                     // no name: slot 1 left as it was
          "No Address", "", "NO",                   // kept for the editor, not shown
          "No Kind", "http://radar.test/4.gif", "", // likewise
          "Fifth", "http://radar.test/5.gif", "NEX", "[END]"});
    EXPECT_EQ(shownCaptions(), QStringList({"First", "Fifth"}));
    EXPECT_EQ(menu.LocalRadar[1].caption, "(blank)");
    EXPECT_EQ(menu.LocalRadar[2].caption, "No Address");
    EXPECT_FALSE(menu.LocalRadar[2].visible);
    EXPECT_EQ(menu.LocalRadars[2][0], QString());
    EXPECT_EQ(menu.LocalRadar[4].caption, "Fifth");
    RecordingRoads roads;
    // Slot 2 is hidden and has no address, so clicking it calls no road at all.
    pictures::LocalRadar_Click(2);
    EXPECT_TRUE(roads.calls.isEmpty());
}

// NO leads to the still road, YES to the animated one, NEX to the radar road and "nexa" to the
// animated radar road, so kinds match without regard to case; GIF matches no road.
TEST_F(LocalRadarList, EachKindTakesItsRoadAndAnUnknownKindNone) {
    load({"[LOCAL RADAR]", "Still", "http://radar.test/s.gif", "NO", "Loop",
          "http://radar.test/l.gif", "YES", "Mobile  AL",
          "Southeast/Alabama/Mobile/BaseReflectivity/@/x/mob+", "NEX", "Mobile Loop",
          "Southeast/Alabama/Mobile/RadarLoop/@/y/mob+", "nexa", "Odd", "http://radar.test/o.gif",
          "GIF", "[END]"});
    EXPECT_EQ(shownCaptions().size(), 5); // an unknown kind is shown all the same
    RecordingRoads roads;
    // Six slots are clicked but four calls are expected: "Odd" at slot 4 and the unfilled slot 5
    // call nothing.
    for (int i = 0; i < 6; ++i)
        pictures::LocalRadar_Click(i);
    EXPECT_EQ(roads.calls,
              QStringList({"still http://radar.test/s.gif | Still",
                           "animated http://radar.test/l.gif | Loop",
                           "nexrad Southeast/Alabama/Mobile/BaseReflectivity/@/x/mob+ | Mobile  AL",
                           "nexrad-animated Southeast/Alabama/Mobile/RadarLoop/@/y/mob+ | "
                           "Mobile Loop"}));
}

// With no file present, the loader leaves the design state as it is. A file that stops after a
// name, with no address, kind or "[END]", still loads every complete record before it and keeps
// the cut record hidden.
TEST_F(LocalRadarList, NoFileOrAFileCutShortLoadsWhatIsThere) {
    pictures::Load_Local_Radar();
    EXPECT_EQ(shownCaptions(), QStringList{"(blank)"});
    load({"[LOCAL RADAR]", "Only", "http://radar.test/o.gif", "NO", "Cut"});
    EXPECT_EQ(shownCaptions(), QStringList{"Only"});
    EXPECT_EQ(menu.LocalRadar[1].caption, "Cut");
    EXPECT_FALSE(menu.LocalRadar[1].visible);
}
