// Announcing new mail.
#include "alerts/new_mail.h"

#include "core/program.h"

namespace alerts {

void Announce_New_Mail() {
    core::Program &p = core::Program::instance();
    p.vars.NewMail = -1;
    p.vars.MailOnce = -1;
    // Both flags are raised before the cycle is woken, so its next tick already finds them set.
    core::Program::call(p.hooks.WakeAlertCycle);
}

} // namespace alerts
