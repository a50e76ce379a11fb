// The options dialog's saves into the settings store when the store cannot be written: no
// "saved" message but the settings failure message, once, and the store byte for byte as
// it was, also after a later write that succeeds. A mail slot is stored whole or not at all.
#include "file_bytes.h"
#include "full_disk.h"
#include "options_window_harness.h"

#include "alerts/scramble.h"
#include "core/program.h"
#include "platform/settings_store.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using namespace testing_support;
using core::Program;
using platform::AppName;
using platform::SettingsStore;

namespace {

QString stored(const QString &section, const QString &key) {
    return SettingsStore::GetSetting(AppName, section, key, "<none>");
}

QString storePath() {
    return SettingsStore::fileFor(AppName);
}

// A way to make every write into the store's folder fail, even for root.
class Unwritable {
  public:
    virtual ~Unwritable() = default;
    // Called once the test's folders exist, before anything is stored; false to skip.
    virtual bool prepare(std::string &why) = 0;
    virtual void block() = 0;
    virtual void unblock() = 0;
    // Whether files outside the store's folder (the settings file) fail too.
    virtual bool blocksEveryFile() const = 0;
};

// No file of this process may grow beyond a few bytes.
class SizeLimited : public Unwritable {
  public:
    bool prepare(std::string &) override { return true; }
    void block() override {
        limit_.emplace(16);
        ASSERT_TRUE(limit_->active());
    }
    void unblock() override { limit_.reset(); }
    bool blocksEveryFile() const override { return true; }

  private:
    std::optional<FileSizeLimit> limit_;
};

// A small tmpfs over the store's folder, filled to the last byte.
class FullDisk : public Unwritable {
  public:
    bool prepare(std::string &why) override {
        disk_ = std::make_unique<SmallTmpfs>(SettingsStore::folder());
        why = disk_->reason();
        return disk_->mounted();
    }
    void block() override { disk_->fill(); }
    void unblock() override { QFile::remove(SettingsStore::folder() + "/filler.bin"); }
    bool blocksEveryFile() const override { return false; }

  private:
    std::unique_ptr<SmallTmpfs> disk_;
};

struct Road {
    const char *name;
    const char *savedText;
    bool writesSettingsFile;
    // Stores the old values and puts new ones into the dialog's boxes.
    std::function<void(shell::Form2 &)> prepare;
    std::function<void(shell::Form2 &)> save;
    // The old values are what the store holds.
    std::function<void()> keptOld;
    QByteArray newText; // a new value, never to be found in the store's file
};

std::vector<Road> roads() {
    return {
        {"proxy password", "Password setting has been saved.", false,
         [](shell::Form2 &f) {
             SettingsStore::SaveSetting(AppName, "Proxy", "Username", "olduser");
             SettingsStore::SaveSetting(AppName, "Proxy", "Password", alerts::Scrambled("oldpw"));
             Program::instance().vars.ProxyUserName = "olduser";
             Program::instance().vars.ProxyPass = "oldpw";
             f.ProxyUser->setText("newuser");
             f.ProxyPassword->setText("newpw");
         },
         [](shell::Form2 &f) { f.Command9->click(); },
         [] {
             EXPECT_EQ(stored("Proxy", "Username"), "olduser");
             EXPECT_EQ(stored("Proxy", "Password"), alerts::Scrambled("oldpw"));
             EXPECT_EQ(Program::instance().vars.ProxyUserName, "olduser");
             EXPECT_EQ(Program::instance().vars.ProxyPass, "oldpw");
         },
         "newuser"},
        {"mail slot", "The E-Mail Site Info has been saved!", false,
         [](shell::Form2 &f) {
             SettingsStore::SaveSetting(AppName, "EMail", "Site2", "pop.old.example");
             SettingsStore::SaveSetting(AppName, "EMail", "Name2", "ann");
             SettingsStore::SaveSetting(AppName, "EMail", "Pass2", alerts::Scrambled("oldpw"));
             f.Option2[1]->click();
             f.Text3[0]->setText("pop.new.example");
             f.Text3[1]->setText("bob");
             f.Text3[2]->setText("newpw");
         },
         [](shell::Form2 &f) { f.Command5->click(); },
         [] {
             EXPECT_EQ(stored("EMail", "Site2"), "pop.old.example");
             EXPECT_EQ(stored("EMail", "Name2"), "ann");
             EXPECT_EQ(stored("EMail", "Pass2"), alerts::Scrambled("oldpw"));
         },
         "pop.new.example"},
        {"options save", nullptr, true,
         [](shell::Form2 &f) {
             SettingsStore::SaveSetting(AppName, "Internet", "Pause Time", "7");
             SettingsStore::SaveSetting(AppName, "EMailAlert", "UserName", "olduser");
             f.Text6->setText("9");
             f.Text8[1]->setText("newuser");
         },
         [](shell::Form2 &f) { f.Command1[4]->click(); },
         [] {
             EXPECT_EQ(stored("Internet", "Pause Time"), "7");
             EXPECT_EQ(stored("EMailAlert", "UserName"), "olduser");
             EXPECT_EQ(stored("Internet", "KeepLast"), "<none>");
         },
         "newuser"},
    };
}

// The file names beside the store's file (a temporary file left behind would show here).
QStringList storeFolderFiles() {
    QStringList files = QDir(SettingsStore::folder()).entryList(QDir::Files | QDir::Hidden);
    files.removeAll("filler.bin");
    return files;
}

void saveIntoUnwritableStore(const std::function<std::unique_ptr<Unwritable>()> &makeWay) {
    for (const Road &road : roads()) {
        SCOPED_TRACE(road.name);
        LoadedForm f;
        std::unique_ptr<Unwritable> way = makeWay();
        std::string why;
        if (!way->prepare(why)) GTEST_SKIP() << why;
        road.prepare(*f);
        const QByteArray before = readFile(storePath());
        ASSERT_FALSE(before.isEmpty());
        messages().shown.clear();

        way->block();
        road.save(*f);
        way->unblock();

        ASSERT_EQ(messages().shown.size(), 1);
        const auto &shown = messages().shown[0];
        if (road.savedText) {
            EXPECT_NE(shown.prompt, road.savedText);
        }
        const QString file = road.writesSettingsFile && way->blocksEveryFile()
                                 ? f.env.programFolder() + "/Orva.ini"
                                 : storePath();
        EXPECT_TRUE(shown.prompt.startsWith("The settings could not be saved to\r\n" +
                                            QDir::toNativeSeparators(file) + "\r\n"))
            << shown.prompt.toStdString();
        EXPECT_EQ(shown.buttons, platform::mb::Critical);
        EXPECT_EQ(shown.title, "Nubicast");
        EXPECT_EQ(readFile(storePath()), before);
        EXPECT_EQ(storeFolderFiles(), QStringList{"Orvanta.ini"});
        road.keptOld();

        // A later write that succeeds stores only its own key.
        SettingsStore::SaveSetting(AppName, "Settings", "Later", "1");
        ASSERT_EQ(stored("Settings", "Later"), "1");
        road.keptOld();
        EXPECT_FALSE(readFile(storePath()).contains(road.newText));
    }
}

} // namespace

