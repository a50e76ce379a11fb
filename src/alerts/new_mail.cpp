// Announcing new mail.
#include "alerts/new_mail.h"

#include "core/program.h"

namespace alerts {

void Announce_New_Mail() {
    core::ProgramVars &v = core::Program::instance().vars;
    v.NewMail = -1;
    v.MailOnce = -1;
}

} // namespace alerts
