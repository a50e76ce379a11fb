// The Mini-Weather window.
#include "displays/mini_weather_window.h"

#include "alerts/play_sound.h"
#include "art/tray_art.h"
#include "core/program.h"
#include "displays/digital_weather_window.h"
#include "displays/display_state.h"
#include "displays/tray_icons.h"
#include "displays/tray_window_proc.h"
#include "displays/window_place.h"
#include "platform/colours.h"
#include "platform/default_instance.h"
#include "platform/legacy_text.h"
#include "platform/message_service.h"
#include "platform/window_geometry.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace displays {

namespace {
using Instance = platform::DefaultInstance<Weather>;
const QString Section = QStringLiteral("MiniStartUp");
const QString Waiting = QStringLiteral("Waiting....");
const QString WarningCaption = QStringLiteral("Warning!");

// Places a control by its pixel rectangle at 96 dpi, scaled like every twips size.
void place(QWidget *w, int x, int y, int width, int height) {
    w->setGeometry(platform::twipsRect(x * 15, y * 15, width * 15, height * 15));
}

QFont pixelFont(const QFont &base, int px, bool bold = false) {
    QFont f = base;
    f.setPixelSize(platform::toPixels(px * 15));
    f.setBold(bold);
    return f;
}

core::Program &program() {
    return core::Program::instance();
}
MainWindowLink &link() {
    return DisplayState::instance().main();
}
} // namespace

Weather &Weather::instance() {
    return Instance::get();
}

Weather *Weather::loaded() {
    return Instance::loaded();
}

bool Weather::Unload() {
    Weather *w = loaded();
    return !w || w->close();
}

Weather::Weather() : QWidget(nullptr) {
    setWindowTitle("Nubicast");
    setWindowIcon(art::TrayArt::mainIcon());
    buildControls();
    program().hooks.WakeAlertCycle = [] {
        if (Weather *w = loaded()) w->Wake_Alert_Cycle();
    };
}

void Weather::buildControls() {
    const QSize size = platform::twipsRect(0, 0, 232 * 15, 106 * 15).size();
    setFixedSize(size);
    const QFont base = font();

    for (int n = 0; n < 2; ++n) {
        Gif89a1[n] = new AnimatedPicture(n == 0 ? art::Sky::Anemometer : art::Sky::Sunshine, this);
        place(Gif89a1[n], 6, 4, 40, 40);
        Gif89a1[n]->setGround(palette().color(QPalette::Window));
    }
    Gif89a1[1]->hide();

    Temp = new platform::FormLabel(QString(), this);
    place(Temp, 1, 46, 50, 28);
    Temp->setFont(pixelFont(base, 21, true));
    Temp->setAlignment(Qt::AlignCenter);
    Temp->setFitToWidth(true);

    Place = new platform::FormLabel(QString(), this);
    place(Place, 52, 4, 150, 18);
    Place->setFont(pixelFont(base, 13, true));
    Place->setFitToWidth(true);
    connect(Place, &platform::FormLabel::mouseUp, this, &Weather::Place_MouseUp);

    Label1[0] = new platform::FormLabel(QString(), this);
    place(Label1[0], 207, 7, 13, 13);
    Label1[0]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label1[0]->setBackColor(platform::ButtonFace);
    Label1[0]->setToolTip("Weather warnings");

    struct Line {
        platform::FormLabel *&label;
        int y;
    };
    for (const Line &line : {Line{Conditions, 23}, Line{DewPoint, 40}, Line{Wind, 57}}) {
        line.label = new platform::FormLabel(QString(), this);
        place(line.label, 52, line.y, 174, 16);
        line.label->setFont(pixelFont(base, 12));
        line.label->setFitToWidth(true);
    }

    Command1[4] = new QPushButton("<", this);
    Command1[5] = new QPushButton(">", this);
    place(Command1[4], 4, 80, 24, 22);
    place(Command1[5], 204, 80, 24, 22);
    for (int index : {4, 5}) {
        Command1[index]->setFocusPolicy(Qt::NoFocus);
        connect(Command1[index], &QPushButton::clicked, this,
                [this, index] { Command1_Click(index); });
    }

    LastUp = new platform::FormLabel(QString(), this);
    place(LastUp, 32, 82, 92, 18);
    LastUp->setFont(pixelFont(base, 11));
    LastUp->setFitToWidth(true);

    Label2 = new platform::FormLabel(QString(), this);
    place(Label2, 126, 82, 56, 18);
    Label2->setFont(pixelFont(base, 12, true));
    Label2->setForeColor(platform::Red);
    Label2->setFitToWidth(true);
    connect(Label2, &platform::FormLabel::clicked, this, &Weather::Label2_Click);

    Image1[2] = new platform::ImageBox(this);
    place(Image1[2], 183, 81, 20, 20);
    Image1[2]->setToolTip("You Have Mail");
    Image1[2]->hide();
    connect(Image1[2], &platform::ImageBox::clicked, this, [this] { Image1_Click(2); });

    // The main tray icon's picture, kept but not shown.
    Image2 = new platform::ImageBox(this);
    Image2->setPicture(art::TrayArt::mainIcon());
    Image2->hide();

    // Timer1 holds the animation's pace and its on/off switch; the shown picture steps on
    // its own timer at that pace, and only while the window is shown, so the control itself
    // never needs to fire.
    Timer1 = new platform::TimerControl(25, true, this);
    Timer1->setHeld(true);
    connect(Timer1, &platform::TimerControl::changed, this, &Weather::Timer1_Timer);
    Timer2 = new platform::TimerControl(500, true, this);
    connect(Timer2, &platform::TimerControl::Timer, this, &Weather::Timer2_Timer);
    // The indicator turning red may start a flash.
    connect(Label1[0], &platform::FormLabel::backColorChanged, this, &Weather::Wake_Alert_Cycle);
}

