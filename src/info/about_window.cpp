// The about window.
#include "info/about_window.h"

#include "art/sky_painter.h"
#include "art/tray_art.h"
#include "core/hosts.h"
#include "platform/default_instance.h"
#include "platform/desktop_opener.h"
#include "platform/message_service.h"
#include "platform/program_folder.h"
#include "platform/program_launcher.h"
#include "platform/window_geometry.h"
#include "version.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFrame>
#include <QPainter>
#include <QPointer>
#include <QStandardPaths>
#include <QUrl>

namespace info {

namespace {
using Instance = platform::DefaultInstance<frmAbout>;
// The title set in the constructor. Show_Splash blanks it, so the splash shows no title.
const QString DesignCaption = QStringLiteral("About Nubicast Pro");

// Positions are given in design pixels and multiplied by 15 before twipsRect converts them. For
// example, place(w, 16, 16, 40, 40) passes 240, 240, 600, 600 twips.
void place(QWidget *w, int x, int y, int width, int height) {
    w->setGeometry(platform::twipsRect(x * 15, y * 15, width * 15, height * 15));
}

// A large sky picture for the window.
QPixmap skyPicture() {
    // The pixmap is transparent first, so only what paintSky draws covers it.
    QPixmap picture(192, 192);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    art::paintSky(painter, QRectF(picture.rect()), art::Sky::Showers);
    return picture;
}
} // namespace

frmAbout &frmAbout::instance() {
    return Instance::get();
}

frmAbout *frmAbout::loaded() {
    return Instance::loaded();
}

void frmAbout::Unload() {
    if (frmAbout *w = loaded()) w->close();
}

void frmAbout::Show_Splash(int intervalMs) {
    // The QPointer lets the later checks notice if the window was deleted during show() or while
    // events were being pumped.
    QPointer<frmAbout> about = &instance();
    about->setCaption(QString());
    about->setWindowFlag(Qt::SplashScreen, true);
    // The timer starts once the window is up: a window system that handles events while
    // it shows the window must not see the splash close and go in the middle of that.
    about->show();
    if (!about) return;
    about->Timer1->setInterval(intervalMs);
    about->Timer1->setEnabled(true);
    // The loop ends when the window is gone, when loaded() no longer returns it, or when
    // Timer1_Timer has disabled the timer. WaitForMoreEvents blocks between events instead of
    // spinning.
    while (about && loaded() == about && about->Timer1->Enabled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void frmAbout::Show_Modal() {
    QPointer<frmAbout> about = &instance();
    // Application modality blocks input to the program's other windows while the local loop runs.
    about->setWindowModality(Qt::ApplicationModal);
    about->show();
    about->raise();
    about->activateWindow();
    QEventLoop loop;
    // Either destruction or the unloaded signal ends the loop, whichever comes first.
    connect(about, &QObject::destroyed, &loop, &QEventLoop::quit);
    connect(about, &frmAbout::unloaded, &loop, &QEventLoop::quit);
    // Skips exec when the window already went during show(); otherwise the loop would wait for a
    // signal that was already sent.
    if (about && loaded() == about) loop.exec();
}

frmAbout::frmAbout() : QWidget(nullptr) {
    setWindowTitle(DesignCaption);
    setWindowIcon(art::TrayArt::mainIcon());
    // 372 by 196 design units, turned into twips the same way place does it.
    setFixedSize(platform::twipsRect(0, 0, 372 * 15, 196 * 15).size());

    picIcon = new platform::ImageBox(this);
    place(picIcon, 16, 16, 40, 40);
    picIcon->setPicture(art::TrayArt::mainIcon());

    lblTitle = new platform::FormLabel("Nubicast", this);
    place(lblTitle, 70, 14, 180, 30);
    QFont title = font();
    title.setPixelSize(platform::toPixels(24 * 15));
    title.setBold(true);
    lblTitle->setFont(title);

    lblVersion = new platform::FormLabel("Version", this);
    place(lblVersion, 72, 46, 180, 20);

    Label4 = new platform::FormLabel(core::hosts().MakerURL(QString()), this);
    place(Label4, 72, 72, 190, 20);
    Label4->setFitToWidth(true);
    Label4->setForeColor(0xCC6600); // link blue
    QFont link = Label4->font();
    link.setUnderline(true);
    Label4->setFont(link);
    Label4->setCursor(Qt::PointingHandCursor);
    // Label4_Click opens whatever the label's caption holds, so changing the caption changes the
    // target.
    connect(Label4, &platform::FormLabel::clicked, this, &frmAbout::Label4_Click);

    Image1 = new platform::ImageBox(this);
    place(Image1, 268, 12, 92, 92);
    Image1->setPicture(skyPicture());

    auto *line = new QFrame(this);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    place(line, 12, 120, 348, 4);

    cmdOK = new QPushButton("OK", this);
    place(cmdOK, 268, 134, 92, 26);
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton("Sys-Info", this);
    place(cmdSysInfo, 268, 164, 92, 26);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);

    // Only Show_Splash sets Timer1's interval and enables it; the modal window leaves it as
    // created here.
    Timer1 = new platform::TimerControl(15000, false, this);
    connect(Timer1, &platform::TimerControl::Timer, this, &frmAbout::Timer1_Timer);
}

void frmAbout::Form_Load() {
    // Centred at load, and again on every activation through event().
    platform::centreWindow(*this);
    lblVersion->setCaption(QString("Version %1.%2.%3")
                               .arg(nubicast::VersionMajor)
                               .arg(nubicast::VersionMinor)
                               .arg(nubicast::VersionRevision));
}

void frmAbout::cmdOK_Click() {
    close();
}

void frmAbout::cmdSysInfo_Click() {
    StartSysInfo();
}

void frmAbout::StartSysInfo() {
    // The desktop's system information tools, in order of preference.
    for (const char *tool : {"hardinfo", "kinfocenter", "gnome-system-monitor"}) {
        const QString path = QStandardPaths::findExecutable(tool);
        if (!path.isEmpty() && platform::ProgramLauncher::instance().startDetached(
                                   path, {}, platform::ProgramFolder::path()))
            return;
    }
    platform::MsgBox("System Information Is Unavailable At This Time", platform::mb::OKOnly,
                     "Nubicast");
}

void frmAbout::Label4_Click() {
    platform::openOnDesktop(QUrl(Label4->Caption()));
}

void frmAbout::Timer1_Timer() {
    // Disabling the timer first stops further ticks, and it is the condition that ends
    // Show_Splash's wait loop.
    Timer1->setEnabled(false);
    close();
    // Handles the events queued by the close before returning.
    QCoreApplication::processEvents();
}

bool frmAbout::event(QEvent *event) {
    // Every activation recentres the window, even after the user has moved it.
    if (event->type() == QEvent::WindowActivate) platform::centreWindow(*this);
    return QWidget::event(event);
}

void frmAbout::closeEvent(QCloseEvent *event) {
    event->accept();
    // The default instance is released before unloaded is emitted, so anything reacting to the
    // signal runs after the release; Show_Splash's loop also checks loaded().
    Instance::release(this);
    emit unloaded();
}

} // namespace info
