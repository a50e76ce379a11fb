// Whole-file writes of the user's lists: a write that does not fit leaves the old file.
#include "pictures/list_files.h"
#include "test_env.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A small RAM disk for the length of a test (needs the right to mount, as CI has).
struct SmallDisk {
    QTemporaryDir dir;
    bool mounted = false;
    SmallDisk() {
        mounted =
            QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", dir.path()}) == 0;
    }
    ~SmallDisk() {
        if (mounted) QProcess::execute("umount", {dir.path()});
    }
};
} // namespace

TEST(ListFiles, AWriteThatDoesNotFitKeepsTheOldFile) {
    testing_support::TestEnv env;
    SmallDisk disk;
    if (!disk.mounted) GTEST_SKIP() << "no right to mount a small disk here";
    const QString path = disk.dir.path() + "/WebSites.ovd";
    const QByteArray old = "[WEB SITES]\r\nStorm Centre\r\nhttp://storms.test/\r\n[END]\r\n";
    ASSERT_TRUE(pictures::Write_Whole_File(path, old));
    // Fill the disk, then write less than one buffer's worth: the failure shows only when
    // the buffer goes to the disk.
    QFile filler(disk.dir.path() + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    while (filler.write(QByteArray(1024, 'f')) == 1024) {
    }
    filler.close();
    QString error;
    EXPECT_FALSE(pictures::Write_Whole_File(path, QByteArray(8 * 1024, 'x'), &error));
    EXPECT_FALSE(error.isEmpty());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);
    f.close();
    EXPECT_EQ(QDir(disk.dir.path()).entryList(QDir::Files),
              QStringList({"filler", "WebSites.ovd"}));
}
