// The UV index: the bulletin's values for 58 cities, and each grid row's UV cell.
#pragma once

#include <QString>

namespace alerts {

// Fills the table of the 58 city names.
void InitCityNames();
// Fetches the bulletin through Inet2 and reads each city's value ("NA" when absent).
void Get_UV_Index();
// The table row of the city a place holds: the longest table name contained in the place
// (JACKSONVILLE is not JACKSON), the first of equal length; -1 when none is contained.
int UV_City_Row(const QString &place);
// Writes the row's UV cell from its table city ("NR" when the place holds none).
void Fill_UV(int row);

} // namespace alerts
