// The web-mail checks: log in to Hotmail, ZDNet Mail or Yahoo Mail over HTTP, keep the
// reply page in data/mail.txt, and read the message counts out of it; the menu road
// reports the counts in a box, the automatic road only says whether there is new mail.
#pragma once

#include <QString>
#include <cstdint>

namespace alerts {

// One service's account as the options dialog holds it.
struct WebMailAccount {
    bool Active = false; // "HotMail Active", "ZDNetMail Active", "Yahoo Mail Active"
    QString User;
    QString Password;
};

// The counts of the last parse; whether that parse found the markers it reads and counts
// that fit (a count beyond 32767 makes the page unreadable: the counts stay 0).
extern int16_t MailTotal;
extern int16_t MailNew;
extern bool MailMarkersFound;
// The request-done flag (-1 once the reply file is written).
extern int16_t InetDone;
// How long a log-in reply is awaited (tests shorten it).
extern int WebMailTimeoutMs;

// The reply file, data/mail.txt in the program folder.
QString Mail_File();

// Log-ins through Inet3: Hotmail and ZDNet post and return at once (the reply arrives
// through Inet3_StateChanged); Yahoo fetches and writes the reply file itself.
void GetHotMailNow(const WebMailAccount &account);
void GetZDNetMailNow(const WebMailAccount &account);
void GetYahooMailNow(const WebMailAccount &account);
// Inet3's state changes: status texts, and on completion the reply into the reply file.
void Inet3_StateChanged(int State);
// True once the reply file is written; false after the time-out or when the request
// ended without a reply.
bool Wait_Inet_Done();

// The parsers of the reply file; true when there is new mail.
bool ProcessHotMail();
bool ProcessZDMail();
bool ProcessYahooMail();

// The automatic road: the service's text ("- HotMail", " - ZDNet Mail", "- Yahoo") when
// it is active and has new mail, else "".
QString TheHotMailCheck(const WebMailAccount &account);
QString TheZDNetMailCheck(const WebMailAccount &account);
QString TheYahooMailCheck(const WebMailAccount &account);

// The menu road: 0 Hotmail, 1 ZDNet Mail, 2 Yahoo Mail; the counts in a message box.
// One web-mail check runs at a time: the menu says the connection is busy while another
// runs, and an automatic check that finds one running reports no new mail.
void CheckWebMail_Click(int Index, const WebMailAccount &account);

} // namespace alerts
