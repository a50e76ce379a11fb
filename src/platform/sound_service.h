// Plays short sound files without waiting; errors and a missing audio device are ignored.
// Tests install a recorder instead.
#pragma once

#include <QString>
#include <QStringList>

class QSoundEffect;

namespace platform {

class SoundService {
  public:
    virtual ~SoundService() = default;
    // Starts playing the file and returns at once.
    virtual void play(const QString &path) = 0;

    static SoundService &instance();
    // The caller keeps ownership; nullptr goes back to the default service.
    static void install(SoundService *service);
};

// Plays through the multimedia module; a missing file or a failing device plays nothing.
class EffectSoundService : public SoundService {
  public:
    ~EffectSoundService() override;
    void play(const QString &path) override;

  private:
    QSoundEffect *effect_ = nullptr;
};

// Remembers the requests.
class RecordingSoundService : public SoundService {
  public:
    QStringList played;
    void play(const QString &path) override { played.append(path); }
};

} // namespace platform
