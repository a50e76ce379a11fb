// The weather-alert e-mail composer.
#include "alerts/alert_mail.h"

#include "alerts/smtp_sender.h"
#include "core/download.h"
#include "core/hosts.h"
#include "core/program.h"
#include "core/text_clean.h"
#include "platform/legacy_text.h"

namespace alerts {

namespace {
const QString CrLf = QStringLiteral("\r\n");

core::Program &program() {
    return core::Program::instance();
}

// The row's conditions, each field cut or padded to its width (the label counts).
QString conditionsBlock(int row) {
    const core::SiteGrid &grid = program().grid;
    QString body;
    QString field = grid.tip(row);
    body = Append_Field(body, field, 30) + CrLf;
    auto add = [&](const QString &label, int cell, int width) {
        QString text = label + grid.cell(row, cell);
        body = Append_Field(body, text, width) + CrLf;
    };
    add("Sky: ", core::Label3, 25);
    add("Temperature: ", core::Label4, 18);
    add("Dewpoint: ", core::Label5, 15);
    add("Humidity: ", core::Label6, 15);
    add("Wind: ", core::Label7, 16);
    add("Pressure: ", core::Label8, 20);
    if (!grid.cell(row, core::Label9).isEmpty()) add("Remarks: ", core::Label9, 40);
    return "Current Conditions For: " + body;
}

// A temperature threshold test: both texts present, their leading numbers rounded.
bool compareTemp(int row, const QString &threshold, bool low) {
    const QString temp = program().grid.cell(row, core::Label4);
    if (temp.isEmpty() || threshold.isEmpty()) return false;
    const int16_t reading = vb::CInt(vb::Val(temp));
    const int16_t limit = vb::CInt(vb::Val(threshold));
    return low ? reading < limit : reading > limit;
}
} // namespace

QString Append_Field(const QString &body, QString &text, int width) {
    if (text.size() > width)
        text = vb::Left(text, width);
    else
        text = text.leftJustified(width, ' ');
    return body + text;
}

bool Sky_Alert(const AlertMailOptions &options, int row) {
    const QString sky = program().grid.cell(row, core::Label3);
    for (const QString &item : options.SkyConditions)
        if (item == sky) return true;
    return false;
}

bool Low_Temp_Alert(const AlertMailOptions &options, int row) {
    return options.LowTempOn && compareTemp(row, options.TempLow, true);
}

bool High_Temp_Alert(const AlertMailOptions &options, int row) {
    return options.HighTempOn && compareTemp(row, options.TempHigh, false);
}

QString Get_Warnings_Text(int row) {
    core::Program &p = program();
    // 1. The text-page control is busy.
    if (p.Inet1.StillExecuting()) return "Warnings could not be recovered!";
    // 2. The warnings page beside the report page.
    const QString url = p.vars.SiteURL[row];
    if (url.isEmpty()) return "Warnings Not Available!";
    const QString address = vb::Left(url, vb::InStrRev(url, "/")) + "allwarnings.html";
    // 3. Hawaii reports have no such page.
    if (url.startsWith("http://" + core::hosts().HawaiiHost + "/", Qt::CaseInsensitive))
        return "Warnings Not Available!";
    // 4.
    core::Setup_Inet(p.Inet1);
    QString page = p.Inet1.OpenURL(address);
    if (p.Inet1.Failed()) return "Warnings could not be recovered!";
    // 5. to 7.
    const QString upper = vb::UCase(page);
    if (upper.contains("NOT FOUND") || upper.contains("MAPPING SERVER ERROR"))
        return "Warnings Not Available!";
    if (page.contains("No Warnings currently in Effect"))
        return "No Current Warnings for " + p.grid.cell(row, core::Label2);
    return core::Strip_Tags(page);
}

QString Alert_Body(const AlertMailOptions &options, int row) {
    const core::Program &p = program();
    // 1. The conditions block, and the city and state parts of the place's tip.
    const QString tip = p.grid.tip(row);
    const long long comma = vb::InStr(tip, ",");
    const QString city = comma > 0 ? vb::Left(tip, comma - 1) : tip;
    const QString state = vb::RTrim(vb::Mid(tip, comma + 2));
    const QString conditions = conditionsBlock(row);
    // 2. The alert lines.
    QString alertText;
    if (Sky_Alert(options, row)) alertText += "Your Sky Conditions Alert is Active!" + CrLf;
    if (Low_Temp_Alert(options, row)) alertText += "Your Low Temperature Alert is Active!" + CrLf;
    if (High_Temp_Alert(options, row)) alertText += "Your High Temperature Alert is Active!" + CrLf;
    // 3. At most one warning sentence, with the warnings themselves.
    QString warnings;
    const QString sentence = "There appears to be a Weather Warning issued for ";
    const uint32_t indicator = p.grid.warning(row);
    if (options.CityWarning &&
        (p.vars.WarnPending[row] == -1 || p.vars.WarnSoundPending[row] == -1)) {
        alertText += sentence + city + "!" + CrLf + CrLf;
        warnings = Get_Warnings_Text(row);
    } else if (options.StateWarning && (indicator == 0xFF || indicator == 0x80)) {
        alertText += sentence + state + "!" + CrLf + CrLf;
        warnings = Get_Warnings_Text(row);
    }
    // 4. Only a row with an alert makes a message.
    if (alertText.isEmpty()) return QString();
    return alertText + CrLf + conditions + CrLf + warnings;
}

bool Alert_Due(const AlertMailOptions &options) {
    core::ProgramVars &v = program().vars;
    if (options.Cycle == 0 && v.AlertSent) return false;
    if (options.Cycle == 2) {
        if (v.AlertCycleCount == 0) {
            v.AlertCycleCount = 1;
            return true;
        }
        if (vb::Val(options.CycleNumber) - 1 <= v.AlertCycleCount)
            v.AlertCycleCount = 0;
        else
            v.AlertCycleCount = vb::Int16(v.AlertCycleCount + 1);
        return false;
    }
    return true;
}

QString Process_Email_Alerts(const AlertMailOptions &options, const AlertMailer &mailer) {
    core::Program &p = program();
    try {
        // The frequency rule is the run's first step: its counter overflowing (an X beyond
        // the counter's range) ends the run as any other fault does.
        if (!Alert_Due(options)) return QString();
        // The rows are named, never selected: the selected place and the alert switches
        // stay as the user left them while the sends wait for the server.
        QList<int> rows;
        if (options.AllCities) {
            for (int row = 0; row < qMin(options.RowCount, int(core::SiteGrid::Rows)); ++row)
                rows << row;
        } else {
            const int row = p.vars.CurrentCity;
            if (row < 0 || row >= core::SiteGrid::Rows) throw vb::Error(vb::Error::SubscriptRange);
            rows << row;
        }
        // "Once Only" sends no message twice: a row the server accepted in a run that a
        // failure cut short is not sent again.
        const bool onceOnly = options.Cycle == 0;
        bool sent = false;
        for (int row : rows) {
            if (onceOnly && p.vars.AlertRowsSent[row]) {
                sent = true;
                continue;
            }
            const QString body = Alert_Body(options, row);
            if (body.isEmpty()) continue;
            AlertMessage message;
            message.MailServerName = options.HostName;
            message.FromName = alert_text::SenderName;
            message.FromEmailAddress = options.UserName + "@" + options.HostName;
            message.ToName = options.SendTo;
            message.ToEmailAddress = options.SendTo;
            message.EmailSubject = alert_text::Subject;
            message.EmailBodyOfMessage = body;
            if (!mailer(message)) return alert_text::Error;
            if (onceOnly) p.vars.AlertRowsSent[row] = true;
            sent = true;
        }
        // "Once Only" is used up only when every message of the alerts went out.
        if (sent) p.vars.AlertSent = true;
        p.vars.AlertRowsSent = {};
        return alert_text::Processed;
    } catch (const vb::Error &) {
        return alert_text::Error;
    }
}

QString Process_Email_Alerts(const AlertMailOptions &options) {
    SmtpSender &sender = SmtpSender::instance();
    sender.HighPriority = options.HighPriority;
    return Process_Email_Alerts(options, [&sender](const AlertMessage &m) {
        return sender.SendEmail(m.MailServerName, m.FromName, m.FromEmailAddress, m.ToName,
                                m.ToEmailAddress, m.EmailSubject, m.EmailBodyOfMessage);
    });
}

} // namespace alerts
