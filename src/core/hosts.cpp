// The host table in use.
#include "core/hosts.h"

namespace core {

Hosts &hosts() {
    static Hosts table;
    return table;
}

} // namespace core
