// Editing the watch list on the City Selection page: adding by click and "Add All",
// moving, deleting, and what each does to "Save && No Refresh".
#include "options_window_harness.h"

#include "core/place_catalogue.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace testing_support;
using shell::Form2;

namespace {

// ASSERT_EQ inside a void helper only returns from the helper, so a missing or duplicated state
// name fails the test but the calling case still runs its later steps. The match is exact, so
// "Texas" never picks a longer name that merely contains it.
void selectState(Form2 &f, const QString &state) {
    const auto found = f.List1->findItems(state, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    f.List1->setCurrentItem(found[0]);
}

// Scans rows in order and returns the first match, so with duplicate entries the earliest row
// wins. It returns -1 when the text is absent, which leaves clickCity with no current row and a
// null item.
int rowOf(const QListWidget *list, const QString &text) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text) return i;
    return -1;
}

// Clicks a city of the primary or alternate list (the list selects it, then reacts).
void clickCity(QListWidget *list, const QString &city) {
    list->setCurrentRow(rowOf(list, city));
    // setCurrentRow does not emit itemClicked, which Qt only sends for a real mouse click, so the
    // signal is raised by hand after the selection is in place.
    emit list->itemClicked(list->currentItem());
}

// Builds watch-list entries from bare city names, e.g. prefixed("Utah - ", {"OGDEN"}) gives {"Utah
// - OGDEN"}. Alternate-city entries carry a leading "*" in their prefix.
QStringList prefixed(const QString &prefix, const QStringList &cities) {
    QStringList entries;
    for (const QString &city : cities)
        entries << prefix + city;
    return entries;
}

} // namespace

TEST(WatchList, EditingOperations) {
    QStringList List4;
    // The primary Utah entries come from the shipped states file, so they follow its data, while
    // the alternate Utah cities below are listed by hand.
    core::readStatesFile(QStringLiteral(NUBICAST_SHARE) + "/States_Cities.ovd", List4);
    const QStringList utah = prefixed("Utah - ", core::primaryCities(List4, "Utah"));
    const QStringList utahAlt = prefixed(
        "*Utah - ", {"Bryce Canyon", "Cedar City", "Green River", "Price", "Salt Lake City"});
    const QStringList abc = {"Texas - DALLAS", "Utah - OGDEN", "*Ohio - Akron"};
    // QStringList::mid returns fewer than ten entries if the file lists fewer Utah cities.
    const QStringList ten = utah.mid(0, 10);

    // current is the List3 row selected before act runs, with -1 meaning no selection.
    // expectedCurrent and saveNoRefreshEnabled describe List3's row and the state of the
    // Command1[4] button afterwards.
    struct Case {
        const char *name;
        QStringList start;
        int current;
        std::function<void(Form2 &)> act;
        QStringList expected;
        int expectedCurrent;
        bool saveNoRefreshEnabled;
    };
    const std::vector<Case> cases = {
        {"primary city is added",
         {},
         -1,
         [](Form2 &f) {
             selectState(f, "Texas");
             clickCity(f.List2, "DALLAS");
         },
         {"Texas - DALLAS"},
         -1,
         false},
        {"listed primary city adds nothing",
         {"Texas - DALLAS"},
         0,
         [](Form2 &f) {
             // Clicking a primary city that is already listed leaves the list as it is but enables
             // Command1[4]. The same click on a listed alternate city leaves that button disabled.
             selectState(f, "Texas");
             clickCity(f.List2, "DALLAS");
         },
         {"Texas - DALLAS"},
         0,
         true},
        {"alternate city is added",
         {},
         -1,
         [](Form2 &f) {
             selectState(f, "Texas");
             clickCity(f.List7, "Austin");
         },
         {"*Texas - Austin"},
         -1,
         false},
        {"listed alternate city only disables",
         {"*Texas - Austin"},
         0,
         [](Form2 &f) {
             selectState(f, "Texas");
             clickCity(f.List7, "Austin");
         },
         {"*Texas - Austin"},
         0,
         false},
        {"Add All twice lists every city twice",
         {},
         -1,
         [](Form2 &f) {
             selectState(f, "Utah");
             // Add All does not skip cities that are already listed, so a second call appends the
             // whole set again.
             f.Command2_Click();
             f.Command2_Click();
         },
         utah + utah,
         -1,
         false},
        {"Add All of the alternate cities",
         {},
         -1,
         [](Form2 &f) {
             selectState(f, "Utah");
             f.Command10_Click();
         },
         utahAlt,
         -1,
         false},
        {"an eleventh entry is accepted", ten, -1,
         [](Form2 &f) {
             selectState(f, "Texas");
             clickCity(f.List2, "DALLAS");
         },
         ten + QStringList{"Texas - DALLAS"}, -1, false},
        {"first entry up changes nothing", abc, 0, [](Form2 &f) { f.Command3_Click(0); }, abc, 0,
         false},
        {"last entry down changes nothing", abc, 2, [](Form2 &f) { f.Command3_Click(1); }, abc, 2,
         false},
        {"moving without a selection", abc, -1, [](Form2 &f) { f.Command3_Click(0); }, abc, -1,
         false},
        {"middle entry up",
         abc,
         1,
         [](Form2 &f) { f.Command3_Click(0); },
         {abc[1], abc[0], abc[2]},
         0,
         false},
        {"middle entry down",
         abc,
         1,
         [](Form2 &f) { f.Command3_Click(1); },
         {abc[0], abc[2], abc[1]},
         2,
         false},
        {"deleting the last entry selects the new last",
         abc,
         2,
         [](Form2 &f) { f.Command1_Click(2); },
         {abc[0], abc[1]},
         1,
         false},
        {"deleting a middle entry selects the one moved up",
         abc,
         1,
         [](Form2 &f) { f.Command1_Click(2); },
         {abc[0], abc[2]},
         1,
         false},
        {"deleting the only entry leaves no selection",
         {abc[0]},
         0,
         [](Form2 &f) { f.Command1_Click(2); },
         {},
         -1,
         false},
        {"Delete without a selection", abc, -1, [](Form2 &f) { f.Command1_Click(2); }, abc, -1,
         true},
        {"Delete All", abc, 1, [](Form2 &f) { f.Command1_Click(3); }, {}, -1, false},
        {"right button deletes after OK",
         abc,
         0,
         [](Form2 &f) {
             // The queued answer is what the message stub returns for the confirmation. A first
             // argument of 2 is the right button and 1 the left, as the cases below show.
             messages().answers = {platform::mb::OK};
             f.List3_MouseUp(2, 0, 5, 5);
         },
         {abc[1], abc[2]},
         0,
         false},
        {"right button with Cancel keeps the entry", abc, 0,
         [](Form2 &f) {
             messages().answers = {platform::mb::Cancel};
             f.List3_MouseUp(2, 0, 5, 5);
         },
         abc, 0, true},
        {"left button does nothing", abc, 0, [](Form2 &f) { f.List3_MouseUp(1, 0, 5, 5); }, abc, 0,
         true},
    };
    // Each case gets its own LoadedForm, so no list, selection or button state carries over from
    // the previous case.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LoadedForm f;
        for (const QString &entry : c.start)
            f->addWatchEntry(entry);
        f->List3->setCurrentRow(c.current);

        // By the cases above, Command3_Click(0) moves the selected entry up and (1) moves it down.
        // Command1_Click(2) deletes the selected entry and (3) deletes all entries.
        c.act(*f);

        EXPECT_EQ(f->watchList(), c.expected);
        EXPECT_EQ(f->List3->currentRow(), c.expectedCurrent);
        EXPECT_EQ(f->Command1[4]->isEnabled(), c.saveNoRefreshEnabled);
    }
}

