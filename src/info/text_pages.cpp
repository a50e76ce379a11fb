// The downloaded text pages.
#include "info/text_pages.h"

#include "core/download.h"
#include "core/hosts.h"
#include "core/program.h"
#include "core/text_clean.h"
#include "pictures/map_catalogue.h"
#include "platform/inet_control.h"
#include "platform/legacy_text.h"
#include "platform/message_service.h"
#include "views/text_viewer.h"

#include <QLocale>

namespace info {

std::function<QDate()> PagesToday = [] { return QDate::currentDate(); };

namespace {

core::Program &program() {
    return core::Program::instance();
}

// Removes every run from the first `open` to the next `close` (both included), the
// leftmost first, until none is left. False when an `open` has no `close` after it.
// A removal can join a character before it with one after it into a new opening, so the
// text is copied a character at a time and the copy's end looked at for an opening. No
// `close` may begin inside an `open` (true of "<" ">" and "&#" ";").
bool removeRuns(QString &text, QStringView open, QStringView close) {
    const qsizetype first = text.indexOf(open);
    if (first < 0) return true;
    QString out;
    out.reserve(text.size());
    out.append(QStringView(text).left(first));
    const QChar last = open.back();
    for (qsizetype i = first; i < text.size();) {
        const QChar c = text.at(i++);
        out.append(c);
        if (c != last || !out.endsWith(open)) continue;
        const qsizetype end = text.indexOf(close, i);
        if (end < 0) return false;
        out.chop(open.size());
        i = end + close.size();
    }
    text = out;
    return true;
}

// Each "&nbsp;" becomes LF, LF and five blanks.
void replaceSpaceEntities(QString &text) {
    text = vb::Replace(text, QStringLiteral("&nbsp;"), QStringLiteral("\n\n     "));
}

// A run of n line feeds becomes n - 1 blanks and one line feed.
void foldBlankLines(QString &text) {
    for (qsizetype at = text.indexOf("\n\n"); at >= 0; at = text.indexOf("\n\n", at))
        text[at] = ' ';
}

QString lfToCrLf(const QString &body) {
    QString out;
    out.reserve(body.size() + body.size() / 16);
    for (QChar c : body) {
        if (c == '\n')
            out += QStringLiteral("\r\n");
        else
            out += c;
    }
    return out;
}

QString crToCrLf(const QString &body) {
    return vb::Replace(body, QStringLiteral("\r"), QStringLiteral("\r\n"));
}

QString creditLine() {
    return "Check out this site:\r" + Sky_Home_Address() + "\r for more information like this.\r";
}

// 1-based start of the body after a marker, or 0 when the marker is missing.
qsizetype markerAt(const QString &text, const QString &marker, qsizetype from = 0,
                   Qt::CaseSensitivity cs = Qt::CaseSensitive) {
    const qsizetype at = from < text.size() ? text.indexOf(marker, from, cs) : -1;
    return at < 0 ? 0 : at + 1;
}

// The busy test and the download of one page through Inet1; nothing when Inet1 is busy.
std::optional<QString> fetchPage(const QString &address, const QString &busyText) {
    platform::InetControl &inet = program().Inet1;
    if (inet.StillExecuting()) {
        program().status.setPanel(1, busyText);
        return std::nullopt;
    }
    core::Setup_Inet(inet);
    const QString page = inet.OpenURL(address); // a failed download leaves the text empty
    // A request stopped because the program ends shows nothing.
    if (inet.Cancelled()) return std::nullopt;
    return page;
}

void showInViewer(const TextPage &page) {
    views::Form4 &viewer = views::Form4::instance();
    viewer.setCaption(page.caption);
    viewer.Text1->setText(page.text);
    program().status.setPanel(1, "Text Processing Complete");
    viewer.show();
    viewer.raise();
}

void showPage(const QString &address, TextPage (*cut)(const QString &)) {
    if (const auto page = fetchPage(address, BusyText)) showInViewer(cut(*page));
}

void forecastNotAvailable() {
    platform::MsgBox("Forecast Not Available!", platform::mb::OKOnly, "Nubicast");
}

} // namespace

std::optional<QString> Clean_Page_Text(const QString &page, int steps) {
    QString text = page;
    if ((steps & TagStep) && !removeRuns(text, u"<", u">")) return std::nullopt;
    if (steps & SpaceEntityStep) replaceSpaceEntities(text);
    if ((steps & CharRefStep) && !removeRuns(text, u"&#", u";")) return std::nullopt;
    if (steps & BlankLineStep) foldBlankLines(text);
    return text;
}

TextPage Weather_Trivia_Page(const QString &page) {
    TextPage result{"Today in Weather History", ProblemText};
    const auto text = Clean_Page_Text(page, TagStep | SpaceEntityStep | BlankLineStep);
    if (!text) return result;
    const qsizetype marker = markerAt(*text, "Daily Weather Trivia");
    if (!marker) return result;
    const qsizetype start = marker + 21;
    const qsizetype end = markerAt(*text, "Search for local weather", start - 1);
    if (!end) return result;
    result.text = lfToCrLf(text->mid(start - 1, end - start));
    return result;
}

TextPage Sky_Week_Page(const QString &page) {
    TextPage result{"The Sky This Week", ProblemText};
    const auto text = Clean_Page_Text(page, TagStep | SpaceEntityStep | CharRefStep);
    if (!text) return result;
    const qsizetype marker = markerAt(*text, "backyard outings");
    if (!marker) return result;
    const qsizetype start = marker + 20;
    const qsizetype end = markerAt(*text, "\r\r\r\r\r", start - 1);
    if (!end) return result;
    QString body = text->mid(start - 1, end - start + 3);
    body.remove('\n');
    body.replace(QChar(11), ' ');
    result.text = crToCrLf(body + creditLine());
    return result;
}

TextPage Sky_Month_Page(const QString &page, const QDate &today) {
    TextPage result{"The Sky This Month", ProblemText};
    const auto text = Clean_Page_Text(page, TagStep | SpaceEntityStep);
    if (!text) return result;
    const QString heading = QLocale::c().toString(today, "MMMM yyyy");
    qsizetype start = markerAt(*text, heading);
    if (!start) return result;
    // A second heading after the first (the first is the page's own title) starts the body.
    if (const qsizetype second = markerAt(*text, heading, start)) start = second;
    const qsizetype end = markerAt(*text, "CHOOSE", start - 1, Qt::CaseInsensitive);
    if (!end) return result;
    QString body = text->mid(start - 1, end - start);
    body.remove('\t');
    result.text = crToCrLf(body + creditLine());
    return result;
}

TextPage History_Page(const QString &page, const QDate &today) {
    TextPage result{"Today In History", ProblemText};
    const auto text = Clean_Page_Text(page, TagStep | SpaceEntityStep | CharRefStep);
    if (!text) return result;
    const qsizetype marker = markerAt(*text, "DATE IN HISTORY:", 0, Qt::CaseInsensitive);
    if (!marker) return result;
    const qsizetype start = marker + 17;
    qsizetype end = markerAt(*text, "RTR/PEOPLE-HISTORY/", start - 1, Qt::CaseInsensitive);
    // The agency's notice of the current year closes a story without the story code.
    if (!end)
        end = markerAt(*text, "COPYRIGHT " + QString::number(today.year()), start - 1,
                       Qt::CaseInsensitive);
    if (!end) return result;
    result.text = lfToCrLf(text->mid(start - 1, end - start));
    return result;
}

QString Weather_Trivia_Address() {
    return "http://" + core::hosts().TextHost + "/weather/trivia/";
}
QString Sky_Week_Address() {
    return "http://" + core::hosts().SkyHost + "/nightsky/weekly.html";
}
QString Sky_Month_Address() {
    return "http://" + core::hosts().SkyHost + "/nightsky/almanac/s_current_alm.html";
}
QString History_Address() {
    return "http://" + core::hosts().TextHost +
           "/mynews/news/story.adp?mnsid=RTR%2FPEOPLE-HISTORY%2F";
}
QString Sky_Home_Address() {
    return "http://" + core::hosts().SkyHost + "/";
}
QString Hawaii_Root_Address() {
    return "http://" + core::hosts().HawaiiHost + "/";
}
QString UV_US_Map_Address() {
    // The US UV-index map of the picture catalogue.
    return pictures::Catalogue_Address(pictures::Group::AllergyURL, 3);
}

void Show_Weather_Trivia() {
    showPage(Weather_Trivia_Address(), &Weather_Trivia_Page);
}

void Show_Sky_Week() {
    showPage(Sky_Week_Address(), &Sky_Week_Page);
}

void Show_Sky_Month() {
    if (const auto page = fetchPage(Sky_Month_Address(), BusyText))
        showInViewer(Sky_Month_Page(*page, PagesToday()));
}

void History_Click() {
    if (const auto page = fetchPage(History_Address(), BusyText))
        showInViewer(History_Page(*page, PagesToday()));
}

std::optional<QString> Forecast_Directory(const QString &siteURL) {
    const QString hawaii = Hawaii_Root_Address();
    if (siteURL.startsWith(hawaii)) return std::nullopt;
    const qsizetype slash = siteURL.lastIndexOf('/');
    if (slash < 0) return std::nullopt;
    return siteURL.left(slash + 1);
}

void Show_State_Forecast(int row) {
    core::Program &p = program();
    if (p.Inet1.StillExecuting()) {
        p.status.setPanel(1, "Connection Busy");
        return;
    }
    if (row < 0 || row > 9) return;
    const auto directory = Forecast_Directory(p.vars.SiteURL[size_t(row)]);
    if (!directory) return forecastNotAvailable();
    core::Setup_Inet(p.Inet1);
    QString reply = p.Inet1.OpenURL(*directory + "state.html");
    if (p.Inet1.Cancelled()) return;
    const QString upper = reply.toUpper();
    if (p.Inet1.Failed() || upper.contains("NOT FOUND") || upper.contains("MAPPING SERVER ERROR"))
        return forecastNotAvailable();
    // A page with no forecast left after cleaning gets the message, not an empty window.
    const QString text = core::Drop_Removal_Marks(core::Clean_NWS_Text(reply));
    if (text.trimmed().isEmpty()) return forecastNotAvailable();
    p.status.setPanel(1, "Processing Text.... Please Wait");
    views::Form4 &viewer = views::Form4::instance();
    viewer.Text1->setText(text);
    p.status.setPanel(1, "Text Processing Complete");
    viewer.setCaption("Nubicast State Wide Forecast");
    viewer.show();
    viewer.raise();
}

} // namespace info