void Weather::Form_Load() {
    // 1-3. The stored place, or the top right corner.
    Restore_Window_Place(*this, Section);
    // 4. The tray: hooked, the main icon and its first tip. Without a tray the window
    //    stays loaded, so its timers keep working.
    if (!Get_Taskbar_Pos()) {
        platform::MsgBox("There is no tray currently available", platform::mb::OKOnly, "Nubicast");
        return;
    }
    Hook_Window(this);
    Add_Main_Icon();
    QCoreApplication::processEvents();
    Change_Tip(Current_Tip());
}

void Weather::Add_Main_Icon() {
    Add_Tray_Icon(MainIconId, "Nubicast", art::TrayArt::mainIcon());
}

QString Weather::Tip_Text() const {
    return Place->Caption() + " - " + Conditions->Caption() + " - " + Temp->Caption();
}

QString Weather::Current_Tip() const {
    return Temp->Caption().isEmpty() ? Waiting : Tip_Text();
}

void Weather::Change_Tip(QString &tip) {
    Fit_Tray_Tip(tip);
    Set_Tray_Tip(MainIconId, tip);
}

void Weather::Change_Tip(const QString &tip) {
    QString copy = tip;
    Change_Tip(copy);
}

void Weather::Add_Alert_Icon() {
    Add_Tray_Icon(AlertIconId, "EMail Alert Active", art::TrayArt::alertIcon());
}

void Weather::Delete_Alert_Icon() {
    Remove_Tray_Icon(AlertIconId);
}

void Weather::Delete_Tray_Icon() {
    Remove_Tray_Icon(MainIconId);
}

uint32_t Weather::Temp_Colour(const QString &temp, bool celsius) {
    // 60 and 89 degrees Fahrenheit are 16 and 31 degrees Celsius.
    const double t = vb::Val(temp);
    if (t < (celsius ? 16 : 60)) return platform::Blue;
    if (t > (celsius ? 31 : 89)) return platform::Red;
    return platform::ButtonText;
}

void Weather::Show_Row(int row) {
    const core::SiteGrid &grid = program().grid;
    Place->setCaption(grid.cell(row, core::Label2));
    Conditions->setCaption(grid.cell(row, core::Label3));
    Temp->setCaption(grid.cell(row, core::Label4));
    DewPoint->setCaption(grid.cell(row, core::Label9));
    Wind->setCaption(grid.cell(row, core::Label7));
    Temp->setForeColor(Temp_Colour(Temp->Caption(), program().vars.Celsius));
}

void Weather::Command1_Click(int index) {
    auto &vars = program().vars;
    const core::SiteGrid &grid = program().grid;
    const int last = link().WatchListCount() - 1;
    // 1. Step to the next or previous row, when there is one with a place.
    if (index == 5) {
        if (vars.CurrentCity == 9 || vars.CurrentCity == last) {
            Command1[5]->hide();
            Command1[4]->show();
            return;
        }
        if (grid.cell(vars.CurrentCity + 1, core::Label2).isEmpty()) return;
        vars.CurrentCity += 1;
    } else if (index == 4) {
        if (vars.CurrentCity <= 0) return;
        if (grid.cell(vars.CurrentCity - 1, core::Label2).isEmpty()) return;
        vars.CurrentCity -= 1;
    } else {
        return;
    }
    const int row = vars.CurrentCity;
    // 2. The warning indicator of the new row.
    Label1[0]->setBackColor(grid.warning(row));
    // 3. The row selector: digital window, tray tip and condition icon.
    link().Option1_Click(vars.CurrentCity);
    // 4-5. The row's texts and the temperature colour.
    Show_Row(row);
    // 6. The tray tip.
    Change_Tip(Tip_Text());
    // 7. The buttons.
    const bool first = row == 0, lastRow = row == 9 || row == last;
    Command1[4]->setVisible(!first);
    Command1[5]->setVisible(first || !lastRow);
    // A button shown here can be used: the minimise hand-off may have disabled it at an
    // end row, and the user would otherwise be stuck on this row.
    for (int b : {4, 5})
        if (Command1[b]->isVisibleTo(this)) Command1[b]->setEnabled(true);
    // 8. The digital window.
    link().Display_Digital();
}

