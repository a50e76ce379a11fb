// The end of the program as every wait sees it.
#include "platform/program_end.h"

namespace platform {

ProgramEnd &ProgramEnd::instance() {
    // Never destroyed: waits may still ask while static objects go.
    static ProgramEnd *end = new ProgramEnd();
    return *end;
}

bool ProgramEnd::Ending() {
    return instance().ending_;
}

void ProgramEnd::Begin() {
    ProgramEnd &end = instance();
    if (end.ending_) return;
    end.ending_ = true;
    emit end.Begun();
}

void ProgramEnd::Reset() {
    instance().ending_ = false;
}

} // namespace platform
