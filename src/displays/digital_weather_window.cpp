// The Digital-Weather window.
#include "displays/digital_weather_window.h"

#include "art/tray_art.h"
#include "core/program.h"
#include "displays/display_state.h"
#include "displays/glyph_bank.h"
#include "displays/mini_weather_window.h"
#include "displays/window_place.h"
#include "observations/formatters.h"
#include "platform/colours.h"
#include "platform/default_instance.h"
#include "platform/legacy_text.h"
#include "platform/window_geometry.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace displays {

namespace {
using Instance = platform::DefaultInstance<WethWind>;
// Settings section under which the window's place is restored on load and saved on unload.
const QString Section = QStringLiteral("DigitalStartUp");

const QColor Panel(34, 39, 46), Caption(184, 194, 206), PlaceText(244, 247, 250);

// The cells of each box: cell number, left edge and width inside the box, in twips.
struct CellPlace {
    int cell, left, width;
};
// Widths are in twips. The seven boxes below match Picture1 0-6 in order: temperature, dew point,
// humidity, wind speed, pressure, wind direction and clock; cell 26 is in none of them.
constexpr int Digit = 195, Narrow = 90, DegreeWidth = 120, UnitWidth = 285;
const std::array<std::vector<CellPlace>, 7> &boxCells() {
    static const std::array<std::vector<CellPlace>, 7> boxes = {{
        {{0, 0, Digit}, {1, 180, Digit}, {2, 360, Digit}, {19, 540, DegreeWidth}},
        {{5, 0, Digit}, {4, 180, Digit}, {3, 360, Digit}, {20, 540, DegreeWidth}},
        {{6, 0, Digit}, {7, 180, Digit}, {8, 360, Digit}, {18, 540, Digit}},
        {{11, 0, Digit}, {10, 180, Digit}, {9, 360, Digit}, {21, 540, UnitWidth}},
        {{12, 0, Digit},
         {13, 180, Digit},
         {14, 360, Narrow},
         {15, 420, Digit},
         {16, 600, Digit},
         {17, 780, Digit}},
        {{25, 0, Digit}, {24, 180, Digit}, {23, 360, Digit}},
        {{31, 0, Digit}, {30, 180, Digit}, {29, 390, Narrow}, {28, 480, Digit}, {27, 660, Digit}},
    }};
    return boxes;
}

core::Program &program() {
    return core::Program::instance();
}
MainWindowLink &link() {
    return DisplayState::instance().main();
}
} // namespace

WethWind &WethWind::instance() {
    return Instance::get();
}

WethWind *WethWind::loaded() {
    return Instance::loaded();
}

bool WethWind::Unload() {
    WethWind *w = loaded();
    return !w || w->close();
}

WethWind::WethWind() : QWidget(nullptr) {
    setWindowTitle("Nubicast");
    setWindowIcon(art::TrayArt::mainIcon());
    buildControls();
}

