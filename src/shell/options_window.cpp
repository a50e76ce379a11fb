// The options dialog's pages and controls.
#include "shell/options_window.h"

#include "core/program.h"
#include "core/state_site_table.h"
#include "platform/colours.h"
#include "shell/colour_sample.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace shell {

namespace {

// The fixed sky conditions an alert e-mail can watch for, in stored-key order.
const char *const SkyConditions[] = {"SUNNY",
                                     "CLEAR",
                                     "FAIR",
                                     "FINE",
                                     "PTCLOUDY",
                                     "MOSUNNY",
                                     "PTSUNNY",
                                     "PARTLYCLDY",
                                     "MOSTLYCLEAR",
                                     "PTCLDY",
                                     "PARTLY CLOUDY",
                                     "CLOUDY",
                                     "FOG",
                                     "HAZE",
                                     "SMOKE",
                                     "DRIZZLE",
                                     "DRZL/FOG",
                                     "FREEZING FOG",
                                     "ICECRYSTALS/FOG",
                                     "LGT RAIN",
                                     "SHOWER",
                                     "SHOWERS",
                                     "LIGHT RAIN",
                                     "RAIN/FOG",
                                     "HVY RAIN",
                                     "RAIN",
                                     "SNOW",
                                     "SNOW/FOG",
                                     "BLOWING SNOW",
                                     "BLOWINGSNOW",
                                     "SNOW/FREEZINGFO",
                                     "LGT SNOW",
                                     "FLURRIES",
                                     "TSTORMS",
                                     "TSTM",
                                     "TSHWR",
                                     "HEAVY THUNDERSTORM",
                                     "OVERCAST",
                                     "MOSTLY CLOUDY",
                                     "MOCLDY",
                                     "MOSTLYCLDY",
                                     "MOCLOUDY",
                                     "SNOW RAIN",
                                     "SNOWSHWR"};

// Makes one control per caption, in caption order, so index i is the i-th caption. Callers rely on
// this when they use Command1[4], Check11[5] or Option7[2]. The parent owns each control.
template <class T> QList<T *> makeArray(const QStringList &captions, QWidget *parent) {
    QList<T *> controls;
    for (const QString &caption : captions)
        controls << new T(caption, parent);
    return controls;
}

// Makes count empty boxes parented to parent. A count of 0 gives an empty list.
QList<QLineEdit *> makeTexts(int count, QWidget *parent) {
    QList<QLineEdit *> texts;
    for (int i = 0; i < count; ++i)
        texts << new QLineEdit(parent);
    return texts;
}

// Returns the same box, so a call can wrap the new expression or an element already made, as with
// Text3[2].
QLineEdit *passwordBox(QLineEdit *box) {
    box->setEchoMode(QLineEdit::Password);
    return box;
}

// A label that names a control and moves the focus to it on its mnemonic.
QLabel *caption(const QString &text, QWidget *buddy) {
    // The label takes the buddy's current parent. Each caller makes the buddy with its group box
    // as parent before labelling it, so label and box start in the same widget.
    auto *label = new QLabel(text, buddy->parentWidget());
    label->setBuddy(buddy);
    return label;
}

// A text box sized for a few digits.
QLineEdit *numberBox(QLineEdit *box, int digits) {
    // The box gets two digit widths more than asked for, plus 12 pixels. For example, with digits
    // = 4 and a '0' 8 pixels wide, the maximum width is 8 * 6 + 12 = 60.
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance('0') * (digits + 2) + 12);
    return box;
}

} // namespace

