// The UV index: the bulletin's values for 58 cities, and each grid row's UV cell.
#pragma once

namespace alerts {

// Fills the table of the 58 city names.
void InitCityNames();
// Fetches the bulletin through Inet2 and reads each city's value ("NA" when absent).
void Get_UV_Index();
// Writes the row's UV cell from the first table city that its place contains ("NR" when
// none does).
void Fill_UV(int row);

} // namespace alerts