void WethWind::buildControls() {
    // All geometry is given in twips and turned into pixels by twipsRect; the form is fixed at
    // 1995 by 3435.
    setFixedSize(platform::twipsRect(0, 0, 1995, 3435).size());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Panel);
    pal.setColor(QPalette::WindowText, Caption);
    setPalette(pal);
    setAutoFillBackground(true);
    QFont small = font();
    small.setPixelSize(platform::toPixels(165));

    Label1 = new platform::FormLabel(QString(), this);
    Label1->setGeometry(platform::twipsRect(0, 30, 1995, 255));
    QFont bold = small;
    bold.setPixelSize(platform::toPixels(180));
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setForeColor(platform::fromQColor(PlaceText));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFitToWidth(true);
    Label1->setToolTip("Right Click for more Info");
    connect(Label1, &platform::FormLabel::mouseUp, this, &WethWind::Label1_MouseUp);

    Image6 = new QFrame(this);
    Image6->setGeometry(platform::twipsRect(150, 270, 600, 690));
    Image6->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image6->setStyleSheet("color: rgb(90, 100, 114);");
    // The thirteen condition animations share one rectangle, and only 12 starts visible;
    // showAnimation later keeps exactly one shown, so only that one runs on the shared clock.
    for (int n = 1; n <= 13; ++n) {
        Gif89a1[n] = new AnimatedPicture(art::skyOfAnimation(n), this);
        Gif89a1[n]->setGeometry(platform::twipsRect(180, 300, 540, 630));
        Gif89a1[n]->setGround(Panel);
        Gif89a1[n]->setFrameDelay(500);
        Gif89a1[n]->setVisible(n == 12);
    }
    // Starts at the calm 2000 ms delay; showModel later sets the delay that Compose_Digital chose.
    Gif89a2 = new AnimatedPicture(art::Sky::Anemometer, this);
    Gif89a2->setGeometry(platform::twipsRect(1020, 300, 690, 630));
    Gif89a2->setGround(Panel);
    Gif89a2->setFrameDelay(2000);

    struct CaptionPlace {
        int element;
        const char *text;
        int left, top, width;
    };
    for (const CaptionPlace &c :
         {CaptionPlace{0, "Temp", 0, 1020, 855}, CaptionPlace{7, "Speed", 900, 1020, 1095},
          CaptionPlace{2, "Humidity", -60, 1620, 1035},
          CaptionPlace{5, "Direction", 930, 1620, 1095}, CaptionPlace{1, "Dew", 0, 2220, 855},
          CaptionPlace{4, "Pressure", 840, 2220, 1155},
          CaptionPlace{6, "Updated", 420, 2835, 1155}}) {
        Label2[c.element] = new platform::FormLabel(c.text, this);
        Label2[c.element]->setGeometry(platform::twipsRect(c.left, c.top, c.width, 255));
        Label2[c.element]->setFont(small);
        Label2[c.element]->setAlignment(Qt::AlignCenter);
        Label2[c.element]->setFitToWidth(true);
    }

    buildBoxes();

    // The mail picture sits in Image1 at cell 22 but outside every box; the model never writes to
    // it, since isGlyphCell excludes 22.
    Image1[MailCell] = new platform::ImageBox(this);
    Image1[MailCell]->setGeometry(platform::twipsRect(1500, 2835, 345, 300));
    Image1[MailCell]->setPicture(art::TrayArt::mailFrame(1), 1);
    Image1[MailCell]->setToolTip("You Have Mail");
    Image1[MailCell]->hide();

    Image2 = new platform::ImageBox(this);
    Image2->setGeometry(platform::twipsRect(120, 2895, 240, 240));
    Image2->setPicture(art::TrayArt::warningIcon(15), 15);
    Image2->setToolTip("Weather Warning!");
    Image2->hide();
    connect(Image2, &platform::ImageBox::clicked, this, &WethWind::Image2_Click);

    Command1[4] = new QPushButton("<", this);
    Command1[4]->setGeometry(platform::twipsRect(0, 3180, 255, 255));
    Command1[5] = new QPushButton(">", this);
    Command1[5]->setGeometry(platform::twipsRect(1740, 3180, 255, 255));
    for (int index : {4, 5}) {
        Command1[index]->setFocusPolicy(Qt::NoFocus);
        Command1[index]->setStyleSheet(
            "QPushButton { color: rgb(220, 226, 234); background: rgb(58, 66, 78);"
            " border: 1px solid rgb(92, 102, 118); border-radius: 3px; font-weight: bold;"
            " padding: 0px; }"
            "QPushButton:pressed { background: rgb(40, 46, 54); }"
            "QPushButton:disabled { color: rgb(96, 104, 116); }");
        connect(Command1[index], &QPushButton::clicked, this,
                [this, index] { Command1_Click(index); });
    }
    // Every cell box, the mail picture included, reports its own index, found by searching Image1;
    // Image1_Click ignores that index.
    for (platform::ImageBox *cell : Image1)
        if (cell)
            connect(cell, &platform::ImageBox::clicked, this, [this, cell] {
                Image1_Click(int(std::find(Image1.begin(), Image1.end(), cell) - Image1.begin()));
            });

    // Enabled by Display_Digital while the wind has a gust; held while the window is hidden.
    Timer1 = new platform::TimerControl(2000, false, this);
    Timer1->setHeld(true);
    connect(Timer1, &platform::TimerControl::Timer, this, &WethWind::Timer1_Timer);
}