Form2::Form2(QWidget *parent) : QDialog(parent) {
    setWindowTitle("Nubicast Options");
    SSTab1 = new QTabWidget(this);
    // Command1 must exist before the pages are built, because buildCityPage places buttons 2 and 3
    // in its own grid.
    Command1 = makeArray<QPushButton>(
        {"Save && Refresh", "Cancel", "Delete", "Delete All", "Save && No Refresh"}, this);

    // Tabs are added in the page order the header numbers, 0 "City Selection" to 6 "Warnings". The
    // tab index is that page number.
    SSTab1->addTab(buildCityPage(), "City Selection");
    SSTab1->addTab(buildInternetPage(), "Internet");
    SSTab1->addTab(buildSettingsPage(), "Settings");
    SSTab1->addTab(buildIconsPage(), "WX Icons");
    SSTab1->addTab(buildMailPage(), "E-Mail");
    SSTab1->addTab(buildAlertsPage(), "E-Mail Alerts");
    SSTab1->addTab(buildWarningsPage(), "Warnings");

    // Only buttons 0, 4 and 1 sit under the pages, in that order after a stretch that pushes them
    // right.
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[4]);
    buttons->addWidget(Command1[1]);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(buttons);

    // List8 holds the built-in alternate-site table from construction on. connectControls runs
    // last, once every page's controls exist.
    List8 = core::builtInAlternateSites();
    connectControls();
}

QWidget *Form2::buildCityPage() {
    auto *page = new QWidget;
    // Label1 is a map, so 19 is a key and not a position. Keys 0, 1, 19 and 2 head the four
    // columns from left to right.
    Label1[0] = new QLabel(" State - Province - Country ", page);
    Label1[1] = new QLabel(" Primary City - Town - Airport", page);
    Label1[19] = new QLabel("Alternate City - Town - Airport", page);
    Label1[2] = new QLabel(" Watch These Cities ", page);
    List1 = new QListWidget(page);
    List2 = new QListWidget(page);
    List7 = new QListWidget(page);
    List3 = new QListWidget(page);
    List3->setToolTip("Ticked places are logged (\"Log Checked Sites\"). Right-click deletes.");
    // All four lists get the same minimum size, so a short list does not shrink its column.
    for (QListWidget *list : {List1, List2, List7, List3}) {
        list->setMinimumWidth(150);
        list->setMinimumHeight(220);
    }
    Command2 = new QPushButton("Add All", page);
    Command10 = new QPushButton("Add All", page);
    // Index 0 moves up and index 1 moves down, matching the Index that Command3_Click receives.
    // They show only standard style icons, with tooltips as their text.
    Command3 = {new QPushButton(page), new QPushButton(page)};
    Command3[0]->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    Command3[0]->setToolTip("Move Up");
    Command3[1]->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    Command3[1]->setToolTip("Move Down");
    // The counter starts at "0" and is hidden. Its fixed vertical policy keeps it from taking
    // height from the list row when Label1_MouseUp shows it.
    Label3 = new QLabel("0", page);
    Label3->hide();
    Label3->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto *grid = new QGridLayout(page);
    // Each column puts its label in row 0, as buddy of the list, and the list in row 1. Equal
    // stretch makes the four columns share extra width evenly.
    auto column = [grid](int col, QLabel *label, QListWidget *list) {
        label->setBuddy(list);
        grid->addWidget(label, 0, col);
        grid->addWidget(list, 1, col);
        grid->setColumnStretch(col, 1);
    };
    column(0, Label1[0], List1);
    column(1, Label1[1], List2);
    column(2, Label1[19], List7);
    column(3, Label1[2], List3);
    // Row 2 puts the counter under the states list and each "Add All" under its own city list.
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(Command2, 2, 1);
    grid->addWidget(Command10, 2, 2);
    // Under the watch list the stretch pushes the move buttons left and "Delete" and "Delete All"
    // right.
    auto *watchButtons = new QHBoxLayout;
    watchButtons->addWidget(Command3[0]);
    watchButtons->addWidget(Command3[1]);
    watchButtons->addStretch();
    watchButtons->addWidget(Command1[2]);
    watchButtons->addWidget(Command1[3]);
    grid->addLayout(watchButtons, 2, 3);
    // Only the list row stretches, so extra height goes to the lists and not to the label or
    // button rows.
    grid->setRowStretch(1, 1);
    return page;
}

