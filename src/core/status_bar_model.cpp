// The status bar model.
#include "core/status_bar_model.h"

#include "platform/program_end.h"

namespace core {

QString StatusBarModel::panel(int index) const {
    // Panels are numbered from 1, so index 1 maps to panels_[0]; index 0 or 7 reads as a null
    // string.
    if (index < 1 || index > Panels) return QString();
    return panels_[index - 1];
}

void StatusBarModel::setPanel(int index, const QString &text) {
    // A check cut short by the program's end reports nothing.
    if (index < 1 || index > Panels || platform::ProgramEnd::Ending()) return;
    QString &p = panels_[index - 1];
    // An unchanged text emits nothing, so views update only on real changes; the three setters
    // below follow the same rule.
    if (p == text) return;
    p = text;
    emit panelChanged(index, text);
}

void StatusBarModel::setBusyPicture(bool on) {
    if (busy_ == on) return;
    busy_ = on;
    emit busyPictureChanged(on);
}

void StatusBarModel::setMailPicture(bool on) {
    if (mail_ == on) return;
    mail_ = on;
    emit mailPictureChanged(on);
}

void StatusBarModel::setMailTip(const QString &tip) {
    if (mailTip_ == tip) return;
    mailTip_ = tip;
    emit mailTipChanged(tip);
}

} // namespace core
