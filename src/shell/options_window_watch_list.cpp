// The options dialog's City Selection page: the city lists of the selected state and every
// edit of the watch list.
#include "shell/options_window.h"

#include "core/place_catalogue.h"
#include "core/program.h"
#include "platform/legacy_text.h"
#include "platform/message_service.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace shell {

namespace {

// Gives an empty string when the list has no current item, so callers never touch a null item.
QString selectedText(const QListWidget *list) {
    const QListWidgetItem *item = list->currentItem();
    return item ? item->text() : QString();
}

} // namespace

// A click that leaves no state selected does nothing. The counter adds the new primary-city count
// to its shown value: a label of "12" and five cities give "17".
void Form2::List1_Click() {
    if (List1->currentRow() < 0) return;
    // 1. Refill the city lists.
    Fill_City_Lists(selectedText(List1));
    // 2. Let the lists draw.
    QCoreApplication::processEvents();
    // 3. The diagnostic counter adds up the primary cities shown.
    if (!Label3->isHidden())
        Label3->setText(QString::number(int(vb::Val(Label3->text())) + List2->count()));
}

// Both lists are emptied first, so the new state's cities replace the old ones instead of being
// appended. Their contents come from List4 and List8, filtered by State.
void Form2::Fill_City_Lists(const QString &State) {
    List2->clear();
    List7->clear();
    List2->addItems(core::primaryCities(List4, State));
    List7->addItems(core::alternateCities(List8, State));
}

// The entry is "State - City". A duplicate returns before Command1[4] is disabled, so a click that
// changes nothing leaves that button as it was.
void Form2::List2_Click() {
    if (List1->currentRow() < 0 || List2->currentRow() < 0) return;
    const QString entry = selectedText(List1) + " - " + selectedText(List2);
    if (watchListHas(entry)) return;
    addWatchEntry(entry);
    Command1[4]->setEnabled(false);
}

// The leading "*" marks an alternate city, so "*Ohio - Lima" and "Ohio - Lima" count as different
// entries for the duplicate test.
void Form2::List7_Click() {
    if (List1->currentRow() < 0 || List7->currentRow() < 0) return;
    Command1[4]->setEnabled(false);
    const QString entry = "*" + selectedText(List1) + " - " + selectedText(List7);
    if (!watchListHas(entry)) addWatchEntry(entry);
}

// Adds every primary city of the selected state, each one unticked.
void Form2::Command2_Click() {
    Command1[4]->setEnabled(false);
    for (int i = 0; i < List2->count(); ++i)
        addWatchEntry(selectedText(List1) + " - " + List2->item(i)->text());
}

void Form2::Command10_Click() {
    Command1[4]->setEnabled(false);
    for (int i = 0; i < List7->count(); ++i)
        addWatchEntry("*" + selectedText(List1) + " - " + List7->item(i)->text());
}

// Index 0 moves the selected entry up and Index 1 moves it down.
void Form2::Command3_Click(int Index) {
    // 1. Any move request counts as a change of the list.
    Command1[4]->setEnabled(false);
    // 2. Nothing to move.
    const int s = List3->currentRow();
    // Row 0 cannot move up and the last row cannot move down: with four rows, s = 3 and Index 1
    // give s + 1 == 4, so nothing moves.
    if (s < 0 || (Index == 0 && s == 0) || (Index == 1 && s + 1 == List3->count())) return;
    if (Index != 0 && Index != 1) return;
    // 3. Swap with the neighbour; the selection (logging) mark moves with its place.
    const int other = Index == 0 ? s - 1 : s + 1;
    // The two items trade text and tick rather than changing places. The selection then follows
    // the moved entry.
    QListWidgetItem *a = List3->item(s);
    QListWidgetItem *b = List3->item(other);
    const QString text = a->text();
    const Qt::CheckState mark = a->checkState();
    a->setText(b->text());
    a->setCheckState(b->checkState());
    b->setText(text);
    b->setCheckState(mark);
    List3->setCurrentRow(other);
}

void Form2::List3_MouseUp(int Button, int, int, int) {
    if (Button != 2 || List3->currentRow() < 0) return;
    if (platform::MsgBox("Delete Entry?", platform::mb::OKCancel, "City - Town Delete") !=
        platform::mb::OK)
        return;
    // The selection is checked again after the dialog returns, before anything is removed.
    if (List3->currentRow() < 0) return;
    Command1[4]->setEnabled(false);
    removeWatchEntry(List3->currentRow());
}

// Entries in display order. This is the order the save keeps when it stores only the first ten.
QStringList Form2::watchList() const {
    QStringList entries;
    for (int i = 0; i < List3->count(); ++i)
        entries << List3->item(i)->text();
    return entries;
}

// A row outside the list gives false.
bool Form2::watchSelected(int row) const {
    const QListWidgetItem *item = List3->item(row);
    return item && item->checkState() == Qt::Checked;
}

void Form2::setWatchSelected(int row, bool selected) {
    if (QListWidgetItem *item = List3->item(row))
        item->setCheckState(selected ? Qt::Checked : Qt::Unchecked);
}

// Constructing the item with List3 as its parent appends it and gives List3 ownership. Every new
// entry is tickable and starts unticked.
void Form2::addWatchEntry(const QString &entry) {
    auto *item = new QListWidgetItem(entry, List3);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

// Exact, case-sensitive text match, one row at a time.
bool Form2::watchListHas(const QString &entry) const {
    for (int i = 0; i < List3->count(); ++i)
        if (List3->item(i)->text() == entry) return true;
    return false;
}

// Removes a row and selects the entry that took its place, else the new last entry.
void Form2::removeWatchEntry(int row) {
    // With rows A, B and C, removing B selects C, now at row 1. Removing C finds row 2 empty and
    // selects B.
    delete List3->takeItem(row);
    if (List3->count() == 0) {
        List3->setCurrentRow(-1);
        return;
    }
    // Rows past the end read as empty text.
    auto textAt = [this](int r) {
        const QListWidgetItem *item = List3->item(r);
        return item ? item->text() : QString();
    };
    if (!textAt(row).isEmpty())
        List3->setCurrentRow(row);
    else if (!textAt(row - 1).isEmpty())
        List3->setCurrentRow(row - 1);
    else
        List3->setCurrentRow(0);
}

// The sources are the watch list, every state in List1, and the lists List5 and List8.
observations::SiteSources Form2::siteSources() const {
    QStringList states;
    for (int i = 0; i < List1->count(); ++i)
        states << List1->item(i)->text();
    return {watchList(), states, List5, List8};
}

// Fills program.vars.SiteURL and SiteOK from the current dialog lists and program.menu.TempD0.
void Form2::Build_Site_URLs() {
    core::Program &program = core::Program::instance();
    observations::Build_Site_URLs(siteSources(), program.menu.TempD0, program.vars.SiteURL,
                                  program.vars.SiteOK);
}

} // namespace shell