QWidget *Form2::buildInternetPage() {
    auto *page = new QWidget;
    // "Internet Connection".
    auto *connection = new QGroupBox("Internet Connection", page);
    // Neither connection mode is checked here, unlike Option1 below.
    Option4 = makeArray<QRadioButton>({"Always Connected", "Dial-up"}, connection);
    Text5 = new QLineEdit(connection);
    Check1 = makeArray<QCheckBox>({"Auto Disconnect"}, connection);
    Slider1 = new QSlider(Qt::Horizontal, connection);
    // The range is 0 to 120 seconds. A tick and a page step of 10 give twelve steps across the
    // full range.
    Slider1->setRange(0, 120);
    Slider1->setTickPosition(QSlider::TicksBelow);
    Slider1->setTickInterval(10);
    Slider1->setPageStep(10);
    // The label stays blank until the slider's value first changes. A width of three digits plus 4
    // pixels keeps the row from shifting as values from 0 to 120 are shown.
    auto *seconds = new QLabel(connection);
    seconds->setMinimumWidth(seconds->fontMetrics().horizontalAdvance("000") + 4);
    // The label is the connection's context object, so the lambda cannot run after the label is
    // destroyed.
    connect(Slider1, &QSlider::valueChanged, seconds,
            [seconds](int value) { seconds->setNum(value); });
    Text6 = numberBox(new QLineEdit(connection), 4);
    Text7 = numberBox(new QLineEdit(connection), 4);

    auto *modes = new QHBoxLayout;
    modes->addWidget(Option4[0]);
    modes->addWidget(Option4[1]);
    modes->addStretch();
    auto *wait = new QHBoxLayout;
    wait->addWidget(Slider1, 1);
    wait->addWidget(seconds);
    // Text6's caption is the form row's label. Text7's caption sits inline on the same row, after
    // a 12-pixel gap.
    auto *times = new QHBoxLayout;
    times->addWidget(Text6);
    times->addSpacing(12);
    times->addWidget(caption("Internet Timeout", Text7));
    times->addWidget(Text7);
    times->addStretch();
    auto *c = new QFormLayout(connection);
    c->addRow(modes);
    c->addRow(caption("Dialer Name:", Text5), Text5);
    // An empty label puts the check box in the field column, in line with the other fields.
    c->addRow(QString(), Check1[0]);
    c->addRow(caption("Wait For Connect - Seconds", Slider1), wait);
    c->addRow(caption("Pause Time", Text6), times);

    // "Internet Access".
    auto *access = new QGroupBox("Internet Access", page);
    Option1 = makeArray<QRadioButton>({"Use Normal Access", "Use Proxy Default", "Use Proxy Setup"},
                                      access);
    // "Use Normal Access" is the choice until stored options are loaded.
    Option1[0]->setChecked(true);
    Text1 = makeTexts(2, access);
    // These hints are the boxes' real text, so text() returns them until replaced. The user name
    // and password boxes use placeholders instead, which text() does not return.
    Text1[0]->setText("Use Domain Name or IP");
    Text1[1]->setText("Proxy Port Number");
    ProxyUser = new QLineEdit(access);
    ProxyUser->setPlaceholderText("Enter User Name If Required");
    ProxyPassword = passwordBox(new QLineEdit(access));
    ProxyPassword->setPlaceholderText("Enter Password If Required");
    Command9 = new QPushButton("Save Password && User", access);
    auto *a = new QFormLayout(access);
    // Each radio button gets a whole form row.
    for (QRadioButton *option : Option1)
        a->addRow(option);
    a->addRow(caption("Proxy Server:", Text1[0]), Text1[0]);
    a->addRow(caption("Proxy Port:", Text1[1]), Text1[1]);
    a->addRow(caption("User Name:", ProxyUser), ProxyUser);
    a->addRow(caption("Password:", ProxyPassword), ProxyPassword);
    auto *save = new QHBoxLayout;
    save->addStretch();
    save->addWidget(Command9);
    a->addRow(save);

    // The stretch after the two groups keeps them at the top of the page when it is taller.
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(connection);
    layout->addWidget(access);
    layout->addStretch();
    return page;
}

