// The system-time check: the Greenwich time from a daytime server beside the computer's
// clock, and on request the clock corrected to it.
#pragma once

#include <QDateTime>
#include <QString>

namespace info {

// The time server's page ("/index.html" on the time host's port, 14 unless changed).
QString TimeServerURL();

// The fields cut from a time line by position.
struct TimeFields {
    QString date;   // MM-DD-YY
    QString time;   // HH:MM:SS, Greenwich
    QString season; // "Standard Time", "Daylight Savings Time" or empty
    QString health; // "0" when the time is good
};
TimeFields Cut_Time_Line(const QString &line);
// True when the cut fields are a reading: the date a real day as MM-DD-YY and the time a
// real time of day as HH:MM:SS, two digits each. A reply that is no time line (a page of
// another server, letters, a line cut short) is not one, whatever its health digit.
bool Time_Fields_Readable(const TimeFields &f);
// The season text of the numeric value of the TT field.
QString Season_Text(double tt);

// The time line: over HTTP through Inet1, or, with direct access, read raw from a
// daytime server that answers without HTTP headers. Empty when neither gives it.
QString Fetch_Time_Line();

// The corrected clock: the computer's time moved by the signed difference, within half
// an hour either way, between the server's minutes and seconds and the computer's own
// Greenwich minutes and seconds. The hour follows the computer's clock.
QDateTime Corrected_Time(const QDateTime &computer, const QString &serverTime);

// The Help menu's "Check System &Time".
void GreenwichTime_Click();

} // namespace info