TEST(StoreFailures, NothingSavedWhenNoFileMayGrow) {
    saveIntoUnwritableStore([] { return std::make_unique<SizeLimited>(); });
}

TEST(StoreFailures, NothingSavedOnAFullDisk) {
    saveIntoUnwritableStore([] { return std::make_unique<FullDisk>(); });
}

// The three keys of a slot go in one write. The new host fits where the old one was, the
// new name does not: a key-by-key save would leave the new host with the old password.
TEST(StoreFailures, MailSlotIsNeverHalfWritten) {
    LoadedForm f;
    SettingsStore::SaveSetting(AppName, "EMail", "Site1", "pop.old.example");
    SettingsStore::SaveSetting(AppName, "EMail", "Name1", "ann");
    SettingsStore::SaveSetting(AppName, "EMail", "Pass1", alerts::Scrambled("oldpw"));
    f->Text3[0]->setText("pop.new.example");
    f->Text3[1]->setText("annabelle");
    f->Text3[2]->setText("a much longer password");
    const QByteArray before = readFile(storePath());
    messages().shown.clear();
    {
        FileSizeLimit limit(rlim_t(before.size()));
        ASSERT_TRUE(limit.active());
        f->Command5->click();
    }
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_TRUE(messages().shown[0].prompt.startsWith("The settings could not be saved to"));
    EXPECT_EQ(readFile(storePath()), before);
    EXPECT_FALSE(readFile(storePath()).contains("pop.new.example"));
    EXPECT_EQ(stored("EMail", "Site1"), "pop.old.example");
    EXPECT_EQ(stored("EMail", "Name1"), "ann");
    EXPECT_EQ(stored("EMail", "Pass1"), alerts::Scrambled("oldpw"));

    // With room, the whole slot is stored and said to be.
    messages().shown.clear();
    f->Command5->click();
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].prompt, "The E-Mail Site Info has been saved!");
    EXPECT_EQ(stored("EMail", "Site1"), "pop.new.example");
    EXPECT_EQ(stored("EMail", "Name1"), "annabelle");
    EXPECT_EQ(stored("EMail", "Pass1"), alerts::Scrambled("a much longer password"));
}
