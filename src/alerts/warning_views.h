// What the user sees of a row's warnings and UV index on request: the state-wide warnings
// page in the text viewer and the UV prompt.
#pragma once

namespace alerts {

// The state-wide warnings page of the row in the text viewer.
void Show_State_Warnings(int row);
// The row's UV index in the prompt window.
void Show_UV_Index(int row);

} // namespace alerts
