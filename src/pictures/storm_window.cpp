// The tropical-storm track window.
#include "pictures/storm_window.h"

#include "core/download.h"
#include "pictures/picture_download.h"
#include "pictures/picture_windows.h"
#include "pictures/storm_track.h"
#include "platform/legacy_text.h"
#include "platform/program_folder.h"
#include "platform/window_geometry.h"
#include "views/rich_text_box.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QStatusBar>

namespace pictures {

std::function<int()> Form8::CurrentYear = [] { return QDate::currentDate().year(); };
std::function<int()> Form8::ScreenWidthPixels = [] {
    return int(platform::screenWidthTwips() / platform::twipsPerPixel());
};

namespace {

QPointer<Form8> &slot() {
    static QPointer<Form8> window;
    return window;
}

QStringList &stormFiles() {
    static QStringList files;
    return files;
}

const QString ErrorText = QStringLiteral("Nubicast Encountered an ERROR!");

// Design client area (9,000 by 6,300 twips) and the enlarged window (11,580 by 9,255).
constexpr int DesignWidthTwips = 9000, DesignHeightTwips = 6300;
constexpr int LargeWidthTwips = 11580, LargeHeightTwips = 9255;
// What the window's frame adds to its inner size, in twips (sides; title and sides).
constexpr int FrameWidthTwips = 90, FrameHeightTwips = 330;
constexpr int Bar = 13;

// Character columns of the storm list's headings in the fixed-pitch font.
constexpr std::array<int, 7> HeadingColumns = {1, 3, 29, 45, 51, 57, 62};
const std::array<const char *, 7> Headings = {"#",    "Name", "Dates", "Wind",
                                              "Pres", "Cat",  "Status"};

} // namespace

void ChartBox::mousePressEvent(QMouseEvent *event) {
    QLabel::mousePressEvent(event);
    if (mouseDown) mouseDown(event->button(), event->globalPosition().toPoint());
}

Form8 &Form8::instance() {
    if (Form8 *open = slot()) return *open;
    auto *window = new Form8();
    slot() = window;
    // Closed during its load, the window is no longer the instance, but it stays until
    // the caller is back in the event loop.
    window->Form_Load();
    return *window;
}

Form8 *Form8::loaded() {
    return slot().data();
}

void Form8::Unload() {
    if (Form8 *w = loaded()) w->close();
}

void Empty_Storm_Files() {
    // By the exact names written: a file of another case belongs to someone else.
    for (const QString &name : stormFiles())
        QFile::remove(platform::ProgramFolder::file("data") + "/" + name);
    stormFiles().clear();
}

Form8::Form8() : QWidget(nullptr) {
    setWindowTitle("Hurricanes & Cyclones");
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    Label1[0] = new QLabel("Area:", this);
    List1 = new QListWidget(this);
    List1->setToolTip("Select the area you want to look at.");
    Label1[1] = new QLabel("Year:", this);
    List2 = new QListWidget(this);
    List2->setToolTip("Select the year you want to use.");
    Frame1 = new QGroupBox("Display", this);
    Option1[0] = new QRadioButton("Picture", Frame1);
    Option1[1] = new QRadioButton("Data", Frame1);
    Option1[0]->setGeometry(8, 18, 96, 18);
    Option1[1]->setGeometry(8, 38, 96, 18);
    Option1[0]->setChecked(true);

    Picture1_0 = new ChartBox(this);
    Picture1_0->mouseDown = [this](Qt::MouseButton b, QPoint at) { Picture1_MouseDown(b, at); };
    Picture1_0->setAutoFillBackground(true);
    Picture1_0->setBackgroundRole(QPalette::Dark);
    Picture1_1 = new ChartBox(Picture1_0);
    Picture1_1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1_1->setToolTip("Right Click for Menu");
    Picture1_1->mouseDown = [this](Qt::MouseButton b, QPoint at) { Picture1_MouseDown(b, at); };
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    Picture2 = new QWidget(this);

    Text1 = new QPlainTextEdit(this);
    Text1->setFont(fixed);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->hide();
    Text2 = new QPlainTextEdit(this);
    Text2->setPlainText(QString(Storm_Legend()).replace("\r\n", "\n"));
    Text2->hide();

    for (size_t i = 0; i < Headings.size(); ++i) {
        Label1[i + 2] = new QLabel(Headings[i], this);
        Label1[i + 2]->setFont(fixed);
    }
    List3 = new QListWidget(this);
    List3->setFont(fixed);
    List3->setToolTip("Double Click to recover single storm map.");

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setToolTip("Displays information about events.");
    Panel1 = new QLabel(StatusBar1);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    StatusBar1->addWidget(Panel1);
    Picture3 = new QWidget(this);
    Gif89a1 = new QProgressBar(Picture3);
    Gif89a1->setRange(0, 0);
    Gif89a1->setTextVisible(false);
    Gif89a1->setGeometry(0, 0, 40, 14);
    Picture3->hide();

    mnuBlankForm8 = new QMenu("Blank", this);
    mnuSLV = mnuBlankForm8->addAction("Show Large View", this, &Form8::mnuSLV_Click);

    designLayout();

    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) List1_Click();
    });
    connect(List2, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) List2_Click();
    });
    connect(List3, &QListWidget::itemDoubleClicked, this, [this] { List3_DblClick(); });
    for (int i = 0; i < 2; ++i)
        connect(Option1[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) Option1_Click(i);
        });
    connect(HScroll1, &QScrollBar::valueChanged, this, &Form8::HScroll1_Change);
    connect(VScroll1, &QScrollBar::valueChanged, this, &Form8::VScroll1_Change);
    connect(&Inet1, &platform::InetControl::StateChanged, this, &Form8::Inet1_StateChanged);
}