QWidget *Form2::buildSettingsPage() {
    auto *page = new QWidget;
    // "Conditions Log".
    auto *log = new QGroupBox("Conditions Log", page);
    Check2 = new QCheckBox("Log Checked Sites", log);
    Check3 = new QCheckBox("Use Separate Log Files", log);
    Check4 = new QCheckBox("Use Short Format", log);
    auto *l = new QVBoxLayout(log);
    for (QCheckBox *box : {Check2, Check3, Check4})
        l->addWidget(box);

    // "Weather Text Display".
    auto *display = new QGroupBox("Weather Text Display", page);
    Check5 = new QCheckBox("Use Selected Colors", display);
    // Label2 is keyed 3 and 4. The samples start with these colours, and Command4 index 0 serves
    // key 3 and index 1 serves key 4, matching Command4_Click and displayColourChosen.
    Label2[3] = new ColourSample(platform::ButtonText, display);
    Label2[4] = new ColourSample(0xFFFFC0, display);
    Command4 = makeArray<QPushButton>({"Choose...", "Choose..."}, display);
    auto *d = new QGridLayout(display);
    // The check box spans all three columns. Only the sample column stretches, so the captions and
    // buttons keep their natural widths.
    d->addWidget(Check5, 0, 0, 1, 3);
    d->addWidget(caption("Text Color:", Command4[0]), 1, 0);
    d->addWidget(Label2[3], 1, 1);
    d->addWidget(Command4[0], 1, 2);
    d->addWidget(caption("Back Color:", Command4[1]), 2, 0);
    d->addWidget(Label2[4], 2, 1);
    d->addWidget(Command4[1], 2, 2);
    d->setColumnStretch(1, 1);

    // "General Settings".
    auto *general = new QGroupBox("General Settings", page);
    Check6 = new QCheckBox("Keep Last Site Update", general);
    Check7 = new QCheckBox("Verify Version On Start", general);
    Check8 = new QCheckBox("Warning Icon Blinks", general);
    Check9 = new QCheckBox("Verify News On Start", general);
    auto *g = new QVBoxLayout(general);
    for (QCheckBox *box : {Check6, Check7, Check8, Check9})
        g->addWidget(box);
    // A resting alert cycle takes up the blinking, or the steady picture, at once.
    connect(Check8, &QCheckBox::toggled, this,
            [] { core::Program::call(core::Program::instance().hooks.WakeAlertCycle); });

    // "Weather Settings".
    auto *weather = new QGroupBox("Weather Settings", page);
    Combo1 = new QComboBox(weather);
    // The item index runs from 0 for 60 minutes to 9 for one minute.
    Combo1->addItems({"60 Minutes", "45 Minutes", "30 Minutes", "15 Minutes", "10 Minutes",
                      "05 Minutes", "04 Minutes", "03 Minutes", "02 Minutes", "01 Minute"});
    // The box starts with a fixed value and is sized for ten digits.
    Text2 = numberBox(new QLineEdit("75067", weather), 10);
    Combo3 = new QComboBox(weather);
    // Index 0 is Fast, 1 Medium and 2 Slow.
    Combo3->addItems({"Fast", "Medium", "Slow"});
    auto *w = new QFormLayout(weather);
    w->addRow(caption("Update Every:", Combo1), Combo1);
    w->addRow(caption("Zip Code:", Text2), Text2);
    w->addRow(caption("Animation Speed:", Combo3), Combo3);

    // "PopUp Weather Window" and "Digital Display Color".
    auto *popup = new QGroupBox("PopUp Weather Window", page);
    // Row i / 2 and column i % 2 place the buttons two to a row: Mini (0,0), Digital (0,1), Analog
    // (1,0), None (1,1). No button starts checked.
    Option5 = makeArray<QRadioButton>({"Mini", "Digital", "Analog", "None"}, popup);
    auto *p = new QGridLayout(popup);
    for (int i = 0; i < Option5.size(); ++i)
        p->addWidget(Option5[i], i / 2, i % 2);
    auto *digits = new QGroupBox("Digital Display Color", page);
    // The same two-by-two layout, with Green, Red, Yellow and Cyan as indices 0 to 3. No button
    // starts checked.
    Option6 = makeArray<QRadioButton>({"Green", "Red", "Yellow", "Cyan"}, digits);
    auto *o = new QGridLayout(digits);
    for (int i = 0; i < Option6.size(); ++i)
        o->addWidget(Option6[i], i / 2, i % 2);

    // The left column holds log, display and general settings, and the right column holds weather,
    // popup and digit colour. The empty row 3 takes the extra height.
    auto *layout = new QGridLayout(page);
    layout->addWidget(log, 0, 0);
    layout->addWidget(display, 1, 0);
    layout->addWidget(general, 2, 0);
    layout->addWidget(weather, 0, 1);
    layout->addWidget(popup, 1, 1);
    layout->addWidget(digits, 2, 1);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    return page;
}

