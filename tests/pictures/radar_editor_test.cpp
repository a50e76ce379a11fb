// The Weather Radar Editor: the built-in pick list, the working list's buttons and moves,
// and Exit, which writes the list file whole (or deletes it) and reloads the menu.
#include "core/hosts.h"
#include "pasted_values.h"
#include "picture_test_support.h"
#include "pictures/local_radar.h"
#include "pictures/radar_editor.h"
#include "pictures/web_sites.h"
#include "test_env.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using picture_tests::messages;
using picture_tests::PastedValue;
using pictures::Form9;
using pictures::LocalRadarMenu;

namespace {
// Two records of name, address and kind lines between the section header and [END], every line
// ending in CR LF; tests that leave the file alone compare it against these bytes exactly.
const QByteArray TwoRadars = "[LOCAL RADAR]\r\n"
                             "Home Radar\r\nhttp://radar.test/home.gif\r\nNO\r\n"
                             "Home Loop\r\nhttp://radar.test/loop.gif\r\nYES\r\n"
                             "[END]\r\n";

// SetUp resets the shared menu and the message log before each test, and the destructor closes any
// editor still loaded and clears scripted answers, so that no window, message or unused answer
// carries into the next test.
struct RadarEditor : ::testing::Test {
    testing_support::TestEnv env;
    void SetUp() override {
        // The menu is a singleton shared by all tests, so it is reset here; otherwise entries
        // loaded by an earlier test would show up in shownEntries().
        LocalRadarMenu::instance().designState();
        messages().shown.clear();
        messages().answers.clear();
    }
    ~RadarEditor() override {
        if (Form9 *open = Form9::loaded()) open->close();
        // Deletions posted while the editor closes are run now, not in some later test's event
        // processing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        messages().answers.clear();
    }
    // Show() is expected to leave an editor loaded; the reference is taken from loaded() without a
    // null check.
    Form9 &open() {
        Form9::Show();
        return *Form9::loaded();
    }
    QString path() const { return env.programFolder() + "/LocalRadar.ovd"; }
    // Returns "(none)" when the file cannot be opened for reading, so a test can assert that Exit
    // wrote nothing.
    QByteArray file() const {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
    static QStringList rows(const QListWidget *list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    // Only entries flagged visible are collected; this is how tests check what the menu shows, as
    // opposed to what the list file holds.
    static QStringList shownEntries() {
        QStringList out;
        for (const auto &entry : LocalRadarMenu::instance().LocalRadar)
            if (entry.visible) out << entry.caption;
        return out;
    }
    // ASSERT_EQ here fails the test but returns only from this helper; setting the current item is
    // what makes the form fill its name and address boxes.
    static void pick(Form9 &w, const QString &name) {
        const auto found = w.List2[2]->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        w.List2[2]->setCurrentItem(found[0]);
    }
    // keyClicks goes through the boxes' typing filter, unlike setText; for example, typing
    // "Den,ver" keeps only "Denver".
    static void type(Form9 &w, const QString &name, const QString &address) {
        w.Text1[0]->clear();
        w.Text1[1]->clear();
        QTest::keyClicks(w.Text1[0], name);
        QTest::keyClicks(w.Text1[1], address);
    }
};
} // namespace

TEST_F(RadarEditor, PickListHoldsRealRadarsBuiltFromTheirTemplates) {
    Form9 &w = open();
    EXPECT_EQ(w.windowTitle(), "Weather Radar Editor");
    EXPECT_EQ(w.Label1[3]->text(), "Instructions:");
    EXPECT_TRUE(w.Option1[0]->isChecked());
    EXPECT_FALSE(w.Option1[2]->isEnabled());
    EXPECT_FALSE(w.Option1[3]->isEnabled());
    w.Option2[1]->click();
    // After switching to the list view, the label counts entries; the list below holds 615 rows,
    // which is 205 triplets of caption, address and kind.
    EXPECT_EQ(w.Label1[3]->text(), "Radar List: (205)");
    EXPECT_TRUE(w.List2[2]->isVisibleTo(&w));
    EXPECT_FALSE(w.Text2->isVisibleTo(&w));
    ASSERT_EQ(w.List2[3]->count(), 615);

    // The triplets: city radars with their reflectivity pages, then the state pictures.
    const QStringList texts = rows(w.List2[3]);
    // Only the first caption is fixed; the second element compares texts[1] with itself.
    EXPECT_EQ(texts.mid(0, 2), QStringList({"United States", texts[1]}));
    EXPECT_EQ(texts[5], "YES");
    const QRegularExpression page(
        "^(Central|FourCorners|MidAtlantic|Midwest|Northeast|NorthernPlains|Northwest|"
        "SouthCentral|Southeast|Southwest)/[A-Za-z]+/[A-Za-z.]+/BaseReflectivity/@/"
        "WeatherImages/BaseReflectivity/[a-z]{3}\\+$");
    int cities = 0, states = 0;
    // i is a caption, i + 1 its address and i + 2 its kind; the loop relies on the row count being
    // a multiple of three.
    for (int i = 0; i < texts.size(); i += 3) {
        EXPECT_LE(texts[i].size(), 24) << texts[i].toStdString();
        if (texts[i + 2] == "NEX") {
            ++cities;
            EXPECT_TRUE(page.match(texts[i + 1]).hasMatch()) << texts[i + 1].toStdString();
        } else if (texts[i + 2] == "NO" && i >= 6) {
            ++states;
            EXPECT_TRUE(texts[i + 1].contains("/mynews/weather/gr/aolre"))
                << texts[i].toStdString();
        }
    }
    EXPECT_EQ(cities, 150);
    EXPECT_EQ(states, 52);
    // A picked radar is set into the boxes whole: every one can be saved as it stands.
    for (const QString &text : texts)
        EXPECT_EQ(pictures::Refused_Value_Text(text), QString()) << text.toStdString();
    EXPECT_EQ(texts[6], "Anchorage  AK");
    EXPECT_EQ(texts[texts.size() - 3], "Wyoming");

    // Picking fills the address box from the entry's triplet and checks the radio button that
    // matches its kind.
    pick(w, "Mobile  AL");
    EXPECT_EQ(w.Text1[1]->text(),
              "Southeast/Alabama/Mobile/BaseReflectivity/@/WeatherImages/BaseReflectivity/mob+");
    EXPECT_TRUE(w.Option1[2]->isChecked());
    pick(w, "Scottsdale  AZ");
    EXPECT_TRUE(w.Text1[1]->text().endsWith("/iwa+"));
    pick(w, "El Dorado  AR (Animated)");
    EXPECT_EQ(w.Text1[0]->text(), "El Dorado  AR (Animated)");
    EXPECT_EQ(w.Text1[1]->text(),
              "Central/Arkansas/ElDorado/RadarLoop/@/WeatherImages/RadarLoop/lit+");
    // An animated entry checks Option1[3], which is disabled when the editor opens, so it can only
    // be set by a pick.
    EXPECT_TRUE(w.Option1[3]->isChecked()); // "Special Animated"
    QStringList opened;
    // The browser hook is swapped for a recorder and then set back to a no-op, so Command2 opens
    // exactly one address and no later test records into this list.
    pictures::OpenInBrowser = [&opened](const QString &address) { opened << address; };
    w.Command2->click();
    pictures::OpenInBrowser = [](const QString &) {};
    EXPECT_EQ(opened, QStringList{"http://" + core::hosts().MakerHost + "/ovradar.htm"});
    pick(w, "Delaware");
    const QString delaware = w.Text1[1]->text();
    pick(w, "Virginia");
    // Delaware and Virginia give the same address; the check only needs the second pick to refill
    // the box.
    EXPECT_EQ(w.Text1[1]->text(), delaware);
    EXPECT_TRUE(w.Option1[0]->isChecked());
}

TEST_F(RadarEditor, TheEleventhSiteAndEmptyBoxesAreRefused) {
    Form9 &w = open();
    // An empty name is refused with one message, and nothing is added to the list.
    type(w, "", "http://radar.test/x.gif");
    w.Command1[0]->click();
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].prompt, "You must enter some information.");
    EXPECT_EQ(messages().shown[0].title, "Nubicast");
    EXPECT_EQ(w.List1->count(), 0);
    for (int i = 0; i < 10; ++i) {
        type(w, QString("Radar %1").arg(i), QString("http://radar.test/%1.gif").arg(i));
        w.Command1[0]->click();
    }
    EXPECT_EQ(w.List1->count(), 10);
    messages().shown.clear();
    // A ten-site list refuses an eleventh site both from the Add button and from a double-click on
    // the pick list, with one message for each.
    w.Command1[0]->click();
    w.Option2[1]->click();
    pick(w, "Denver  CO");
    w.List2_DblClick(2);
    ASSERT_EQ(messages().shown.size(), 2);
    EXPECT_EQ(messages().shown[0].prompt, "You can only have 10 Sites.");
    EXPECT_EQ(messages().shown[1].prompt, "You can only have 10 Sites.");
    EXPECT_EQ(w.List1->count(), 10);

