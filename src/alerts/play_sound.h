// Plays a file of the program's sounds folder without waiting.
#pragma once

#include <QString>

namespace alerts {

// The name is replaced by its full path in the sounds folder, then played; a missing file
// or a failure to play is ignored.
void Play_Sound(QString &file);

} // namespace alerts
