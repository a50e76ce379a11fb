// The program folder: case-blind names and the first-run copy of shipped files.
#include "platform/program_folder.h"
#include "test_env.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using platform::ProgramFolder;

TEST(ProgramFolder, NamesMatchWhateverTheirCase) {
    testing_support::TestEnv env;
    env.writeProgramFile("Sounds/Thunder.WAV", "x");
    env.writeProgramFile("orva.INI", "y");
    const QString base = env.programFolder();
    EXPECT_EQ(ProgramFolder::path(), base);
    EXPECT_EQ(ProgramFolder::file("Orva.ini"), base + "/orva.INI");
    EXPECT_EQ(ProgramFolder::file("sounds\\thunder.wav"), base + "/Sounds/Thunder.WAV");
    EXPECT_EQ(ProgramFolder::file("Log/New_Log.txt"), base + "/Log/New_Log.txt");

    // A file standing where a folder is wanted is reported, not overwritten.
    env.writeProgramFile("DATA", "not a folder");
    EXPECT_FALSE(ProgramFolder::ensure("data"));
    EXPECT_TRUE(ProgramFolder::ensure("Log"));
    EXPECT_TRUE(QDir(base + "/Log").exists());
}

TEST(ProgramFolder, ShippedFilesAreCopiedOnlyWhenMissing) {
    testing_support::TestEnv env;
    QTemporaryDir shipped;
    QDir().mkpath(shipped.path() + "/sounds");
    for (const auto &[name, body] :
         {std::pair{"alter1.ovd", "shipped"}, std::pair{"sounds/Start.wav", "RIFF"}}) {
        QFile f(shipped.path() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(body);
    }
    env.writeProgramFile("ALTER1.OVD", "user's own");
    ProgramFolder::setShippedFolderForTests(shipped.path());
    ProgramFolder::copyShippedFiles();
    ProgramFolder::setShippedFolderForTests(QString());

    QFile user(ProgramFolder::file("alter1.ovd"));
    ASSERT_TRUE(user.open(QIODevice::ReadOnly));
    EXPECT_EQ(user.readAll(), "user's own");
    QFile sound(ProgramFolder::file("Sounds/Start.wav"));
    ASSERT_TRUE(sound.open(QIODevice::ReadOnly));
    EXPECT_EQ(sound.readAll(), "RIFF");
}

namespace {
void writeShipped(const QString &folder, const QString &name, const QByteArray &body) {
    QFile f(folder + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(body);
}
QByteArray programFile(const QString &name) {
    QFile f(ProgramFolder::file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}
void copyFrom(const QString &folder) {
    ProgramFolder::setShippedFolderForTests(folder);
    ProgramFolder::copyShippedFiles();
    ProgramFolder::setShippedFolderForTests(QString());
}
} // namespace

// A newer release's document replaces the copy an earlier one put into the folder; a copy
// the user changed stays as the user left it, release after release.
TEST(ProgramFolder, NewerShippedDocumentReplacesOnlyAnUntouchedCopy) {
    testing_support::TestEnv env;
    QTemporaryDir shipped;
    writeShipped(shipped.path(), "nubicast.rtf", "{\\rtf1 release 1}");
    writeShipped(shipped.path(), "alter1.ovd", "list 1");
    copyFrom(shipped.path());
    EXPECT_EQ(programFile("nubicast.rtf"), "{\\rtf1 release 1}");

    // Release 2: both untouched copies follow.
    writeShipped(shipped.path(), "nubicast.rtf", "{\\rtf1 release 2, longer}");
    writeShipped(shipped.path(), "alter1.ovd", "list 2");
    copyFrom(shipped.path());
    EXPECT_EQ(programFile("nubicast.rtf"), "{\\rtf1 release 2, longer}");
    EXPECT_EQ(programFile("alter1.ovd"), "list 2");

    // The user edits the document; releases 3 and 4 leave it alone but still update the
    // list the user did not touch.
    env.writeProgramFile("nubicast.rtf", "{\\rtf1 my notes}");
    for (const char *release : {"3", "4"}) {
        SCOPED_TRACE(release);
        writeShipped(shipped.path(), "nubicast.rtf",
                     QByteArray("{\\rtf1 release ") + release + "}");
        writeShipped(shipped.path(), "alter1.ovd", QByteArray("list ") + release);
        copyFrom(shipped.path());
        EXPECT_EQ(programFile("nubicast.rtf"), "{\\rtf1 my notes}");
        EXPECT_EQ(programFile("alter1.ovd"), QByteArray("list ") + release);
    }
}

// A document left by a release that kept no record is replaced when it is exactly that
// release's copy, and kept when it differs from it by one byte.
TEST(ProgramFolder, DocumentOfAnEarlierReleaseIsUpdated) {
    const QByteArray earlier = testing_support::readFixture("help/earlier_nubicast.rtf");
    ASSERT_FALSE(earlier.isEmpty());
    QFile current(QStringLiteral(NUBICAST_SHARE) + "/nubicast.rtf");
    ASSERT_TRUE(current.open(QIODevice::ReadOnly));
    const QByteArray shipped = current.readAll();
    ASSERT_NE(shipped, earlier);
    for (bool edited : {false, true}) {
        SCOPED_TRACE(edited);
        testing_support::TestEnv env;
        const QByteArray copy = edited ? earlier + " " : earlier;
        env.writeProgramFile("nubicast.rtf", copy);
        copyFrom(QStringLiteral(NUBICAST_SHARE));
        EXPECT_EQ(programFile("nubicast.rtf"), edited ? copy : shipped);
    }
}