    // Save Editing with an empty address changes nothing.
    messages().shown.clear();
    // Save Editing with an empty address box shows a message and leaves row 3's address as it was.
    w.List1->setCurrentRow(3);
    w.Text1[1]->clear();
    w.Command1[4]->click();
    EXPECT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(rows(w.List2[0])[3], "http://radar.test/3.gif");
}

TEST_F(RadarEditor, ExitWritesTheWholeListAndReloadsTheMenu) {
    env.writeProgramFile("LocalRadar.ovd", TwoRadars);
    // The menu is loaded from the file before the editor opens; the first row is selected on open
    // and its name is set into the box.
    pictures::Load_Local_Radar();
    Form9 &w = open();
    EXPECT_EQ(rows(w.List1), QStringList({"Home Radar", "Home Loop"}));
    EXPECT_EQ(w.Text1[0]->text(), "Home Radar");
    // Edit the second radar, pick a third from the list, move it up one.
    w.List1->setCurrentRow(1);
    // Selecting a row whose kind is YES checks Option1[1].
    EXPECT_TRUE(w.Option1[1]->isChecked());
    type(w, "Home Loop 2", "http://radar.test/loop2.gif");
    // With Option1[0] checked, Save Editing rewrites row 1 with kind NO, as the expected file
    // shows.
    w.Option1[0]->setChecked(true);
    w.Command1[4]->click();
    w.Option2[1]->click();
    pick(w, "El Dorado  AR (Animated)");
    // The double-click appends El Dorado as row 2 with kind NEXA; Command3[0] then moves it up to
    // row 1, and the selection follows it.
    w.List2_DblClick(2);
    w.List1->setCurrentRow(2);
    w.Command3[0]->click();
    EXPECT_EQ(w.List1->currentRow(), 1);
    w.Command1[3]->click();

    // Records are written in list order, each as three CR LF lines between the header and [END].
    EXPECT_EQ(file(), "[LOCAL RADAR]\r\n"
                      "Home Radar\r\nhttp://radar.test/home.gif\r\nNO\r\n"
                      "El Dorado  AR (Animated)\r\n"
                      "Central/Arkansas/ElDorado/RadarLoop/@/WeatherImages/RadarLoop/lit+\r\n"
                      "NEXA\r\n"
                      "Home Loop 2\r\nhttp://radar.test/loop2.gif\r\nNO\r\n"
                      "[END]\r\n");
    EXPECT_EQ(shownEntries(),
              QStringList({"Home Radar", "El Dorado  AR (Animated)", "Home Loop 2"}));
    // LocalRadars[i][1] holds the kind of menu entry i; entry 1 is El Dorado after the move.
    EXPECT_EQ(LocalRadarMenu::instance().LocalRadars[1][1], "NEXA");
    EXPECT_EQ(Form9::loaded(), nullptr);
}

