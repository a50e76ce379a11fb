// Play_Sound over the sound service.
#include "alerts/play_sound.h"

#include "platform/program_folder.h"
#include "platform/sound_service.h"

namespace alerts {

void Play_Sound(QString &file) {
    file = platform::ProgramFolder::file("sounds/" + file);
    platform::SoundService::instance().play(file);
}

} // namespace alerts
