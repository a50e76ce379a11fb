// The sound service over QSoundEffect.
#include "platform/sound_service.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace platform {

namespace {
SoundService *&installed() {
    static SoundService *service = nullptr;
    return service;
}
} // namespace

SoundService &SoundService::instance() {
    if (installed()) return *installed();
    static EffectSoundService effects;
    return effects;
}

void SoundService::install(SoundService *service) {
    installed() = service;
}

EffectSoundService::~EffectSoundService() = default;

void EffectSoundService::play(const QString &path) {
    QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) return;
    // One effect at a time, as the original's asynchronous play replaced the sound
    // that was playing.
    QSoundEffect *effect = effect_;
    if (!effect) {
        effect = new QSoundEffect();
        effect_ = effect;
    }
    effect->stop();
    effect->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    effect->play();
}

} // namespace platform
