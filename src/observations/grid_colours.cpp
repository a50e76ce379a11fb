// Grid colours.
#include "observations/grid_colours.h"

#include "core/site_grid.h"

namespace observations {

// The colour is applied cell by cell over every row, and nothing is checked, so the caller always
// gets true.
bool Color_Grid_Text(SiteGrid &grid, uint32_t colour) {
    for (int row = 0; row < SiteGrid::Rows; ++row)
        for (int label = SiteGrid::FirstCell; label <= SiteGrid::LastCell; ++label)
            grid.setForeColor(row, label, colour);
    return true;
}

// It uses the same row and label loop as Color_Grid_Text, changing only the back colour.
bool Color_Grid_Back(SiteGrid &grid, uint32_t colour) {
    for (int row = 0; row < SiteGrid::Rows; ++row)
        for (int label = SiteGrid::FirstCell; label <= SiteGrid::LastCell; ++label)
            grid.setBackColor(row, label, colour);
    return true;
}

} // namespace observations
