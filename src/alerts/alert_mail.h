// The weather-alert e-mail: after an update, one message per watched place that meets the
// user's sky, temperature or warning conditions, handed to the SMTP sender.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace alerts {

// The options dialog's e-mail alert settings, read by the window at the moment of use.
struct AlertMailOptions {
    QString HostName;       // Text8(0) "Host Name:": the server, also the sender's domain
    QString UserName;       // Text8(1) "User Name:": the sender's local part
    QString SendTo;         // Text8(2) "Send To:"
    bool AllCities = false; // Option8(0) "All Cities"; else Option8(1) "Selected City"
    // Option7: 0 "Once Only", 1 "Every Cycle", 2 "Every    X     Cycles" (X in Text9).
    int Cycle = 1;
    QString CycleNumber;
    bool LowTempOn = false;    // Check11(2) "TEMP <"
    QString TempLow;           // Text10(0)
    bool HighTempOn = false;   // Check11(3) "TEMP >"
    QString TempHigh;          // Text10(1)
    bool StateWarning = false; // Check11(0) "State Warning"
    bool CityWarning = false;  // Check11(1) "City Warning"
    // The selected items of List9 "Sky Conditions are:", in list order.
    QStringList SkyConditions;
    bool HighPriority = false; // Check12 "High Mail Priority"
    int RowCount = 0;          // entries of the watch list List3
};

// One message for the sender.
struct AlertMessage {
    QString MailServerName, FromName, FromEmailAddress, ToName, ToEmailAddress, EmailSubject,
        EmailBodyOfMessage;
};
// Sends one message; true when the server accepted it.
using AlertMailer = std::function<bool(const AlertMessage &)>;

// Runs the alert e-mail for one update. Returns "" when the frequency rule skips this
// update, "EMail Alert Processed" after a run, and "Error Sending EMail Alert!" when a
// send failed (the run stops there) or the run stopped on an error. "Once Only" is used
// up only once every message of the alerts went out; until then a later update sends
// the messages the server did not take, never one it took.
QString Process_Email_Alerts(const AlertMailOptions &options, const AlertMailer &mailer);
// The same through the program's SMTP sender.
QString Process_Email_Alerts(const AlertMailOptions &options);

// The frequency rule alone: true when this update is due (it advances the pacing).
bool Alert_Due(const AlertMailOptions &options);
// The message body of a row, empty when the row raises no alert.
QString Alert_Body(const AlertMailOptions &options, int row);
// body followed by text cut or padded with blanks to width (text is left cut or padded).
QString Append_Field(const QString &body, QString &text, int width);

bool Sky_Alert(const AlertMailOptions &options, int row);
bool Low_Temp_Alert(const AlertMailOptions &options, int row);
bool High_Temp_Alert(const AlertMailOptions &options, int row);
// The warnings page beside the row's report page, without mark-up, or a fixed text
// when it cannot be had.
QString Get_Warnings_Text(int row);

namespace alert_text {
inline const QString Processed = "EMail Alert Processed";
inline const QString Error = "Error Sending EMail Alert!";
inline const QString SenderName = "Nubicast Messanger";
inline const QString Subject = "Nubicast Alert";
} // namespace alert_text

} // namespace alerts