TEST_F(RadarEditor, ExitOnAnEmptyListAsksBeforeDeletingTheFile) {
    env.writeProgramFile("LocalRadar.ovd", TwoRadars);
    Form9 &w = open();
    // The scripted service is given no answers here, and this test relies on it treating that as
    // OK.
    w.Command1[1]->click(); // "Are you sure?" answered OK
    // Removing the first row leaves Home Loop selected, and its name and address are set into the
    // boxes.
    EXPECT_EQ(w.Text1[0]->text(), "Home Loop");
    EXPECT_EQ(w.Text1[1]->text(), "http://radar.test/loop.gif");
    w.Command1[1]->click();
    EXPECT_EQ(w.List1->count(), 0);
    ASSERT_EQ(messages().shown.size(), 2);
    EXPECT_EQ(messages().shown[0].prompt, "Are you sure?");

    // The single Cancel answers Exit's delete warning on an empty list; the editor stays open, and
    // both the file and the menu stay as they were.
    messages().answers = {platform::mb::Cancel};
    w.Command1[3]->click();
    ASSERT_EQ(messages().shown.size(), 3);
    EXPECT_EQ(messages().shown[2].prompt,
              "Warning!\r\n\r\nThis action will delete any existing radars!");
    EXPECT_EQ(messages().shown[2].title, "Delete Warning");
    EXPECT_EQ(messages().shown[2].buttons, platform::mb::OKCancel | platform::mb::Critical);
    EXPECT_EQ(Form9::loaded(), &w);
    EXPECT_EQ(file(), TwoRadars);
    EXPECT_EQ(shownEntries(), QStringList({"Home Radar", "Home Loop"}));

    // The answers are used up, so the warning counts as OK: the file is deleted, the menu is
    // emptied and the editor closes.
    w.Command1[3]->click(); // OK
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_TRUE(shownEntries().isEmpty());
    EXPECT_EQ(Form9::loaded(), nullptr);
}

