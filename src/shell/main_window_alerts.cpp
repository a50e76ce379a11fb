// The main window's alert controls: the Alerts menu's four switches, a click on a grid
// row's warning indicator (acknowledging the selected row's warning) and a click on the
// status bar's mail mark.
#include "core/program.h"
#include "displays/digital_weather_window.h"
#include "displays/mini_weather_window.h"
#include "platform/colours.h"
#include "shell/main_window.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <functional>

namespace shell {

namespace {
core::Program &program() {
    return core::Program::instance();
}

// Runs an action when the watched control is clicked with the left button.
class ClickWatcher : public QObject {
  public:
    ClickWatcher(QObject *parent, std::function<void()> action)
        : QObject(parent), action_(std::move(action)) {}

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            action_();
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> action_;
};
} // namespace

void Form1::buildAlertMenus() {
    // "Ignore &Warnings" and "Ignore &UV" follow "&Visual" and "&Sound".
    mnuRefresh->removeAction(IgnoreUV);
    mnuRefresh->removeAction(IgnoreWarnings);
    mnuAlerts->insertAction(mnuMail->menuAction(), IgnoreWarnings);
    mnuAlerts->insertAction(mnuMail->menuAction(), IgnoreUV);
    mnuAlerts->insertSeparator(mnuMail->menuAction());
}

void Form1::connectAlertClicks() {
    for (int row = 0; row < int(S_Warning.size()); ++row)
        S_Warning[row]->installEventFilter(
            new ClickWatcher(S_Warning[row], [this, row] { S_Warning_Click(row); }));
    panels[5]->installEventFilter(
        new ClickWatcher(panels[5], [this] { StatusBar1_PanelClick(6); }));
}

// Each switch only inverts its tick; the cycle, the update and the refresh pass read it.
void Form1::Visual_Click() {
    VisualItem->setChecked(!program().menu.Visual);
}
void Form1::Sound_Click() {
    SoundItem->setChecked(!program().menu.Sound);
}
void Form1::IgnoreWarnings_Click() {
    IgnoreWarnings->setChecked(!program().menu.IgnoreWarnings);
}
void Form1::IgnoreUV_Click() {
    IgnoreUV->setChecked(!program().menu.IgnoreUV);
}

void Form1::S_Warning_Click(int index) {
    core::Program &p = program();
    // Only the selected row's indicator acknowledges.
    if (index != p.vars.CurrentCity || index < 0 || index > 9) return;
    p.vars.WarnPending[index] = 0;
    p.vars.WarnSoundPending[index] = 0;
    p.grid.setWarning(index, platform::Red);
    if (displays::Weather *mini = displays::Weather::loaded())
        mini->Label1[0]->setBackColor(platform::Red);
    if (displays::WethWind *digital = displays::WethWind::loaded()) digital->Image2->hide();
}

void Form1::StatusBar1_PanelClick(int panel) {
    if (panel != 6) return;
    // The mail marks go; a running announcement goes on.
    program().status.setMailPicture(false);
    if (displays::Weather *mini = displays::Weather::loaded()) {
        mini->Image1[2]->clearPicture();
        mini->Image1[2]->hide();
    }
    if (displays::WethWind *digital = displays::WethWind::loaded())
        digital->Image1[displays::WethWind::MailCell]->hide();
}

} // namespace shell
