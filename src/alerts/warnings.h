// The severe-warnings check of a grid row: fetches the warnings page beside the row's
// report page, colours the row's indicator and raises the row's warning flags.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace alerts {

// The phrase of a warnings page that says no warning is in effect.
extern const QString NoWarnings;

// True when a warnings page says that no warning is in effect, in either of its phrases.
bool No_Warnings_In_Effect(const QString &page);

// The warnings page beside a report page: the address up to its last "/", then
// "allwarnings.html".
QString Warnings_Address(const QString &reportUrl);

// True when the words stand in the text (exact case) with no letter or digit touching
// them on either side.
bool Contains_Words(const QString &text, const QString &words);

// Mode 0 for national roundup and Alaska rows, 1 for Hawaii rows.
void Check_Warnings(int row, int mode);

// Empties the one-page cache, so that the next check fetches afresh.
void Clear_Warning_Cache();

// Called with the colour of the selected row's indicator after a check of that row, so
// the mini window's indicator can follow. Empty: nothing to follow.
extern std::function<void(uint32_t)> MiniIndicatorFollows;

} // namespace alerts
