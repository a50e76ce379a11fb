// The web-cam viewer.
#include "info/web_cams.h"

#include "platform/legacy_text.h"
#include "platform/message_service.h"
#include "platform/program_folder.h"
#include "platform/program_launcher.h"

#include <QFileInfo>

namespace info {

bool Start_Web_Cam_Viewer(int index) {
    const QString viewer = platform::ProgramFolder::file("lensvane");
    if (!QFileInfo(viewer).isFile()) {
        platform::MsgBox("The Web Camera EXE file is missing!\r\nCheck your installation.",
                         platform::mb::Critical, "Lensvane File Error");
        return false;
    }
    // The list number as the number-to-text rule writes it, without its leading blank.
    platform::ProgramLauncher::instance().startDetached(viewer, {vb::Trim(vb::Str(index))},
                                                        platform::ProgramFolder::path());
    return true;
}

} // namespace info
