// Placeholders until the warnings and UV views are built.
#include "alerts/warning_views.h"

namespace alerts {

void Show_State_Warnings(int) {}
void Show_UV_Index(int) {}

} // namespace alerts
