// The mail check: up to four POP3 mailboxes and the three web-mail services; messages not
// counted before are new, a message with the start or stop subject switches the alert
// e-mail, and new mail is handed to the mini window's alert cycle to announce.
#pragma once

#include "alerts/web_mail.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace alerts {

// The options dialog's mail settings, read by the window at the moment of use.
struct MailCheckOptions {
    bool StartActive = false;     // Check13(0) "Start Is Active"
    bool StopActive = false;      // Check13(1) "Stop Is Active"
    bool DeleteAfterRead = false; // Check13(2) "Delete After Read"
    QString StartSubject;         // Text11(0)
    QString StopSubject;          // Text11(1)
    // 0 Hotmail, 1 ZDNet Mail, 2 Yahoo Mail.
    std::array<WebMailAccount, 3> WebMail;
};

// What the check changes in the windows.
struct MailCheckWindows {
    // Ticks or unticks "Active" of the alert e-mail, as a user's click would.
    std::function<void(bool)> SetAlertActive;
    // The tip of the small windows' mail pictures.
    std::function<void(const QString &)> SetMailTip;
};

// One account slot's result of the last check.
struct MailSite {
    QString Host;        // set once the mailbox was read
    int Count = 0;       // new messages
    bool Failed = false; // the log-in failed or the check broke off
};
extern std::array<MailSite, 4> MailSiteStatus;

// The POP3 servers' port and reply time-out (tests change them).
extern quint16 Pop3Port;
extern int Pop3TimeoutMs;
// The longest a mailbox is read in one check, and the number of messages in a row that
// may fail to be read before the mailbox is broken off as not available.
extern int Pop3MailboxTimeMs;
extern int Pop3RefusalRun;

// Checks every mailbox; seen holds the identities of the messages counted before (it
// grows). With new mail it raises the new-mail flags and returns without waiting.
void Check_All_Mail(const MailCheckOptions &options, QStringList &seen,
                    const MailCheckWindows &windows);
// The "&Now" summary of the last check.
QString Mail_Summary();
// "&Now": the check, then the summary in a message box.
void Check_Mail_Now(const MailCheckOptions &options, QStringList &seen,
                    const MailCheckWindows &windows);

} // namespace alerts
