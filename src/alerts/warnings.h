// The severe-warnings check of a grid row: fetches the warnings page beside the row's
// report page, colours the row's indicator and raises the row's warning flags.
#pragma once

#include <cstdint>
#include <functional>

namespace alerts {

// Mode 0 for national roundup and Alaska rows, 1 for Hawaii rows.
void Check_Warnings(int row, int mode);

// Empties the one-page cache, so that the next check fetches afresh.
void Clear_Warning_Cache();

// Called with the colour of the selected row's indicator after a check of that row, so
// the mini window's indicator can follow. Empty: nothing to follow.
extern std::function<void(uint32_t)> MiniIndicatorFollows;

} // namespace alerts