Form8::~Form8() {
    Inet1.Cancel();
}

void Form8::designLayout() {
    enlarged_ = false;
    setFixedSize(platform::toPixels(DesignWidthTwips), platform::toPixels(DesignHeightTwips));
    const int w = width(), h = height();
    Label1[0]->setGeometry(6, 4, 100, 16);
    List1->setGeometry(6, 20, 100, 52);
    Label1[1]->setGeometry(6, 78, 100, 16);
    List2->setGeometry(6, 94, 100, 112);
    Frame1->setGeometry(6, 210, 100, 62);
    Picture1_0->setGeometry(112, 2, w - 112 - 2 - Bar, 261);
    HScroll1->setGeometry(112, 263, Picture1_0->width(), Bar);
    VScroll1->setGeometry(Picture1_0->geometry().right() + 1, 2, Bar, 261);
    Picture2->setGeometry(VScroll1->x(), 263, Bar, Bar);
    HScroll1->show();
    VScroll1->show();
    Picture2->show();
    Text1->setGeometry(Picture1_0->geometry());
    StatusBar1->setGeometry(0, h - 20, w, 20);
    Panel1->setFixedWidth(400);
    Picture3->setGeometry(410, h - 18, 40, 16);
    const int headings = 280;
    List3->setGeometry(6, headings + 16, w - 12, h - 20 - headings - 18);
    const int cell = QFontMetrics(List3->font()).horizontalAdvance(QLatin1Char('M'));
    for (size_t i = 0; i < HeadingColumns.size(); ++i)
        Label1[i + 2]->setGeometry(List3->x() + 4 + HeadingColumns[i] * cell, headings, cell * 7,
                                   16);
    fitScrollBars();
}

void Form8::FitToLargeScreen() {
    if (ScreenWidthPixels() < 800) {
        designLayout();
        return;
    }
    designLayout();
    enlarged_ = true;
    setFixedSize(platform::toPixels(LargeWidthTwips - FrameWidthTwips),
                 platform::toPixels(LargeHeightTwips - FrameHeightTwips));
    const int w = width(), h = height();
    StatusBar1->setGeometry(0, h - 20, w, 20);
    Panel1->setFixedWidth(554);
    Picture1_0->setGeometry(Picture1_0->x(), Picture1_0->y(), 649, 477);
    Picture2->hide();
    HScroll1->hide();
    VScroll1->hide();
    Picture3->move(560, 574);
    Text1->setGeometry(Picture1_0->x(), Picture1_0->y(), 649, 477);
    for (size_t i = 2; i <= 8; ++i)
        Label1[i]->move(Label1[i]->x(), 480);
    List3->setGeometry(List3->x(), 496, 753, 574 - 496 - 2);
}

void Form8::fitScrollBars() {
    const QSize chart = Picture1_1->pixmap().isNull() ? QSize() : Picture1_1->pixmap().size();
    HScroll1->setRange(0, qMax(0, chart.width() - Picture1_0->width()));
    VScroll1->setRange(0, qMax(0, chart.height() - Picture1_0->height()));
    HScroll1->setPageStep(Picture1_0->width());
    VScroll1->setPageStep(Picture1_0->height());
    Picture1_1->move(-HScroll1->value(), -VScroll1->value());
}