QWidget *Form2::buildIconsPage() {
    auto *page = new QWidget;
    auto *icons = new QGroupBox("Icon Definitions", page);
    Option3 = makeArray<QRadioButton>({"Sunny/Clear", "Partly Cloudy", "Cloudy", "Rain", "Drizzle",
                                       "Fog/Haze", "Snow", "Thunder Storm", "Showers", "Light Snow",
                                       "Rain/Snow", "Mostly Cloudy"},
                                      icons);
    // The first category starts checked. Option3_Click receives the button's index, 0 to 11.
    Option3[0]->setChecked(true);
    Text4 = new QLineEdit("SUNNY", icons);
    Command6 = new QPushButton("Add Definition", icons);
    Command7 = new QPushButton("Restore Originals", icons);
    auto *categories = new QGridLayout;
    // Buttons fill columns first: row i % 4 and column i / 4 give 4 rows by 3 columns. For
    // example, i = 5 ("Fog/Haze") lands at row 1, column 1.
    for (int i = 0; i < Option3.size(); ++i)
        categories->addWidget(Option3[i], i % 4, i / 4);
    auto *title = new QHBoxLayout;
    title->addWidget(caption("Condition Title:", Text4));
    title->addWidget(Text4, 1);
    title->addWidget(Command6);
    auto *restore = new QHBoxLayout;
    restore->addStretch();
    restore->addWidget(Command7);
    auto *i = new QVBoxLayout(icons);
    i->addLayout(categories);
    i->addSpacing(8);
    i->addLayout(title);
    i->addLayout(restore);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(icons);
    layout->addStretch();
    return page;
}

QWidget *Form2::buildMailPage() {
    auto *page = new QWidget;
    // "E-Mail Check (Pop 3)".
    auto *pop = new QGroupBox("E-Mail Check (Pop 3)", page);
    // The four slot buttons share the three boxes below. Option2_Click fills the boxes for the
    // chosen slot, and no slot starts checked.
    Option2 = makeArray<QRadioButton>({"Site 1", "Site 2", "Site 3", "Site 4"}, pop);
    Text3 = makeTexts(3, pop);
    // Only index 2, the password box, hides its input.
    passwordBox(Text3[2]);
    Command5 = new QPushButton("Save Site Info", pop);
    Command8 = new QPushButton("Delete Site", pop);
    auto *sites = new QHBoxLayout;
    for (QRadioButton *option : Option2)
        sites->addWidget(option);
    sites->addStretch();
    auto *popButtons = new QHBoxLayout;
    popButtons->addStretch();
    popButtons->addWidget(Command5);
    popButtons->addWidget(Command8);
    auto *p = new QFormLayout(pop);
    p->addRow(sites);
    p->addRow(caption("Host Name:", Text3[0]), Text3[0]);
    p->addRow(caption("User Name:", Text3[1]), Text3[1]);
    p->addRow(caption("Password:", Text3[2]), Text3[2]);
    p->addRow(popButtons);

    // "E-Mail Check (Web)".
    auto *web = new QGroupBox("E-Mail Check (Web)", page);
    Check14 =
        makeArray<QCheckBox>({"HotMail Active", "ZDNetMail Active", "Yahoo Mail Active"}, web);
    Text12 = makeTexts(6, web);
    auto *g = new QGridLayout(web);
    // Service k uses boxes 2k for the user name and 2k + 1 for the password. For example, k = 2
    // ("Yahoo Mail Active") uses boxes 4 and 5. With three services all six boxes are used.
    for (int k = 0; k < Check14.size(); ++k) {
        passwordBox(Text12[2 * k + 1]);
        g->addWidget(Check14[k], k, 0);
        g->addWidget(caption("User Name:", Text12[2 * k]), k, 1);
        g->addWidget(Text12[2 * k], k, 2);
        g->addWidget(caption("Password:", Text12[2 * k + 1]), k, 3);
        g->addWidget(Text12[2 * k + 1], k, 4);
    }
    g->setColumnStretch(2, 1);
    g->setColumnStretch(4, 1);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(pop);
    layout->addWidget(web);
    layout->addStretch();
    return page;
}

