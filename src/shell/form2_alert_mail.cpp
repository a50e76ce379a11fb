// The options dialog's e-mail alert page read into the settings the alert e-mail uses.
#include "alerts/alert_mail.h"
#include "shell/control_values.h"
#include "shell/form2.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace shell {

alerts::AlertMailOptions Form2::alertMailOptions() const {
    alerts::AlertMailOptions o;
    // Fields are copied as raw text; CycleNumber and the two temperatures are not parsed or
    // checked here.
    o.HostName = Text8[0]->text();
    o.UserName = Text8[1]->text();
    o.SendTo = Text8[2]->text();
    o.AllCities = Option8[0]->isChecked();
    // -1 when no cycle button is chosen.
    o.Cycle = chosenOption(Option7);
    o.CycleNumber = Text9->text();
    // Only a fully ticked box counts as on, so a greyed box (value 2) reads as false.
    o.StateWarning = checkValue(Check11[0]) == 1;
    o.CityWarning = checkValue(Check11[1]) == 1;
    o.LowTempOn = checkValue(Check11[2]) == 1;
    o.HighTempOn = checkValue(Check11[3]) == 1;
    o.TempLow = Text10[0]->text();
    o.TempHigh = Text10[1]->text();
    for (int i = 0; i < List9->count(); ++i)
        if (List9->item(i)->isSelected()) o.SkyConditions << List9->item(i)->text();
    o.HighPriority = checkValue(Check12) == 1;
    // The number of all rows in List3, selected or not.
    o.RowCount = List3->count();
    return o;
}

} // namespace shell
