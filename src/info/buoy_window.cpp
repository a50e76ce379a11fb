// The buoy observations window.
#include "info/buoy_window.h"

#include "core/download.h"
#include "info/buoy_reports.h"
#include "platform/legacy_text.h"
#include "platform/message_service.h"
#include "platform/program_folder.h"
#include "platform/window_geometry.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSaveFile>

namespace info {

// Static, so the last page received is shared by every Form11 and outlives the window being closed
// and reopened.
QString Form11::BuoyPage;
// A replaceable source for the station table; Form_Load reads it once for each window.
std::function<QStringList()> Form11::KnownStations = [] { return Known_Buoy_Stations(); };

namespace {

// The current window. Being a QPointer, it becomes null when the window is deleted, and instance()
// then creates a fresh one.
QPointer<Form11> &slot() {
    static QPointer<Form11> window;
    return window;
}

// Shown in all eight value labels when no page has been received, or when the selected station has
// no report line.
const QString NotAvailable = QStringLiteral("N/A");

// The window's picture: a moored buoy on the swell.
QPixmap buoyPicture(QSize size) {
    QPixmap picture(size);
    picture.fill(QColor(0x9c, 0xc8, 0xe8));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = size.width(), h = size.height();
    // The waterline is 62% of the way down. At the 160-pixel height Image1 gets, sea = 99, so the
    // mast runs from 29 to 89 and the light is centred at 25.
    const int sea = h * 62 / 100;
    // The buoy: a hull, a mast and a light.
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(w / 2, sea - 70, w / 2, sea - 10);
    p.setBrush(QColor(0xff, 0xd0, 0x20));
    p.drawEllipse(QPoint(w / 2, sea - 74), 6, 6);
    p.setBrush(QColor(0xd0, 0x20, 0x20));
    QPainterPath hull;
    hull.moveTo(w / 2 - 30, sea - 12);
    hull.lineTo(w / 2 + 30, sea - 12);
    hull.lineTo(w / 2 + 20, sea + 14);
    hull.lineTo(w / 2 - 20, sea + 14);
    hull.closeSubpath();
    p.drawPath(hull);
    p.setBrush(Qt::white);
    p.drawRect(w / 2 - 26, sea - 6, 52, 6);
    // The sea.
    QPainterPath water;
    water.moveTo(0, sea);
    // Each step draws one 20-pixel wave, a crest then a trough 6 pixels each way. The loop runs
    // while x <= w, so the path can reach up to 20 pixels past the right edge before lineTo(w, h)
    // closes it.
    for (int x = 0; x <= w; x += 20) {
        water.quadTo(x + 5, sea - 6, x + 10, sea);
        water.quadTo(x + 15, sea + 6, x + 20, sea);
    }
    water.lineTo(w, h);
    water.lineTo(0, h);
    water.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1e, 0x5a, 0x9c));
    p.drawPath(water);
    return picture;
}

} // namespace

Form11 &Form11::instance() {
    // The window is stored before Form_Load runs, so loaded() already returns it during the load.
    // Form_Load shows it, so a newly created window is always visible.
    if (!slot()) {
        auto *window = new Form11();
        slot() = window;
        window->Form_Load();
    }
    return *slot();
}

Form11 *Form11::loaded() {
    return slot().data();
}

void Form11::Unload() {
    if (Form11 *w = loaded()) w->close();
}