QWidget *Form2::buildAlertsPage() {
    auto *page = new QWidget;
    // "Send Weather E-Mail Alerts".
    auto *send = new QGroupBox("Send Weather E-Mail Alerts", page);
    Check10 = new QCheckBox("Active", send);
    Text8 = makeTexts(3, send);
    Option8 = makeArray<QRadioButton>({"All Cities", "Selected City"}, send);
    // Check11's boxes sit in two frames: 4 and 5 here, 0 to 3 under "Alert When".
    Check11 = makeArray<QCheckBox>({"State Warning", "City Warning", "TEMP <", "TEMP >",
                                    "Current Conditions", "Current Forecast"},
                                   send);
    // "Selected City" is the starting choice.
    Option8[1]->setChecked(true);
    Check12 = new QCheckBox("High Mail Priority", send);
    auto *cities = new QHBoxLayout;
    cities->addWidget(Option8[0]);
    cities->addWidget(Option8[1]);
    cities->addStretch();
    auto *include = new QHBoxLayout;
    // Only boxes 4 and 5 go on this page. Boxes 0 to 3 are placed later, under "Alert When".
    include->addWidget(Check11[4]);
    include->addWidget(Check11[5]);
    include->addStretch();
    auto *s = new QFormLayout(send);
    s->addRow(Check10);
    s->addRow(caption("Host Name:", Text8[0]), Text8[0]);
    s->addRow(caption("User Name:", Text8[1]), Text8[1]);
    s->addRow(caption("Send To:", Text8[2]), Text8[2]);
    s->addRow(cities);
    s->addRow(include);
    s->addRow(Check12);

    // "Alert Cycle".
    auto *cycle = new QGroupBox("Alert Cycle", page);
    Option7 = makeArray<QRadioButton>({"Once Only", "Every Cycle", "Every    X     Cycles"}, cycle);
    // "Every Cycle" is the starting choice.
    Option7[1]->setChecked(true);
    Text9 = numberBox(new QLineEdit("4", cycle), 3);
    // Retaining its size when hidden lets Option7_Click hide X without the grid closing up the
    // space.
    QSizePolicy keep = Text9->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    Text9->setSizePolicy(keep);
    auto *c = new QGridLayout(cycle);
    c->addWidget(Option7[0], 0, 0);
    c->addWidget(Option7[1], 1, 0);
    c->addWidget(Option7[2], 2, 0);
    c->addWidget(Text9, 2, 1);
    c->setColumnStretch(2, 1);

    // "Alert When".
    auto *when = new QGroupBox("Alert When", page);
    // Box 0 sits beside "TEMP <" (Check11[2]) and box 1 beside "TEMP >" (Check11[3]). Both are
    // sized for four digits.
    Text10 = makeTexts(2, when);
    numberBox(Text10[0], 4);
    numberBox(Text10[1], 4);
    List9 = new QListWidget(when);
    // In MultiSelection mode a click toggles an item's selection without Ctrl, so several
    // conditions can be chosen.
    List9->setSelectionMode(QAbstractItemView::MultiSelection);
    // Rows follow the array, so row i is SkyConditions[i].
    for (const char *sky : SkyConditions)
        List9->addItem(sky);
    List9->setMinimumHeight(120);
    auto *w = new QGridLayout(when);
    w->addWidget(Check11[2], 0, 0);
    w->addWidget(Text10[0], 0, 1);
    w->addWidget(Check11[3], 1, 0);
    w->addWidget(Text10[1], 1, 1);
    // The warning boxes and the sky list span all three columns. Column 2 absorbs the width, and
    // row 5 lets the list take the height.
    w->addWidget(Check11[0], 2, 0, 1, 3);
    w->addWidget(Check11[1], 3, 0, 1, 3);
    w->addWidget(caption("Sky Conditions are:", List9), 4, 0, 1, 3);
    w->addWidget(List9, 5, 0, 1, 3);
    w->setColumnStretch(2, 1);
    w->setRowStretch(5, 1);

    // "Activate/DeActivate Alerts - Remote".
    auto *remote = new QGroupBox("Activate/DeActivate Alerts - Remote", page);
    Check13 =
        makeArray<QCheckBox>({"Start Is Active", "Stop Is Active", "Delete After Read"}, remote);
    Text11 = makeTexts(2, remote);
    auto *boxes = new QHBoxLayout;
    for (QCheckBox *box : Check13)
        boxes->addWidget(box);
    boxes->addStretch();
    auto *r = new QFormLayout(remote);
    // When the group is too narrow for the long subject captions, the form puts each field below
    // its label.
    r->setRowWrapPolicy(QFormLayout::WrapLongRows);
    r->addRow(boxes);
    r->addRow(caption("Start E-Mail Alert Subject:", Text11[0]), Text11[0]);
    r->addRow(caption("Stop E-Mail Alert Subject:", Text11[1]), Text11[1]);

    auto *layout = new QGridLayout(page);
    layout->addWidget(send, 0, 0);
    layout->addWidget(cycle, 1, 0);
    // The "Alert When" group spans the two left rows, and the remote group runs across the bottom.
    // The left column gets 3 parts of extra width to the right column's 2.
    layout->addWidget(when, 0, 1, 2, 1);
    layout->addWidget(remote, 2, 0, 1, 2);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    return page;
}

