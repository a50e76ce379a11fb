// The settings store: values round-trip exactly, the file is private, keys are removable,
// and a change that cannot be written changes nothing.
#include "alerts/scramble.h"
#include "file_bytes.h"
#include "full_disk.h"
#include "platform/settings_store.h"
#include "qsettings_view.h"
#include "test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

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

// A store file edited by hand whose value is left open (an open quote, a backslash last in
// the file or before a lone carriage return) takes in nothing saved after it, into the open
// value's own group or a new one: the saved key reads back, the keys before it and the open
// value stay as they were read, and QSettings reads the file as before, with the new key.
TEST(SettingsStore, AValueLeftOpenInTheFileTakesInNothingSavedAfterIt) {
    const struct {
        const char *what;
        QByteArray text;
        const char *section, *key;
        QString value;
    } files[] = {
        {"open quote last", "[Proxy]\nHost=\"proxy.example, x", "Proxy", "Host",
         "proxy.example, x"},
        {"open quote, line end after", "[Place]\nName1=\"Portland, O\n", "Place", "Name1",
         "Portland, O\n"},
        {"backslash last", "[Proxy]\nHost=proxy.example\\", "Proxy", "Host", "proxy.example"},
        {"backslash before a lone CR", "[Proxy]\rHost=proxy\\\r\rPort=8080\r", "Proxy", "Host",
         "proxy"},
    };
    const QByteArray before = "[EMail]\nSite1=pop.example\n";
    for (const auto &file : files) {
        for (const QString &section : {QString(file.section), QString("Alerts")}) {
            SCOPED_TRACE(std::string(file.what) + " / " + section.toStdString());
            testing_support::TestEnv env;
            const QString path = SettingsStore::fileFor(AppName);
            ASSERT_TRUE(testing_support::writeFile(path, before + file.text));
            testing_support::IniValues expected =
                testing_support::qsettingsView(before + file.text);
            const auto open = [&] {
                return SettingsStore::GetSetting(AppName, file.section, file.key);
            };
            ASSERT_EQ(open(), file.value);
            const bool port = file.text.contains("Port=");
            if (port) {
                ASSERT_EQ(SettingsStore::GetSetting(AppName, "Proxy", "Port"), "8080");
            }

            // Saved twice: an open value would take in each save and grow with it.
            for (const char *user : {"jo", "ann"}) {
                EXPECT_TRUE(SettingsStore::SaveSetting(AppName, section, "User", user));
                EXPECT_EQ(SettingsStore::GetSetting(AppName, section, "User", "<gone>"), user);
                EXPECT_EQ(SettingsStore::GetSetting(AppName, "EMail", "Site1"), "pop.example");
                EXPECT_EQ(open(), file.value);
                if (port) {
                    EXPECT_EQ(SettingsStore::GetSetting(AppName, "Proxy", "Port"), "8080");
                }
                expected[section + "/User"] = user;
                EXPECT_EQ(testing_support::qsettingsView(testing_support::readFile(path)), expected)
                    << testing_support::readFile(path).toStdString();
            }
        }
    }
}

namespace {

QByteArray storeBytes() {
    return testing_support::readFile(SettingsStore::fileFor(AppName));
}

QString site() {
    return SettingsStore::GetSetting(AppName, "EMail", "Site1", "<none>");
}

// A way to make writes into the store's folder fail, even for root: set up in a fresh test
// folder before anything is stored (false to skip), then blocking and unblocking writes.
struct Unwritable {
    std::function<bool(std::string &why)> prepare;
    std::function<void()> block, unblock, release;
};

// Every change of the store, made while the file cannot be written: each is refused with a
// reason, the file stays byte for byte as it was, reads (in a batch too) show the old
// values, and a later write that succeeds brings none of the refused change back.
void changesThatCannotBeWritten(const Unwritable &way) {
    using Op = std::function<bool(QString *)>;
    const std::vector<std::pair<const char *, Op>> ops = {
        {"save a key",
         [](QString *error) {
             return SettingsStore::SaveSetting(AppName, "EMail", "Site1", "pop.new", error);
         }},
        {"delete a key",
         [](QString *error) {
             return SettingsStore::DeleteSetting(AppName, "EMail", "Site1", error);
         }},
        {"delete a section",
         [](QString *error) { return SettingsStore::DeleteSection(AppName, "EMail", error); }},
        {"batch",
         [](QString *error) {
             SettingsStore::Batch batch(AppName);
             SettingsStore::SaveSetting(AppName, "EMail", "Site1", "pop.new");
             SettingsStore::DeleteSetting(AppName, "EMail", "Name1");
             EXPECT_EQ(site(), "pop.new");
             const bool written = batch.commit(error);
             EXPECT_EQ(site(), "pop.old");
             EXPECT_EQ(SettingsStore::GetSetting(AppName, "EMail", "Name1"), "ann");
             return written;
         }},
    };
    for (const auto &[name, op] : ops) {
        SCOPED_TRACE(name);
        testing_support::TestEnv env;
        std::string why;
        if (!way.prepare(why)) GTEST_SKIP() << why;
        const std::shared_ptr<void> release(nullptr, [&](void *) { way.release(); });
        SettingsStore::SaveSetting(AppName, "EMail", "Site1", "pop.old");
        SettingsStore::SaveSetting(AppName, "EMail", "Name1", "ann");
        SettingsStore::SaveSetting(AppName, "Internet", "Pause Time", "3");
        const QByteArray before = storeBytes();
        ASSERT_FALSE(before.isEmpty());

        way.block();
        QString error;
        const bool written = op(&error);
        way.unblock();

        EXPECT_FALSE(written);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(storeBytes(), before);
        EXPECT_EQ(QDir(SettingsStore::folder()).entryList({"Orvanta*"}, QDir::Files | QDir::Hidden),
                  QStringList{"Orvanta.ini"});
        EXPECT_EQ(site(), "pop.old");

        EXPECT_TRUE(SettingsStore::SaveSetting(AppName, "Settings", "Later", "1"));
        EXPECT_EQ(site(), "pop.old");
        EXPECT_EQ(SettingsStore::GetSetting(AppName, "EMail", "Name1"), "ann");
        EXPECT_FALSE(storeBytes().contains("pop.new"));
    }
}

} // namespace

TEST(SettingsStore, ChangesThatCannotBeWrittenChangeNothing) {
    std::optional<testing_support::FileSizeLimit> limit;
    changesThatCannotBeWritten({[](std::string &) { return true; },
                                [&] {
                                    limit.emplace(16);
                                    ASSERT_TRUE(limit->active());
                                },
                                [&] { limit.reset(); }, [] {}});
}

TEST(SettingsStore, ChangesOnAFullDiskChangeNothing) {
    std::unique_ptr<testing_support::SmallTmpfs> disk;
    changesThatCannotBeWritten(
        {[&](std::string &why) {
             disk = std::make_unique<testing_support::SmallTmpfs>(SettingsStore::folder());
             why = disk->reason();
             return disk->mounted();
         },
         [&] { disk->fill(); }, [] { QFile::remove(SettingsStore::folder() + "/filler.bin"); },
         [&] { disk.reset(); }});
}
