// The settings store: values round-trip exactly, the file is private, keys are removable.
#include "alerts/scramble.h"
#include "platform/settings_store.h"
#include "test_env.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using platform::AppName;
using platform::SettingsStore;

TEST(SettingsStore, ValuesRoundTripExactlyUnderAwkwardNames) {
    testing_support::TestEnv env;
    QString allBytes;
    for (int c = 1; c < 256; ++c)
        allBytes += QChar(c);
    const struct {
        QString section, key, value;
    } cases[] = {
        {"Settings", "Site 0", " 1"},
        {"Internet", "Internet Time Out", "30"},
        {"Proxy", "Host (name)", "proxy, \"corp\";=[x]"},
        {"Sounds", "Sound 0", "Thunder.wav"},
        {"EMail", "Pass1", allBytes},
        {"Odd/Section", "a\\b/c%d", "=value="},
        {"Settings", "Empty", ""},
        {"Settings", "Spaces", "  lead and trail  "},
        {"Settings", "Wide", QString::fromUtf8("München ☀")},
    };
    for (const auto &c : cases)
        SettingsStore::SaveSetting(AppName, c.section, c.key, c.value);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        EXPECT_EQ(SettingsStore::GetSetting(AppName, c.section, c.key, "DEFAULT"), c.value);
    }
    // Absent keys give the default; deleting a key (twice) removes only it.
    EXPECT_EQ(SettingsStore::GetSetting(AppName, "EMail", "Site1", "Blank"), "Blank");
    SettingsStore::DeleteSetting(AppName, "Sounds", "Sound 0");
    SettingsStore::DeleteSetting(AppName, "Sounds", "Sound 0");
    EXPECT_EQ(SettingsStore::GetSetting(AppName, "Sounds", "Sound 0", "gone"), "gone");
    EXPECT_EQ(SettingsStore::GetSetting(AppName, "Settings", "Site 0"), " 1");
    EXPECT_TRUE(SettingsStore::Keys(AppName, "Odd/Section").contains("a\\b/c%d"));

    const QString file = env.root() + "/config/nubicast/Orvanta.ini";
    ASSERT_TRUE(QFile::exists(file));
    // Only the user may read the store: it holds mail passwords.
    const QFileDevice::Permissions perms = QFileInfo(file).permissions();
    EXPECT_TRUE(perms.testFlag(QFileDevice::ReadOwner) && perms.testFlag(QFileDevice::WriteOwner));
    for (auto other : {QFileDevice::ReadGroup, QFileDevice::WriteGroup, QFileDevice::ReadOther,
                       QFileDevice::WriteOther})
        EXPECT_FALSE(perms.testFlag(other));
}

TEST(SettingsStore, ScrambledPasswordSurvivesTheStoreByteForByte) {
    testing_support::TestEnv env;
    QString password;
    for (int c = 0x80; c <= 0xFF; ++c)
        password += QChar(c);
    password += "plain ASCII 123 !\"#";
    QString stored = password;
    alerts::Scramble_Password(stored);
    EXPECT_NE(stored, password);
    SettingsStore::SaveSetting(AppName, "EMail", "Pass1", stored);

    QString readBack = SettingsStore::GetSetting(AppName, "EMail", "Pass1");
    EXPECT_EQ(readBack, stored);
    EXPECT_EQ(alerts::Scramble_Password(readBack), password);
    EXPECT_EQ(readBack, password); // scrambled in place

    QString empty;
    EXPECT_EQ(alerts::Scramble_Password(empty), "");
    EXPECT_EQ(alerts::Scrambled("A"), QString(QChar(0xBE)));
}

// A batch reads its own writes and deletions at once, and writes the file only when the
// outermost batch ends.
TEST(SettingsStore, BatchWritesOnceAtItsEnd) {
    testing_support::TestEnv env;
    SettingsStore::SaveSetting(AppName, "EMail", "Site1", "pop.example");
    const QString file = SettingsStore::fileFor(AppName);
    const QByteArray before = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    {
        SettingsStore::Batch outer(AppName);
        {
            SettingsStore::Batch inner(AppName);
            SettingsStore::SaveSetting(AppName, "Sounds", "Sound 0", "2");
            SettingsStore::DeleteSetting(AppName, "EMail", "Site1");
        }
        SettingsStore::SaveSetting(AppName, "EMail", "Pass1", alerts::Scrambled("pw"));
        EXPECT_EQ(SettingsStore::GetSetting(AppName, "Sounds", "Sound 0", "0"), "2");
        EXPECT_EQ(SettingsStore::GetSetting(AppName, "EMail", "Site1", "Blank"), "Blank");
        EXPECT_EQ(SettingsStore::Keys(AppName, "EMail"), QStringList{"Pass1"});
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before);
    }
    EXPECT_EQ(SettingsStore::GetSetting(AppName, "Sounds", "Sound 0", "0"), "2");
    EXPECT_EQ(SettingsStore::GetSetting(AppName, "EMail", "Site1", "Blank"), "Blank");
    EXPECT_EQ(SettingsStore::GetSetting(AppName, "EMail", "Pass1"), alerts::Scrambled("pw"));
    EXPECT_FALSE(QFileInfo(file).permissions().testFlag(QFileDevice::ReadOther));
}
