// Dial-up control over the connection manager. No key strokes are ever sent to other
// windows: the connection manager confirms the connection itself.
#include "core/auto_dial.h"

#include "core/program.h"
#include "platform/connection_manager.h"
#include "platform/legacy_text.h"
#include "platform/program_end.h"

namespace core {

bool Program_Closing() {
    return Program::instance().vars.NoCancel != 0 || platform::ProgramEnd::Ending();
}

bool Is_Connected() {
    return platform::ConnectionManager::instance().dialUpActive();
}

bool Dial_Entry(const QString &entryName, const QString &pauseText) {
    platform::ConnectionManager::instance().activate(entryName);
    Pump_Wait(vb::Val(pauseText));
    QCoreApplication::processEvents();
    return true;
}

bool Hang_Up() {
    return platform::ConnectionManager::instance().deactivateDialUp() > 0;
}

void Pump_Wait(double seconds) {
    Pump_Wait(seconds, [] { return false; });
}

} // namespace core
