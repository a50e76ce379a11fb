// Check-box and option-group values as numbers.
#include "shell/control_values.h"

#include <QCheckBox>
#include <QRadioButton>

namespace shell {

int checkValue(const QCheckBox *box) {
    switch (box->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

bool setCheckValue(QCheckBox *box, int value) {
    switch (value) {
    case 0:
        box->setCheckState(Qt::Unchecked);
        return true;
    case 1:
        box->setCheckState(Qt::Checked);
        return true;
    case 2:
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
        return true;
    default:
        return false;
    }
}

int chosenOption(const QList<QRadioButton *> &group) {
    for (int i = 0; i < group.size(); ++i)
        if (group[i]->isChecked()) return i;
    return -1;
}

bool chooseOption(const QList<QRadioButton *> &group, int index) {
    if (index < 0 || index >= group.size()) return false;
    // Choosing from code has the user's effect also when the option is chosen already
    // (the dialog's reloads rely on it), where Qt itself raises no signal.
    if (group[index]->isChecked())
        emit group[index]->toggled(true);
    else
        group[index]->setChecked(true);
    return true;
}

} // namespace shell
