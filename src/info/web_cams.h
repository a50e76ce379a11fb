// The web-cam viewer: a separate program, "lensvane" in the program folder, started with
// the number of the web-cam list to open.
#pragma once

namespace info {

// Starts the viewer with the list number (0 to 5). False, after the "Lensvane File Error"
// box, when the viewer is not in the program folder; a failed start is not reported.
bool Start_Web_Cam_Viewer(int index);

} // namespace info
