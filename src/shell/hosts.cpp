// The host table in use.
#include "shell/hosts.h"

namespace shell {

Hosts &hosts() {
    static Hosts table;
    return table;
}

} // namespace shell
