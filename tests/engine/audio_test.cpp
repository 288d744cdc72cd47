/*
 * Checks that sounds keep time by the game's clock, with or without a device, and that they reach
 * a device when there is one. The first tests look at the lists of playing sounds as time is
 * advanced. The last ones let SDL write its output to a file and wait for something other than
 * silence in it.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "engine/audio.h"
#include "engine/files.h"
#include "engine/missing.h"
#include "support/engine_fixture.h"

using engine::audio;
using testing::ElementsAre;

namespace {

class AudioTest : public EngineTest {};

TEST_F(AudioTest, SoundsEndByTheGamesClockWithoutADevice) {
    ASSERT_TRUE(audio().playMusic("sound/bgm01.mp3", false));
    const float seconds = audio().music()->secondsLeft;
    // The music must be long enough for the short effect to be over one second before the music
    // ends.
    ASSERT_GT(seconds, 5);
    audio().playEffect("sound/fx01.wav");
    const auto looping = audio().playEffect("sound/fx02.wav", true);

    wait(seconds - 1);
    EXPECT_TRUE(audio().isMusicPlaying());
    ASSERT_EQ(audio().effects().size(), 1u);
    EXPECT_EQ(audio().effects()[0].path, "sound/fx02.wav");

    // This passes the end of the music, which was one second away. The looping effect has no end
    // and needs to be stopped.
    wait(2);
    audio().stopEffect(looping);
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_TRUE(audio().effects().empty());
}

// Each advance of 1000 s outlasts the sounds, so whatever is left afterwards was held by a pause,
// by the suspension or, for the music, by its loop.
TEST_F(AudioTest, PausingAndSuspendingHoldSounds) {
    audio().playMusic("sound/bgm01.mp3", true);
    const auto effect = audio().playEffect("sound/fx01.wav");
    audio().pauseEffect(effect);
    audio().advance(1000);
    EXPECT_TRUE(audio().isMusicPlaying());

    audio().pauseMusic();
    audio().resumeEffect(effect);
    audio().setSuspended(true);
    audio().advance(1000);
    EXPECT_EQ(audio().effects().size(), 1u);

    audio().setSuspended(false);
    audio().advance(1000);
    EXPECT_TRUE(audio().effects().empty());
    EXPECT_FALSE(audio().isMusicPlaying());
}

TEST_F(AudioTest, AbsentAndDamagedFilesPlayNothingAndAreReported) {
    const std::string damaged = engine::getWritablePath() + "damaged.mp3";
    engine::writeFile(damaged, toBytes("ID3 and nothing of use"));
    audio().playMusic("sound/bgm01.mp3", true);

    // A failed start also ends the music that was playing.
    EXPECT_FALSE(audio().playMusic(damaged, true));
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_EQ(audio().playEffect(damaged), 0);
    EXPECT_EQ(audio().playEffect("sound/none.wav"), 0);
    // The damaged file was tried twice, as music and as an effect, but is listed once.
    EXPECT_THAT(engine::missingResources(), ElementsAre("sound:" + damaged, "sound:sound/none.wav"));
}

TEST_F(AudioTest, GoesOnInSilenceWhenTheDeviceFails) {
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    EXPECT_FALSE(audio().openDevice());
    EXPECT_TRUE(audio().playMusic("sound/bgm01.mp3", true));
    EXPECT_TRUE(audio().isMusicPlaying());
}

/// The device is a file, which starts afresh each time that it is opened.
class RecordedAudioTest : public AudioTest {
protected:
    // SDL's disk driver writes the samples to the named file. Both variables must be set before
    // the device is opened.
    RecordedAudioTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    }

    // The device fills the file in its own time, so this looks up to 1000 times, 10 ms apart. A
    // byte other than zero counts as sound; a file not yet there counts as silence.
    bool becomesAudible() const {
        for (int tries = 0; tries < 1000; ++tries, std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
            if (std::ranges::any_of(engine::readFile(recording).value_or(Bytes{}), std::identity())) return true;
        }
        return false;
    }

    // Members are initialised before the constructor's body, which already reads this path.
    const std::string recording = engine::getWritablePath() + "device.raw";
};

TEST_F(RecordedAudioTest, MusicAndEffectsReachTheDevice) {
    ASSERT_TRUE(audio().openDevice());
    audio().playMusic("sound/bgm01.mp3", true);
    EXPECT_TRUE(becomesAudible());

    ASSERT_TRUE(audio().openDevice());
    audio().playEffect("sound/fx01.wav");
    EXPECT_TRUE(becomesAudible());
}

TEST_F(RecordedAudioTest, TheDeviceIsGivenUpInTheBackgroundAndTheMusicComesBack) {
    ASSERT_TRUE(audio().openDevice());
    audio().playMusic("sound/bgm01.mp3", true);
    audio().setSuspended(true);
    std::filesystem::remove(recording);  // only a device that is opened anew brings it back

    audio().setSuspended(false);
    EXPECT_TRUE(becomesAudible());
}

}  // namespace
