// The Weather Radar Editor.
#include "pictures/radar_editor.h"

#include "core/hosts.h"
#include "pictures/list_files.h"
#include "pictures/local_radar.h"
#include "pictures/radar_sites.h"
#include "pictures/web_sites.h"
#include "platform/default_instance.h"
#include "platform/message_service.h"
#include "platform/window_geometry.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace pictures {

// Text2 shows this read-only when "Instructions" is chosen. Its limit of 10 sites matches
// addFromBoxes(9), which refuses a new site once List1 already holds ten rows.
const char *const RadarEditorInstructions =
    "To edit a site, click on its name in the Current Radar Sites list, change the name, the "
    "address or the image type, then press \"Save Editing\".\r\n\r\n"
    "To delete a site, click on its name in the list, then press \"Delete Site\".\r\n\r\n"
    "To add a site, type a name for it and the complete address of the radar picture, then "
    "press \"Add Site\".  To find a picture's address, open the page that shows the radar "
    "picture in your web browser, click the picture with the right mouse button and choose "
    "the menu item that copies the image's address (or link); then click in the \"URL "
    "Address For Image\" box and paste it with Ctrl+V.\r\n\r\n"
    "If the picture is an animation, choose \"Animated Gif\"; otherwise choose "
    "\"Normal\".\r\n\r\n"
    "The list holds at most 10 radar sites.\r\n\r\n"
    "\"Exit\" saves the list and closes this window.  \"Cancel\" or the window's close box "
    "closes it without saving anything.\r\n\r\n"
    "Choose \"Radar List\" to see the radar sites that come with the program: click one, "
    "then press \"Add Site\" (or double-click it).";

namespace {
using Instance = platform::DefaultInstance<Form9>;

// addFromBoxes shows this when the list is already full.
const char *const TenSitesText = "You can only have 10 Sites.";
// Shown when the name box or the address box is empty, on Add Site, on a double-click in the pick
// list, or on Save Editing.
const char *const NoInformationText = "You must enter some information.";

// Every message box in the editor comes through here, and the exclamation icon is always added to
// the given buttons. The return value is the button pressed, which Delete Site compares with
// Cancel.
int warn(const QString &text, int buttons = platform::mb::OKOnly) {
    return platform::MsgBox(text, buttons | platform::mb::Exclamation, "Nubicast");
}
} // namespace

// Instance::get supplies the one editor window. show, raise and activateWindow bring it forward
// whether it was just made or was already open.
void Form9::Show() {
    Form9 &editor = Instance::get();
    editor.show();
    editor.raise();
    editor.activateWindow();
}

Form9 *Form9::loaded() {
    return Instance::loaded();
}

// This uses close(), so closeEvent runs and nothing is saved, just as with Cancel.
void Form9::Unload() {
    if (Form9 *open = loaded()) open->close();
}

