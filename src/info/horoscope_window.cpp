// The horoscope window.
#include "info/horoscope_window.h"

#include "art/sky_bodies.h"
#include "core/download.h"
#include "core/hosts.h"
#include "core/program.h"
#include "core/text_clean.h"
#include "info/text_pages.h"
#include "platform/default_instance.h"
#include "platform/inet_control.h"
#include "platform/legacy_text.h"
#include "platform/window_geometry.h"
#include "views/rich_text_box.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

namespace info {

const std::array<ZodiacSign, 12> ZodiacSigns = {{
    {"Aries", "ar", "  March 21 - April 19", 2},
    {"Taurus", "ta", "  April 20 - May 20", 11},
    {"Gemini", "ge", "  May 21 - June 21", 5},
    {"Cancer", "ca", "  June 22 - July 22", 3},
    {"Leo", "le", "  July 23 - August 22", 6},
    {"Virgo", "vi", "  August 23 - September 22", 12},
    {"Libra", "li", "  September 23 - October 23", 7},
    {"Scorpio", "sc", "  October 24 - November 21", 10},
    {"Sagittarius", "sa", "  November 22 - December 21", 9},
    {"Capricorn", "cp", "  December 22 - January 19", 4},
    {"Aquarius", "aq", "  January 20 - February 18", 1},
    {"Pisces", "pi", "  February 19 - March 20", 8},
}};

std::function<QDate()> Horoscope::Today = [] { return QDate::currentDate(); };
std::function<void(const QString &)> Horoscope::OpenPage = [](const QString &address) {
    QDesktopServices::openUrl(QUrl(address));
};

namespace {
using Instance = platform::DefaultInstance<Horoscope>;
constexpr int PictureSize = 64;

core::Program &program() {
    return core::Program::instance();
}
} // namespace

QString Horoscope_Text(const QString &page, const QDate &today) {
    // 2. The text starts at the year of today's date followed by ", ".
    const qsizetype year = page.indexOf(QString::number(today.year()) + ", ");
    if (year < 0) return ProblemText;
    // 3. Everything after the year's first digit, without mark-up.
    QString rest = page.mid(year + 1);
    core::Strip_Tags(rest);
    // 4-6. The rest of the year and its comma skipped; "Copyright" ends the text.
    const long long copyright = vb::InStr(15, rest, "Copyright");
    if (copyright == 0) return ProblemText;
    return vb::Mid(rest, 15, copyright - 15);
}

QString Horoscope_Caption(const QDate &today) {
    return QLocale::c().toString(today, "dddd, MMMM d yyyy");
}

QString Horoscope_Address(const QString &code) {
    return "http://" + core::hosts().HoroscopeHost + "/horoscopes/today/?cp=hordailys&s=" + code;
}

QString Horoscope_Section_Address() {
    return "http://" + core::hosts().HoroscopeHost + "/horoscopes/";
}

Horoscope &Horoscope::instance() {
    return Instance::get();
}

Horoscope *Horoscope::loaded() {
    return Instance::loaded();
}

void Horoscope::Unload() {
    if (Horoscope *w = loaded()) w->close();
}

QString Horoscope::NextSign;

Horoscope::Horoscope() : QWidget(nullptr), TheSign(NextSign) {
    setFixedSize(420, 300);
    for (int i = 0; i < 13; ++i) {
        Image2[size_t(i)] = new QLabel(this);
        Image2[size_t(i)]->setGeometry(8, 8, PictureSize, PictureSize);
        if (i > 0) {
            // Element i holds the sign whose table row names picture i.
            for (size_t s = 0; s < ZodiacSigns.size(); ++s)
                if (ZodiacSigns[s].picture == i)
                    Image2[size_t(i)]->setPixmap(art::Zodiac_Sign_Picture(int(s), PictureSize));
            Image2[size_t(i)]->hide();
        }
    }
    Label1 = new QLabel(this);
    Label1->setGeometry(PictureSize + 20, 8, width() - PictureSize - 28, PictureSize);
    QFont big = Label1->font();
    big.setPointSize(12);
    big.setBold(true);
    Label1->setFont(big);
    Text1 = new QPlainTextEdit(this);
    Text1->setReadOnly(true);
    Text1->setGeometry(8, PictureSize + 16, width() - 16, height() - PictureSize - 60);
    Command1 = new QPushButton("Tell Me More", this);
    Command1->setGeometry(width() / 2 - 60, height() - 36, 120, 28);
    connect(Command1, &QPushButton::clicked, this, &Horoscope::Command1_Click);
}

void Horoscope::setUpSign() {
    for (const ZodiacSign &sign : ZodiacSigns) {
        if (TheSign != QLatin1String(sign.name)) continue;
        code_ = sign.code;
        Label1->setText(TheSign + sign.range);
        Image2[0]->setPixmap(Image2[size_t(sign.picture)]->pixmap());
    }
    setWindowTitle("Recovering Horoscope....");
}

void Horoscope::readPage(const QString &page) {
    setWindowTitle("Processing Horoscope....");
    const QDate today = Today();
    const QString text = Horoscope_Text(page, today);
    if (text != QLatin1String(ProblemText)) setWindowTitle(Horoscope_Caption(today));
    // The box takes no more than a text box's limit of a long page.
    Text1->setPlainText(views::RichTextBox::fitted(text));
}

void Horoscope::Form_Load() {
    // The window stays until the load has returned, even when closed while it waits; a
    // closed window is not written to any more.
    struct Loading {
        Horoscope *w;
        explicit Loading(Horoscope *window) : w(window) { w->loading_ = true; }
        ~Loading() {
            w->loading_ = false;
            if (w->closing_) w->deleteLater();
        }
    } loading(this);
    platform::centreWindow(*this);
    setUpSign();
    show();
    QCoreApplication::processEvents();
    if (closing_) return;
    platform::InetControl &inet = program().Inet1;
    core::Setup_Inet(inet);
    requesting_ = true;
    const QString page = inet.OpenURL(Horoscope_Address(code_));
    requesting_ = false;
    if (closing_) return;
    if (inet.Failed()) {
        // Only this window's own request failed: the shared control is left alone.
        Text1->setPlainText("Problem encountered while recovering data.  Try again later.");
        setWindowTitle("Error");
        program().status.setBusyPicture(false);
        return;
    }
    readPage(page);
}

void Horoscope::Command1_Click() {
    OpenPage(Horoscope_Section_Address());
}

void Horoscope::closeEvent(QCloseEvent *event) {
    event->accept();
    if (!loading_) {
        Instance::release(this);
        return;
    }
    // Closed while the load waits: the request running on the shared control is this
    // window's own and stops; the load deletes the window when it returns.
    closing_ = true;
    if (requesting_) program().Inet1.Cancel();
    Instance::forget(this);
    hide();
}

void mnuHoro_Click(int index) {
    if (index < 0 || index >= int(ZodiacSigns.size())) return;
    const QString sign = ZodiacSigns[size_t(index)].name;
    if (Horoscope *open = Horoscope::loaded()) {
        open->TheSign = sign;
        open->raise();
        open->activateWindow();
        return;
    }
    if (program().Inet1.StillExecuting()) {
        program().status.setPanel(1, BusyText);
        return;
    }
    // The sign is set before the load, which reads it.
    Horoscope::NextSign = sign;
    Horoscope::instance();
}

} // namespace info
