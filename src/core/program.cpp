// The program-wide state.
#include "core/program.h"

#include "core/transfer_status.h"
#include "platform/program_end.h"

#include <memory>

namespace core {

namespace {
// A function-local static owns the single Program; instance() creates it on first use.
std::unique_ptr<Program> &slot() {
    static std::unique_ptr<Program> program;
    return program;
}
} // namespace

Program::Program() {
    connectTransferStatus(*this);
}

Program &Program::instance() {
    if (!slot()) slot().reset(new Program());
    return *slot();
}

// The old instance is destroyed before the new one is built, so the constructor's transfer-status
// wiring applies to the fresh instance.
void Program::reset() {
    platform::ProgramEnd::Reset();
    slot().reset();
    slot().reset(new Program());
}

// After release, the next instance() call builds a new Program.
void Program::release() {
    slot().reset();
}

} // namespace core