void Weather::Image1_Click(int) {
    Image1[2]->clearPicture();
    Image1[2]->hide();
    if (WethWind *digital = WethWind::loaded()) digital->Image1[22]->hide();
    program().status.setMailPicture(false);
    MailCycle = 6;
}

void Weather::Label2_Click() {
    auto &vars = program().vars;
    const int row = vars.CurrentCity;
    if (row < 0 || row > 9) return;
    if (vars.WarnPending[row] == -1) vars.WarnPending[row] = 0;
    if (vars.WarnSoundPending[row] == -1) vars.WarnSoundPending[row] = 0;
    Label1[0]->setBackColor(platform::Red);
    program().grid.setWarning(row, platform::Red);
    MailCycle = 6;
}

void Weather::Place_MouseUp(Qt::MouseButton button, const QPoint &pos) {
    if (button != Qt::RightButton) return;
    program().vars.PopupCity = program().vars.CurrentCity;
    link().PopUpPlaceMenu(pos);
}

// The chosen animation shown and the other hidden; the shown one runs at Timer1's pace
// while Timer1 is enabled.
void Weather::Timer1_Timer() {
    const int mode = program().vars.AnimationMode;
    if (mode != 0 && mode != 1) return;
    Gif89a1[1 - mode]->setFrameDelay(0);
    Gif89a1[1 - mode]->hide();
    Gif89a1[mode]->setFrameDelay(Timer1->Enabled() ? Timer1->Interval() : 0);
    Gif89a1[mode]->show();
}

void Weather::Form_Activate() {
    Timer1->setEnabled(true);
    Change_Tip(Tip_Text());
    program().vars.DisplayWindow = 2;
}

void Weather::Form_Paint() {
    Timer1->setEnabled(true);
    Change_Tip(Current_Tip());
}

bool Weather::Form_QueryUnload() {
    return !DisplayState::instance().YesYouCan;
}

void Weather::Form_Unload() {
    Save_Window_Place(*this, Section);
}

bool Weather::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    return QWidget::event(event);
}

void Weather::closeEvent(QCloseEvent *event) {
    if (Form_QueryUnload()) {
        event->ignore();
        hide();
        return;
    }
    Form_Unload();
    event->accept();
    Instance::release(this);
}

// The window comes into view: its paint handler runs once. Repaints of its own controls
// (the animation, the flashing indicator, the mail picture) are no exposure and leave the
// tray tip alone.
void Weather::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    Timer1_Timer();
    Form_Paint();
}

// The alert indication cycle, every 500 ms: mail animation, warning sound, warning tray
// icon, indicator flashing.
void Weather::Timer2_Timer() {
    alertMail();
    alertSound();
    alertTrayIcon();
    alertFlash();
    // With nothing to show the cycle rests, so an idle program is not woken twice a
    // second; raising a warning or new mail wakes it.
    if (alertCycleIdle()) Timer2->setHeld(true);
}

void Weather::Wake_Alert_Cycle() {
    Timer2->setHeld(false);
}

bool Weather::alertCycleIdle() const {
    const auto &vars = program().vars;
    const DisplayState &s = DisplayState::instance();
    if (vars.NewMail != 0) return false;
    const int row = vars.CurrentCity;
    const bool selected = row >= 0 && row <= 9;
    // The warning sound of the selected row.
    if (selected && link().Sound() && vars.WarnSoundPending[row] == -1) return false;
    if (link().Visual()) {
        // The warning tray icon: to add, to blink, to turn to its steady picture, to remove.
        bool warned = false;
        const int last = std::min(link().WatchListCount() - 1, 9);
        for (int r = 0; r <= last && !warned; ++r)
            warned = vars.WarnPending[r] == -1;
        if (warned && (!s.WarnIconShown || link().WarnBlink() || s.WarnBlinkPhase != 1))
            return false;
        if (!warned && s.WarnIconShown) return false;
        // The selected warned row flashes.
        const uint32_t colour = Label1[0]->BackColor();
        if (selected && vars.WarnPending[row] == -1 && (colour == 0x80 || colour == platform::Red))
            return false;
    }
    return Label2->Caption() != WarningCaption;
}

