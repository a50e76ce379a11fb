// The options dialog's e-mail alert and mail pages read into the settings that the alert
// e-mail and the mail check use.
#include "alerts/alert_mail.h"
#include "shell/control_values.h"
#include "shell/options_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace shell {

// Collects the e-mail alert page into one options value; every text is taken as typed, with no
// trimming or number check.
alerts::AlertMailOptions Form2::alertMailOptions() const {
    alerts::AlertMailOptions o;
    o.HostName = Text8[0]->text();
    o.UserName = Text8[1]->text();
    o.SendTo = Text8[2]->text();
    o.AllCities = Option8[0]->isChecked();
    o.Cycle = chosenOption(Option7);
    o.CycleNumber = Text9->text();
    // Only a ticked box (value 1) turns a flag on; any other value, such as a greyed box's, counts
    // as off.
    o.StateWarning = checkValue(Check11[0]) == 1;
    o.CityWarning = checkValue(Check11[1]) == 1;
    o.LowTempOn = checkValue(Check11[2]) == 1;
    o.HighTempOn = checkValue(Check11[3]) == 1;
    o.TempLow = Text10[0]->text();
    o.TempHigh = Text10[1]->text();
    // Only the selected sky conditions are passed, in list order; with none selected the list
    // stays empty.
    for (int i = 0; i < List9->count(); ++i)
        if (List9->item(i)->isSelected()) o.SkyConditions << List9->item(i)->text();
    o.HighPriority = checkValue(Check12) == 1;
    // Only the watch list's row count is passed, not its entries.
    o.RowCount = List3->count();
    return o;
}

alerts::MailCheckOptions Form2::mailCheckOptions() const {
    alerts::MailCheckOptions o;
    o.StartActive = checkValue(Check13[0]) == 1;
    o.StopActive = checkValue(Check13[1]) == 1;
    o.DeleteAfterRead = checkValue(Check13[2]) == 1;
    o.StartSubject = Text11[0]->text();
    o.StopSubject = Text11[1]->text();
    // Text12 holds each web-mail account's user, then its password, so account k uses fields 2k
    // and 2k+1 (account 2: fields 4 and 5).
    for (int k = 0; k < 3; ++k) {
        o.WebMail[k].Active = checkValue(Check14[k]) == 1;
        o.WebMail[k].User = Text12[2 * k]->text();
        o.WebMail[k].Password = Text12[2 * k + 1]->text();
    }
    return o;
}

} // namespace shell
