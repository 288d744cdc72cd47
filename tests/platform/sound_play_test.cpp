#include <gmock/gmock.h>

#include "engine/audio.h"
#include "platform/sound_play.h"
#include "support/temp_game_dirs.h"

using engine::audio;
using engine::Voice;
using testing::ElementsAre;
using testing::Field;
using testing::FloatEq;

namespace {

class SoundPlayTest : public testing::Test {
protected:
    ~SoundPlayTest() override {
        destroyAllSingletons();
        engine::resetAudio();
    }

    TempGameDirs dirs;
    SoundPlay& sound = *SoundPlay::getInstance();
};

auto gain(float value) {
    return Field(&Voice::gain, FloatEq(value));
}

TEST_F(SoundPlayTest, RepeatedRequestsMergeIntoOneLouderEffect) {
    sound.playInstantWav("fx01");
    for (int request = 0; request < 3; ++request) sound.playInstantEffect("fx02.wav");
    for (int request = 0; request < 12; ++request) sound.playInstantWav("fx03");
    EXPECT_TRUE(audio().effects().empty());

    sound.update(0);
    EXPECT_THAT(audio().effects(), ElementsAre(gain(0.6f), gain(0.8f), gain(1)));
}

TEST_F(SoundPlayTest, AStepPlaysTheFirstFiveNamesAndDropsTheRest) {
    for (const char* name : {"fx07", "fx06", "fx05", "fx04", "fx03", "fx02", "fx01"}) sound.playInstantWav(name);
    sound.update(0);
    sound.update(0);
    ASSERT_EQ(audio().effects().size(), 5u);
    EXPECT_EQ(audio().effects().back().path, "sound/fx05.wav");
}

TEST_F(SoundPlayTest, SwitchesGovernOnlyLaterRequests) {
    sound.playInstantWav("fx01");
    sound.setEffectSwitch(false);
    sound.playInstantWav("fx02");
    sound.update(0);
    EXPECT_THAT(audio().effects(), ElementsAre(Field(&Voice::path, "sound/fx01.wav")));

    sound.setBGMSwitch(false);
    sound.playBGM("bgm01.mp3", true);
    EXPECT_FALSE(sound.isBGM());
    EXPECT_EQ(sound.getLastPlayedBGM(), "sound/bgm01.mp3");
}

TEST_F(SoundPlayTest, TheLoopingTrackIsSkippedOnlyWhileItPlays) {
    sound.playBGM("bgm01.mp3", true);
    sound.playBGM("bgm01.mp3", false);
    EXPECT_TRUE(audio().music()->loop);

    sound.stopBGM();
    sound.playBGM("bgm01.mp3", true);
    EXPECT_TRUE(sound.isBGM());

    sound.playBGM("bgm02.mp3", false);
    EXPECT_EQ(audio().music()->path, "sound/bgm02.mp3");
    sound.playLastBGM();
    EXPECT_FALSE(sound.isBGM());
}

}  // namespace