Form9::Form9() : QWidget(nullptr) {
    setWindowTitle("Weather Radar Editor");
    setFixedSize(platform::toPixels(6615), platform::toPixels(4620));
    const int w = width();
    // The left column is 168 pixels wide and starts at x=8. The right column starts at 8+168+8=184
    // and fills the rest of the width, less an 8-pixel margin.
    const int leftWidth = 168;
    const int right = 8 + leftWidth + 8;
    const int rightWidth = w - 8 - right;

    Label1[0] = new QLabel("Current Radar Sites:", this);
    Label1[0]->setGeometry(8, 4, leftWidth, 18);
    List1 = new QListWidget(this);
    List1->setGeometry(8, 22, leftWidth, 92);
    // These are four hidden lists. Lists 0 and 1 run parallel to List1 and hold each row's address
    // and kind. List 2 later becomes the visible pick list. List 3 stays hidden and stores the
    // built-in triples.
    for (int i = 0; i < 4; ++i) {
        List2[size_t(i)] = new QListWidget(this);
        List2[size_t(i)]->hide();
    }
    Command3[0] = new QToolButton(this);
    Command3[0]->setArrowType(Qt::UpArrow);
    Command3[0]->setToolTip("Move Selection Up In List");
    Command3[0]->setGeometry(8, 118, 26, 22);
    Command3[1] = new QToolButton(this);
    Command3[1]->setArrowType(Qt::DownArrow);
    Command3[1]->setToolTip("Move Selection Down In List");
    Command3[1]->setGeometry(38, 118, 26, 22);

    Label1[3] = new QLabel("Instructions:", this);
    Label1[3]->setGeometry(right, 4, rightWidth, 18);
    Text2 = new QPlainTextEdit(RadarEditorInstructions, this);
    Text2->setReadOnly(true);
    Text2->setGeometry(right, 22, rightWidth, 92);
    // The pick list takes exactly the same rectangle as the instructions, so Option2_Click only
    // has to show one and hide the other.
    List2[2]->setGeometry(right, 22, rightWidth, 92);
    Option2[0] = new QRadioButton("Instructions", this);
    Option2[0]->setGeometry(right, 118, 92, 22);
    Option2[1] = new QRadioButton("Radar List", this);
    Option2[1]->setGeometry(right + 92, 118, 84, 22);
    Command2 = new QPushButton("Find Radars", this);
    Command2->setGeometry(right + 176, 117, rightWidth - 176, 24);

    Label1[1] = new QLabel("Name of Radar Site", this);
    Label1[1]->setGeometry(8, 150, leftWidth, 18);
    Text1[0] = new QLineEdit(this);
    Text1[0]->setGeometry(8, 168, leftWidth, 22);
    Text1[0]->setMaxLength(26);
    Frame1 = new QGroupBox("The Image Is:", this);
    Frame1->setGeometry(right, 144, rightWidth, 70);
    const char *kinds[4] = {"Normal", "Animated Gif", "Special", "Special Animated"};
    for (int i = 0; i < 4; ++i) {
        Option1[size_t(i)] = new QRadioButton(kinds[i], Frame1);
        // The options sit in two columns of two: column i%2 and row i/2. For i=3 ("Special
        // Animated") that gives x=106, y=42 and the wider 140 pixels.
        Option1[size_t(i)]->setGeometry(8 + (i % 2) * 98, 18 + (i / 2) * 24, (i % 2) ? 140 : 96,
                                        22);
    }
    // Special radars come only from the built-in list: the user cannot choose the kind.
    Option1[2]->setEnabled(false);
    Option1[3]->setEnabled(false);

    Label1[2] = new QLabel("URL Address For Image:", this);
    Label1[2]->setGeometry(8, 218, w - 16, 18);
    Text1[1] = new QLineEdit(this);
    Text1[1]->setGeometry(8, 236, w - 16, 22);
    // Both line boxes, name and address, get a FieldValidator that is parented to the box.
    for (QLineEdit *box : Text1)
        box->setValidator(new FieldValidator(box));

    const char *buttons[5] = {"Add Site", "Delete Site", "Cancel", "Exit", "Save Editing"};
    // order[slot] is the index of the button shown at that slot, so the while loop finds each
    // button's slot. "Save Editing" (4) sits third, "Cancel" (2) fourth and "Exit" (3) last.
    const int order[5] = {0, 1, 4, 2, 3}; // left to right
    // Five equal buttons span the width, with 8-pixel margins and four 6-pixel gaps between them.
    const int bw = (w - 16 - 4 * 6) / 5;
    for (int i = 0; i < 5; ++i) {
        Command1[size_t(i)] = new QPushButton(buttons[i], this);
        int slot = 0;
        while (order[slot] != i)
            ++slot;
        Command1[size_t(i)]->setGeometry(8 + slot * (bw + 6), height() - 34, bw, 26);
        // The lambda keeps the index, so Command1_Click(Index) serves all five buttons.
        connect(Command1[size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    connect(Command2, &QPushButton::clicked, this, &Form9::Command2_Click);
    for (int i = 0; i < 2; ++i) {
        connect(Command3[size_t(i)], &QToolButton::clicked, this, [this, i] { Command3_Click(i); });
        connect(Option2[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) Option2_Click(i);
        });
    }
    // currentRowChanged sends -1 when the list is cleared. That value is ignored, so List1_Click
    // only runs for a real row.
    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) List1_Click();
    });
    connect(List2[2], &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) List2_Click(2);
    });
    // A double-click adds the pick-list entry that the click just before it already copied into
    // the boxes.
    connect(List2[2], &QListWidget::itemDoubleClicked, this, [this] { List2_DblClick(2); });
}

