// The favourite web sites: the loader, the editor's buttons and Exit, and the opening of
// addresses in the browser.
#include "pasted_values.h"
#include "picture_test_support.h"
#include "pictures/web_site_editor.h"
#include "pictures/web_sites.h"
#include "test_env.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using picture_tests::messages;
using picture_tests::PastedValue;
using pictures::Form10;
using pictures::WebSiteMenu;

namespace {
// Each test starts with the menu back in its design state, no shown messages or queued answers,
// and OpenInBrowser swapped for a lambda that records each address in opened instead of launching
// anything; the destructor undoes all of this.
struct WebSites : ::testing::Test {
    testing_support::TestEnv env;
    QStringList opened;
    void SetUp() override {
        WebSiteMenu::instance().designState();
        messages().shown.clear();
        messages().answers.clear();
        // The lambda captures this, so it must not outlive the fixture; the destructor puts a
        // no-op lambda back for that reason.
        pictures::OpenInBrowser = [this](const QString &address) { opened << address; };
    }
    ~WebSites() override {
        if (Form10 *open = Form10::loaded()) open->close();
        // Runs pending deferred deletions so that an editor closed here is gone before the next
        // test asks Form10::loaded().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        messages().answers.clear();
        pictures::OpenInBrowser = [](const QString &) {};
    }
    QString path() const { return env.programFolder() + "/WebSites.ovd"; }
    QByteArray file() const {
        QFile f(path());
        // "(none)" stands for a file that cannot be opened, so tests can assert that a refused or
        // failed Exit wrote nothing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
    // The file is written before the menu is reset and loaded, so the menu's items come only from
    // these bytes and not from an earlier test's state.
    void start(const QByteArray &bytes) {
        env.writeProgramFile("WebSites.ovd", bytes);
        WebSiteMenu::instance().designState();
        pictures::Load_Web_Sites();
    }
    // Menu index 10 opens the editor, while indices 0 to 9 open sites (see the clicks at 167 and
    // 197); the reference is taken from Form10::loaded() without a null check.
    Form10 &editor() {
        pictures::mnuWebSite_Click(10);
        return *Form10::loaded();
    }
    // Only visible captions count, in menu order, so a slot that is hidden (such as a site with no
    // address) drops out of the list but keeps its index.
    static QStringList shownItems() {
        QStringList out;
        for (const auto &item : WebSiteMenu::instance().mnuWebSite)
            if (item.visible) out << item.caption;
        return out;
    }
    // List1[0] holds the names; List1[1] holds the addresses, row for row.
    static QStringList names(const Form10 &w) {
        QStringList out;
        for (int i = 0; i < w.List1[0]->count(); ++i)
            out << w.List1[0]->item(i)->text();
        return out;
    }
    // Both boxes are cleared first, then text is typed key by key, so it passes the same filtering
    // as a user's typing.
    static void type(Form10 &w, const QString &name, const QString &address) {
        w.Text1[0]->clear();
        w.Text1[1]->clear();
        QTest::keyClicks(w.Text1[0], name);
        QTest::keyClicks(w.Text1[1], address);
    }
};

// Header, one name line and one address line per site, then [END], all with CR LF; Exit must write
// back exactly these bytes.
const QByteArray ThreeSites = "[WEB SITES]\r\n"
                              "Storm Centre\r\nhttp://storms.test/\r\n"
                              "Local News\r\nhttps://news.test/weather\r\n"
                              "Charts\r\nftp://charts.test/pub/\r\n"
                              "[END]\r\n";
} // namespace

TEST_F(WebSites, ExitWritesTheListBackByteForByteAndLongNamesAreCutOnLoad) {
    start(ThreeSites);
    EXPECT_EQ(shownItems(), QStringList({"Storm Centre", "Local News", "Charts"}));
    Form10 &w = editor();
    EXPECT_EQ(w.windowTitle(), "Web Site Editor");
    EXPECT_EQ(names(w), QStringList({"Storm Centre", "Local News", "Charts"}));
    EXPECT_EQ(w.Text1[1]->text(), "http://storms.test/");
    // Command1[4] is Exit: it writes the file and closes the editor, which is why loaded() is null
    // afterwards.
    w.Command1[4]->click();
    EXPECT_EQ(file(), ThreeSites);
    EXPECT_EQ(Form10::loaded(), nullptr);

    Form10 &again = editor();
    type(again, "Thirty Character Site Name Xyz", "http://thirty.test/");
    again.Command1[0]->click();
    again.Command1[4]->click();
    // The full 30-character name is written and shown in the menu until the file is read again.
    EXPECT_TRUE(file().contains("\r\nThirty Character Site Name Xyz\r\nhttp://thirty.test/\r\n"));
    EXPECT_EQ(shownItems().last(), "Thirty Character Site Name Xyz");

    start(file());
    // On load the name is cut to 26 characters: "Thirty"(6) + " Character"(16) + " Site"(21) + "
    // Name"(26), dropping " Xyz".
    EXPECT_EQ(shownItems().last(), "Thirty Character Site Name");
    EXPECT_EQ(names(editor()).last(), "Thirty Character Site Name");
}

TEST_F(WebSites, AddStopsAtTenSitesAndNeedsANameAndAnAddress) {
    Form10 &w = editor();
    // The empty address makes this Add fail with one message, so the loop below still fits exactly
    // ten sites.
    type(w, "Nameless", "");
    w.Command1[0]->click();
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].prompt, "You must enter some information.");
    for (int i = 0; i < 10; ++i) {
        type(w, QString("Site %1").arg(i), QString("http://site%1.test/").arg(i));
        w.Command1[0]->click();
    }
    messages().shown.clear();
    // The boxes still hold "Site 9", so only the ten-site limit can refuse this eleventh Add.
    w.Command1[0]->click();
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].prompt, "Only 10 Sites allowed!");
    EXPECT_EQ(messages().shown[0].buttons, platform::mb::OKOnly);
    EXPECT_EQ(messages().shown[0].title, "Nubicast");
    EXPECT_EQ(w.List1[0]->count(), 10);

    // Commas and quotes never reach the boxes, typed or set.
    type(w, "A,b\"c", "http://x.test/?a=1,2");
    // Typing "A,b\"c" keeps "Abc"; in the address, "1,2" becomes "12".
    EXPECT_EQ(w.Text1[0]->text(), "Abc");
    EXPECT_EQ(w.Text1[1]->text(), "http://x.test/?a=12");
}