TEST_F(RadarEditor, MovesKeepEachRadarWholeAndStopAtTheEnds) {
    env.writeProgramFile("LocalRadar.ovd", TwoRadars);
    Form9 &w = open();
    // Moving the top row up and the bottom row down both leave the order and the selection
    // unchanged.
    w.List1->setCurrentRow(0);
    w.Command3[0]->click();
    EXPECT_EQ(rows(w.List1), QStringList({"Home Radar", "Home Loop"}));
    w.List1->setCurrentRow(1);
    w.Command3[1]->click();
    EXPECT_EQ(rows(w.List1), QStringList({"Home Radar", "Home Loop"}));
    EXPECT_EQ(w.List1->currentRow(), 1);
    // Moving row 1 up swaps the name, address and kind lists together, and the selection follows
    // the moved row to row 0.
    w.Command3[0]->click();
    EXPECT_EQ(rows(w.List1), QStringList({"Home Loop", "Home Radar"}));
    EXPECT_EQ(rows(w.List2[0]),
              QStringList({"http://radar.test/loop.gif", "http://radar.test/home.gif"}));
    EXPECT_EQ(rows(w.List2[1]), QStringList({"YES", "NO"}));
    EXPECT_EQ(w.List1->currentRow(), 0);

    // Cancel leaves the file and the menu as they were.
    w.Command1[2]->click();
    EXPECT_EQ(file(), TwoRadars);
    EXPECT_EQ(shownEntries(), QStringList({"Home Radar", "Home Loop"}));
}

TEST_F(RadarEditor, CommasAndQuotesNeverReachTheFile) {
    Form9 &w = open();
    // A name longer than the menu shows cannot be typed either.
    QTest::keyClicks(w.Text1[0], "Northern Gulf Coast Radars Loop");
    EXPECT_EQ(w.Text1[0]->text(), "Northern Gulf Coast Radars");
    w.Text1[0]->clear();
    // Typed commas and double quotes are dropped; for example, "Den,ver \"CO\"" becomes "Denver
    // CO".
    QTest::keyClicks(w.Text1[0], "Den,ver \"CO\"");
    EXPECT_EQ(w.Text1[0]->text(), "Denver CO");
    // A pasted text keeps them, as a text set from code does, and Exit refuses it below.
    QApplication::clipboard()->setText("http://radar.test/a,b\".gif");
    w.Text1[1]->clear();
    w.Text1[1]->paste();
    EXPECT_EQ(w.Text1[1]->text(), "http://radar.test/a,b\".gif");
    // The pasted address is replaced with a clean one before Add Site, so row 0 is Denver CO with
    // a clean address and kind NO.
    w.Text1[1]->setText("http://radar.test/ab.gif");
    w.Command1[0]->click();
    // setText bypasses the typing filter, so the comma stays in the box.
    w.Text1[0]->setText("Comma, Town");
    EXPECT_EQ(w.Text1[0]->text(), "Comma, Town");
    // A value that reached the list is caught before anything is written.
    w.List1->addItem("Comma, Town");
    w.List2[0]->addItem("http://radar.test/c.gif");
    w.List2[1]->addItem("NO");
    messages().shown.clear();
    w.Command1[3]->click();
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_TRUE(messages().shown[0].prompt.contains("comma"));
    EXPECT_EQ(file(), "(none)");
    EXPECT_EQ(Form9::loaded(), &w);

    // Once row 1 is removed (the confirmation counts as OK because no answers are scripted), Exit
    // writes only the Denver record.
    w.List1->setCurrentRow(1);
    w.Command1[1]->click();
    w.Command1[3]->click();
    EXPECT_EQ(file(), "[LOCAL RADAR]\r\nDenver CO\r\nhttp://radar.test/ab.gif\r\nNO\r\n[END]\r\n");
}

