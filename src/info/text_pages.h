// The downloaded text pages shown in the text viewer: weather trivia, The Sky This Week,
// The Sky This Month, Today In History and a place's state-wide forecast, with the
// cleaning steps that cut a web page down to its article text.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace info {

// The cleaning steps, applied in this order when asked for.
enum CleanStep : int {
    TagStep = 1,         // "<" ... ">" removed
    SpaceEntityStep = 2, // "&nbsp;" -> LF, LF, five blanks
    CharRefStep = 4,     // "&#" ... ";" removed
    BlankLineStep = 8,   // each LF LF pair folds its first LF into a blank
};
// Runs the chosen steps on the text. Nothing when a "<" has no ">" after it, or an "&#"
// no ";" after it: such a page cannot be cut into an article.
std::optional<QString> Clean_Page_Text(const QString &page, int steps);

// The text shown when a page cannot be read.
inline constexpr char ProblemText[] = "Problem Encountered.  Please try again later.";
inline constexpr char BusyText[] = "Connection Busy, try again in 15 seconds.";

// A page as the viewer shows it: its caption and its text with the line ends written.
struct TextPage {
    QString caption;
    QString text;
};
// Cut and write one page from the downloaded text (pure: no window, no network).
// today gives the month heading of The Sky This Month and History's closing notice.
TextPage Weather_Trivia_Page(const QString &page);
TextPage Sky_Week_Page(const QString &page);
TextPage Sky_Month_Page(const QString &page, const QDate &today);
TextPage History_Page(const QString &page, const QDate &today);

// The page addresses, built from the host table.
QString Weather_Trivia_Address();
QString Sky_Week_Address();
QString Sky_Month_Address();
QString History_Address();
// The observatory's home page, named in the sky pages' credit line.
QString Sky_Home_Address();
// The root address of the Hawaii report server, with which Hawaii places' reports begin.
QString Hawaii_Root_Address();

// The pop-up menu's "UV US Map": the US UV-index map of the picture catalogue.
QString UV_US_Map_Address();

// The page commands: busy test on Inet1, download, cut, text viewer. Each ends quietly
// with the page's problem text in the viewer when the page cannot be read.
void Show_Weather_Trivia();
void Show_Sky_Week();
void Show_Sky_Month();
void History_Click();
// The row's state-wide forecast ("state.html" beside its report) in the viewer.
void Show_State_Forecast(int row);

// The report directory of a row's address (up to its last "/"), or nothing when the
// address holds no "/" or is a Hawaii report, which has no forecasts.
std::optional<QString> Forecast_Directory(const QString &siteURL);

// Today's date for the pages (tests set another).
extern std::function<QDate()> PagesToday;

} // namespace info