TEST_F(WebSites, DeleteSelectsTheEntryThatTookThePlaceOrTheFirst) {
    start(ThreeSites);
    Form10 &w = editor();
    w.List1[0]->setCurrentRow(2);
    // Deleting the last row (index 2) leaves no row in its place, so the selection goes to row 0.
    w.Command1[2]->click();
    EXPECT_EQ(names(w), QStringList({"Storm Centre", "Local News"}));
    EXPECT_EQ(w.List1[0]->currentRow(), 0);
    EXPECT_EQ(w.Text1[0]->text(), "Storm Centre");

    w.Command1[3]->click(); // Cancel: the file and the menu stay
    EXPECT_EQ(file(), ThreeSites);
    EXPECT_EQ(shownItems().size(), 3);

    Form10 &again = editor();
    again.List1[0]->setCurrentRow(1);
    // The queued Cancel answers "Are you sure?", so this first delete keeps all three sites; the
    // second click, with no answer queued, deletes.
    messages().answers = {platform::mb::Cancel};
    again.Command1[2]->click();
    EXPECT_EQ(names(again).size(), 3);
    again.Command1[2]->click();
    EXPECT_EQ(names(again), QStringList({"Storm Centre", "Charts"}));
    // Deleting row 1 moves Charts into row 1, which stays selected and fills the address box.
    EXPECT_EQ(again.List1[0]->currentRow(), 1);
    EXPECT_EQ(again.Text1[1]->text(), "ftp://charts.test/pub/");
    EXPECT_EQ(messages().shown.last().prompt, "Are you sure?");
}