void WethWind::buildBoxes() {
    struct BoxPlace {
        int left, top, width;
    };
    const BoxPlace boxes[7] = {{60, 1215, 735},   {60, 2415, 735},   {60, 1815, 795},
                               {1020, 1215, 915}, {900, 2415, 1035}, {1170, 1815, 615},
                               {540, 3030, 930}};
    for (int n = 0; n < 7; ++n) {
        Picture1[n] = new QFrame(this);
        Picture1[n]->setGeometry(
            platform::twipsRect(boxes[n].left, boxes[n].top, boxes[n].width, 375));
        Picture1[n]->setStyleSheet("background: black;");
        // Cell boxes are children of the black frame, so their left edges and zero top are
        // measured inside the box.
        for (const CellPlace &c : boxCells()[n]) {
            Image1[c.cell] = new platform::ImageBox(Picture1[n]);
            Image1[c.cell]->setGeometry(platform::twipsRect(c.left, 0, c.width, 375));
            Image1[c.cell]->setGround(Qt::black);
        }
    }
}

void WethWind::setCellPicture(int cell, int bankIndex) {
    model_.setPicture(cell, bankIndex);
    showCell(cell);
}

void WethWind::clearCell(int cell) {
    model_.clear(cell);
    showCell(cell);
}

int WethWind::cellPicture(int cell) const {
    return model_.picture(cell);
}

// Repaints a cell only when the model holds another picture than the cell shows.
void WethWind::showCell(int cell) {
    if (!DigitalCells::isGlyphCell(cell) || !Image1[cell]) return;
    platform::ImageBox *box = Image1[cell];
    const int want = model_.picture(cell);
    // The repaint is skipped only when the box already shows the wanted index and holds a picture
    // exactly when one is wanted.
    if (want == box->pictureIndex() && (want != DigitalCells::None) == box->hasPicture()) return;
    if (want == DigitalCells::None)
        box->clearPicture();
    else
        box->setPicture(GlyphBank::picture(want, box->size(), box->devicePixelRatioF()), want);
}

// Shows the chosen condition animation and hides the others. The window takes no input
// while the swap is drawn.
void WethWind::showAnimation() {
    const int n = model_.animation;
    // A number outside 1-13 leaves the current animation showing.
    if (n < 1 || n > 13) return;
    // The visibility swap runs only when the wanted animation is hidden, so recomposing the same
    // sky only updates the tool tip.
    if (Gif89a1[n]->isHidden()) {
        setEnabled(false);
        for (int e = 1; e <= 13; ++e)
            Gif89a1[e]->setVisible(e == n);
        QCoreApplication::processEvents();
        setEnabled(true);
    }
    if (Gif89a1[n]->toolTip() != model_.animationTip) Gif89a1[n]->setToolTip(model_.animationTip);
}

void WethWind::showModel() {
    if (Label1->Caption() != model_.place) Label1->setCaption(model_.place);
    // showCell skips cell 22, cell 26 and cells that have no box.
    for (int cell = 0; cell < Cells; ++cell)
        showCell(cell);
    // Changing the delay retimes the shared animation clock, so the delay is set only when it has
    // changed.
    if (Gif89a2->frameDelay() != model_.windDelay) Gif89a2->setFrameDelay(model_.windDelay);
    showAnimation();
}

