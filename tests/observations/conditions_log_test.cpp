// The conditions log: records appended byte for byte as the golden files hold them, in both
// formats, both file modes and both units, and nothing written unless asked for.
#include "core/site_grid.h"
#include "full_disk.h"
#include "observations/conditions_log.h"
#include "test_env.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

using namespace observations;
using namespace core;

namespace {

// Label2 (place) to Label10 (UV).
using Row = std::array<const char *, 9>;

// Fixed times keep the records byte-identical to the golden files. Afternoon appears in a record
// as "07-05-2003|15:04:00", month first.
const QDateTime Morning(QDate(2003, 7, 5), QTime(9, 3, 7));
const QDateTime Afternoon(QDate(2003, 7, 5), QTime(15, 4, 0));

// Cells go in from Label2 onward at index label - Label2, which needs Label2 to Label10 to be
// consecutive.
void fill(SiteGrid &grid, int row, const Row &cells) {
    for (int label = Label2; label <= Label10; ++label)
        grid.setCell(row, label, cells[label - Label2]);
}

std::string fileBytes(const QString &path) {
    QFile file(path);
    // An absent file yields "(missing)", which never equals a golden file and names the problem in
    // a failure message.
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(missing)";
}

std::string fixture(const char *name) {
    return testing_support::readFixture(name).toStdString();
}

std::string files(const QString &folder) {
    return QDir(folder).entryList(QDir::Files).join(", ").toStdString();
}

LogOptions options(bool separate, bool shortFormat) {
    return LogOptions{true, separate, shortFormat, true};
}

} // namespace

TEST(ConditionsLog, LongRecordsInTheSharedFileTakeTheLabelsOfTheirUnits) {
    testing_support::TestEnv env;
    const QString folder = env.programFolder() + "/Log";
    SiteGrid grid;
    fill(grid, 0, {"ALBANY", "PTSUNNY", "72", "55", "55", "S12", "30.02R", "", "7"});
    fill(grid, 1, {"ELMIRA", "NOT AVBL", "", "", "", "", "", "", "NR"});
    // Arguments after the grid and row: the entry caption, the options, the Celsius flag, the log
    // folder and the record time.
    EXPECT_TRUE(Write_Conditions_Log(grid, 0, "New York - Albany", options(false, false), false,
                                     folder, Morning));
    EXPECT_TRUE(Write_Conditions_Log(grid, 1, "New York - Elmira", options(false, false), false,
                                     folder, Morning));
    // The units switched: the next record has the Celsius labels, the earlier ones stay.
    fill(grid, 0, {"ALBANY", "PTSUNNY", "22", "12", "55", "S19", "1017R", "", "7"});
    // Only this record takes the Celsius labels; the two Fahrenheit records already written stay
    // as they were.
    EXPECT_TRUE(Write_Conditions_Log(grid, 0, "New York - Albany", options(false, false), true,
                                     folder, Afternoon));
    // With separate files off, every entry goes to the one shared OV_Log.txt.
    EXPECT_EQ(fileBytes(folder + "/OV_Log.txt"), fixture("log/long_shared.txt"));
}

TEST(ConditionsLog, PlaceFilesInBothFormats) {
    testing_support::TestEnv env;
    const QString folder = env.programFolder() + "/Log";
    SiteGrid grid;
    // The same city in two states shares one file.
    fill(grid, 0, {"ALBANY", "PTSUNNY", "22", "12", "55", "S19", "1017R", "", "7"});
    fill(grid, 1,
         {"ALBANY", "MOCLOUDY", "31", "21", "59", "SW13", "1016S", "Alternate Site Used", "NR"});
    fill(grid, 2, {"DALLAS/FT WORTH", "CLEAR", "35", "18", "36", "S24G40", "1009F", "", "9"});
    EXPECT_TRUE(Write_Conditions_Log(grid, 0, "New York - Albany", options(true, true), true,
                                     folder, Morning));
    // The file is named after the place cell (ALBANY), not the caption, so the Georgia entry
    // appends to the New York entry's file.
    EXPECT_TRUE(Write_Conditions_Log(grid, 1, "*Georgia - Albany", options(true, true), true,
                                     folder, Morning));
    // Separate files can mix formats: this entry is written long while both Albany records are
    // short.
    EXPECT_TRUE(Write_Conditions_Log(grid, 2, "Texas - Dallas/Ft Worth", options(true, false), true,
                                     folder, Morning));
    EXPECT_EQ(fileBytes(folder + "/ALBANY_Log.txt"), fixture("log/short_albany.txt"));
    EXPECT_EQ(fileBytes(folder + "/DALLAS_FT WORTH_Log.txt"),
              fixture("log/long_dallas_celsius.txt"));
    // With separate files on, no shared OV_Log.txt is created.
    EXPECT_EQ(files(folder), "ALBANY_Log.txt, DALLAS_FT WORTH_Log.txt");
}

