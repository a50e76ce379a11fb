// The options dialog's loading, showing, cancelling and closing, its button array and the
// diagnostic counter.
#include "shell/options_window.h"

#include "alerts/scramble.h"
#include "core/place_catalogue.h"
#include "core/program.h"
#include "platform/legacy_text.h"
#include "platform/message_service.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "shell/control_values.h"
#include "shell/orva_settings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>

namespace shell {

namespace {

QString stored(const QString &section, const QString &key, const QString &defaultValue) {
    return platform::SettingsStore::GetSetting(platform::AppName, section, key, defaultValue);
}

// The number a text begins with, as a 16-bit integer; a fault skips the caller's step.
int16_t numberOf(const QString &text) {
    return vb::CInt(vb::Val(text));
}

// Runs one loading step; a runtime fault skips it and loading goes on.
template <class Step> void step(Step &&body) {
    try {
        body();
    } catch (const vb::Error &) {
    }
}

// The key state as the shift mask of mouse and key events: Shift 1, Ctrl 2, Alt 4.
int shiftMask(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

// A key as the desktop's virtual key code (letters and digits are their capitals' codes).
int keyCode(int key) {
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        return key < 128 ? key : 0;
    }
}

} // namespace

void Form2::connectControls() {
    // The city lists: a state selection refills them, a city choice adds it. A city row
    // only counts once it is selected (not when the list merely takes the focus).
    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    auto cityChosen = [this](QListWidget *list, void (Form2::*handler)()) {
        connect(list, &QListWidget::currentRowChanged, this, [this, list, handler](int row) {
            if (row >= 0 && list->item(row)->isSelected()) (this->*handler)();
        });
        connect(list, &QListWidget::itemClicked, this, [this, handler] { (this->*handler)(); });
    };
    cityChosen(List2, &Form2::List2_Click);
    cityChosen(List7, &Form2::List7_Click);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
    for (int i = 0; i < Command3.size(); ++i)
        connect(Command3[i], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
    for (int i = 0; i < Command1.size(); ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    List3->viewport()->installEventFilter(this);
    Label1[0]->installEventFilter(this);
    SSTab1->tabBar()->installEventFilter(this);
    // The download set-up follows the proxy choice.
    for (QRadioButton *option : Option1)
        connect(option, &QRadioButton::toggled, this, [this] { syncProxyOptions(); });
    for (QLineEdit *text : Text1)
        connect(text, &QLineEdit::textChanged, this, [this] { syncProxyOptions(); });
    // A click only ticks or unticks a box; greyed is a value the program sets.
    for (QCheckBox *box : findChildren<QCheckBox *>())
        connect(box, &QCheckBox::stateChanged, box, [box] {
            if (box->checkState() != Qt::PartiallyChecked) box->setTristate(false);
        });
    connectDisplayControls();
    connectMailControls();
}

QStringList &Form2::List6() {
    return core::Program::instance().vars.SeenMessages;
}

bool Form2::Form_Load() {
    core::Program &program = core::Program::instance();
    // 1-12. Position, alert settings and the stored options.
    centre();
    Load_Alert_Settings();
    program.vars.SiteURL.fill(QString());
    loadStoredOptions();
    // 13. The seen-messages list lasts the whole run: a fresh load keeps it.
    program.vars.UpdateInterval = 60;
    // 14-16. The states-and-cities file; without it the program cannot go on.
    List4.clear();
    switch (core::readStatesFile(platform::ProgramFolder::file("States_Cities.ovd"), List4)) {
    case core::StatesFileStatus::Missing:
        platform::MsgBox("File is missing!", platform::mb::Critical, "Nubicast");
        return false;
    case core::StatesFileStatus::BadHeader:
        platform::MsgBox("Incorrect File Structure!", platform::mb::Critical, "Nubicast");
        return false;
    case core::StatesFileStatus::Loaded:
        break;
    }
    // 17. The state list, then the settings file.
    Load_State_List();
    Load_Settings(*this);
    syncProxyOptions();
    return true;
}

void Form2::loadStoredOptions() {
    core::ProgramVars &vars = core::Program::instance().vars;
    // 4. Digit colour.
    step([&] {
        const int16_t colour = numberOf(stored("Settings", "DigitColor", "0"));
        if (chooseOption(Option6, colour)) vars.DigitColor = colour;
    });
    // 5-7. Internet page boxes and texts.
    step([&] { setCheckValue(Check6, numberOf(stored("Internet", "KeepLast", "1"))); });
    vars.KeepLast = checkValue(Check6) != 0;
    Text6->setText(stored("Internet", "Pause Time", "3"));
    Text7->setText(stored("Internet", "Internet Time Out", "30"));
    step([&] { setCheckValue(Check8, numberOf(stored("Internet", "WarnBlink", "1"))); });
    step([&] { setCheckValue(Check9, numberOf(stored("Internet", "CheckNews", "0"))); });
    // 8. Minimums, then the request time-out in force.
    if (vb::Val(Text6->text()) < 1) Text6->setText("3");
    if (vb::Val(Text7->text()) < 10) Text7->setText("10");
    step([&] { vars.InetTimeOut = numberOf(Text7->text()); });
    // 9. The window shown on minimising.
    step([&] {
        const int16_t window = numberOf(stored("Settings", "PopUp", "0"));
        if (chooseOption(Option5, window)) vars.PopUpWindow = window;
    });
    QCoreApplication::processEvents();
    // 10. Version check.
    step([&] { setCheckValue(Check7, numberOf(stored("Settings", "VerifyVersion", "0"))); });
    vars.VerifyVersion = checkValue(Check7) != 0;
    // 11. Dial-up.
    loadDialUpOptions();
    // 12. Proxy credentials.
    const QString user = stored("Proxy", "Username", "Blank");
    const QString pass = stored("Proxy", "Password", "Blank");
    vars.ProxyUserName = user == "Blank" ? QString() : user;
    vars.ProxyPass = pass == "Blank" ? QString() : alerts::Scrambled(pass);
    ProxyUser->setText(vars.ProxyUserName);
    ProxyPassword->setText(vars.ProxyPass);
}

// The dial-up boxes: dialer name, connection kind, connection wait, auto disconnect (a
// stored value that is not a number leaves the box as it is).
void Form2::loadDialUpOptions() {
    Text5->setText(stored("Internet", "Dialup Name", QString()));
    step([&] { chooseOption(Option4, numberOf(stored("Internet", "Connection", "0"))); });
    step([&] {
        const int seconds = numberOf(stored("Internet", "Time Out", "30"));
        if (seconds >= Slider1->minimum() && seconds <= Slider1->maximum())
            Slider1->setValue(seconds);
    });
    step([&] {
        bool isNumber = false;
        const double off = vb::Trim(stored("Internet", "AutoOff", "0")).toDouble(&isNumber);
        if (isNumber) setCheckValue(Check1[0], vb::CInt(off));
    });
}

void Form2::Load_State_List() {
    QStringList names;
    List5.clear();
    core::Load_State_List(List4, names, List5);
    List1->clear();
    List1->addItems(names);
    // Selecting the first state fills the city lists.
    List1->setCurrentRow(0);
}

void Form2::centre() {
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QSize size = frameGeometry().size();
    move(area.x() + (area.width() - size.width()) / 2,
         area.y() + (area.height() - size.height()) / 2);
}

void Form2::Form_Activate() {
    centre();
    SSTab1->setCurrentIndex(0);
}

void Form2::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) Form_Activate();
}

void Form2::Form_Unload(int &Cancel) {
    if (core::Program::instance().vars.NoCancel != 0) return;
    Command1_Click(1);
    Cancel = 1;
}

void Form2::closeEvent(QCloseEvent *event) {
    int cancel = 0;
    Form_Unload(cancel);
    if (cancel)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void Form2::reject() {
    int cancel = 0;
    Form_Unload(cancel);
    if (!cancel) QDialog::reject();
}

void Form2::Command1_Click(int Index) {
    switch (Index) {
    case 0: // "Save && Refresh"
    case 4: // "Save && No Refresh"
        Save_Options(Index == 0);
        break;
    case 1:
        Cancel_Options();
        break;
    case 2: // "Delete"
        if (List3->currentRow() < 0) return;
        removeWatchEntry(List3->currentRow());
        Command1[4]->setEnabled(false);
        break;
    case 3: // "Delete All"
        List3->clear();
        Command1[4]->setEnabled(false);
        break;
    default:
        break;
    }
}

// "Cancel": throws the edits away by reloading everything from storage.
void Form2::Cancel_Options() {
    core::ProgramVars &vars = core::Program::instance().vars;
    // 1. Hide.
    Command1[4]->setEnabled(true);
    hide();
    QCoreApplication::processEvents();
    // 2. The stored alert settings, watch list and settings file.
    Load_Alert_Settings();
    List3->clear();
    Load_Settings(*this);
    // 3. The Internet page as stored.
    loadDialUpOptions();
    Text6->setText(stored("Internet", "Pause Time", "3"));
    Text7->setText(stored("Internet", "Internet Time Out", "30"));
    step([&] { vars.InetTimeOut = numberOf(Text7->text()); });
    step([&] { setCheckValue(Check6, numberOf(stored("Internet", "KeepLast", "0"))); });
    vars.KeepLast = checkValue(Check6) != 0;
    setCheckValue(Check7, vars.VerifyVersion ? 1 : 0);
    step([&] { setCheckValue(Check8, numberOf(stored("Internet", "WarnBlink", "1"))); });
    step([&] { setCheckValue(Check9, numberOf(stored("Internet", "CheckNews", "0"))); });
}

void Form2::syncProxyOptions() {
    core::ProxyOptions &proxy = core::Program::instance().proxy;
    proxy.Access = Option1[0]->isChecked() ? 0 : (Option1[1]->isChecked() ? 1 : 2);
    proxy.Host = Text1[0]->text();
    proxy.Port = Text1[1]->text();
}

void Form2::Label1_MouseUp(int Index, int Button, int Shift, int, int) {
    if (Index != 0 || Button != 2 || Shift != 7) return;
    if (!Label3->isHidden()) {
        Label3->setText("0");
        Label3->hide();
    } else {
        Label3->show();
    }
}

void Form2::SSTab1_KeyUp(int KeyCode, int) {
    Label3->setText(QString::number(KeyCode));
}

bool Form2::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const int button = mouse->button() == Qt::RightButton  ? 2
                           : mouse->button() == Qt::LeftButton ? 1
                                                               : 4;
        const QPoint at = mouse->position().toPoint();
        const int shift = shiftMask(mouse->modifiers());
        if (watched == List3->viewport()) List3_MouseUp(button, shift, at.x(), at.y());
        if (watched == Label1[0]) Label1_MouseUp(0, button, shift, at.x(), at.y());
    } else if (event->type() == QEvent::KeyRelease && watched == SSTab1->tabBar()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!key->isAutoRepeat()) SSTab1_KeyUp(keyCode(key->key()), shiftMask(key->modifiers()));
    } else if (event->type() == QEvent::KeyPress && watched == Text4) {
        // A typed character goes in as its capital.
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        if (typed.size() == 1) {
            const int code = typed.at(0).unicode();
            const int upper = Text4_KeyPress(code);
            if (upper != code) {
                Text4->insert(QString(QChar(upper)));
                return true;
            }
        }
    } else if (event->type() == QEvent::FocusOut && watched == Text9) {
        Text9_LostFocus();
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace shell
