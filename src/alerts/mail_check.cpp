// The mail check.
#include "alerts/mail_check.h"
#include "alerts/new_mail.h"

#include "alerts/pop3_client.h"
#include "alerts/scramble.h"
#include "core/program.h"
#include "platform/legacy_text.h"
#include "platform/message_service.h"
#include "platform/program_end.h"
#include "platform/settings_store.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSet>

namespace alerts {

std::array<MailSite, 4> MailSiteStatus;
quint16 Pop3Port = 110;
int Pop3TimeoutMs = 30000;
int Pop3MailboxTimeMs = 10 * 60 * 1000;
int Pop3RefusalRun = 3;

namespace {
const QString Blank = QStringLiteral("Blank");

void status(const QString &text) {
    core::Program::instance().status.setPanel(1, text);
}

QString siteText(int n) {
    return "E-Mail Site #" + vb::Str(n);
}

QString stored(const char *stem, int n) {
    return platform::SettingsStore::GetSetting(
        platform::AppName, "EMail", QString::fromLatin1(stem) + QString::number(n), Blank);
}

// The start and stop subjects of a new message.
void remoteCommands(const MailCheckOptions &o, const QString &subject, Pop3Client &pop, int message,
                    const MailCheckWindows &windows) {
    const QString upper = vb::UCase(subject);
    if (o.StartActive && vb::UCase(o.StartSubject) == upper) {
        if (windows.SetAlertActive) windows.SetAlertActive(true);
        if (o.DeleteAfterRead) pop.Delete(message);
    }
    if (o.StopActive && vb::UCase(o.StopSubject) == upper) {
        if (windows.SetAlertActive) windows.SetAlertActive(false);
        if (o.DeleteAfterRead) pop.Delete(message);
    }
}

bool ending() {
    return platform::ProgramEnd::Ending();
}

void checkSlot(int n, const MailCheckOptions &o, QStringList &seen, QSet<QString> &seenSet,
               const MailCheckWindows &windows) {
    // 1.
    MailSite &site = MailSiteStatus[n - 1];
    site = MailSite();
    const QString host = stored("Site", n);
    const QString user = stored("Name", n);
    QString password = stored("Pass", n);
    if (host == Blank || user == Blank || password == Blank) return;
    // 2.
    Pop3Client pop;
    pop.Port = Pop3Port;
    pop.TimeoutMs = Pop3TimeoutMs;
    status("Nubicast Contacting " + siteText(n));
    const int error = pop.Connect(host, user, Scramble_Password(password));
    int count = 0;
    // 3.
    if (error != 0) {
        // The slot stays unread: the last word is that it was not available.
        status(siteText(n) + " not available.");
        site.Failed = true;
        pop.Quit();
        return;
    }
    status("Nubicast Checking E-Mail at Site #" + vb::Str(n));
    const int messages = pop.MessageCount();
    // A count, header or unique id that could not be read breaks the check off: the slot
    // is reported not available, and what was not read is not taken as seen, so the next
    // check finds it.
    bool brokenOff = messages < 0;
    if (messages == 0) site.Host = host;
    // A mailbox is read in bounded time, whatever count its server claims: a run of
    // messages that can't be read, or a mailbox still unread after its time, breaks the
    // check off as a dropped connection does, and the next check tries again.
    const QDeadlineTimer mailboxTime(Pop3MailboxTimeMs);
    int refusals = 0;
    for (int i = 1; i <= messages; ++i) {
        if (mailboxTime.hasExpired()) {
            brokenOff = true;
            break;
        }
        if (!pop.FetchHeader(i)) {
            brokenOff = true;
            // Nothing more can be read, or the server refuses message after message.
            if (!pop.Connected() || ++refusals >= Pop3RefusalRun) break;
            continue;
        }
        refusals = 0;
        // Unique ids are unique inside one mailbox only.
        const QString identity = host + '\t' + user + '\t' + pop.UniqueId();
        if (seenSet.contains(identity)) continue;
        seenSet.insert(identity);
        seen << identity;
        count += 1;
        site.Host = host;
        site.Count = count;
        remoteCommands(o, pop.Subject(), pop, i, windows);
    }
    // 4.
    pop.Quit();
    if (brokenOff) {
        status(siteText(n) + " not available.");
        site.Failed = true;
        return;
    }
    status(siteText(n) + " checked.");
}
} // namespace

void Check_All_Mail(const MailCheckOptions &options, QStringList &seen,
                    const MailCheckWindows &windows) {
    // The list is searched once per message: a set beside it keeps that quick.
    QSet<QString> seenSet(seen.cbegin(), seen.cend());
    for (int n = 1; n <= 4 && !ending(); ++n)
        checkSlot(n, options, seen, seenSet, windows);
    // The web-mail services.
    const QString web[3] = {TheHotMailCheck(options.WebMail[0]),
                            TheZDNetMailCheck(options.WebMail[1]),
                            TheYahooMailCheck(options.WebMail[2])};
    // A check the program's end cut short announces nothing.
    if (ending()) return;
    bool newMail = !web[0].isEmpty() || !web[1].isEmpty() || !web[2].isEmpty();
    for (const MailSite &site : MailSiteStatus)
        newMail = newMail || site.Count != 0;
    if (!newMail) return;
    // The announcement: the tip names where the mail is; the mini window's alert cycle
    // animates and sounds it at its next tick.
    core::Program &p = core::Program::instance();
    status("E-Mail Site Check Completed.");
    p.status.setMailPicture(false);
    QString tip = "E-Mail at ";
    for (const MailSite &site : MailSiteStatus)
        if (site.Count > 0) tip += " - " + site.Host;
    tip += web[0] + web[1] + web[2];
    if (windows.SetMailTip) windows.SetMailTip(tip);
    QCoreApplication::processEvents();
    Announce_New_Mail();
}

QString Mail_Summary() {
    QString text;
    for (int n = 1; n <= 4; ++n) {
        const MailSite &site = MailSiteStatus[n - 1];
        if (site.Failed) text += siteText(n) + " not available.\r\n";
        if (site.Count != 0)
            text += "Your E-Mail Box at " + vb::UCase(site.Host) + " has" + vb::Str(site.Count) +
                    (site.Count > 1 ? " unread messages." : " unread message.") + "\r\n";
    }
    return text.isEmpty() ? QStringLiteral("At this time there is no new E-Mail.") : text;
}

void Check_Mail_Now(const MailCheckOptions &options, QStringList &seen,
                    const MailCheckWindows &windows) {
    Check_All_Mail(options, seen, windows);
    platform::MsgBox(Mail_Summary(), platform::mb::Information, "Nubicast E-Mail Check");
}

} // namespace alerts
