// The web-mail checks.
#include "alerts/web_mail.h"

#include "core/download.h"
#include "core/hosts.h"
#include "core/program.h"
#include "core/text_clean.h"
#include "core/transfer_status.h"
#include "platform/legacy_text.h"
#include "platform/message_service.h"
#include "platform/program_end.h"
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <optional>

namespace alerts {

int16_t MailTotal = 0;
int16_t MailNew = 0;
bool MailMarkersFound = false;
int16_t InetDone = 0;
int WebMailTimeoutMs = 45000;

namespace {
const QString CrLf = QStringLiteral("\r\n");

core::Program &program() {
    return core::Program::instance();
}

// A form or query value with every character that could end or change a field escaped.
QByteArray encoded(const QString &value) {
    return QUrl::toPercentEncoding(value);
}

// Inet3's state changes reach Inet3_StateChanged (once per control).
platform::InetControl &inet3() {
    platform::InetControl &inet = program().Inet3;
    if (!inet.property("webMailWatched").toBool()) {
        inet.setProperty("webMailWatched", true);
        QObject::connect(&inet, &platform::InetControl::StateChanged, &inet,
                         [](int state) { Inet3_StateChanged(state); });
    }
    return inet;
}

// Replaces the reply file with the bytes; only the user may read it (it holds a mailbox).
bool writeMailFile(const QByteArray &bytes) {
    platform::ProgramFolder::ensure("data");
    const QString path = Mail_File();
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    return written;
}

// The reply file as text; false when there is none.
bool readMailFile(QString &page) {
    QFile file(Mail_File());
    if (!file.open(QIODevice::ReadOnly)) return false;
    page = QString::fromLatin1(file.readAll());
    return true;
}

void startParse() {
    MailTotal = 0;
    MailNew = 0;
    MailMarkersFound = false;
}

// A page whose counts could not be read: it says nothing about the mailbox.
bool unreadable() {
    startParse();
    return false;
}

// The rounded leading number of a count's text; false when it does not fit a 16-bit
// count (such a page cannot be read).
bool readCount(const QString &text, int16_t &count) {
    const std::optional<int16_t> value = vb::TryCInt(vb::Val(text));
    if (value) count = *value;
    return value.has_value();
}

// The 1-based position of a marker in the page, letter case ignored; 0 when absent. The
// page is searched as it is, so the position holds in the page ("ß" would become "SS" in
// an upper-cased copy and move everything after it).
long long findMarker(const QString &page, const QString &marker) {
    return page.indexOf(marker, 0, Qt::CaseInsensitive) + 1;
}

// One web-mail check at a time: the checks share Inet3, InetDone, the reply file and the
// counts. A check that finds another one running does not start.
bool checkRunning = false;
class OneCheck {
  public:
    OneCheck() : held_(!checkRunning) { checkRunning = true; }
    ~OneCheck() {
        if (held_) checkRunning = false;
    }
    OneCheck(const OneCheck &) = delete;
    OneCheck &operator=(const OneCheck &) = delete;
    bool held() const { return held_; }