// The right-button deletion asks first.
TEST(WatchList, RightButtonAsksBeforeDeleting) {
    LoadedForm f;
    f->addWatchEntry("Texas - DALLAS");
    f->List3->setCurrentRow(0);
    messages().answers = {platform::mb::Cancel};
    // Cancel is queued, so only the prompt's text, buttons and title are checked and the entry
    // stays in the list.
    f->List3_MouseUp(2, 7, 0, 0);
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].prompt, "Delete Entry?");
    EXPECT_EQ(messages().shown[0].buttons, platform::mb::OKCancel);
    EXPECT_EQ(messages().shown[0].title, "City - Town Delete");
}

// A moved place keeps its log mark; appended places start unmarked.
TEST(WatchList, MovingKeepsEachPlacesLogMark) {
    LoadedForm f;
    f->addWatchEntry("Texas - DALLAS");
    f->addWatchEntry("Utah - OGDEN");
    // The log mark is set on DALLAS at row 0. Moving that entry down to row 1 must carry the mark
    // along rather than leave it on row 0, where OGDEN now stands.
    f->setWatchSelected(0, true);
    f->List3->setCurrentRow(0);
    f->Command3_Click(1);
    EXPECT_EQ(f->watchList(), (QStringList{"Utah - OGDEN", "Texas - DALLAS"}));
    EXPECT_FALSE(f->watchSelected(0));
    EXPECT_TRUE(f->watchSelected(1));
}

// A state missing from the built-in table still shows its primary cities; the state
// selection fills the lists and feeds the diagnostic counter while it is shown.
TEST(WatchList, StateListsAndDiagnosticCounter) {
    // Ontario comes first in this states file and is not in the built-in table. It is shown at
    // load with its two primary cities in List2 and no alternate cities in List7.
    LoadedForm f(QByteArray(),
                 crlf({"[US States/Cities]", "Ontario", "http://roundup.nubicast.example/x",
                       "TORONTO", "OTTAWA", "", "Utah", "http://u", "OGDEN", "[END]"}));
    ASSERT_TRUE(f.loaded);
    EXPECT_EQ(f->List2->count(), 2);
    EXPECT_EQ(f->List7->count(), 0);

    f->Label1_MouseUp(0, 2, 3, 0, 0); // not all three keys: nothing
    EXPECT_TRUE(f->Label3->isHidden());
    // Label3 is shown only while this mouse-up is given 7 in the third argument. A second call
    // with 7 hides it again and resets its text to "0".
    f->Label1_MouseUp(0, 2, 7, 0, 0);
    EXPECT_FALSE(f->Label3->isHidden());
    // Selecting another state and coming back feeds the counter, and the key release on the tab
    // bar changes it again. Each value is read from Label3 while the label is shown.
    f->List1->setCurrentRow(1);
    f->List1->setCurrentRow(0);
    EXPECT_EQ(f->Label3->text(), "3");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Q, Qt::NoModifier, "q");
    QCoreApplication::sendEvent(f->SSTab1->tabBar(), &release);
    EXPECT_EQ(f->Label3->text(), "81");
    f->Label1_MouseUp(0, 2, 7, 0, 0);
    EXPECT_TRUE(f->Label3->isHidden());
    EXPECT_EQ(f->Label3->text(), "0");
}
