// Check-box values (0 unticked, 1 ticked, 2 greyed) and option-button groups read and set
// as numbers, the way the settings code stores them.
#pragma once

#include <QList>

class QCheckBox;
class QRadioButton;

namespace shell {

// 0, 1 or 2.
int checkValue(const QCheckBox *box);
// Sets 0, 1 or 2 (2 makes the box three-state); any other value leaves the box as it was
// and returns false.
bool setCheckValue(QCheckBox *box, int value);

// The index of the first chosen button of a group, -1 when none is chosen.
int chosenOption(const QList<QRadioButton *> &group);
// Chooses the button at index; an index outside the group changes nothing and returns
// false.
bool chooseOption(const QList<QRadioButton *> &group, int index);

} // namespace shell
