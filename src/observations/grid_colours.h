// Paints the text or background colour of every cell of the site grid.
#pragma once

#include <cstdint>

namespace core {
class SiteGrid;
}

namespace observations {

using core::SiteGrid;

// Sets the text colour of Label2 to Label10 of all ten rows; returns true.
bool Color_Grid_Text(SiteGrid &grid, uint32_t colour);
// Sets the back colour of Label2 to Label10 of all ten rows; returns true.
bool Color_Grid_Back(SiteGrid &grid, uint32_t colour);

} // namespace observations
