// The news and the meteor showers.
#include "info/news.h"

#include "core/download.h"
#include "core/hosts.h"
#include "core/program.h"
#include "platform/inet_control.h"
#include "platform/legacy_text.h"
#include "platform/message_service.h"
#include "platform/settings_store.h"
#include "views/text_viewer.h"

#include <QCoreApplication>

namespace info {

// The meteor menu calls Today twice, once for the year of the file it downloads and once for the
// caption, so a replacement should give the same year both times.
QDate (*Today)() = &QDate::currentDate;

namespace {
// One synchronous text download through Inet1; "ERROR" when Inet1 is still busy with an
// earlier request, the transfer fails or the server answers with an error page.
QString fetchOrError(const QString &address, const QString &statusText) {
    core::Program &program = core::Program::instance();
    platform::InetControl &inet = program.Inet1;
    // The result stays "ERROR" unless Inet1 was idle and the download succeeded, so callers need
    // only one sentinel for busy, failed and error-page cases.
    QString text = QStringLiteral("ERROR");
    if (!inet.StillExecuting()) {
        core::Setup_Inet(inet);
        const QString reply = inet.OpenURL(address);
        // Any response code below 400 counts as a page, so a redirect's body would be taken as the
        // text.
        if (!inet.Failed() && inet.ResponseCode() < 400) text = reply;
    }
    // The status panel is written even when Inet1 was busy and nothing was fetched.
    program.status.setPanel(1, statusText);
    return text;
}

// The request was stopped because the program ends: the command ends without a word.
bool requestCancelled() {
    return core::Program::instance().Inet1.Cancelled();
}

void showInViewer(const QString &caption, const QString &text) {
    views::Form4 &viewer = views::Form4::instance();
    viewer.setCaption(caption);
    viewer.Text1->setText(text);
    viewer.show();
}
} // namespace

QString NewsFileURL() {
    return core::hosts().MakerURL("weather/news.txt");
}

QString MeteorFileURL(int year) {
    // Only the last two digits of the year name the file, zero-padded: 2024 gives "meteor24.txt"
    // and 2005 gives "meteor05.txt".
    return core::hosts().MakerURL(
        QString("weather/meteor%1.txt").arg(year % 100, 2, 10, QLatin1Char('0')));
}

QString Fetch_News_If_New(const QString &address) {
    platform::InetControl &inet = core::Program::instance().Inet1;
    core::Setup_Inet(inet);
    const QString text = inet.OpenURL(address);
    // A failed transfer or an error page is no news.
    if (inet.Failed() || inet.ResponseCode() >= 400) return QString();
    const QString serial =
        platform::SettingsStore::GetSetting(platform::AppName, "Internet", "ReadNews", "00000");
    // The first five characters are the news serial; the same serial as the one last read gives
    // "NOTOK", so the update check shows news only once.
    return serial == vb::Left(text, 5) ? QStringLiteral("NOTOK") : text;
}

QString Fetch_News() {
    return fetchOrError(NewsFileURL(), "News Recovery Completed");
}

QString Fetch_Meteor_Info() {
    return fetchOrError(MeteorFileURL(Today().year()), "Meteor Information Recovery Completed");
}

void LatestNews_Click() {
    const QString text = Fetch_News();
    // A cancellation is tested before anything is shown or stored, so an ending program opens no
    // message box.
    if (requestCancelled()) return;
    QCoreApplication::processEvents();
    // At least five characters are needed because the first five are the serial; a body reading
    // "File Not Found" is a missing file served as a page.
    if (text != "ERROR" && text.size() >= 5 && !text.contains("File Not Found")) {
        // The serial is saved before the news is shown, so Fetch_News_If_New will then answer
        // "NOTOK" for this issue.
        platform::SettingsStore::SaveSetting(platform::AppName, "Internet", "ReadNews",
                                             vb::Left(text, 5));
        // Mid is 1-based, so the text from its sixth character is shown: "12345 Storm" shows "
        // Storm".
        showInViewer("Nubicast News", vb::Mid(text, 6));
        return;
    }
    platform::MsgBox("There is currently no breaking news, or the\r\nnews could not be recovered.",
                     platform::mb::Information, "Nubicast News");
}

void MoonCal_Click() {
    const QString text = Fetch_Meteor_Info();
    if (requestCancelled()) return;
    QCoreApplication::processEvents();
    // Unlike the news, there is no serial here, so no minimum length is required.
    if (text != "ERROR" && !text.contains("File Not Found")) {
        showInViewer("Meteor Showers For " + QString::number(Today().year()), text);
        return;
    }
    platform::MsgBox("There is a problem contacting the site.\r\nTry again later.",
                     platform::mb::Information, "Nubicast Meteor Showers");
}

} // namespace info