// A pasted address with commas is refused at Exit with the message for commas; typing a
// comma into it changes nothing, and the file and the menu stay as they were.
TEST_F(RadarEditor, APastedCommaIsRefusedAndNothingStoredChanges) {
    env.writeProgramFile("LocalRadar.ovd", TwoRadars);
    Form9 &w = open();
    const QString address = "http://maps.example.org/@40.7,-74.0,12z";
    // The editor opens with row 0 selected, so Save Editing puts the pasted address into row 0 and
    // leaves row 1 unchanged.
    picture_tests::pasteAddressWithCommas(w.Text1[1], address);
    w.Command1[4]->click(); // "Save Editing"
    EXPECT_EQ(rows(w.List2[0]), QStringList({address, "http://radar.test/loop.gif"}));
    w.Command1[3]->click(); // "Exit"
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].prompt, pictures::RefusedCharactersText);
    EXPECT_EQ(Form9::loaded(), &w);
    EXPECT_EQ(file(), TwoRadars);
    EXPECT_EQ(shownEntries(), QStringList({"Home Radar", "Home Loop"}));
    // The refused Exit does not reload the menu; entry 0 keeps the address it had in the file.
    EXPECT_EQ(LocalRadarMenu::instance().LocalRadars[0][0], "http://radar.test/home.gif");
}

