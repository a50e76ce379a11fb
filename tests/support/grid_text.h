// A grid row's cells Label3 to Label10 as one text, for readable table comparisons.
#pragma once

#include "core/site_grid.h"

#include <string>

namespace testing_support {

inline std::string rowText(const core::SiteGrid &grid, int row) {
    std::string text;
    for (int label = core::Label3; label <= core::Label10; ++label)
        text += grid.cell(row, label).toStdString() + "|";
    return text;
}

} // namespace testing_support
