// The text viewer window.
#include "views/text_viewer.h"

#include "platform/default_instance.h"
#include "platform/message_service.h"
#include "platform/program_folder.h"
#include "platform/whole_file.h"
#include "platform/window_geometry.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace views {

namespace {
using Instance = platform::DefaultInstance<Form4>;
} // namespace

Form4 &Form4::instance() {
    return Instance::get();
}

Form4 *Form4::loaded() {
    return Instance::loaded();
}

void Form4::Unload() {
    if (Form4 *w = loaded()) w->close();
}

Form4::Form4() : QMainWindow(nullptr) {
    Text1 = new RichTextBox(this);
    QFont font = Text1->font();
    font.setPointSizeF(9);
    Text1->setFont(font);
    setCentralWidget(Text1);

    mnuFile = menuBar()->addMenu("&File");
    mnuSave = mnuFile->addAction("Save &As");
    mnuPL1 = mnuFile->addSeparator();
    mnuPrint = mnuFile->addAction("&Print");
    mnuPL2 = mnuFile->addSeparator();
    mnuExit = mnuFile->addAction("E&xit");
    connect(mnuSave, &QAction::triggered, this, &Form4::mnuSave_Click);
    connect(mnuPrint, &QAction::triggered, this, &Form4::mnuPrint_Click);
    connect(mnuExit, &QAction::triggered, this, &Form4::mnuExit_Click);

    resize(platform::twipsRect(0, 0, 9165, 6840).size() + QSize(0, menuBar()->sizeHint().height()));
}

void Form4::Form_Load() {
    platform::centreWindow(*this);
}

QString Form4::Text_File_Name(const QString &chosen) {
    if (chosen.size() < 5 || chosen.right(4).toUpper() != ".TXT") return chosen + ".txt";
    return chosen;
}

void Form4::mnuSave_Click() {
    // 1-2. The dialog starts in the program folder with the last name used.
    const QString start =
        lastFileName_.isEmpty() ? platform::ProgramFolder::path() + "/" : lastFileName_;
    const QString chosen = platform::MessageService::instance().GetSaveFileName(
        "Save As", start, "Text Files (*.txt)");
    if (chosen.isEmpty()) return; // Cancel ends the command quietly.
    lastFileName_ = chosen;
    // 3-4. The text and a line end, replacing any old file; a failure is quiet.
    platform::writeWholeFile(Text_File_Name(chosen), (Text1->Text() + "\r\n").toUtf8());
}

std::function<bool(const QString &, const QFont &)> Form4::PrintText = [](const QString &text,
                                                                          const QFont &font) {
    if (QPrinterInfo::defaultPrinter().isNull()) return false;
    QPrinter printer(QPrinterInfo::defaultPrinter());
    QTextDocument document;
    document.setDefaultFont(font);
    document.setPlainText(text);
    document.print(&printer);
    return true;
};

void Form4::mnuPrint_Click() {
    // The whole text as one print job, ended at once.
    if (!PrintText(Text1->toPlainText(), Text1->font()))
        platform::MsgBox("There is no printer to print the text on.",
                         platform::mb::OKOnly | platform::mb::Exclamation, "Nubicast");
}

void Form4::mnuExit_Click() {
    close();
}

bool Form4::event(QEvent *event) {
    // Every activation puts the window back in the middle of the screen.
    if (event->type() == QEvent::WindowActivate) platform::centreWindow(*this);
    return QMainWindow::event(event);
}

void Form4::closeEvent(QCloseEvent *event) {
    event->accept();
    Instance::release(this);
}

} // namespace views