void Weather::alertMail() {
    auto &vars = program().vars;
    if (vars.NewMail == 0) return;
    // An acknowledgement from before this announcement (its sound not yet played) does not
    // cut it short.
    if (MailCycle >= 5 && vars.MailOnce == -1) MailCycle = 0;
    // Acknowledged while it played (MailCycle past its five rounds): the announcement ends
    // here and the mail marks the user took away stay away.
    if (MailCycle >= 5) {
        MailFrame = 0;
        MailCycle = 0;
        if (!Image1[2]->isHidden()) Image1[2]->setPicture(art::TrayArt::mailFrame(1), 1);
        link().Option1_Click(program().vars.CurrentCity);
        vars.NewMail = 0;
        return;
    }
    // 1-2. The mail pictures and the status bar's mail mark.
    Image1[2]->show();
    if (WethWind *digital = WethWind::loaded()) digital->Image1[22]->show();
    core::StatusBarModel &status = program().status;
    if (!status.mailPicture()) {
        status.setMailTip(Image1[2]->toolTip());
        status.setMailPicture(true);
    }
    // 3-4. The next frame in the window and the tray.
    if (MailFrame > 3) {
        MailFrame = 0;
        MailCycle += 1;
    }
    Image1[2]->setPicture(art::TrayArt::mailFrame(MailFrame), MailFrame);
    Show_Mail_Tray_Icon(art::TrayArt::mailFrame(MailFrame));
    // 5. The mail sound, once.
    if (vars.MailOnce == -1) {
        vars.MailOnce = 0;
        QString sound = link().MailSoundName() + ".wav";
        alerts::Play_Sound(sound);
    }
    // 6.
    QCoreApplication::processEvents();
    MailFrame += 1;
    // 7. After five rounds: the still mail picture, the condition icon back on the tray.
    if (MailCycle >= 5) {
        MailFrame = 0;
        MailCycle = 0;
        Image1[2]->setPicture(art::TrayArt::mailFrame(1), 1);
        link().Option1_Click(program().vars.CurrentCity);
        vars.NewMail = 0;
        QCoreApplication::processEvents();
    }
}

void Weather::alertSound() {
    auto &vars = program().vars;
    const int row = vars.CurrentCity;
    if (row < 0 || row > 9 || !link().Sound() || vars.WarnSoundPending[row] != -1) return;
    QString sound = link().AlertSoundName() + ".wav";
    alerts::Play_Sound(sound);
    vars.WarnSoundPending[row] = 0;
}

void Weather::alertTrayIcon() {
    if (!link().Visual()) return;
    DisplayState &s = DisplayState::instance();
    const auto &pending = program().vars.WarnPending;
    // 1. Some watched row is warned.
    const int last = std::min(link().WatchListCount() - 1, 9);
    s.WarnActive = false;
    for (int row = 0; row <= last && !s.WarnActive; ++row)
        s.WarnActive = pending[row] == -1;
    // 2. The warning icon, blinking between its two pictures when asked.
    if (s.WarnActive) {
        if (!s.WarnIconShown) {
            Add_Tray_Icon(WarningIconId, "Weather Warning!", art::TrayArt::warningIcon(14));
            s.WarnBlinkPhase = 0;
            s.WarnIconShown = true;
        }
        if (link().WarnBlink() && s.WarnBlinkPhase != 0) {
            Set_Tray_Icon(WarningIconId, art::TrayArt::warningIcon(14));
            s.WarnBlinkPhase = 0;
        } else {
            Set_Tray_Icon(WarningIconId, art::TrayArt::warningIcon(15));
            s.WarnBlinkPhase = 1;
        }
        return;
    }
    // 3. No warned row: the icon goes.
    if (s.WarnIconShown) {
        Remove_Tray_Icon(WarningIconId);
        s.WarnIconShown = false;
    }
}

void Weather::alertFlash() {
    auto &vars = program().vars;
    const int row = vars.CurrentCity;
    WethWind *digital = WethWind::loaded();
    const bool pending = row >= 0 && row <= 9 && vars.WarnPending[row] == -1;
    const uint32_t colour = Label1[0]->BackColor();
    if (link().Visual() && pending && (colour == 0x80 || colour == platform::Red)) {
        // Red and dark red take turns on the indicator, the grid and the caption.
        const uint32_t next = colour == 0x80 ? platform::Red : 0x80;
        Label1[0]->setBackColor(next);
        program().grid.setWarning(row, next);
        Label2->setForeColor(next);
        if (digital) digital->Image2->setVisible(next == platform::Red);
        if (Label2->Caption() != WarningCaption) Label2->setCaption(WarningCaption);
        return;
    }
    if (Label2->Caption() == WarningCaption) {
        Label2->setCaption(QString());
        if (digital) digital->Image2->hide();
    }
}

} // namespace displays
