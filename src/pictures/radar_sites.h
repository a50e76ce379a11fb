// The radar editor's built-in pick list: the national radar pictures, the city radars of
// the weather-imagery site's radar pages, and the state radar pictures, as consecutive
// triplets of name, address (or page template) and kind.
#pragma once

#include <QStringList>

namespace pictures {

QStringList Built_In_Radar_Texts();

} // namespace pictures
