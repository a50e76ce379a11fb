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
    for (const auto &[name, body] : {std::pair{"alter1.ovd", "shipped"},
                                     std::pair{"sounds/Start.wav", "RIFF"}}) {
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
