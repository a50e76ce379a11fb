// The icon definitions file: reading (header check, pairs, skipped members, "[END]" or the
// end of the file, a missing file) and writing (byte for byte, CR LF, nothing without
// definitions).
#include "displays/display_state.h"
#include "displays/icon_defs.h"
#include "full_disk.h"
#include "test_env.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using displays::DisplayState;
using testing_support::TestEnv;

namespace {
// A keyword list and a number list that run in parallel, as Load_Icon_Defs fills them.
struct Arrays {
    QStringList keyword;
    QList<int32_t> number;
};

// A file that cannot be opened reads as an empty array, so a missing file compares as empty.
QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(IconDefs, LoadReadsPairsUntilEndAndSkipsIncompleteOnes) {
    struct Case {
        const char *what;
        std::optional<QByteArray> file; // nothing: no file at all
        Arrays before;
        Arrays expected;
    };
    // One empty keyword paired with 0, the state a new start begins with.
    const Arrays none{{""}, {0}};
    // The arrays are replaced only when at least one pair is read: a missing file, a wrong first
    // line and a header alone all leave them as they were. Values are rounded half to even, so 2.5
    // gives 2 and 3.5 gives 4. A pair with an empty keyword or category is skipped.
    const Case cases[] = {
        {"missing file", std::nullopt, {{"FOG"}, {5}}, {{"FOG"}, {5}}},
        {"wrong first line", QByteArray("[ICONS]\r\nHAZE\r\n0\r\n[END]\r\n"), none, none},
        {"header only", QByteArray("[ICON DEFS]\r\n[END]\r\n"), {{"FOG"}, {5}}, {{"FOG"}, {5}}},
        {"two pairs",
         QByteArray("[ICON DEFS]\r\nHAZE\r\n0\r\nRAIN\r\n3\r\n[END]\r\n"),
         none,
         {{"HAZE", "RAIN"}, {0, 3}}},
        {"LF lines, no [END]",
         QByteArray("[ICON DEFS]\nHAZE\n0\nRAIN\n3\n"),
         none,
         {{"HAZE", "RAIN"}, {0, 3}}},
        {"[END] stops",
         QByteArray("[ICON DEFS]\r\nHAZE\r\n0\r\n[END]\r\nRAIN\r\n3\r\n"),
         none,
         {{"HAZE"}, {0}}},
        {"[END] as category stops",
         QByteArray("[ICON DEFS]\r\nHAZE\r\n0\r\nRAIN\r\n[END]\r\nSNOW\r\n6\r\n"),
         none,
         {{"HAZE"}, {0}}},
        {"empty keyword or category skipped",
         QByteArray("[ICON DEFS]\r\n\r\n3\r\nHAZE\r\n\r\nSMOKE\r\n5\r\n[END]\r\n"),
         none,
         {{"SMOKE"}, {5}}},
        {"keyword without category at the end",
         QByteArray("[ICON DEFS]\r\nHAZE\r\n0\r\nRAIN\r\n"),
         none,
         {{"HAZE"}, {0}}},
        {"categories rounded half to even, text as 0, out of range kept",
         QByteArray("[ICON DEFS]\r\nA\r\n2.5\r\nB\r\n3.5\r\nC\r\nx\r\nD\r\n15\r\n[END]\r\n"),
         none,
         {{"A", "B", "C", "D"}, {2, 4, 0, 15}}},
        {"blanks around fields dropped, quoted comma kept",
         QByteArray("[ICON DEFS]\r\n  HAZE  \r\n 1 \r\n\"SNOW, BLOWING\"\r\n6\r\n[END]\r\n"),
         none,
         {{"HAZE", "SNOW, BLOWING"}, {1, 6}}},
        {"pairs replace longer arrays from index 0",
         QByteArray("[ICON DEFS]\r\nHAZE\r\n0\r\n[END]\r\n"),
         {{"A", "B", "C"}, {1, 2, 3}},
         {{"HAZE"}, {0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TestEnv env;
        const QString path = env.programFolder() + "/OVIcons.ovd";
        // With no content, no file is written, so the missing-file case really has no file.
        if (c.file) env.writeProgramFile("OVIcons.ovd", *c.file);
        Arrays arrays = c.before;
        displays::Load_Icon_Defs(path, arrays.keyword, arrays.number);
        EXPECT_EQ(arrays.keyword, c.expected.keyword);
        EXPECT_EQ(arrays.number, c.expected.number);
    }
}

TEST(IconDefs, SaveWritesTheFileByteForByteAndLoadsItBack) {
    TestEnv env;
    DisplayState &s = DisplayState::instance();
    s.IconKeyword = {"HAZE", "LIGHT RAIN SHOWERS", "SNOW, BLOWING"};
    s.IconNumber = {0, 8, 6};
    // Save takes the arrays from DisplayState and writes them to OVIcons.ovd in the program
    // folder. The result is compared with the fixture byte for byte.
    displays::Save_Icon_Defs();
    EXPECT_EQ(readAll(env.programFolder() + "/OVIcons.ovd"),
              testing_support::readFixture("displays/OVIcons.ovd"));

    // The next start: one empty element, then the file.
    s.IconKeyword = {QString()};
    s.IconNumber = {0};
    // Called without arguments, Load reads the same file back into DisplayState.
    displays::Load_Icon_Defs();
    EXPECT_EQ(s.IconKeyword, QStringList({"HAZE", "LIGHT RAIN SHOWERS", "SNOW, BLOWING"}));
    EXPECT_EQ(s.IconNumber, QList<int32_t>({0, 8, 6}));
}

TEST(IconDefs, SaveWithoutDefinitionsLeavesTheFileAlone) {
    TestEnv env;
    const QByteArray old = "[ICON DEFS]\r\nFOG\r\n5\r\n[END]\r\n";
    env.writeProgramFile("OVIcons.ovd", old);
    DisplayState &s = DisplayState::instance();
    // A single empty keyword counts as no definitions, so the old file must come through
    // unchanged.
    s.IconKeyword = {QString()};
    s.IconNumber = {0};
    displays::Save_Icon_Defs();
    EXPECT_EQ(readAll(env.programFolder() + "/OVIcons.ovd"), old);
}

TEST(IconDefs, LoadFindsTheFileWhateverItsCase) {
    TestEnv env;
    // The file name differs from OVIcons.ovd only in case, and Load still finds it.
    env.writeProgramFile("ovicons.OVD", "[ICON DEFS]\r\nHAZE\r\n0\r\n[END]\r\n");
    displays::Load_Icon_Defs();
    EXPECT_EQ(DisplayState::instance().IconKeyword, QStringList({"HAZE"}));
    EXPECT_EQ(DisplayState::instance().IconNumber, QList<int32_t>({0}));
}

namespace {
// A definition added on a disk that has filled up: the file keeps the earlier definitions.
void saveOnFullDisk(const TestEnv &env, const std::function<void()> &fillDisk) {
    DisplayState &s = DisplayState::instance();
    s.IconKeyword = {"HAZE", "LIGHT RAIN SHOWERS", "SNOW, BLOWING"};
    s.IconNumber = {0, 8, 6};
    displays::Save_Icon_Defs();
    const QByteArray before = readAll(env.programFolder() + "/OVIcons.ovd");
    // This fixes the starting file, so the later check shows that the failed second save left
    // these bytes in place.
    ASSERT_EQ(before, testing_support::readFixture("displays/OVIcons.ovd"));
    s.IconKeyword.append("FREEZING FOG");
    s.IconNumber.append(3);
    // The disk is filled only after the first save, so only the save of four definitions runs
    // short of room.
    fillDisk();
    displays::Save_Icon_Defs();
    EXPECT_EQ(readAll(env.programFolder() + "/OVIcons.ovd"), before);
}
} // namespace

TEST(IconDefs, FailedWriteKeepsTheEarlierFile) {
    TestEnv env;
    std::unique_ptr<testing_support::FileSizeLimit> limit;
    saveOnFullDisk(env, [&] {
        // The limit is made inside the callback and held by the test's unique_ptr, so it outlives
        // the call and covers only the second save. The ASSERT inside the lambda returns from the
        // lambda alone.
        limit = std::make_unique<testing_support::FileSizeLimit>(40);
        ASSERT_TRUE(limit->active());
    });
}

TEST(IconDefs, FullTmpfsKeepsTheEarlierFile) {
    TestEnv env;
    testing_support::SmallTmpfs disk(env.programFolder());
    // When the small tmpfs cannot be mounted, the test is skipped with the reason rather than
    // failed.
    if (!disk.mounted()) GTEST_SKIP() << "full-disk case skipped: " << disk.reason();
    saveOnFullDisk(env, [&] { disk.fill(); });
}
