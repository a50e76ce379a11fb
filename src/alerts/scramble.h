// The reversible scrambling of stored passwords: every character code XOR 255.
#pragma once

#include <QString>

namespace alerts {

// Scrambles (or unscrambles: the same step) the text in place and returns it.
QString Scramble_Password(QString &text);
// The same on a copy.
QString Scrambled(const QString &text);

} // namespace alerts
