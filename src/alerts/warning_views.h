// What the user sees of a row's warnings and UV index on request: the state-wide warnings
// page in the text viewer and the UV prompt.
#pragma once

#include <QString>

namespace alerts {

// The state-wide warnings page of the row in the text viewer, the place's first mention
// selected; "Warnings Not Available!" when there is no page to show.
void Show_State_Warnings(int row);
// The row's UV index in the prompt window ("Not Available" when the place holds no city
// of the UV table).
void Show_UV_Index(int row);
// The prompt's UV face: "UV Index for <place> Is:" over the value.
void Show_UV_Face(const QString &place, const QString &value);

} // namespace alerts