void Form8::Form_Load() {
    enter();
    // 1. The layout for the screen.
    FitToLargeScreen();
    QCoreApplication::processEvents();
    if (closing_) return leave();
    // 2. Centred and shown.
    platform::centreWindow(*this);
    show();
    QCoreApplication::processEvents();
    if (closing_) return leave();
    // 3. The areas, Atlantic chosen; nothing is fetched until a year is.
    for (const StormArea &area : StormAreas)
        List1->addItem(area.name);
    List1->setCurrentRow(0);
    QCoreApplication::processEvents();
    leave();
}

void Form8::FillYearList(int area) {
    if (area < 0 || area >= int(StormAreas.size())) return;
    const QSignalBlocker quiet(List2);
    List2->clear();
    List2->addItems(Storm_Years(area, CurrentYear()));
}

void Form8::List1_Click() {
    FillYearList(List1->currentRow());
}

QString Form8::selectedYear() const {
    return List2->currentItem() ? List2->currentItem()->text() : QString();
}

void Form8::List2_Click() {
    List3->setCurrentRow(-1);
    List3->clearSelection();
    RetrieveStorm(Season_Chart_Address(List1->currentRow(), selectedYear()));
}

void Form8::List3_DblClick() {
    // 1. A row must be selected.
    QListWidgetItem *row = List3->currentItem();
    if (!row || !row->isSelected()) return;
    // 2. Its storm's name.
    const QString name = GetStormName(vb::Left(row->text(), 29));
    if (name == QLatin1String("NoName")) return;
    // 3. The storm's own chart, data and list page.
    RetrieveStorm(Storm_Chart_Address(List1->currentRow(), selectedYear(), name));
}

void Form8::Option1_Click(int Index) {
    if (Index == 0) {
        Text1->hide();
        return;
    }
    Text1->show();
    Text1->raise();
    if (List3->currentRow() < 0) setText1(Storm_Legend());
}

void Form8::setText1(const QString &text) {
    text1_ = text;
    // The box shows a CR LF pair as one line break, and no more than a text box's limit of
    // a long page; Text1Text() keeps it whole.
    Text1->setPlainText(views::RichTextBox::fitted(
        vb::Replace(text, QStringLiteral("\r\n"), QStringLiteral("\n"))));
}

QString Form8::Text1Text() const {
    return text1_;
}

QString Form8::Panel1Text() const {
    return Panel1->text();
}

void Form8::setStatus(const QString &text) {
    Panel1->setText(text);
}

void Form8::setBusy(bool on) {
    Picture3->setVisible(on);
    if (on) Picture3->raise();
}

void Form8::leave() {
    retrieving_ = false;
    if (--depth_ == 0 && closing_) deleteLater();
}

QString Form8::fetchText(const QString &address) {
    core::Setup_Inet(Inet1);
    return Inet1.OpenURL(address);
}

void Form8::RetrieveStorm(const QString &address) {
    // 1. Only this window's own transfer counts as busy; so does a retrieval that pumps
    // events between its requests.
    if (closing_) return;
    if (Inet1.StillExecuting() || retrieving_) {
        setStatus("Connection Busy");
        return;
    }
    enter();
    retrieving_ = true;
    // 2. The chart box emptied and the files this window wrote removed; the rest of the
    // data folder belongs to other windows.
    Picture1_1->clear();
    chart_.clear();
    Picture1_1->resize(0, 0);
    fitScrollBars();
    Empty_Storm_Files();
    QCoreApplication::processEvents();
    if (closing_) return leave();
    // 3.
    // A name of its own beside files this window did not write.
    const QString fileName =
        Data_File_Name(Safe_File_Name(core::URL_File_Name(address)), stormFiles());
    QString listPage = core::URL_Directory(address) + "index.html";
    // 4.
    label_ = "Storm Data";
    RetrieveStormData(listPage);
    if (closing_) return leave();
    // 5.
    label_ = "Storm Track Picture";
    const bool downloaded = DownloadPicture(address, fileName);
    if (closing_) return leave();
    // 6. The chart from the file this retrieval wrote (a file of that name left by an
    // earlier run is no chart of this storm); 7. its failures.
    QFile file(platform::ProgramFolder::file("data") + "/" + fileName);
    if (!downloaded || fileName.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        setStatus("Picture Could Not Be Recovered");
        return leave();
    }
    const QByteArray bytes = file.readAll();
    file.close();
    QPixmap chart;
    if (!chart.loadFromData(bytes)) {
        setStatus("Picture Not Available At This Time");
        return leave();
    }
    chart_ = bytes;
    Picture1_1->setPixmap(chart);
    Picture1_1->resize(chart.size());
    HScroll1->setValue(0);
    VScroll1->setValue(0);
    fitScrollBars();
    leave();
}