  private:
    bool held_;
};

void post(const QString &host, const QString &path, const QByteArray &body) {
    InetDone = 0;
    platform::InetControl &inet = inet3();
    core::Setup_Inet(inet);
    inet.Execute("http://" + host + path, "POST", body);
}

struct Service {
    QString title;    // message box title
    QString name;     // in the "could not determine" text
    QString autoText; // the automatic road's text
};
const Service Services[3] = {
    {"Hotmail", "Hotmail", "- HotMail"},
    {"ZDNet mail", "ZDNet Mail", " - ZDNet Mail"},
    {"Yahoo mail", "Yahoo Mail", "- Yahoo"},
};

void login(int index, const WebMailAccount &account) {
    if (index == 0) GetHotMailNow(account);
    if (index == 1) GetZDNetMailNow(account);
    if (index == 2) GetYahooMailNow(account);
}

bool parse(int index) {
    if (index == 0) return ProcessHotMail();
    if (index == 1) return ProcessZDMail();
    return ProcessYahooMail();
}

QString countText(int index) {
    if (MailTotal >= 2)
        return "There are" + vb::Str(MailTotal) + " messages in your mailbox." + CrLf;
    if (MailTotal == 1) return "There is" + vb::Str(MailTotal) + " message in your mailbox." + CrLf;
    return index == 0 ? "Your Mailbox is Empty!" + CrLf : QString();
}

QString resultText(int index) {
    const QString count = countText(index);
    const QString fresh = vb::CStr(MailNew);
    switch (index) {
    case 0:
        if (MailTotal >= 2) return count + fresh + " Messages are new.";
        if (MailTotal == 1 && MailNew == 1) return count + "1 Message is new.";
        return count;
    case 1:
        return count + fresh + (MailTotal >= 2 ? " Messages are new." : " Message is new.");
    default:
        return fresh + (MailNew >= 2 ? " Messages are new." : " Message is new.");
    }
}

QString automaticCheck(int index, const WebMailAccount &account) {
    if (!account.Active) return QString();
    // Another check is running (the menu's, under this one's caller): nothing is known.
    const OneCheck check;
    if (!check.held()) return QString();
    login(index, account);
    if (!Wait_Inet_Done()) return QString();
    parse(index);
    return MailNew >= 1 ? Services[index].autoText : QString();
}
} // namespace

QString Mail_File() {
    return platform::ProgramFolder::file("data/mail.txt");
}

// ---- Log-ins ----------------------------------------------------------------------------

void GetHotMailNow(const WebMailAccount &account) {
    post(core::hosts().HotmailLoginHost, "/cgi-bin/start",
         "login=" + encoded(account.User) + "&passwd=" + encoded(account.Password) +
             "&enter=Enter&frames=no&curmbox=ACTIVE&js=no");
}

void GetZDNetMailNow(const WebMailAccount &account) {
    post(core::hosts().ZDNetMailLoginHost, "/login.notfemail",
         "user=" + encoded(account.User) + "&passwd=" + encoded(account.Password) +
             "&partner_key=zd&autoreg=1&version=1");
}

void GetYahooMailNow(const WebMailAccount &account) {
    const core::Hosts &h = core::hosts();
    InetDone = 0;
    platform::InetControl &inet = inet3();
    core::Setup_Inet(inet);
    const QString address =
        "http://" + h.YahooLoginHost +
        "/config/login?.tries=1&.src=ym&.last=&promo=&lg=us&.intl=&.bypass=&.chkP=Y&.done=" +
        "http%253a%2F%2F" + h.YahooMailPageHost + "%2Fconfig%2Fmail%253f.intl%3D" +
        "&login=" + QString::fromLatin1(encoded(account.User)) +
        "&passwd=" + QString::fromLatin1(encoded(account.Password));
    const QByteArray reply = inet.OpenURLBytes(address);
    if (inet.Failed()) return;
    if (writeMailFile(reply)) InetDone = -1;
}

void Inet3_StateChanged(int State) {
    core::Program &p = program();
    platform::InetControl &inet = p.Inet3;
    namespace text = core::status_text;
    switch (State) {
    case 0:
        break;
    case 1:
    case 2:
    case 3:
        if (p.status.panel(1) != text::Contacting) p.status.setPanel(1, text::Contacting);
        break;
    case 4:
    case 5:
    case 6:
    case 7:
        p.status.setPanel(1, text::Recovering);
        break;
    case 8:
        p.status.setPanel(1, text::Successful);
        break;
    case 9:
        p.status.setPanel(1, text::Disconnecting);
        break;
    case 10:
        p.status.setPanel(1, text::Disconnected);
        inet.Cancel();
        break;
    case 11:
        p.status.setPanel(1, text::Unavailable);
        inet.Cancel();
        break;
    case 12: {
        p.status.setPanel(1, "Nubicast Reading Web Mail....");
        QCoreApplication::processEvents();
        QByteArray reply;
        for (QByteArray piece; !(piece = inet.GetChunk(1024)).isEmpty();)
            reply += piece;
        if (writeMailFile(reply)) InetDone = -1;
        break;
    }
    default:
        p.status.setPanel(1, text::error(inet.ErrorNumber()));
        p.status.setBusyPicture(false);
        break;
    }
}

bool Wait_Inet_Done() {
    platform::InetControl &inet = program().Inet3;
    QDeadlineTimer deadline(WebMailTimeoutMs);
    for (;;) {
        // The program is ending, or the check gives up: its request goes with it, so the
        // control is free for the next check.
        if (platform::ProgramEnd::Ending() || (InetDone != -1 && deadline.hasExpired())) {
            inet.Cancel();
            return false;
        }
        if (InetDone == -1) return true;
        // No reply can come any more: the request ended without one.
        if (!inet.StillExecuting()) return false;
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(&inet, &platform::InetControl::StateChanged, &loop, &QEventLoop::quit);
        QObject::connect(&platform::ProgramEnd::instance(), &platform::ProgramEnd::Begun, &loop,
                         &QEventLoop::quit);
        limit.start(int(qMax<qint64>(0, deadline.remainingTime())));
        loop.exec();
    }
}

// ---- Parsers ----------------------------------------------------------------------------

bool ProcessHotMail() {
    startParse();
    QString page;
    if (!readMailFile(page)) return false;
    // "... >5 messages, 2 new< ...": the fragment between the tags around the marker.
    const long long at = findMarker(page, "MESSAGES, ");
    if (at == 0) return false;
    const long long open = vb::InStrRev(vb::Left(page, at), ">");
    const long long close = vb::InStr(at, page, "<");
    if (open == 0 || close == 0) return false;
    const QString fragment = vb::Mid(page, open + 1, close - open - 1);
    MailMarkersFound = true;
    const long long blank = vb::InStr(fragment, " ");
    if (blank == 0) return false;
    if (!readCount(vb::Left(fragment, blank - 1), MailTotal)) return unreadable();
    if (MailTotal == 0) return false;
    const QString rest = vb::Mid(fragment, blank + 11);
    const long long next = vb::InStr(rest, " ");
    if (!readCount(next > 0 ? vb::Left(rest, next - 1) : rest, MailNew)) return unreadable();
    return MailNew != 0;
}

bool ProcessZDMail() {
    startParse();
    QString page;
    if (!readMailFile(page)) return false;
    // The inbox link that ends in "gmm.femail".
    const QString word = "gmm.femail";
    const long long at = vb::InStr(page, word);
    if (at == 0) return false;
    const long long end = at + word.size() - 1;
    const long long quote = vb::InStrRev(vb::Left(page, end), "\"");
    MailMarkersFound = true;
    const QString link = vb::Mid(page, quote + 1, end - quote);
    if (!vb::UCase(link).startsWith("HTTP://")) return false;
    // The inbox page: "(5 message(s), 2 new)".
    core::Program &p = program();
    QString inbox;
    if (!p.Inet2.StillExecuting()) {
        core::Setup_Inet(p.Inet2);
        inbox = p.Inet2.OpenURL(link);
    }
    const long long mark = findMarker(inbox, "MESSAGE(S), ");
    if (mark == 0) {
        MailMarkersFound = false;
        return false;
    }
    const long long paren = vb::InStrRev(vb::Left(inbox, mark), "(");
    const QString total = vb::Mid(inbox, paren + 1);
    const long long blank = vb::InStr(total, " ");
    if (!readCount(blank > 0 ? vb::Left(total, blank - 1) : total, MailTotal) ||
        !readCount(vb::Mid(inbox, mark + 12), MailNew))
        return unreadable();
    return MailNew >= 1;
}

bool ProcessYahooMail() {
    startParse();
    QString page;
    if (!readMailFile(page)) return false;
    const QString text = core::Strip_Tags(page);
    // "Messages (4 new)"
    const long long at = findMarker(text, "MESSAGES");
    if (at == 0) return false;
    const long long close = vb::InStr(at, text, ")");
    if (close == 0) return false;
    const QString between = vb::Mid(text, at, close - at);
    const long long open = vb::InStr(between, "(");
    if (open == 0) return false;
    MailMarkersFound = true;
    if (!readCount(vb::Mid(between, open + 1), MailNew)) return unreadable();
    return MailNew != 0;
}

// ---- The two roads ----------------------------------------------------------------------

QString TheHotMailCheck(const WebMailAccount &account) {
    return automaticCheck(0, account);
}
QString TheZDNetMailCheck(const WebMailAccount &account) {
    return automaticCheck(1, account);
}
QString TheYahooMailCheck(const WebMailAccount &account) {
    return automaticCheck(2, account);
}

void CheckWebMail_Click(int Index, const WebMailAccount &account) {
    if (Index < 0 || Index > 2) return;
    const Service &service = Services[Index];
    // 1. One log-in at a time, and one check: an automatic check may be waiting for its
    // reply while the control is idle between its steps.
    QString result;
    bool known = false;
    {
        const OneCheck check;
        if (!check.held() || program().Inet3.StillExecuting()) {
            platform::MsgBox("Connection busy, try later.", platform::mb::Exclamation, "Web Mail");
            return;
        }
        // 2. and 3. The log-in, then the page; a missing reply or a page without its
        // markers or with counts that cannot be read says nothing about the mailbox.
        login(Index, account);
        known = Wait_Inet_Done();
        if (known) {
            parse(Index);
            known = MailMarkersFound;
        }
        if (known) result = resultText(Index);
    }
    if (!known) {
        platform::MsgBox("Nubicast could not determine if there" + CrLf + "are any New " +
                             service.name + " Messages!",
                         platform::mb::Exclamation, service.title);
    } else {
        // 4.
        platform::MsgBox(result, platform::mb::Information, service.title);
    }
    // 5.
    program().status.setPanel(1, "Ready....");
}

} // namespace alerts