void Form9::Form_Load() {
    // 1. The working lists start empty; the window is centred.
    List1->clear();
    List2[0]->clear();
    List2[1]->clear();
    platform::centreWindow(*this);
    // 2. The menu is reloaded from the file.
    LocalRadarMenu &menu = LocalRadarMenu::instance();
    // The menu is blanked first and then filled from the file, so the working copy built below
    // comes from what the file holds now.
    menu.blankAll();
    Load_Local_Radar();
    // 3. The saved radars become the working copy.
    for (size_t i = 0; i < 10; ++i) {
        const QString caption = menu.LocalRadar[i].caption;
        if (caption == "(blank)" || caption.isEmpty()) continue;
        List1->addItem(caption);
        List2[0]->addItem(menu.LocalRadars[i][0]);
        List2[1]->addItem(menu.LocalRadars[i][1]);
    }
    Option1[0]->setChecked(true);
    Option2[0]->setChecked(true);
    // This is called directly because setChecked does not emit toggled when the button is already
    // checked. The call makes sure the instructions panel is the one showing.
    Option2_Click(0);
    // 4. The first radar is shown in the boxes.
    if (List1->count() > 0) List1->setCurrentRow(0);
    // 5. The pick list: the names of the built-in radars.
    List2[3]->clear();
    List2[3]->addItems(Built_In_Radar_Texts());
    List2[2]->clear();
    // The store holds triples of name, address and kind, so every third item from 0 is a name.
    // Items 0, 3, 6 and so on become the visible pick list.
    for (int i = 0; i < List2[3]->count(); i += 3)
        List2[2]->addItem(List2[3]->item(i)->text());
}

QString Form9::chosenKind() const {
    // The options map to the kind strings kept in List2[1]: Normal gives "NO", Animated Gif gives
    // "YES" and Special Animated gives "NEXA". Anything else, Special included, gives "NEX".
    if (Option1[0]->isChecked()) return "NO";
    if (Option1[1]->isChecked()) return "YES";
    if (Option1[3]->isChecked()) return "NEXA";
    return "NEX";
}

void Form9::chooseKind(const QString &kind) {
    // This is the reverse of chosenKind. A kind text it does not know selects Special (option 2).
    const int option = kind == "NO" ? 0 : kind == "YES" ? 1 : kind == "NEXA" ? 3 : 2;
    Option1[size_t(option)]->setChecked(true);
}

void Form9::List1_Click() {
    const int k = List1->currentRow();
    // While a row is being removed the lists may briefly differ in length.
    if (k < 0 || k >= List2[0]->count() || k >= List2[1]->count()) return;
    Text1[0]->setText(List1->item(k)->text());
    Text1[1]->setText(List2[0]->item(k)->text());
    chooseKind(List2[1]->item(k)->text());
}

void Form9::List2_Click(int Index) {
    if (Index != 2 || !List2[2]->currentItem()) return;
    const QString name = List2[2]->currentItem()->text();
    // Of equal names the last one wins.
    for (int i = 0; i + 2 < List2[3]->count(); i += 3) {
        if (List2[3]->item(i)->text() != name) continue;
        Text1[0]->setText(name);
        Text1[1]->setText(List2[3]->item(i + 1)->text());
        chooseKind(List2[3]->item(i + 2)->text());
    }
}

void Form9::List2_DblClick(int Index) {
    if (Index != 2) return;
    // The double-click uses the same limit as "Add Site".
    addFromBoxes(9);
}

// Appends the boxes as a new radar unless the list has more rows than the limit or a
// box is empty.
void Form9::addFromBoxes(int limit) {
    // With limit 9, a list of 9 rows still takes a tenth site and a list of 10 is refused, so the
    // list holds at most ten sites.
    if (List1->count() > limit) {
        warn(TenSitesText);
        return;
    }
    if (Text1[0]->text().isEmpty() || Text1[1]->text().isEmpty()) {
        warn(NoInformationText);
        return;
    }
    // All three parallel lists are appended together, which keeps row k's name, address and kind
    // at the same index.
    List1->addItem(Text1[0]->text());
    List2[0]->addItem(Text1[1]->text());
    List2[1]->addItem(chosenKind());
}

// Only the texts are exchanged and the items stay in place. Rows a and b must exist in all three
// lists.
void Form9::swapRows(int a, int b) {
    for (QListWidget *list : {List1, List2[0], List2[1]}) {
        const QString first = list->item(a)->text();
        list->item(a)->setText(list->item(b)->text());
        list->item(b)->setText(first);
    }
}

