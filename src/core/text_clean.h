// Cleaning of downloaded page text: mark-up tags out, and weather-service bulletins
// marked for display.
#pragma once

#include <QString>

namespace core {

// Removes every complete tag (from a "<" to the next ">") from the variable and returns
// it; stops at the first "<" with no ">" after it.
QString Strip_Tags(QString &text);
// Overwrites tags, "NNNN", "$$" and the first line break of each run of three with the
// character of code 1 in the variable itself (its length unchanged), and returns the
// marked text less its last 138 characters (empty when the text is shorter).
QString Clean_NWS_Text(QString &text);
// The removal mark of Clean_NWS_Text.
constexpr char16_t RemovalMark = 1;
// The text without removal marks, as the pages that show a cleaned bulletin copy it.
QString Drop_Removal_Marks(const QString &text);

} // namespace core
