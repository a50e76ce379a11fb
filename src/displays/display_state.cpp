// The program-wide display values.
#include "displays/display_state.h"

#include <memory>

namespace displays {

namespace {
// The one DisplayState is held in a function-local static pointer, empty until instance() first
// creates it.
std::unique_ptr<DisplayState> &slot() {
    static std::unique_ptr<DisplayState> state;
    return state;
}
} // namespace

DisplayState &DisplayState::instance() {
    if (!slot()) slot().reset(new DisplayState());
    return *slot();
}

// Replaces the whole object with a fresh default one, so a reference taken earlier from instance()
// no longer refers to the live state.
void DisplayState::reset() {
    slot().reset(new DisplayState());
}

} // namespace displays