TEST_F(RadarEditor, AFileThatCannotBeWrittenChangesNothing) {
    env.writeProgramFile("LocalRadar.ovd", TwoRadars);
    Form9 &w = open();
    // The list file's place is taken by a folder: the write fails.
    QFile::remove(path());
    QDir().mkpath(path());
    w.Command1[3]->click();
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_TRUE(messages().shown[0].prompt.startsWith("The radar list could not be saved."));
    EXPECT_EQ(Form9::loaded(), &w);
    EXPECT_EQ(shownEntries(), QStringList({"Home Radar", "Home Loop"}));
    EXPECT_EQ(rows(w.List1), QStringList({"Home Radar", "Home Loop"}));
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

TEST_F(RadarEditor, PastedLineEndsNeverSplitARecordAndOtherTextIsRefusedWithAMessage) {
    Form9 &w = open();
    QStringList names, addresses;
    int n = 0;
    // The last row is removed from all three parallel lists so they stay aligned; takeItem hands
    // back ownership, which is why each item is deleted.
    auto dropLastRow = [&w] {
        const int last = w.List1->count() - 1;
        delete w.List1->takeItem(last);
        delete w.List2[0]->takeItem(last);
        delete w.List2[1]->takeItem(last);
    };
    for (const PastedValue &c : picture_tests::pastedValues()) {
        SCOPED_TRACE(c.what);
        // Each case pastes into either the name or the address box, and the test types a value
        // into the other box.
        QLineEdit *box = w.Text1[c.intoAddress ? 1 : 0];
        QLineEdit *other = w.Text1[c.intoAddress ? 0 : 1];
        box->clear();
        other->clear();
        QApplication::clipboard()->setText(c.pasted);
        box->paste();
        // kept is what the box holds after the paste, for example with line ends taken out, which
        // can differ from the clipboard text.
        EXPECT_EQ(box->text(), c.kept);
        // ++n numbers every filler value, so each added row has a different name or address.
        QTest::keyClicks(other, c.intoAddress ? QString("Site %1").arg(++n)
                                              : QString("http://radar.test/%1.gif").arg(++n));
        w.Command1[0]->click(); // "Add Site"
        // Accepted cases stay in the list and are remembered for the read-back check at the end.
        if (c.refusal.isEmpty()) {
            names << w.Text1[0]->text();
            addresses << w.Text1[1]->text();
            continue;
        }
        // "Exit" refuses the whole list, says why, and writes nothing.
        messages().shown.clear();
        w.Command1[3]->click();
        ASSERT_EQ(messages().shown.size(), 1);
        EXPECT_EQ(messages().shown[0].prompt, c.refusal);
        EXPECT_EQ(file(), "(none)");
        EXPECT_EQ(Form9::loaded(), &w);
        // The refused row is dropped so that later Exits judge only the rows that follow.
        dropLastRow();
    }
    // A line end that reached the list by other means is caught before anything is written.
    w.List1->addItem("Split\r\nName");
    w.List2[0]->addItem("http://radar.test/split.gif");
    w.List2[1]->addItem("NO");
    messages().shown.clear();
    w.Command1[3]->click();
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].prompt, pictures::ControlCharactersText);
    EXPECT_EQ(file(), "(none)");
    dropLastRow();

    // One record of three lines per radar, read back as written.
    w.Command1[3]->click(); // "Exit"
    ASSERT_EQ(Form9::loaded(), nullptr);
    const QByteArray written = file();
    // The header and [END] take two CR LF pairs and each radar takes three; for example, four
    // accepted names give 14.
    EXPECT_EQ(written.count("\r\n"), 2 + 3 * names.size());
    // Equal CR and LF counts together with the count above mean that no lone CR or lone LF reached
    // the file.
    EXPECT_EQ(written.count('\r'), written.count('\n'));
    EXPECT_TRUE(written.contains("\r\nZ\xFCrich\r\n"));
    // Reopening the editor reads back the names and addresses in the order they were written, and
    // every name shows in the menu.
    Form9 &again = open();
    EXPECT_EQ(rows(again.List1), names);
    EXPECT_EQ(rows(again.List2[0]), addresses);
    EXPECT_EQ(shownEntries(), names);
}

TEST_F(RadarEditor, ARecordWithoutAKindOrAnAddressKeepsAllItsFields) {
    const QByteArray incomplete = "[LOCAL RADAR]\r\n"
                                  "Home Radar\r\nhttp://radar.test/home.gif\r\nNO\r\n"
                                  "No Kind\r\nhttp://radar.test/nokind.gif\r\n\r\n"
                                  "No Address\r\n\r\nYES\r\n"
                                  "Home Loop\r\nhttp://radar.test/loop.gif\r\nYES\r\n"
                                  "[END]\r\n";
    env.writeProgramFile("LocalRadar.ovd", incomplete);
    Form9 &w = open();
    // Records with an empty kind or an empty address still load into the editor with all three
    // fields.
    EXPECT_EQ(rows(w.List1), QStringList({"Home Radar", "No Kind", "No Address", "Home Loop"}));
    EXPECT_EQ(rows(w.List2[0]),
              QStringList({"http://radar.test/home.gif", "http://radar.test/nokind.gif", "",
                           "http://radar.test/loop.gif"}));
    // Exit writes such records back byte for byte, empty lines included.
    w.Command1[3]->click(); // "Exit"
    EXPECT_EQ(file(), incomplete);
    // Neither shows in the menu, and neither opens anything.
    EXPECT_EQ(shownEntries(), QStringList({"Home Radar", "Home Loop"}));
    // RecordingRoads logs any road calls made while it exists; clicking menu indexes 1 and 2, the
    // two incomplete records, logs none.
    picture_tests::RecordingRoads roads;
    pictures::LocalRadar_Click(1);
    pictures::LocalRadar_Click(2);
    EXPECT_TRUE(roads.calls.isEmpty());
}