Form11::Form11() : QWidget(nullptr) {
    setWindowTitle("Current Buoy Observations");
    // The window's size is fixed in pixels, while List1's place is given in twips, so the layout
    // below is built from List1's converted geometry.
    setFixedSize(520, 504);
    // List1 at (60, 60), 4,215 by 3,570 twips.
    List1 = new QListWidget(this);
    List1->setGeometry(platform::twipsRect(60, 60, 4215, 3570));
    Image1 = new QLabel(this);
    // Image1 fills the space to the right of the list: it starts 12 pixels past the list's right
    // edge, is width minus the list's width minus 20 wide, and is 160 high.
    Image1->setGeometry(List1->geometry().right() + 12, 4, width() - List1->width() - 20, 160);
    Image1->setPixmap(buoyPicture(Image1->size()));
    Image1->setFrameShape(QFrame::Panel);
    Image1->setFrameShadow(QFrame::Sunken);

    // The index sets the role. Indexes 0-8, 18, 20, 23, 25 and 26 are captions; 9-17, 19, 21, 22
    // and 24 are blank value panels. The code writes 9 for the station, 10-17 for the eight
    // values, 19 for the count, 21 and 22 for time and date, and 24 for the recognized count.
    static const char *captions[27] = {"Station:",
                                       "Longitude:",
                                       "Latitude:",
                                       "Temperature:",
                                       "Dew Point:",
                                       "Wind:",
                                       "Pressure:",
                                       "Water Temp:",
                                       "Wave Height:",
                                       "",
                                       "",
                                       "",
                                       "",
                                       "",
                                       "",
                                       "",
                                       "",
                                       "",
                                       "Number Of Reports:",
                                       "",
                                       "Time Of Report:",
                                       "",
                                       "",
                                       "Date Of Report:",
                                       "",
                                       "Recognized Buoys:",
                                       "Find:"};
    for (int i = 0; i < 27; ++i) {
        Label1[size_t(i)] = new QLabel(captions[i], this);
        const bool value = (i >= 9 && i <= 17) || i == 19 || i == 21 || i == 22 || i == 24;
        if (value) {
            Label1[size_t(i)]->setFrameShape(QFrame::Panel);
            Label1[size_t(i)]->setFrameShadow(QFrame::Sunken);
        }
    }
    const int findTop = List1->geometry().bottom() + 8;
    Label1[26]->setGeometry(4, findTop + 2, 36, 20);
    Text1 = new QLineEdit(this);
    Text1->setGeometry(42, findTop, 170, 24);
    Command1[0] = new QPushButton("Get Data", this);
    Command1[1] = new QPushButton("Exit", this);
    Command1[2] = new QPushButton("Next", this);
    Command1[2]->setGeometry(218, findTop, 67, 24);
    Command1[2]->setEnabled(false);

    const int station = findTop + 32;
    Label1[0]->setGeometry(4, station, 76, 20);
    Label1[9]->setGeometry(84, station, width() - 88, 20);
    // Four rows with two caption/value pairs each. Values 10-13 sit beside Longitude to Dew Point
    // and values 14-17 beside Wind to Wave Height, which is the order Buoy_Values returns.
    for (int r = 0; r < 4; ++r) {
        const int y = station + 26 + r * 24;
        Label1[size_t(1 + r)]->setGeometry(4, y, 80, 20);
        Label1[size_t(10 + r)]->setGeometry(84, y, 168, 20);
        Label1[size_t(5 + r)]->setGeometry(262, y, 84, 20);
        Label1[size_t(14 + r)]->setGeometry(346, y, width() - 350, 20);
    }
    // Two rows below: date and time of the report, then recognized buoys and number of reports,
    // each value panel beside its caption.
    const int bottom = station + 26 + 4 * 24 + 8;
    Label1[23]->setGeometry(4, bottom, 112, 20);
    Label1[22]->setGeometry(120, bottom, 132, 20);
    Label1[20]->setGeometry(262, bottom, 124, 20);
    Label1[21]->setGeometry(390, bottom, width() - 394, 20);
    Label1[25]->setGeometry(4, bottom + 24, 112, 20);
    Label1[24]->setGeometry(120, bottom + 24, 132, 20);
    Label1[18]->setGeometry(262, bottom + 24, 124, 20);
    Label1[19]->setGeometry(390, bottom + 24, width() - 394, 20);
    Label2 = new QLabel(this);
    Label2->setGeometry(4, height() - 32, 300, 24);
    Command1[0]->setGeometry(width() - 200, height() - 34, 94, 28);
    Command1[1]->setGeometry(width() - 100, height() - 34, 94, 28);

    for (int i = 0; i < 3; ++i)
        connect(Command1[size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    // A change of the current row stands in for a click, so List1_Click runs on every selection
    // move, including those made by search. showEntries blocks it while the list is rebuilt.
    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    // The filter turns mouse releases and key presses in Text1 into Text1_Click and
    // Text1_KeyPress.
    Text1->installEventFilter(this);
}

Form11::~Form11() {
    // Any download still running is cancelled when the window is destroyed.
    Inet1.Cancel();
}

void Form11::Form_Load() {
    platform::ProgramFolder::ensure("Buoy");
    platform::centreWindow(*this);
    // The known stations go into their table; the list waits for "Get Data".
    BuoyStations = KnownStations();
    List1->clear();
    show();
}

void Form11::Command1_Click(int Index) {
    switch (Index) {
    case 0:
        Get_Buoy_Data();
        break;
    case 1:
        close();
        break;
    case 2:
        // Next searches from the row after the current one and reports when nothing further
        // matches. With no row selected, it does nothing.
        if (List1->currentRow() >= 0) search(List1->currentRow() + 1, true);
        break;
    default:
        break;
    }
}

void Form11::Get_Buoy_Data() {
    // The window stays until this handler has returned, even when closed while it waits.
    struct Waiting {
        Form11 *w;
        explicit Waiting(Form11 *window) : w(window) { ++w->depth_; }
        ~Waiting() {
            if (--w->depth_ == 0 && w->closing_) w->deleteLater();
        }
    } waiting(this);
    // 1.
    Command1[0]->setEnabled(false);
    core::Setup_Inet(Inet1);
    Label2->setText("Request Sent ....");
    // 2.-3. A failed or empty reply keeps the last page, the list, the values and the copy.
    const QByteArray bytes = Inet1.OpenURLBytes(Buoy_Page_Address());
    // closing_ is checked after each point where events may have run, so a window closed during
    // the wait is not updated further.
    if (closing_) return;
    // A status of 400 or above, or an empty body, also counts as a failure.
    if (Inet1.Failed() || Inet1.ResponseCode() >= 400 || bytes.isEmpty()) {
        Label2->setText("Not Available");
        Command1[0]->setEnabled(true);
        return;
    }
    // Latin-1 maps each byte to one character, so the readers' column offsets line up with the
    // page's bytes.
    BuoyPage = QString::fromLatin1(bytes);
    // 4. The copy of the page.
    Label2->setText("Data Recovered ....");
    QCoreApplication::processEvents();
    if (closing_) return;
    platform::ProgramFolder::ensure("Buoy");
    // QSaveFile replaces BuoyData.ovd only at commit, so a short write or a failed flush leaves
    // the previous copy whole. The page is stored with a CRLF added.
    QSaveFile copy(platform::ProgramFolder::file("Buoy/BuoyData.ovd"));
    if (copy.open(QIODevice::WriteOnly)) {
        if (copy.write(bytes + "\r\n") == bytes.size() + 2 && copy.flush())
            copy.commit();
        else
            copy.cancelWriting();
    }
    // 5. The count; 6. the time and date.
    if (const auto count = Buoy_Report_Count(BuoyPage)) Label1[19]->setText(*count);
    if (const auto time = Buoy_Report_Time(BuoyPage)) {
        Label1[21]->setText(time->time);
        Label1[22]->setText(time->date);
    }
    // 7. The list.
    Label2->setText("Processing ....");
    QCoreApplication::processEvents();
    if (closing_) return;
    List1->clear();
    // List_Buoy_Reports reads the count back from Label1[19], so it must run after the count is
    // set. Name_Known_Buoys then works on the list it filled.
    List_Buoy_Reports();
    Name_Known_Buoys();
    Label2->setText("Ready ....");
    Command1[0]->setEnabled(true);
}

void Form11::showEntries(const QStringList &entries) {
    // The blocker stops clear and addItems from firing currentRowChanged, so List1_Click runs only
    // through the explicit selection in Name_Known_Buoys.
    const QSignalBlocker quiet(List1);
    List1->clear();
    List1->addItems(entries);
}

void Form11::List_Buoy_Reports() {
    // The count shown in Label1[19] limits how many report lines are read.
    showEntries(info::List_Buoy_Reports(BuoyPage, vb::ForCount(vb::Val(Label1[19]->text()))));
}

void Form11::Name_Known_Buoys() {
    QStringList entries;
    for (int i = 0; i < List1->count(); ++i)
        entries.append(List1->item(i)->text());
    // The entries are read back from the list, named and kept sorted, then shown again. The number
    // of stations named goes to Label1[24].
    const int count = info::Name_Known_Buoys(entries, BuoyStations);
    showEntries(entries);
    Label1[24]->setText(QString::number(count));
    // Selecting entry 0 shows it (also when the rebuilt list already stands on it).
    if (List1->count() > 0) {
        if (List1->currentRow() == 0)
            List1_Click();
        else
            List1->setCurrentRow(0);
    }
}

void Form11::List1_Click() {
    // 1.
    Command1[2]->setEnabled(false);
    QListWidgetItem *entry = List1->currentItem();
    if (List1->count() == 0 || !entry) return;
    // 2.
    const QString text = entry->text();
    Label1[9]->setText(text);
    // 3.-6.
    auto notAvailable = [this] {
        for (int i = 10; i <= 17; ++i)
            Label1[size_t(i)]->setText(NotAvailable);
    };
    // With no page received, every value reads N/A. An entry without "(ID " leaves the values as
    // they were.
    if (BuoyPage.isEmpty()) return notAvailable();
    if (!text.contains(QLatin1String("(ID "))) return;
    const auto values = Buoy_Values(BuoyPage, Buoy_Entry_Id(text));
    // N/A also when the page has no report line for the identifier.
    if (!values) return notAvailable();
    for (int i = 0; i < 8; ++i)
        Label1[size_t(10 + i)]->setText((*values)[size_t(i)]);
}

void Form11::search(int from, bool reportNone) {
    // The match ignores case because both sides are upper-cased. An empty search text matches
    // every entry.
    const QString wanted = Text1->text().toUpper();
    for (int i = from; i < List1->count(); ++i) {
        if (!List1->item(i)->text().toUpper().contains(wanted)) continue;
        List1->setCurrentRow(i);
        Command1[2]->setEnabled(true);
        return;
    }
    // Reaching the end without a match disables Next. Only the Next button's search reports this;
    // the Enter key's search does not.
    Command1[2]->setEnabled(false);
    if (reportNone)
        platform::MsgBox("Nothing Found!", platform::mb::OKOnly | platform::mb::Exclamation,
                         "Buoy Search");
}

void Form11::Text1_Change() {
    if (Text1->text().isEmpty()) Command1[2]->setEnabled(false);
}

void Form11::Text1_Click() {
    // The clicks alternate: a release on non-empty text selects all of it, and the next release
    // leaves the selection alone. Any key press resets the cycle through SearchSelected.
    if (SearchSelected) {
        SearchSelected = false;
        return;
    }
    if (Text1->text().isEmpty()) return;
    Text1->selectAll();
    SearchSelected = true;
}

void Form11::Text1_KeyPress(int KeyAscii) {
    SearchSelected = false;
    // Only Enter (13) starts a search, and it starts from the first entry.
    if (KeyAscii != 13) return;
    if (List1->count() == 0) {
        platform::MsgBox("Nothing to do!", platform::mb::OKOnly | platform::mb::Exclamation,
                         "Buoy Search");
        return;
    }
    search(0, false);
}

bool Form11::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Text1) {
        if (event->type() == QEvent::MouseButtonRelease) {
            Text1_Click();
        } else if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            const QString text = key->text();
            // Enter is passed as 13 and other keys as their first character's code. Keys without
            // text, such as arrows, are not passed on.
            if (enter || !text.isEmpty()) Text1_KeyPress(enter ? 13 : text.at(0).unicode());
            // Enter is consumed so the line edit never acts on it; other keys reach the line edit
            // as usual.
            if (enter) return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form11::closeEvent(QCloseEvent *event) {
    event->accept();
    // A download in progress is this window's own: it stops, and the window goes once
    // "Get Data" has returned from its wait.
    closing_ = true;
    Inet1.Cancel();
    if (slot() == this) slot() = nullptr;
    hide();
    // Deleted now unless a Get Data call is still running; in that case Waiting deletes the window
    // when the last call returns.
    if (depth_ == 0) deleteLater();
}

void BouyInfo_Click() {
    // Loads the window when none is loaded, then brings it to the front.
    Form11 &window = Form11::instance();
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace info
