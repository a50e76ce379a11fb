// Play_Sound: the name becomes a path in the sounds folder; playing never holds the caller.
#include "alerts/play_sound.h"
#include "platform/sound_service.h"
#include "test_env.h"

#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

TEST(PlaySound, NameBecomesTheSoundsFolderPath) {
    testing_support::TestEnv env;
    env.writeProgramFile("Sounds/Thunder.wav", "RIFF");
    auto &recorder =
        static_cast<platform::RecordingSoundService &>(platform::SoundService::instance());
    recorder.played.clear();
    // Play_Sound takes the name by reference and rewrites it to the full path it plays, matching
    // the file name without regard to letter case: "thunder.WAV" becomes the program folder plus
    // "/Sounds/Thunder.wav".
    QString name = "thunder.WAV";
    alerts::Play_Sound(name);
    EXPECT_EQ(name, env.programFolder() + "/Sounds/Thunder.wav");
    ASSERT_EQ(recorder.played.size(), 1);
    EXPECT_EQ(recorder.played[0], name);
}

TEST(PlaySound, RealPlayerReturnsAtOnceWithMissingFilesOrNoDevice) {
    testing_support::TestEnv env;
    // The shipped thunder sound, and names that do not exist or are not sounds.
    env.writeProgramFile("sounds/Broken.wav", "not a wave file");
    ASSERT_TRUE(QFile::copy(QStringLiteral(NUBICAST_SHARE) + "/sounds/Thunder.wav",
                            env.programFolder() + "/sounds/Thunder.wav"));
    platform::EffectSoundService real;
    // Keep the installed service so it can be put back at the end; later tests expect their
    // recording service in place.
    platform::SoundService *previous = &platform::SoundService::instance();
    platform::SoundService::install(&real);
    for (const char *file : {"Missing.wav", "Thunder.wav", "Broken.wav", "", "../../etc/passwd"}) {
        SCOPED_TRACE(file);
        QString name = file;
        QElapsedTimer clock;
        clock.start();
        alerts::Play_Sound(name);
        // Each name, whether missing, not a wave file, empty or leading outside the folder, must
        // leave Play_Sound within a second.
        EXPECT_LT(clock.elapsed(), 1000);
    }
    // Reached even after a failed check, since EXPECT_LT does not end the test.
    platform::SoundService::install(previous);
}
