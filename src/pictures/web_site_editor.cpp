// The Web Site Editor.
#include "pictures/web_site_editor.h"

#include "pictures/list_files.h"
#include "pictures/web_sites.h"
#include "platform/default_instance.h"
#include "platform/message_service.h"
#include "platform/window_geometry.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace pictures {

const char *const WebSiteInstructions =
    "To edit a site, click on a name in the list.  Make changes in the site name text box "
    "and/or the URL Address text box.  Press \"Save Editing\" button when finished.  To add a "
    "site, type in a site name and a URL address, press the \"Add Site\" button.  To delete a "
    "site, click on a name in the list, then press the \"Delete Site\" button.  To Save, press "
    "the \"Exit\" button.  Pressing the \"X\" or the \"Cancel\" button does not save anything "
    "but exits this window.";

namespace {
using Instance = platform::DefaultInstance<Form10>;
} // namespace

void Form10::Show() {
    Form10 &editor = Instance::get();
    editor.show();
    editor.raise();
    editor.activateWindow();
}

Form10 *Form10::loaded() {
    return Instance::loaded();
}

void Form10::Unload() {
    if (Form10 *open = loaded()) open->close();
}

Form10::Form10() : QWidget(nullptr) {
    setWindowTitle("Web Site Editor");
    setFixedSize(460, 300);
    auto *listLabel = new QLabel("Web Site List", this);
    listLabel->setGeometry(8, 4, 200, 18);
    for (int i = 0; i < 2; ++i) {
        List1[size_t(i)] = new QListWidget(this);
        List1[size_t(i)]->setGeometry(8, 22, 200, 190);
    }
    // The address list only follows the name list, position for position.
    List1[1]->hide();
    Label2 = new QLabel(WebSiteInstructions, this);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Label2->setGeometry(220, 22, 232, 190);
    const char *labels[2] = {"Site Name:", "URL Address:"};
    for (int i = 0; i < 2; ++i) {
        auto *label = new QLabel(labels[i], this);
        label->setGeometry(8, 218 + 24 * i, 84, 22);
        Text1[size_t(i)] = new QLineEdit(this);
        Text1[size_t(i)]->setGeometry(92, 218 + 24 * i, 360, 22);
        Text1[size_t(i)]->setValidator(new FieldValidator(Text1[size_t(i)]));
    }
    const char *buttons[5] = {"Add Site", "Save Editing", "Delete Site", "Cancel", "Exit"};
    const int bw = (width() - 16 - 4 * 6) / 5;
    for (int i = 0; i < 5; ++i) {
        Command1[size_t(i)] = new QPushButton(buttons[i], this);
        Command1[size_t(i)]->setGeometry(8 + i * (bw + 6), height() - 32, bw, 26);
        connect(Command1[size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    for (int i = 0; i < 2; ++i)
        connect(List1[size_t(i)], &QListWidget::currentRowChanged, this, [this, i](int row) {
            if (row >= 0) List1_Click(i);
        });
}

void Form10::Form_Load() {
    List1[0]->clear();
    List1[1]->clear();
    platform::centreWindow(*this);
    const WebSiteMenu &menu = WebSiteMenu::instance();
    for (const auto &row : menu.WebSites) {
        if (row[0].isEmpty()) continue;
        List1[0]->addItem(row[0]);
        List1[1]->addItem(row[1]);
    }
    if (List1[0]->count() > 0) List1[0]->setCurrentRow(0);
}

void Form10::List1_Click(int) {
    const int row = List1[0]->currentRow();
    // While a row is being removed the lists may briefly differ in length.
    if (row < 0 || row >= List1[1]->count()) return;
    Text1[0]->setText(List1[0]->item(row)->text());
    Text1[1]->setText(List1[1]->item(row)->text());
}

// A site needs both a name and an address: a site without a name never reaches the menu
// and loses its address at Exit, and one without an address cannot be opened.
bool Form10::boxesFilled() {
    if (!Text1[0]->text().isEmpty() && !Text1[1]->text().isEmpty()) return true;
    platform::MsgBox("You must enter some information.",
                     platform::mb::OKOnly | platform::mb::Exclamation, "Nubicast");
    return false;
}

void Form10::Command1_Click(int Index) {
    switch (Index) {
    case 0: // "Add Site"
        if (List1[0]->count() >= 10) {
            platform::MsgBox("Only 10 Sites allowed!", platform::mb::OKOnly, "Nubicast");
            return;
        }
        if (!boxesFilled()) return;
        List1[0]->addItem(Text1[0]->text());
        List1[1]->addItem(Text1[1]->text());
        break;
    case 1: { // "Save Editing"
        const int row = List1[0]->currentRow();
        if (row < 0 || !boxesFilled()) return;
        List1[0]->item(row)->setText(Text1[0]->text());
        List1[1]->item(row)->setText(Text1[1]->text());
        break;
    }
    case 2: { // "Delete Site"
        const int row = List1[0]->currentRow();
        if (row < 0) return;
        if (platform::MsgBox("Are you sure?", platform::mb::OKCancel | platform::mb::Exclamation,
                             "Nubicast") == platform::mb::Cancel)
            return;
        delete List1[1]->takeItem(row);
        delete List1[0]->takeItem(row);
        const int count = List1[0]->count();
        if (row < count)
            List1[0]->setCurrentRow(row);
        else if (count > 0)
            List1[0]->setCurrentRow(0);
        // The list may already stand on that row: the boxes follow it all the same.
        List1_Click(0);
        break;
    }
    case 3: // "Cancel"
        close();
        break;
    case 4: // "Exit"
        exitSaving();
        break;
    default:
        break;
    }
}

// Builds the new table from the lists, writes the file whole, and only then changes the
// table and the menu; when the file cannot be written nothing changes and the editor
// stays open.
void Form10::exitSaving() {
    std::array<std::array<QString, 2>, 10> rows{};
    const int count = std::min(List1[0]->count(), 10);
    for (int i = 0; i < count; ++i) {
        const QString name = List1[0]->item(i)->text();
        const QString address = List1[1]->item(i)->text();
        for (const QString &value : {name, address}) {
            const QString refused = Refused_Value_Text(value);
            if (refused.isEmpty()) continue;
            platform::MsgBox(refused, platform::mb::OKOnly | platform::mb::Exclamation, "Nubicast");
            return;
        }
        if (!name.isEmpty()) rows[size_t(i)] = {name, address};
    }
    QString error;
    if (!Write_Whole_File(Web_Sites_Path(), Web_Sites_File_Bytes(rows, count), &error)) {
        platform::MsgBox("The web site list could not be saved.\r\n" + error,
                         platform::mb::OKOnly | platform::mb::Exclamation, "Nubicast");
        return;
    }
    WebSiteMenu &menu = WebSiteMenu::instance();
    for (size_t i = 0; i < 10; ++i) {
        menu.WebSites[i] = rows[i];
        menu.mnuWebSite[i].caption = rows[i][0].isEmpty() ? QString("(empty)") : rows[i][0];
        // A site shows in the menu only with an address to open.
        menu.mnuWebSite[i].visible = !rows[i][0].isEmpty() && !rows[i][1].isEmpty();
    }
    menu.notify();
    QCoreApplication::processEvents();
    close();
}

void Form10::closeEvent(QCloseEvent *event) {
    event->accept();
    Instance::release(this);
}

} // namespace pictures