void WethWind::DigitColorChange() {
    // Resets the reading cells to unlit in the current colour set and repaints them; Form_Load
    // runs this before the first compose.
    Digit_Color_Change(model_, program().vars.DigitColor);
    showModel();
}

void WethWind::Form_Load() {
    Restore_Window_Place(*this, Section);
    DigitColorChange();
}

void WethWind::Form_Activate() {
    Weather &mini = Weather::instance();
    // Each activation restarts the mini window's timer, refreshes its tip, marks this window as
    // display window 3 and recomposes the current row. Both arrows are enabled again, and
    // Command1_Click disables ">" when it is pressed at the end.
    mini.Timer1->setEnabled(true);
    mini.Change_Tip(mini.Tip_Text());
    program().vars.DisplayWindow = 3;
    link().Display_Digital();
    Command1[4]->setEnabled(true);
    Command1[5]->setEnabled(true);
}

bool WethWind::Form_QueryUnload() {
    // While DisplayState::YesYouCan is false, a close is refused and closeEvent only hides the
    // window.
    return !DisplayState::instance().YesYouCan;
}

void WethWind::Form_Unload() {
    Save_Window_Place(*this, Section);
}

void WethWind::Command1_Click(int index) {
    auto &vars = program().vars;
    const core::SiteGrid &grid = program().grid;
    const int last = link().WatchListCount() - 1;
    if (index == 5) {
        // Row 9 or the watch list's last row ends the forward walk: the click then only disables
        // ">" and enables "<".
        if (vars.CurrentCity == 9 || vars.CurrentCity == last) {
            Command1[5]->setEnabled(false);
            Command1[4]->setEnabled(true);
            return;
        }
        // A neighbouring row with an empty place cell counts as past the end, so the move is
        // refused.
        if (grid.cell(vars.CurrentCity + 1, core::Label2).isEmpty()) return;
        moveRow(1);
    } else if (index == 4) {
        if (vars.CurrentCity <= 0) return;
        if (grid.cell(vars.CurrentCity - 1, core::Label2).isEmpty()) return;
        moveRow(-1);
    }
}

void WethWind::moveRow(int by) {
    auto &vars = program().vars;
    vars.CurrentCity += by;
    const int row = vars.CurrentCity, last = link().WatchListCount() - 1;
    Weather &mini = Weather::instance();
    // The mini window follows the move: its place label takes the row's warning colour, and it
    // shows the row and its tip.
    mini.Label1[0]->setBackColor(program().grid.warning(row));
    link().Option1_Click(vars.CurrentCity);
    mini.Show_Row(row);
    mini.Change_Tip(mini.Tip_Text());
    const bool first = row == 0, lastRow = row == 9 || row == last;
    // Both windows' arrows follow one rule: "<" is off on row 0, and ">" is off on row 9 or the
    // last row but kept on for row 0, where pressing it disables it through Command1_Click.
    for (QPushButton *const *buttons : {Command1.data(), mini.Command1.data()}) {
        buttons[4]->setEnabled(!first);
        buttons[5]->setEnabled(first || !lastRow);
    }
    // Runs after the move because Display_Digital reads CurrentCity.
    link().Display_Digital();
}

void WethWind::Image1_Click(int) {
    QCoreApplication::processEvents();
    // A click on any cell dismisses the mail notice in the mini window, in this window and in the
    // status bar.
    if (Weather *mini = Weather::loaded()) mini->Image1[2]->clearPicture();
    Image1[MailCell]->hide();
    program().status.setMailPicture(false);
}

void WethWind::Image2_Click() {
    auto &vars = program().vars;
    const int row = vars.CurrentCity;
    if (row >= 0 && row <= 9) {
        // For the shown row, marks of -1 become 0 and the row turns red in the mini window and in
        // the grid; outside rows 0-9 the icon is only hidden.
        if (vars.WarnPending[row] == -1) vars.WarnPending[row] = 0;
        if (vars.WarnSoundPending[row] == -1) vars.WarnSoundPending[row] = 0;
        Weather::instance().Label1[0]->setBackColor(platform::Red);
        program().grid.setWarning(row, platform::Red);
    }
    Image2->hide();
}

