// The main window's controls: the site grid bound to its model, the menus bound to the
// menu model, the status bar, and the small operations other windows call.
#include "shell/main_window.h"
#include "shell/wrapping_menu_bar.h"

#include "core/program.h"
#include "core/site_grid.h"
#include "displays/digital_weather_window.h"
#include "displays/display_state.h"
#include "displays/icon_defs.h"
#include "displays/mini_weather_window.h"
#include "platform/colours.h"
#include "platform/window_geometry.h"
#include "shell/control_values.h"
#include "shell/main_window_height.h"
#include "shell/options_window.h"
#include "version.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>

namespace shell {

using core::Label2;
using core::SiteGrid;

// Static, so one value serves every Form1.
int Form1::SplashMilliseconds = 3000;
std::function<void(Form2 &)> Form1::ShowOptionsModal;

namespace {
core::Program &program() {
    return core::Program::instance();
}

// Column widths in pixels of Label2 to Label10.
constexpr int ColumnWidths[9] = {118, 112, 44, 44, 40, 96, 62, 128, 34};
// 24 px is 360 twips at 15 twips per pixel, the row height Main_Height_Twips adds per row.
constexpr int RowHeight = 24; // 360 twips

// Stored colour values become QColor names for the style sheet. The 3px side padding keeps cell
// text off the one-pixel spacing between columns.
QString styleFor(uint32_t fore, uint32_t back) {
    return QString("color: %1; background-color: %2; padding: 0 3px;")
        .arg(platform::toQColor(fore).name(), platform::toQColor(back).name());
}
} // namespace

// Timer1 (1 s) and Timer3 (0.5 s) start disabled, while Timer2 fires every 60 s from the start.
// Menus and grid are built before bindModels, which ticks the menus and fills the cells they hold.
Form1::Form1() {
    setWindowTitle("Nubicast");
    setMenuBar(new WrappingMenuBar(this));
    Timer1 = new platform::TimerControl(1000, false, this);
    Timer2 = new platform::TimerControl(60000, true, this);
    Timer3 = new platform::TimerControl(500, false, this);
    connect(Timer1, &platform::TimerControl::Timer, this, &Form1::Timer1_Timer);
    connect(Timer2, &platform::TimerControl::Timer, this, &Form1::Timer2_Timer);
    connect(Timer3, &platform::TimerControl::Timer, this, &Form1::Timer3_Timer);
    buildMenus();
    buildGrid();
    buildInfoMenus();
    buildPictureMenus();
    buildStormMenus();
    buildStatusBar();
    connectAlertClicks();
    bindModels();
}

// Form_Unload runs on every destruction. The hooks and the display link are reset only when
// started_ is set.
Form1::~Form1() {
    // The small windows and the tray icons go with the main window.
    Form_Unload();
    if (!started_) return;
    displays::DisplayState::instance().installLink(nullptr);
    // A default Hooks drops the lambdas capturing this, so nothing can call back into the
    // destroyed window through them.
    core::Program::instance().hooks = core::Program::Hooks();
}

void Form1::buildGrid() {
    auto *central = new QWidget(this);
    auto *grid = new QGridLayout(central);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(1);
    grid->setVerticalSpacing(0);
    // Row 0 of the layout holds the headers: the eight named ones over grid columns 2 to 9, then
    // "UV" over column 10, the Label10 column.
    static const char *headers[8] = {"CITY", "SKY/WX", "TEMP", "DEW",
                                     "RH",   "WIND",   "PRES", "REMARKS"};
    QFont headerFont = font();
    headerFont.setBold(true);
    for (int c = 0; c < 8; ++c) {
        Label11[c] = new QLabel(headers[c], central);
        Label11[c]->setFont(headerFont);
        Label11[c]->setFixedHeight(18);
        grid->addWidget(Label11[c], 0, c + 2);
    }
    Label1 = new QLabel("UV", central);
    Label1->setFont(headerFont);
    grid->addWidget(Label1, 0, 10);

    // A QButtonGroup is exclusive by default, so choosing one row clears the others; each button's
    // id equals its row.
    auto *selectors = new QButtonGroup(this);
    for (int row = 0; row < SiteGrid::Rows; ++row) {
        Option1[row] = new QRadioButton(central);
        Option1[row]->setFixedSize(18, RowHeight);
        selectors->addButton(Option1[row], row);
        grid->addWidget(Option1[row], row + 1, 0);
        // toggled fires for the button turned off as well as the one turned on; only the one
        // turned on calls Option1_Click.
        connect(Option1[row], &QRadioButton::toggled, this, [this, row](bool on) {
            if (on) Option1_Click(int16_t(row));
        });
        S_Warning[row] = new QLabel(central);
        S_Warning[row]->setFixedSize(10, RowHeight - 8);
        S_Warning[row]->setToolTip("Warnings");
        grid->addWidget(S_Warning[row], row + 1, 1);
        for (int c = 0; c < 9; ++c) {
            QLabel *cell = new QLabel(central);
            cell->setFixedHeight(RowHeight);
            cell->setMinimumWidth(ColumnWidths[c]);
            // cells[row][c] holds the Label(c + 2) column, which is why refreshCell subtracts
            // Label2 to index it.
            cells[row][c] = cell;
            grid->addWidget(cell, row + 1, c + 2);
        }
    }
    // Column 9 (REMARKS) takes spare width, and the empty row after the last grid row takes spare
    // height, so rows stay packed at the top.
    grid->setColumnStretch(9, 1);
    grid->setRowStretch(SiteGrid::Rows + 1, 1);
    // With no size constraint the layout does not force the window's size, so Apply_Main_Height
    // can set a fixed height smaller than the full grid.
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    Picture1 = new QLabel(central);
    Picture1->hide();
    setCentralWidget(central);
    // Row 0 starts selected; its reaction waits for the windows the start-up loads.
    const QSignalBlocker quiet(Option1[0]);
    // The blocker swallows this toggled, so Option1_Click does not run now; blocking ends when
    // quiet goes out of scope.
    Option1[0]->setChecked(true);
}

void Form1::buildMenus() {
    mnuFile = menuBar()->addMenu("&File");
    Cities = mnuFile->addAction("Nubicast &Options", this, &Form1::Cities_Click);
    mnuFile->addSeparator();
    SaveS = mnuFile->addAction("&Save Settings", this, &Form1::SaveS_Click);
    SaveExit = mnuFile->addAction("Sa&ve && Exit", this, &Form1::SaveExit_Click);
    mnuFile->addSeparator();
    ExitItem = mnuFile->addAction("E&xit", this, &Form1::Exit_Click);

    mnuRefresh = menuBar()->addMenu("&Refresh");
    RNow = mnuRefresh->addAction("&Now", this, &Form1::RNow_Click);
    mnuRefresh->addSeparator();
    Auto = mnuRefresh->addAction("&Auto", this, &Form1::Auto_Click);
    Manual = mnuRefresh->addAction("&Manual", this, &Form1::Manual_Click);
    mnuRefresh->addSeparator();
    CheckAlternate =
        mnuRefresh->addAction("&Check Alternate Site", this, &Form1::CheckAlternate_Click);
    IgnoreUV = mnuRefresh->addAction("Ignore &UV");
    IgnoreWarnings = mnuRefresh->addAction("Ignore &Warnings");

    mnuTemp = menuBar()->addMenu("&Temperature Display");
    TempD[0] = mnuTemp->addAction("&Fahrenheit", this, [this] { TempD_Click(0); });
    TempD[1] = mnuTemp->addAction("&Celsius", this, [this] { TempD_Click(1); });

    mnuDisplay = menuBar()->addMenu("&Display");
    mnuStartUp = mnuDisplay->addMenu("On Start-&Up");
    MinWeat = mnuStartUp->addAction("&Mini-Weather");
    AllWeat = mnuStartUp->addAction("&All-Weather");
    DigWeat = mnuStartUp->addAction("&Digital-Weather");
    TrayWeat = mnuStartUp->addAction("&Tray Only");
    // A click ticks its own start mode and clears the other three; the ticks loaded from
    // the settings are shown as they are.
    for (QAction *a : {MinWeat, AllWeat, DigWeat, TrayWeat})
        connect(a, &QAction::triggered, this, [this, a] { StartMode_Click(a); });
    AOTItem = mnuDisplay->addAction("Always On &Top");
    DisScroll = mnuDisplay->addAction("Scrolling &Display");
    QMenu *animation = mnuDisplay->addMenu("A&nimation");
    TheAnimation[0] = animation->addAction("&Anemometer");
    TheAnimation[1] = animation->addAction("&Sun Shine");
    auto *animations = new QActionGroup(this);
    for (QAction *a : TheAnimation)
        animations->addAction(a);

    mnuAlerts = menuBar()->addMenu("&Alerts");
    VisualItem = mnuAlerts->addAction("&Visual");
    SoundItem = mnuAlerts->addAction("&Sound");
    mnuMail = mnuAlerts->addMenu("Check Pop3 &E-Mail");
    CkMail[0] = mnuMail->addAction("&Auto");
    buildMailMenus();

    buildAlertMenus();

    mnuHelp = menuBar()->addMenu("&Help");
    AboutItem = mnuHelp->addAction("&About");

    // Only these items keep a tick. Other items act on a click and show no state.
    for (QAction *a : {Auto, Manual, CheckAlternate, IgnoreUV, IgnoreWarnings, TempD[0], TempD[1],
                       MinWeat, AllWeat, DigWeat, TrayWeat, AOTItem, DisScroll, TheAnimation[0],
                       TheAnimation[1], VisualItem, SoundItem, CkMail[0]})
        a->setCheckable(true);
    // Ticks made by the user go to the model the settings code reads.
    for (QAction *a : {IgnoreUV, IgnoreWarnings, MinWeat, AllWeat, DigWeat, TrayWeat, AOTItem,
                       VisualItem, SoundItem, CkMail[0]})
        connect(a, &QAction::toggled, this, [this] { syncModelFromMenus(); });
    // TheAnimation items sit in an exclusive QActionGroup, and triggered (not toggled) runs the
    // handler, so only a user click changes AnimationMode.
    connect(TheAnimation[0], &QAction::triggered, this, [this] { TheAnimation_Click(0); });
    connect(TheAnimation[1], &QAction::triggered, this, [this] { TheAnimation_Click(1); });
    // DisScroll starts disabled, so it cannot be clicked until enabled.
    DisScroll->setEnabled(false);
    connect(DisScroll, &QAction::triggered, this, &Form1::DisScroll_Click);

    buildTrayMenu();
    // The help, sky and web-cam items, after the menus they join.
    buildHelpMenus();
}

void Form1::buildStatusBar() {
    QStatusBar *bar = statusBar();
    // Six labels: panels[0] to panels[4] show model panels 1 to 5, and panels[5] is the mail mark
    // that model panel 6 also writes to.
    for (int i = 0; i < 6; ++i) {
        panels[i] = new QLabel(this);
        panels[i]->setContentsMargins(3, 0, 3, 0);
    }
    Picture2 = new QProgressBar(this);
    // A range of 0 to 0 makes the bar an endless busy indicator.
    Picture2->setRange(0, 0); // runs while shown
    Picture2->setFixedSize(60, 12);
    Picture2->setTextVisible(false);
    Picture2->hide();
    // Stretch 1 gives panel 0 the free width on the left; the permanent panels sit on the right.
    bar->addWidget(panels[0], 1);
    bar->addWidget(Picture2);
    // Every panel lives in the status bar: a panel left outside it would sit over the
    // window's top left corner, on the menu bar, and swallow its clicks.
    for (int i : {1, 2, 3, 4})
        bar->addPermanentWidget(panels[i]);
    panels[5]->setText(QString::fromUtf8("\u2709"));
    panels[5]->setToolTip("You Have Mail");
    panels[5]->hide();
    bar->addPermanentWidget(panels[5]);
}

void Form1::bindModels() {
    core::Program &p = program();
    for (int row = 0; row < SiteGrid::Rows; ++row) {
        // Every cell and warning is filled from the model before the signals are connected, so the
        // window starts with the current state and later changes arrive by signal.
        for (int label = core::Label2; label <= core::Label10; ++label)
            refreshCell(row, label);
        refreshWarning(row);
    }
    connect(&p.grid, &SiteGrid::cellChanged, this, &Form1::refreshCell);
    connect(&p.grid, &SiteGrid::colourChanged, this, &Form1::refreshCell);
    // A tip belongs to the city column, so a tip change refreshes that one cell.
    connect(&p.grid, &SiteGrid::tipChanged, this, [this](int row) { refreshCell(row, Label2); });
    connect(&p.grid, &SiteGrid::warningChanged, this, &Form1::refreshWarning);
    connect(&p.status, &core::StatusBarModel::panelChanged, this,
            [this](int index, const QString &t) {
                // Model panels are numbered 1 to 6 and go to panels[0] to panels[5]; any other
                // index is ignored.
                if (index >= 1 && index <= 6) panels[index - 1]->setText(t);
            });
    connect(&p.status, &core::StatusBarModel::busyPictureChanged, Picture2, &QWidget::setVisible);
    connect(&p.status, &core::StatusBarModel::mailPictureChanged, panels[5], &QWidget::setVisible);
    connect(&p.status, &core::StatusBarModel::mailTipChanged, panels[5], &QWidget::setToolTip);
    // Ticks the menus from the model with syncing_ set, so the model is not written back during
    // start-up.
    syncMenusFromModel();
}

void Form1::refreshCell(int row, int label) {
    const SiteGrid &g = program().grid;
    // label runs from Label2 to Label10, giving indices 0 to 8; row must be below SiteGrid::Rows.
    QLabel *cell = cells[row][label - core::Label2];
    cell->setText(g.cell(row, label));
    cell->setStyleSheet(styleFor(g.foreColor(row, label), g.backColor(row, label)));
    // Only the city cell carries the row's tip.
    if (label == Label2) cell->setToolTip(g.tip(row));
}

void Form1::refreshWarning(int row) {
    // The warning is a stored colour value, shown as the little square's fill.
    const QColor c = platform::toQColor(program().grid.warning(row));
    S_Warning[row]->setStyleSheet(
        QString("background-color: %1; border: 1px solid palette(mid);").arg(c.name()));
}

void Form1::syncMenusFromModel() {
    // While syncing_ is set, the toggled signals of these setChecked calls reach
    // syncModelFromMenus and return at once, so the model is not rewritten from half-updated
    // menus.
    syncing_ = true;
    const core::MainMenuState &m = program().menu;
    Auto->setChecked(m.Auto);
    Manual->setChecked(m.Manual);
    CheckAlternate->setChecked(m.CheckAlternate);
    IgnoreUV->setChecked(m.IgnoreUV);
    IgnoreWarnings->setChecked(m.IgnoreWarnings);
    TempD[0]->setChecked(m.TempD0);
    // The Celsius tick comes from vars.Celsius rather than the menu state, while the Fahrenheit
    // tick comes from TempD0.
    TempD[1]->setChecked(program().vars.Celsius);
    MinWeat->setChecked(m.MinWeat);
    AllWeat->setChecked(m.AllWeat);
    DigWeat->setChecked(m.DigWeat);
    TrayWeat->setChecked(m.TrayWeat);
    AOTItem->setChecked(m.AOT);
    DisScroll->setChecked(m.DisScroll);
    TheAnimation[0]->setChecked(m.TheAnimation0);
    TheAnimation[1]->setChecked(m.TheAnimation1);
    VisualItem->setChecked(m.Visual);
    SoundItem->setChecked(m.Sound);
    CkMail[0]->setChecked(m.CkMail0);
    syncing_ = false;
}

void Form1::syncModelFromMenus() {
    // Set during syncMenusFromModel, StartMode_Click and TheAnimation_Click, so each of those
    // copies the menus into the model at most once, at its end.
    if (syncing_) return;
    core::MainMenuState &m = program().menu;
    m.Auto = Auto->isChecked();
    m.Manual = Manual->isChecked();
    m.CheckAlternate = CheckAlternate->isChecked();
    m.IgnoreUV = IgnoreUV->isChecked();
    m.IgnoreWarnings = IgnoreWarnings->isChecked();
    m.TempD0 = TempD[0]->isChecked();
    program().vars.Celsius = TempD[1]->isChecked();
    m.MinWeat = MinWeat->isChecked();
    m.AllWeat = AllWeat->isChecked();
    m.DigWeat = DigWeat->isChecked();
    m.TrayWeat = TrayWeat->isChecked();
    m.AOT = AOTItem->isChecked();
    m.DisScroll = DisScroll->isChecked();
    m.TheAnimation0 = TheAnimation[0]->isChecked();
    m.TheAnimation1 = TheAnimation[1]->isChecked();
    m.Visual = VisualItem->isChecked();
    m.Sound = SoundItem->isChecked();
    m.CkMail0 = CkMail[0]->isChecked();
    // "Visual" or "Sound" ticked may give a resting alert cycle something to show.
    core::Program::call(program().hooks.WakeAlertCycle);
}

// The lambdas capture this, which is why the destructor replaces the hooks before the window goes.
void Form1::installHooks() {
    core::Program::Hooks &h = program().hooks;
    h.RNow_Click = [this] { RNow_Click(); };
    h.Display_Digital = [this] { Display_Digital(); };
    h.ApplyMainHeight = [this] { Apply_Main_Height(); };
    h.Exit_Program = [this] { Exit_Click(); };
    h.Add_Alert_Icon = [] { displays::Weather::instance().Add_Alert_Icon(); };
    h.Delete_Alert_Icon = [] { displays::Weather::instance().Delete_Alert_Icon(); };
    h.DigitColorChange = [] { displays::WethWind::instance().DigitColorChange(); };
    // The interval is kept in the menu model as well as set on the mini window's Timer1.
    h.SetMiniTimer1Interval = [](int ms) {
        program().menu.MiniTimer1Interval = ms;
        displays::Weather::instance().Timer1->setInterval(ms);
    };
    program().Load_Icon_Defs = [] { displays::Load_Icon_Defs(); };
    program().Save_Icon_Defs = [] { return displays::Save_Icon_Defs(); };
    displays::DisplayState::instance().installLink(this);
}

int Form1::Menu_Extra_Height() const {
    // The cast relies on the menu bar set in the constructor being a WrappingMenuBar; another
    // setMenuBar would break it.
    return static_cast<WrappingMenuBar *>(menuBar())->extraHeight(width());
}

void Form1::Set_Height_Twips(int twips) {
    // The whole window, frame included, is that high where a frame is known. A menu bar
    // that wraps onto a second row adds that row, so no grid row goes under the status bar.
    const int frame = frameGeometry().height() - geometry().height();
    setFixedHeight(platform::toPixels(twips) - (frame > 0 && frame < 80 ? frame : 0) +
                   Menu_Extra_Height());
}

int Form1::Main_Client_Height() const {
    // The menu rows, the grid's header and shown rows within its margins (hidden rows take
    // no room), and the status bar: the inside of the window, whatever frame it gets.
    const int menus = static_cast<WrappingMenuBar *>(menuBar())->heightForWidth(width());
    // Both the layout's size hint and the menu height count only shown rows and menu rows, so this
    // follows Apply_Main_Height's visibility changes.
    return menus + centralWidget()->layout()->sizeHint().height() +
           statusBar()->sizeHint().height();
}

int Form1::Main_Height_Twips(int watchListCount) {
    // Each counted row adds 360 twips to a fixed 1605: 3 rows give 2685 twips, 179 px at 15 twips
    // per pixel.
    return Main_Window_Rows(watchListCount) * 360 + 1605;
}

void Form1::Apply_Main_Height() {
    // A minimised window is left as it is.
    if (isMinimized()) return;
    // Rows below the window's edge are not shown at all.
    const int lastRow = Main_Window_Rows(WatchListCount());
    // Rows 0 to lastRow inclusive are shown, so a lastRow of 2 shows three rows.
    for (int row = 0; row < SiteGrid::Rows; ++row) {
        const bool shown = row <= lastRow;
        Option1[row]->setVisible(shown);
        S_Warning[row]->setVisible(shown);
        for (QLabel *cell : cells[row])
            cell->setVisible(shown);
    }
    MainWindowGeometry now{platform::windowLeft(*this), platform::windowTop(*this),
                           platform::windowWidth(*this), platform::windowHeight(*this)};
    // int() truncates the twips per pixel: 12.5 at 115.2 dpi is passed as 12.
    const MainWindowGeometry fitted = Fit_Main_Window(
        now, false, WatchListCount(), program().menu.DisScroll, platform::screenWidthTwips(),
        platform::screenHeightTwips(), int(platform::twipsPerPixel()));
    // The inside of the window holds the shown rows, the same at start-up, when the
    // window manager's frame is not known yet, as after it.
    if (fitted.TickerVisible)
        Set_Height_Twips(fitted.Height);
    else
        setFixedHeight(Main_Client_Height());
    // Picture1 is shown only when the fit asks for the ticker; only that case sizes the window
    // from the fitted twips height.
    Picture1->setVisible(fitted.TickerVisible);
    // The window moves to the fitted position even when only the height changed.
    platform::moveWindowTwips(*this, fitted.Left, fitted.Top);
}

void Form1::StartMode_Click(QAction *chosen) {
    // The four setChecked calls run with syncing_ set, so their toggled signals are skipped, then
    // the model is copied once with the new ticks.
    syncing_ = true;
    for (QAction *a : {MinWeat, AllWeat, DigWeat, TrayWeat})
        a->setChecked(a == chosen);
    syncing_ = false;
    syncModelFromMenus();
}

void Form1::TheAnimation_Click(int index) {
    // Any index other than 0 or 1 changes nothing.
    if (index != 0 && index != 1) return;
    program().vars.AnimationMode = int16_t(index);
    syncing_ = true;
    TheAnimation[0]->setChecked(index == 0);
    TheAnimation[1]->setChecked(index == 1);
    syncing_ = false;
    syncModelFromMenus();
    // The mini window's animation speed: the options' speed choice in this mode.
    static const int intervals[2][3] = {{25, 50, 70}, {75, 100, 125}};
    // -1 when there is no options dialog or no speed is chosen, and then the mini timer is left as
    // it is. For example, mode 1 with speed 2 sets 125 ms.
    const int speed = form2_ ? form2_->Combo3->currentIndex() : -1;
    if (speed >= 0 && speed <= 2)
        core::Program::call(program().hooks.SetMiniTimer1Interval, intervals[index][speed]);
}

void Form1::Display_Colour_Chosen(int index, uint32_t colour) {
    // The text colour also goes to the label named for it, the "UV" header.
    if (index == 0) {
        // Only the label's text colour changes, leaving its background as it was.
        QPalette label = Label1->palette();
        label.setColor(QPalette::WindowText, platform::toQColor(colour));
        Label1->setPalette(label);
    }
    QPalette pal = Picture1->palette();
    // Index 0 is the text colour; any other index sets Picture1's background.
    pal.setColor(index == 0 ? QPalette::WindowText : QPalette::Window, platform::toQColor(colour));
    Picture1->setPalette(pal);
    // Without auto-fill the Window colour set for Picture1 would not be painted.
    Picture1->setAutoFillBackground(true);
}

// What the small windows ask of the main window.

bool Form1::AOT() const {
    // Read from the menu model, which follows the Always On Top tick.
    return program().menu.AOT;
}
bool Form1::Visual() const {
    return program().menu.Visual;
}
bool Form1::Sound() const {
    return program().menu.Sound;
}

int Form1::WatchListCount() const {
    // 0 while no options dialog exists.
    return form2_ ? int(form2_->watchList().size()) : 0;
}

bool Form1::WarnBlink() const {
    // False without the options dialog, and also for a greyed box: only value 1 counts.
    return form2_ && checkValue(form2_->Check8) == 1;
}

QString Form1::AlertSoundName() const {
    // "(none)" while no options dialog exists.
    return form2_ ? form2_->Combo2->currentText() : QStringLiteral("(none)");
}

QString Form1::MailSoundName() const {
    return form2_ ? form2_->Combo4->currentText() : QStringLiteral("(none)");
}

void Form1::Display_Digital() {
    displays::Display_Digital();
}

} // namespace shell