TEST_F(WebSites, ASiteWithoutAnAddressNoLongerLosesTheSitesAfterIt) {
    start("[WEB SITES]\r\n"
          "First\r\nhttp://first.test/\r\n"
          "No Address\r\n\r\n"
          "Third\r\nhttp://third.test/\r\n"
          "[END]\r\n");
    // The site with an empty address is hidden from the menu but still takes slot 1, so Third
    // stays at index 2.
    EXPECT_EQ(shownItems(), QStringList({"First", "Third"}));
    EXPECT_EQ(WebSiteMenu::instance().mnuWebSite[2].caption, "Third");
    Form10 &w = editor();
    EXPECT_EQ(names(w), QStringList({"First", "No Address", "Third"}));
    w.Command1[4]->click();
    start(file());
    EXPECT_EQ(shownItems(), QStringList({"First", "Third"}));
    // Clicking slot 2 after reloading opens Third's address, not the hidden site's.
    pictures::mnuWebSite_Click(2);
    EXPECT_EQ(opened, QStringList{"http://third.test/"});
}

// A pasted address with commas is refused at Exit with the message for commas; typing a
// comma into it changes nothing, and the file and the menu stay as they were.
TEST_F(WebSites, APastedCommaIsRefusedAndNothingStoredChanges) {
    start(ThreeSites);
    Form10 &w = editor();
    const QString address = "http://maps.example.org/@40.7,-74.0,12z";
    // Pasting gets commas past the key filter that typing goes through.
    picture_tests::pasteAddressWithCommas(w.Text1[1], address);
    w.Command1[1]->click(); // "Save Editing"
    // Save Editing has stored the pasted address in row 0 of the address list.
    EXPECT_EQ(w.List1[1]->item(0)->text(), address);
    w.Command1[4]->click(); // "Exit"
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].prompt, pictures::RefusedCharactersText);
    EXPECT_EQ(Form10::loaded(), &w);
    EXPECT_EQ(file(), ThreeSites);
    EXPECT_EQ(shownItems(), QStringList({"Storm Centre", "Local News", "Charts"}));
    // The stored address table keeps the loaded value, since Exit refused before changing
    // anything.
    EXPECT_EQ(WebSiteMenu::instance().WebSites[0][1], "http://storms.test/");
}

// An address in double quotes in the file keeps its commas: the menu opens it whole, the
// editor shows it whole, and Exit refuses it rather than write the file back changed.
TEST_F(WebSites, AQuotedAddressWithCommasFromTheFileIsKeptWhole) {
    const QByteArray quoted = "[WEB SITES]\r\n"
                              "Map\r\n\"http://maps.example.org/@40.7,-74.0,12z\"\r\n"
                              "Charts\r\nftp://charts.test/pub/\r\n"
                              "[END]\r\n";
    start(quoted);
    // The quotes from the file are gone from the address passed to the browser.
    pictures::mnuWebSite_Click(0);
    EXPECT_EQ(opened, QStringList{"http://maps.example.org/@40.7,-74.0,12z"});
    Form10 &w = editor();
    EXPECT_EQ(w.Text1[1]->text(), "http://maps.example.org/@40.7,-74.0,12z");
    w.Command1[4]->click(); // "Exit"
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].prompt, pictures::RefusedCharactersText);
    EXPECT_EQ(file(), quoted);
}

TEST_F(WebSites, AFailedWriteLeavesMenuAndFileAsTheyWere) {
    // With a folder at the file's path the write must fail; with no file loaded the menu starts
    // empty.
    QDir().mkpath(path()); // a folder stands where the file goes
    Form10 &w = editor();
    type(w, "New", "http://new.test/");
    w.Command1[0]->click();
    w.Command1[4]->click();
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_TRUE(messages().shown[0].prompt.startsWith("The web site list could not be saved."));
    // The new site does not reach the menu when the save fails, and the editor stays open.
    EXPECT_TRUE(shownItems().isEmpty());
    EXPECT_EQ(Form10::loaded(), &w);
}

