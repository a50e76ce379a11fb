// The program-wide state.
#include "shell/program.h"

#include "shell/transfer_status.h"

#include <memory>

namespace shell {

namespace {
std::unique_ptr<Program> &slot() {
    // Function-local static: filled on the first instance() call, emptied by release() until the
    // next call.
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

void Program::reset() {
    // The old Program is destroyed before its replacement is built.
    slot().reset();
    slot().reset(new Program());
}

void Program::release() {
    slot().reset();
}

} // namespace shell
