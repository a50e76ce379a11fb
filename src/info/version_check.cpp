// The version check and the update action.
#include "info/version_check.h"

#include "core/download.h"
#include "core/hosts.h"
#include "core/program.h"
#include "info/about_window.h"
#include "platform/desktop_opener.h"
#include "platform/inet_control.h"
#include "platform/legacy_text.h"
#include "platform/message_service.h"
#include "platform/program_folder.h"
#include "platform/program_launcher.h"
#include "version.h"
#include "views/prompt_window.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <optional>

namespace info {

namespace {
const QString Title = QStringLiteral("Verify Version");

// A published version part against the running one: its digits as a number of any length
// (leading zeros dropped, then the longer is the larger), never a conversion that overflows.
int compareVersionPart(QStringView published, int running) {
    while (published.size() > 1 && published.front() == u'0')
        published = published.mid(1);
    const QString own = QString::number(running);
    if (published.size() != own.size()) return published.size() < own.size() ? -1 : 1;
    return published.compare(own);
}

// Steps 1 to 7 of both checks: the verdict on the published version; none when the
// request was stopped because the program ends.
std::optional<VersionVerdict> checkPublishedVersion() {
    const QString reply = Fetch_Version_Info(VersionFileURL());
    if (core::Program::instance().Inet1.Cancelled()) return std::nullopt;
    QCoreApplication::processEvents();
    return Compare_Version(reply, nubicast::VersionMajor, nubicast::VersionMinor,
                           nubicast::VersionRevision);
}

// Steps 8 to 11: the prompt and its answer.
void promptForUpdate(bool major) {
    Act_On_Update_Choice(views::Show_Update_Prompt(major));
}

// The update program is copied before it runs, so that it can replace its own file.
bool startUpdateProgram() {
    const QString folder = platform::ProgramFolder::path();
    const QString patchrun = platform::ProgramFolder::file("patchrun");
    if (!QFileInfo(patchrun).isFile()) return false;
    const QString copy = folder + "/patchrun1";
    QFile::remove(copy);
    if (!QFile::copy(patchrun, copy)) return false;
    QFile::setPermissions(copy, QFile(patchrun).permissions());
    return platform::ProgramLauncher::instance().startDetached(copy, {UpdateListURL()}, folder);
}
} // namespace

QString VersionFileURL() {
    return core::hosts().MakerURL("weather/version.nfo");
}

QString UpdateListURL() {
    return core::hosts().MakerURL("weather/update.lst");
}

QString MakerWebPage() {
    // The about window's link, read from a loaded window or one loaded for the purpose.
    if (frmAbout *about = frmAbout::loaded()) return about->Label4->Caption();
    const QString page = frmAbout::instance().Label4->Caption();
    frmAbout::Unload();
    return page;
}

QString Fetch_Version_Info(const QString &address) {
    core::Program &program = core::Program::instance();
    platform::InetControl &inet = program.Inet1;
    core::Setup_Inet(inet);
    QString text = inet.OpenURL(address);
    // An error page (a proxy's, a server's "404 Not Found") is no version file.
    if (inet.Failed() || inet.ResponseCode() >= 400) text = QStringLiteral("ERROR");
    program.status.setPanel(1, "Version Test Completed");
    return text;
}

VersionVerdict Compare_Version(const QString &reply, int major, int minor, int revision) {
    // A reply that does not open with a version (a login page of a public network, any
    // other page) tells nothing about the published version.
    static const QRegularExpression versionAtStart(
        QStringLiteral("^([0-9]+)\\.([0-9]+)\\.([0-9]+)"));
    const QRegularExpressionMatch version = versionAtStart.match(reply);
    if (reply == "ERROR" || reply.contains("File Not Found") || !version.hasMatch())
        return {VersionState::Unreachable};
    // Each dotted number compared as a number, so that 1.10.0 is newer than 1.9.0; an older
    // published version counts as the running one.
    const int running[] = {major, minor, revision};
    for (int k = 0; k < 3; ++k) {
        const int order = compareVersionPart(version.capturedView(k + 1), running[k]);
        if (order < 0) break;
        if (order > 0) return {VersionState::Outdated, vb::UCase(reply).contains("MAJOR")};
    }
    return {VersionState::Current};
}

void OVVersion_Click() {
    const std::optional<VersionVerdict> checked = checkPublishedVersion();
    if (!checked) return;
    const VersionVerdict &verdict = *checked;
    switch (verdict.state) {
    case VersionState::Unreachable:
        platform::MsgBox("Site could not be reached at this time!", platform::mb::OKOnly, Title);
        return;
    case VersionState::Current:
        platform::MsgBox("Your version is up-to-date!", platform::mb::OKOnly, Title);
        return;
    case VersionState::Outdated:
        promptForUpdate(verdict.major);
        return;
    }
}

void Auto_Version_Check() {
    const std::optional<VersionVerdict> verdict = checkPublishedVersion();
    if (verdict && verdict->state == VersionState::Outdated) promptForUpdate(verdict->major);
}

void Act_On_Update_Choice(int choice) {
    if (choice == views::update_choice::Smart) {
        if (startUpdateProgram()) {
            // The update program replaces the program's files: end the program.
            core::Program::call(core::Program::instance().hooks.Exit_Program);
            return;
        }
        platform::MsgBox("The Smart Update Feature is not available.", platform::mb::Exclamation,
                         "Nubicast");
        choice = views::update_choice::Jump;
    }
    if (choice == views::update_choice::Jump) platform::openOnDesktop(QUrl(MakerWebPage()));
}

} // namespace info
