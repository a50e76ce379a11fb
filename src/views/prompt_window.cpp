// The prompt window.
#include "views/prompt_window.h"

#include "art/tray_art.h"
#include "platform/default_instance.h"
#include "platform/window_geometry.h"

#include <QCloseEvent>
#include <QPointer>

namespace views {

// Written by the update buttons and read by Show_Update_Prompt after the modal run.
int16_t UpdateChoice = 0;

namespace {
using Instance = platform::DefaultInstance<Form3>;

const QString DesignCaption = QStringLiteral("Nubicast UV Index");

// Positions and sizes in twips, relative to the parent's client area.
void place(QWidget *w, int left, int top, int width, int height) {
    w->setGeometry(platform::twipsRect(left, top, width, height));
}

QString categoryTable() {
    const QString b = QStringLiteral(" ");
    // Joined with line feeds; the final empty entry leaves a line feed after the last row.
    return QStringList{"THE UV INDEX IS CATEGORIZED BY EPA AS ",
                       "FOLLOWS:",
                       "   UVI" + b.repeated(22) + "EXPOSURE LEVEL",
                       "   0 1 2" + b.repeated(24) + "MINIMAL",
                       "   3 4" + b.repeated(27) + "LOW",
                       "   5 6" + b.repeated(27) + "MODERATE",
                       "   7 8 9" + b.repeated(24) + "HIGH",
                       "   10 AND GREATER" + b.repeated(5) + "VERY HIGH",
                       ""}
        .join('\n');
}

const char *const TwoButtonText =
    "Your version is out of date.  You have two choices.  You can press the \"JUMP\" button "
    "and launch your browser and go to the web site and download the latest update, or you "
    "can press the \"CANCEL\" button which will bypass this option.";
const char *const ThreeButtonText =
    "Your version is out of date.  You have three choices.  You can press the \"JUMP\" "
    "button and launch your browser and go to the web site and download the latest update, "
    "or you can press the \"SMART\" button and the program will launch the \"Smart Update\" "
    "feature which will automatically download, install, and restart your program without "
    "any input from you.  Pressing the \"CANCEL\" button will bypass both options.";
} // namespace

Form3 &Form3::instance() {
    return Instance::get();
}

Form3 *Form3::loaded() {
    return Instance::loaded();
}

void Form3::Unload() {
    // Nothing happens when no window is loaded; otherwise the window is closed and its instance
    // released.
    if (Form3 *w = loaded()) {
        w->close();
        Instance::release(w);
    }
}

Form3::Form3() : QDialog(nullptr) {
    setWindowTitle(DesignCaption);
    setWindowIcon(art::TrayArt::mainIcon());
    // The client area is the design's 4635 by 2745 twips and cannot be resized.
    setFixedSize(platform::twipsRect(0, 0, 4635, 2745).size());

    // The UV face.
    Label1 = new platform::FormLabel("UV Index for", this);
    place(Label1, 180, 60, 4335, 315);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2 = new platform::FormLabel("00", this);
    place(Label2, 120, 360, 4395, 315);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    Command1 = new QPushButton("OK", this);
    place(Command1, 3720, 360, 855, 375);
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
    Picture1 = new QFrame(this);
    Picture1->setFrameStyle(QFrame::Box | QFrame::Plain);
    place(Picture1, 60, 780, 4515, 1815);
    Text1 = new QPlainTextEdit(this);
    place(Text1, 120, 840, 4395, 1695);
    Text1->setPlainText(categoryTable());
    Text1->setReadOnly(true);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fixed("Monospace");
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setPixelSize(platform::toPixels(120));
    Text1->setFont(fixed);

    // The update panels, parked below the client area.
    const char *const texts[2] = {ThreeButtonText, TwoButtonText};
    for (int i = 0; i < 2; ++i) {
        Frame1[i] = new QFrame(this);
        Frame1[i]->setFrameStyle(QFrame::NoFrame);
        Frame1[i]->setAutoFillBackground(true);
        // Panel 0 is parked at 3180 twips and panel 1 at 5820, both below the 2745-twip client
        // height, so neither shows until Show_Update_Prompt moves one to the top.
        place(Frame1[i], 0, i == 0 ? 3180 : 5820, 4635, 2655);
        // texts[i] pairs panel 0 with the three-button text and panel 1 with the two-button text.
        Label3[i] = new platform::FormLabel(texts[i], Frame1[i]);
        Label3[i]->setWordWrap(true);
        Label3[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The longer message fits its label at a slightly smaller size than the default.
        QFont message = Label3[i]->font();
        message.setPixelSize(platform::toPixels(165));
        Label3[i]->setFont(message);
        place(Label3[i], 300, 180, 4095, 2055);
    }
    struct Button {
        int index, frame, left;
        const char *caption;
    };
    // Each entry names the Command2 slot, the panel it sits on and its left edge; every button
    // sits 2160 twips down, and slot 4 stays null.
    for (const Button &b :
         {Button{2, 0, 300, "JUMP"}, Button{1, 0, 1680, "SMART"}, Button{0, 0, 3060, "CANCEL"},
          Button{5, 1, 300, "JUMP"}, Button{3, 1, 3060, "CANCEL"}}) {
        Command2[b.index] = new QPushButton(b.caption, Frame1[b.frame]);
        place(Command2[b.index], b.left, 2160, 1275, 315);
        connect(Command2[b.index], &QPushButton::clicked, this,
                [this, index = b.index] { Command2_Click(index); });
    }
}

void Form3::Form_Load() {
    platform::centreWindow(*this);
}

void Form3::Command1_Click() {
    Unload();
}

void Form3::Command2_Click(int index) {
    // Example: SMART is index 1 and answers 1; the two-button JUMP, index 5, answers Jump (2), and
    // its CANCEL, index 3, answers Nothing (0).
    UpdateChoice = static_cast<int16_t>(index == 5   ? update_choice::Jump
                                        : index == 3 ? update_choice::Nothing
                                                     : index);
    Unload();
}

void Form3::reject() {
    // Escape or another rejection releases the instance too, leaving UpdateChoice as it was.
    QDialog::reject();
    Instance::release(this);
}

void Form3::closeEvent(QCloseEvent *event) {
    QDialog::closeEvent(event);
    // A close that was ignored keeps the instance.
    if (event->isAccepted()) Instance::release(this);
}

Form3 &Show_UV_Prompt(const QString &place, const QString &value) {
    Form3 &w = Form3::instance();
    w.Label1->setCaption("UV Index for " + place + " Is:");
    w.Label2->setCaption(value.isEmpty() ? QStringLiteral("Not Available") : value);
    // Non-modal: show returns at once, and the caller gets the window to update further.
    w.setModal(false);
    w.show();
    return w;
}

int Show_Update_Prompt(bool major) {
    // The QPointer reads null if the window is deleted while exec runs, so the release below only
    // touches a window that still exists.
    QPointer<Form3> w = &Form3::instance();
    const int panel = major ? 1 : 0;
    // The chosen panel covers the UV face; the other stays parked below.
    w->Frame1[panel]->move(0, 0);
    w->Frame1[panel]->raise();
    // Reset first, so a close by the title bar or Escape answers Nothing.
    UpdateChoice = update_choice::Nothing;
    w->setCaption("Nubicast Update");
    // A UV display still open becomes the prompt: shown again, this time modally.
    if (w->isVisible()) w->hide();
    w->exec();
    // Discard the instance, so the next use starts from the design layout.
    if (w) Instance::release(w);
    return UpdateChoice;
}

} // namespace views