TEST_F(WebSites, OnlyWebAddressesAreOpened) {
    const std::pair<QString, QString> cases[] = {
        {"http://storms.test/", "http://storms.test/"},
        {"https://news.test/weather", "https://news.test/weather"},
        {"FTP://charts.test/pub/", "ftp://charts.test/pub/"},
        {"www.storms.test/today", "http://www.storms.test/today"},
        {"file:///etc/passwd", ""},
        {"file:notes.txt", ""},
        {"/usr/bin/xterm", ""},
        {"C:\\Windows\\notepad.exe", ""},
        {"javascript:alert(1)", ""},
        {"mailto:someone@storms.test", ""},
        {"", ""},
    };
    for (const auto &[address, expected] : cases) {
        opened.clear();
        messages().shown.clear();
        // The return value is true exactly when an address was opened.
        EXPECT_EQ(pictures::Open_Web_Address(address), !expected.isEmpty())
            << address.toStdString();
        EXPECT_EQ(opened, expected.isEmpty() ? QStringList() : QStringList{expected})
            << address.toStdString();
        EXPECT_EQ(messages().shown.size(), expected.isEmpty() ? 1 : 0) << address.toStdString();
    }
    // shown is cleared each round, so this message is the one for the last case, the empty
    // address.
    EXPECT_EQ(messages().shown[0].prompt, pictures::NotWebAddressText);
}

TEST_F(WebSites, PastedLineEndsNeverSplitARecordAndOtherTextIsRefusedWithAMessage) {
    Form10 &w = editor();
    QStringList sites, addresses;
    int n = 0;
    // Removes the newest row from both lists together so names and addresses stay paired; takeItem
    // hands back ownership, hence delete.
    auto dropLastRow = [&w] {
        const int last = w.List1[0]->count() - 1;
        delete w.List1[1]->takeItem(last);
        delete w.List1[0]->takeItem(last);
    };
    for (const PastedValue &c : picture_tests::pastedValues()) {
        SCOPED_TRACE(c.what);
        // The pasted text goes into the box the case names; the other box gets a generated partner
        // so that Add can succeed.
        QLineEdit *box = w.Text1[c.intoAddress ? 1 : 0];
        QLineEdit *other = w.Text1[c.intoAddress ? 0 : 1];
        box->clear();
        other->clear();
        QApplication::clipboard()->setText(c.pasted);
        box->paste();
        EXPECT_EQ(box->text(), c.kept);
        // ++n gives every row a distinct name or address.
        QTest::keyClicks(other, c.intoAddress ? QString("Site %1").arg(++n)
                                              : QString("http://site.test/%1").arg(++n));
        w.Command1[0]->click(); // "Add Site"
        // Accepted values are recorded as the boxes hold them after Add, for comparison after
        // reloading.
        if (c.refusal.isEmpty()) {
            sites << w.Text1[0]->text();
            addresses << w.Text1[1]->text();
            continue;
        }
        // "Exit" refuses the whole list, says why, and writes nothing.
        messages().shown.clear();
        w.Command1[4]->click();
        ASSERT_EQ(messages().shown.size(), 1);
        EXPECT_EQ(messages().shown[0].prompt, c.refusal);
        EXPECT_EQ(file(), "(none)");
        EXPECT_EQ(Form10::loaded(), &w);
        // The refused row is dropped so the final Exit can succeed.
        dropLastRow();
    }
    // A line end that reached the list by other means is caught before anything is written.
    w.List1[0]->addItem("Split Site");
    w.List1[1]->addItem("http://split.test/\r\n");
    messages().shown.clear();
    w.Command1[4]->click();
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].prompt, pictures::ControlCharactersText);
    EXPECT_EQ(file(), "(none)");
    dropLastRow();

    // One record of two lines per site, read back as written.
    w.Command1[4]->click(); // "Exit"
    ASSERT_EQ(Form10::loaded(), nullptr);
    const QByteArray written = file();
    // Header and [END] give 2 line ends, and each site gives 2 more; for example, 3 sites make 8.
    EXPECT_EQ(written.count("\r\n"), 2 + 2 * sites.size());
    // Equal counts of CR and LF mean no bare line end reached the file.
    EXPECT_EQ(written.count('\r'), written.count('\n'));
    EXPECT_TRUE(written.contains("\r\nZ\xFCrich\r\n"));
    // Reading the written file back must give the same names in the same order, and each row's
    // address.
    start(written);
    EXPECT_EQ(shownItems(), sites);
    Form10 &again = editor();
    EXPECT_EQ(names(again), sites);
    for (int i = 0; i < addresses.size(); ++i)
        EXPECT_EQ(again.List1[1]->item(i)->text(), addresses[i]);
}
