// Transfer status texts of Inet1 and Inet2.
#include "core/transfer_status.h"

#include "core/program.h"
#include "platform/inet_control.h"
#include "platform/legacy_text.h"

namespace core {

// Panel text for any state that neither handler lists (below 0 or above 12), built from the
// control's own error number.
QString status_text::error(int number) {
    return "Nubicast ERROR Number: " + vb::Str(number) + " occured.";
}

void Inet1_StateChanged(int state, StatusBarModel &status, platform::InetControl &inet) {
    using namespace status_text;
    // Inet1 writes its two in-progress texts only when panel 1 differs, so a run of the same state
    // does not rewrite the panel; the finishing states below write every time.
    auto writeIfDifferent = [&status](const QString &text) {
        if (status.panel(1) != text) status.setPanel(1, text);
    };
    switch (state) {
    case 0:
        break;
    case 1:
    case 2:
    case 3:
        writeIfDifferent(Contacting);
        break;
    case 4:
    case 5:
    case 6:
    case 7:
        // Only Inet1 drives the busy picture: on for states 4 to 7, off for 8 to 12 and any
        // unlisted state, while state 0 leaves it as it was.
        status.setBusyPicture(true);
        writeIfDifferent(Recovering);
        break;
    case 8:
    case 12:
        status.setPanel(1, Successful);
        status.setBusyPicture(false);
        break;
    case 9:
        status.setPanel(1, Disconnecting);
        status.setBusyPicture(false);
        break;
    case 10:
        status.setPanel(1, Disconnected);
        status.setBusyPicture(false);
        // In both handlers, states 10 and 11 also cancel the control's request after the text is
        // shown.
        inet.Cancel();
        break;
    case 11:
        status.setPanel(1, Unavailable);
        status.setBusyPicture(false);
        inet.Cancel();
        break;
    default:
        status.setPanel(1, error(inet.ErrorNumber()));
        status.setBusyPicture(false);
        break;
    }
}

void Inet2_StateChanged(int state, StatusBarModel &status, platform::InetControl &inet) {
    using namespace status_text;
    switch (state) {
    case 0:
        // Unlike Inet1, Inet2 clears panel 1 on state 0 and has its own Connected text for state
        // 4.
        status.setPanel(1, QString());
        break;
    case 1:
    case 2:
    case 3:
        status.setPanel(1, Contacting);
        break;
    case 4:
        status.setPanel(1, Connected);
        break;
    case 5:
    case 6:
    case 7:
        status.setPanel(1, Recovering);
        break;
    case 8:
    case 12:
        status.setPanel(1, Successful);
        break;
    case 9:
        status.setPanel(1, Disconnecting);
        break;
    case 10:
        status.setPanel(1, Disconnected);
        inet.Cancel();
        break;
    case 11:
        status.setPanel(1, Unavailable);
        inet.Cancel();
        break;
    default:
        status.setPanel(1, error(inet.ErrorNumber()));
        break;
    }
}

void connectTransferStatus(Program &program) {
    // The control is the context of each connection, so the connection ends with the control; each
    // handler gets its own control for Cancel and ErrorNumber.
    QObject::connect(
        &program.Inet1, &platform::InetControl::StateChanged, &program.Inet1,
        [&program](int state) { Inet1_StateChanged(state, program.status, program.Inet1); });
    QObject::connect(
        &program.Inet2, &platform::InetControl::StateChanged, &program.Inet2,
        [&program](int state) { Inet2_StateChanged(state, program.status, program.Inet2); });
}

} // namespace core