QWidget *Form2::buildWarningsPage() {
    auto *page = new QWidget;
    // "Active Alert Watch (US)".
    auto *watch = new QGroupBox("Active Alert Watch (US)", page);
    // Indices 0 to 5 are the six alert kinds that Check15_Click greys while box 6 is ticked.
    Check15 = makeArray<QCheckBox>({"Tornado", "Thunderstorm", "Flash Flood", "Flood",
                                    "Winter Storm", "Other (wind, fog,etc.)",
                                    "General Weather Alert", "Alert For State", "Alert For City"},
                                   watch);
    auto *w = new QGridLayout(watch);
    // The first six fill columns first in 3 rows: i = 3 ("Flood") lands at row 0, column 1.
    for (int i = 0; i < 6; ++i)
        w->addWidget(Check15[i], i % 3, i / 3);
    // "General Weather Alert" goes on its own row. The state and city boxes share the last row.
    w->addWidget(Check15[6], 3, 0);
    w->addWidget(Check15[7], 4, 0);
    w->addWidget(Check15[8], 4, 1);

    // "Active Alert Sounds".
    auto *sounds = new QGroupBox("Active Alert Sounds", page);
    // No sound names are added to any box here.
    Combo2 = new QComboBox(sounds);
    Combo4 = new QComboBox(sounds);
    auto *s = new QFormLayout(sounds);
    s->addRow(caption("General Weather Alert:", Combo2), Combo2);
    s->addRow(caption("Email Alert:", Combo4), Combo4);
    const QStringList kinds = {
        "Tornado Alert:", "Thunderstorm Alert:",    "Flash Flood Warning:",
        "Flood Warning:", "Winter Storm Advisory:", "Wind, Fog, Etc. Alert:"};
    // Combo5 is indexed in the kinds order, 0 for Tornado to 5 for Wind, Fog, Etc. This is the
    // Index that Combo5_Click receives.
    for (const QString &kind : kinds) {
        Combo5 << new QComboBox(sounds);
        s->addRow(caption(kind, Combo5.last()), Combo5.last());
    }
    // All eight boxes are wide enough for 16 characters even while empty.
    for (QComboBox *box : QList<QComboBox *>{Combo2, Combo4} + Combo5)
        box->setMinimumContentsLength(16);

    auto *layout = new QHBoxLayout(page);
    // Both groups keep equal width and stay at the top, so the shorter one does not stretch to
    // match the other's height.
    layout->addWidget(watch, 1, Qt::AlignTop);
    layout->addWidget(sounds, 1, Qt::AlignTop);
    return page;
}

} // namespace shell