TEST(ConditionsLog, NothingWrittenUnlessLoggingIsOnAndTheEntrySelected) {
    testing_support::TestEnv env;
    const QString folder = env.programFolder() + "/Log";
    SiteGrid grid;
    fill(grid, 0, {"ALBANY", "PTSUNNY", "72", "55", "55", "S12", "30.02R", "", "7"});
    for (const LogOptions &o :
         {LogOptions{true, false, false, false}, LogOptions{true, true, true, false},
          LogOptions{false, false, false, true}}) {
        EXPECT_FALSE(Write_Conditions_Log(grid, 0, "New York - Albany", o, false, folder, Morning));
    }
    // A refused write does not even create the log folder.
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST(ConditionsLog, AppendsToAPlaceFileWhateverTheCaseOfItsName) {
    testing_support::TestEnv env;
    // A file already exists under a name that differs only in case.
    env.writeProgramFile("Log/Albany_Log.txt", "earlier\r\n");
    const QString folder = env.programFolder() + "/Log";
    SiteGrid grid;
    fill(grid, 0, {"ALBANY", "PTSUNNY", "22", "12", "55", "S19", "1017R", "", "7"});
    EXPECT_TRUE(Write_Conditions_Log(grid, 0, "New York - Albany", options(true, true), true,
                                     folder, Morning));
    const std::string golden = fixture("log/short_albany.txt");
    const std::string firstLine = golden.substr(0, golden.find("\r\n") + 2);
    EXPECT_EQ(fileBytes(folder + "/Albany_Log.txt"), "earlier\r\n" + firstLine);
    EXPECT_EQ(files(folder), "Albany_Log.txt");
}

TEST(ConditionsLog, PlaceFileNames) {
    const struct {
        const char *place;
        const char *name;
    } cases[] = {
        {"ALBANY", "ALBANY_Log.txt"},
        {"ST. LOUIS", "ST. LOUIS_Log.txt"},
        {"DALLAS/FT WORTH", "DALLAS_FT WORTH_Log.txt"},
        {"C:\\WINDOWS", "C__WINDOWS_Log.txt"},
        {"WHAT?*<>|\"", "WHAT_______Log.txt"},
        {"TAB\tEND", "TAB_END_Log.txt"},
        {"", "_Log.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.place);
        EXPECT_EQ(Log_File_Name(c.place).toStdString(), c.name);
    }
    // A name too long for the file system is cut.
    EXPECT_EQ(Log_File_Name(QString(300, 'A')), QString(60, 'A') + "_Log.txt");
}

namespace {
// A record that does not fit on the disk any more is not written at all: the file ends with
// the last whole record, and the next record, once there is room again, starts on its own.
void appendOnFullDisk(const QString &folder, const QByteArray &earlier,
                      const std::function<void()> &fillDisk,
                      const std::function<void()> &freeDisk) {
    // The shared file is seeded with earlier before the disk is made full.
    QDir().mkpath(folder);
    {
        QFile file(folder + "/OV_Log.txt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    SiteGrid grid;
    fill(grid, 0, {"ALBANY", "PTSUNNY", "72", "55", "55", "S12", "30.02R", "", "7"});
    // The long record tried next does not fit. The call must return false and leave earlier
    // untouched.
    fillDisk();
    EXPECT_FALSE(Write_Conditions_Log(grid, 0, "New York - Albany", options(false, false), false,
                                      folder, Morning));
    EXPECT_EQ(fileBytes(folder + "/OV_Log.txt"), earlier.toStdString());
    freeDisk();
    // Once room is back, a short record is appended directly after the last whole record, with no
    // leftover bytes in between.
    EXPECT_TRUE(Write_Conditions_Log(grid, 0, "New York - Albany", options(false, true), false,
                                     folder, Afternoon));
    EXPECT_EQ(fileBytes(folder + "/OV_Log.txt"),
              earlier.toStdString() +
                  "|New York - Albany|07-05-2003|15:04:00|PTSUNNY|72|55|55|S12|30.02R|7||\r\n");
}
} // namespace

TEST(ConditionsLog, FailedWriteLeavesNoPartialRecord) {
    testing_support::TestEnv env;
    const QByteArray earlier =
        "|New York - Albany|07-05-2003|09:03:07|CLOUDY|70|55|59|S5|30.01S|6||\r\n";
    // The limit is applied only while the disk is to be full. Resetting it lifts the limit.
    std::unique_ptr<testing_support::FileSizeLimit> limit;
    appendOnFullDisk(
        env.programFolder() + "/Log", earlier,
        [&] {
            // Room for part of the long record only.
            limit = std::make_unique<testing_support::FileSizeLimit>(earlier.size() + 100);
            // The test is only meaningful if the size limit really took effect.
            ASSERT_TRUE(limit->active());
        },
        [&] { limit.reset(); });
}

TEST(ConditionsLog, FullTmpfsLeavesNoPartialRecord) {
    testing_support::TestEnv env;
    const QString folder = env.programFolder() + "/Log";
    // Mounting a small tmpfs on the log folder can fail. The test is then skipped with the
    // reported reason.
    testing_support::SmallTmpfs disk(folder);
    if (!disk.mounted()) GTEST_SKIP() << "full-disk case skipped: " << disk.reason();
    // Earlier records that leave less than a long record's room in the file's last page.
    QByteArray earlier;
    // Earlier is grown past 3900 bytes, so a long record no longer fits in the file's last page
    // once the disk is full.
    while (earlier.size() < 3900)
        earlier += "|New York - Albany|07-05-2003|09:03:07|CLOUDY|70|55|59|S5|30.01S|6||\r\n";
    // Freeing the disk removes filler.bin from the folder.
    appendOnFullDisk(
        folder, earlier, [&] { disk.fill(); }, [&] { QFile::remove(folder + "/filler.bin"); });
}
