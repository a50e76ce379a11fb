// The built-in alternate-site table (List8): per state a "*"-name row, the web portal's
// city page template and the state's alternate cities, ending with "[END]".
#pragma once

#include <QStringList>

namespace core {

// The table's rows, with the portal host of the host table in use. Every block is
// "*" + state name, the template ("@" stands for the city), the cities in alphabetical
// order and an empty row; the last block ends with "[END]" instead.
QStringList builtInAlternateSites();

} // namespace core