void WethWind::Label1_MouseUp(Qt::MouseButton button, const QPoint &pos) {
    if (button != Qt::RightButton) return;
    // PopupCity is set first so that the menu acts on the row this window shows.
    program().vars.PopupCity = program().vars.CurrentCity;
    link().PopUpPlaceMenu(pos);
}

void WethWind::Timer1_Timer() {
    DisplayState &s = DisplayState::instance();
    // With a gust, each tick flips GustShown and draws either " G " and the gust, or the direction
    // and speed, into direction cells 25-23 and speed cells 11-9. It draws through the wrapper
    // that repaints the window.
    if (s.DigWindGust.isEmpty() || s.DigWindSpeed.isEmpty()) return;
    bool drawn = false;
    s.GustShown = !s.GustShown;
    Pick_Graphic(s.GustShown ? QStringLiteral(" G ") : s.DigWindDir, "252423", drawn);
    Pick_Graphic(s.GustShown ? s.DigWindGust : s.DigWindSpeed, "111009", drawn);
}

bool WethWind::event(QEvent *event) {
    // Form_Activate runs on every activation, before the base class handles the event.
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    return QWidget::event(event);
}

// The alternation timer counts only while the window can be seen.
void WethWind::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    Timer1->setHeld(false);
}

void WethWind::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    Timer1->setHeld(true);
}

void WethWind::closeEvent(QCloseEvent *event) {
    if (Form_QueryUnload()) {
        // A refused close hides the window and keeps it loaded with its model; only a real close
        // saves its place and releases the instance.
        event->ignore();
        hide();
        return;
    }
    Form_Unload();
    event->accept();
    Instance::release(this);
}

void Pick_Graphic(const QString &text, const QString &cells, bool &flag) {
    WethWind &w = WethWind::instance();
    // Draws in the program's current colour set and repaints the whole window, so the texts from
    // Timer1_Timer show at once.
    displays::Pick_Graphic(w.cells(), text, cells, flag, program().vars.DigitColor);
    w.showModel();
}

void Display_Digital() {
    WethWind &w = WethWind::instance();
    core::Program &p = program();
    const int row = p.vars.CurrentCity;
    // An out-of-range CurrentCity leaves the display as it is.
    if (row < 0 || row >= core::SiteGrid::Rows) return;
    core::SiteGrid &grid = p.grid;
    QString pressure = grid.cell(row, core::Label8);
    // The pressure cell loses its spaces in the grid itself, and the cell is written back only
    // when it changed.
    observations::Remove_Spaces(pressure);
    if (pressure != grid.cell(row, core::Label8)) grid.setCell(row, core::Label8, pressure);

    // Field order follows DigitalRow, from Label2 as the place through Label9 as the remarks.
    const DigitalRow texts{grid.cell(row, core::Label2),
                           grid.cell(row, core::Label3),
                           grid.cell(row, core::Label4),
                           grid.cell(row, core::Label5),
                           grid.cell(row, core::Label6),
                           grid.cell(row, core::Label7),
                           pressure,
                           grid.cell(row, core::Label9)};
    const DigitalWind wind =
        Compose_Digital(w.cells(), texts, p.vars.Celsius, p.vars.LastUpdate, p.vars.DigitColor);
    DisplayState &s = DisplayState::instance();
    // Kept in DisplayState so that Timer1_Timer can alternate them between composes.
    s.DigWindDir = wind.DigWindDir;
    s.DigWindSpeed = wind.DigWindSpeed;
    s.DigWindGust = wind.DigWindGust;
    // The alternation only runs while there is a gust to show.
    w.Timer1->setEnabled(!wind.DigWindGust.isEmpty());
    w.showModel();
}

} // namespace displays