bool Form8::DownloadPicture(const QString &address, const QString &fileName) {
    if (fileName.isEmpty()) return false;
    QString url = address;
    QByteArray bytes;
    for (;;) {
        core::Setup_Inet(Inet1);
        bytes = Inet1.OpenURLBytes(url);
        if (closing_ || Inet1.Failed()) return false;
        // A short reply may be the archive's missing-file page: then the address without
        // its next "H".
        if (bytes.size() < 1001 && Reply_Not_Found(QString::fromLatin1(bytes)) &&
            Remove_First_H(url))
            continue;
        break;
    }
    platform::ProgramFolder::ensure("data");
    QSaveFile file(platform::ProgramFolder::file("data") + "/" + fileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) return false;
    if (!stormFiles().contains(fileName)) stormFiles().append(fileName);
    return true;
}

void Form8::RetrieveStormData(QString &address) {
    core::Setup_Inet(Inet1);
    // 2. A season: the legend.
    if (List3->currentRow() < 0) {
        setText1(Storm_Legend());
    } else {
        // 3. A storm: its track data, under each variant of its address.
        QString data = core::URL_Directory(address) + "track.dat";
        for (;;) {
            const QString reply = fetchText(data);
            if (closing_) return;
            if (Inet1.Failed()) {
                setStatus(ErrorText);
                return;
            }
            if (!Reply_Not_Found(reply)) {
                ShowTrackData(reply);
                if (closing_) return;
                break;
            }
            if (Remove_First_H(data)) continue;
            Option1[1]->setChecked(true);
            setText1(Missing_Data_Text());
            return;
        }
    }
    // 4. The list page.
    QString reply = fetchText(address);
    while (!closing_ && !Inet1.Failed() && Reply_Not_Found(reply) && Remove_First_H(address))
        reply = fetchText(address);
    if (closing_) return;
    // 5-6.
    if (!Inet1.Failed() && !reply.isEmpty() && ParseStormList(reply)) return;
    setStatus(ErrorText);
}

QString Form8::ShowTrackData(const QString &text) {
    // The box is hidden while it fills, so that it is drawn once.
    const bool shown = Text1->isVisible();
    if (shown) Text1->hide();
    setText1(QString());
    QCoreApplication::processEvents();
    if (closing_) return text;
    setText1(Track_Text(text));
    if (shown) Text1->show();
    return text;
}

bool Form8::ParseStormList(const QString &page) {
    const std::optional<QStringList> rows = Parse_Storm_Rows(page);
    if (!rows) return false;
    List3->clear();
    List3->addItems(*rows);
    return true;
}

void Form8::Picture1_MouseDown(Qt::MouseButton button, QPoint globalPos) {
    if (button == Qt::RightButton) mnuBlankForm8->popup(globalPos);
}

void Form8::HScroll1_Change() {
    Picture1_1->move(-HScroll1->value(), Picture1_1->y());
}

void Form8::VScroll1_Change() {
    Picture1_1->move(Picture1_1->x(), -VScroll1->value());
}

void Form8::mnuSLV_Click() {
    // 1. Nothing without a chart; 2.-6. the limit box, or a counted viewer with a title.
    if (chart_.isEmpty()) return;
    QListWidgetItem *row = List3->currentItem();
    const QString title = row && List3->currentRow() >= 0
                              ? vb::Mid(row->text(), 4, 25)
                              : selectedYear() + " Tropical Storm Tracks";
    Show_Picture_Data(chart_, title);
}

void Form8::Inet1_StateChanged(int state) {
    // A closed window's transfer stops without a word on the window.
    if (closing_) return;
    setStatus(Storm_Status_Text(state, label_, Inet1.ErrorNumber()));
    if (state >= 4 && state <= 7)
        setBusy(true);
    else if (state >= 8)
        setBusy(false);
    if (state == 10 || state == 11) Inet1.Cancel();
}

void Form8::closeEvent(QCloseEvent *event) {
    event->accept();
    // A transfer in progress is this window's own: it stops, and the window goes once the
    // handler waiting for it has returned.
    closing_ = true;
    Inet1.Cancel();
    if (slot() == this) slot() = nullptr;
    hide();
    if (depth_ == 0) deleteLater();
}

} // namespace pictures