void Form9::Command1_Click(int Index) {
    switch (Index) {
    case 0: // "Add Site"
        addFromBoxes(9);
        break;
    case 1: { // "Delete Site"
        if (List1->count() == 0) return;
        // Pressing Cancel in the confirmation leaves the list untouched.
        if (warn("Are you sure?", platform::mb::OKCancel) == platform::mb::Cancel) return;
        const int row = List1->currentRow();
        if (row < 0) return;
        // The address and kind rows are removed first and List1's row last. The length check in
        // List1_Click handles any row change that List1's removal signals.
        delete List2[0]->takeItem(row);
        delete List2[1]->takeItem(row);
        delete List1->takeItem(row);
        if (List1->count() > 0) {
            List1->setCurrentRow(0);
            // The list may already stand on row 0: the boxes follow it all the same.
            List1_Click();
        }
        break;
    }
    case 2: // "Cancel"
        close();
        break;
    case 3: // "Exit"
        // A failed save returns before anything is cleared, so the editor stays open with the
        // edits. On success the menu is blanked and reloaded from the file just written, and then
        // the window closes.
        if (!saveList()) return;
        List1->clear();
        List2[0]->clear();
        List2[1]->clear();
        LocalRadarMenu::instance().blankAll();
        Load_Local_Radar();
        close();
        break;
    case 4: { // "Save Editing"
        // This overwrites the selected row in all three lists. Nothing reaches the file until
        // Exit.
        const int row = List1->currentRow();
        if (row < 0) return;
        if (Text1[0]->text().isEmpty() || Text1[1]->text().isEmpty()) {
            warn(NoInformationText);
            return;
        }
        List1->item(row)->setText(Text1[0]->text());
        List2[0]->item(row)->setText(Text1[1]->text());
        List2[1]->item(row)->setText(chosenKind());
        List1->setCurrentRow(row);
        break;
    }
    default:
        break;
    }
}

// Writes the working list to the file whole (or deletes the file for an empty list).
// False when nothing was saved: the user cancelled, a value holds a refused character,
// or the file could not be written or deleted; the old file then stays as it was.
bool Form9::saveList() {
    const QString path = Local_Radar_Path();
    // An empty list means the file is deleted after a Critical warning. A missing file counts as
    // success, and Exit then reloads an empty menu.
    if (List1->count() == 0) {
        const int answer =
            platform::MsgBox("Warning!\r\n\r\nThis action will delete any existing radars!",
                             platform::mb::OKCancel | platform::mb::Critical, "Delete Warning");
        if (answer == platform::mb::Cancel) return false;
        if (QFile::exists(path) && !QFile::remove(path)) {
            warn("The radar list file could not be deleted.");
            return false;
        }
        return true;
    }
    QStringList names, addresses, kinds;
    // The three columns are gathered row by row from the three parallel lists.
    for (int k = 0; k < List1->count(); ++k) {
        names << List1->item(k)->text();
        addresses << List2[0]->item(k)->text();
        kinds << List2[1]->item(k)->text();
    }
    // Every value is checked before the write. The first refused value stops the save with its own
    // message, so no write starts while any value is refused.
    for (const QStringList *values : {&names, &addresses, &kinds})
        for (const QString &value : *values)
            if (const QString refused = Refused_Value_Text(value); !refused.isEmpty()) {
                warn(refused);
                return false;
            }
    QString error;
    // Write_Whole_File gets the whole encoded list at once, and its error text is added to the
    // message.
    if (!Write_Whole_File(path, Local_Radar_File_Bytes(names, addresses, kinds), &error)) {
        warn("The radar list could not be saved.\r\n" + error);
        return false;
    }
    return true;
}

void Form9::Command2_Click() {
    Open_Web_Address(core::hosts().MakerURL("ovradar.htm"));
}

void Form9::Command3_Click(int Index) {
    const int row = List1->currentRow();
    if (row < 0) return;
    // Up swaps the row with row-1 and down swaps it with row+1. At either end (row 0 going up, the
    // last row going down) nothing moves.
    const int other = Index == 0 ? row - 1 : row + 1;
    if (other < 0 || other >= List1->count()) return;
    swapRows(row, other);
    // Moving the selection along with the row fires List1_Click, which reloads the boxes from the
    // moved row.
    List1->setCurrentRow(other);
}

void Form9::Option2_Click(int Index) {
    if (Index == 0) {
        Label1[3]->setText("Instructions:");
        Text2->show();
        List2[2]->hide();
    } else if (Index == 1) {
        // The label shows the number of names in the pick list.
        Label1[3]->setText("Radar List: (" + QString::number(List2[2]->count()) + ")");
        Text2->hide();
        List2[2]->show();
    }
}

void Form9::closeEvent(QCloseEvent *event) {
    // Every close is accepted: Cancel, Exit, Unload and the close box alike. Instance::release
    // then gives up this window.
    event->accept();
    Instance::release(this);
}

} // namespace pictures
