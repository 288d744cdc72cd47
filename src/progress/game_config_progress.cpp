/*
 * Resets the player's switches and guide flags, and passes the sound settings on to the player of
 * sounds, saving them only on request.
 */
#include "progress/game_config_progress.h"

#include "core/random.h"
#include "platform/sound_play.h"
#include "progress/rule_hooks.h"

namespace {

constexpr int kTrackCount = 7;

}  // namespace

void GameConfigProgress::initalize() {
    BurnIn_ = Terms_ = false;
    AutoHowling_ = AutoFusion_ = AutoFood_ = AutoStroll_ = StopDog_ = CrossGod_ = false;
    Guide_ = GuideFusion_ = StrollGuide_ = HotelGuide_ = GaevolutionGuide_ = false;
}

void GameConfigProgress::setSoundEffect(bool on, bool save) {
    soundEffect_ = on;
    SoundPlay::getInstance()->setEffectSwitch(on);
    if (save) RuleHooks::getInstance()->save(SaveDataType::Configuration);
}

void GameConfigProgress::setSoundBgm(bool on, bool save) {
    soundBgm_ = on;
    auto* sound = SoundPlay::getInstance();
    sound->setBGMSwitch(on);
    if (on) {
        // A draw of 3 plays "bgm03.mp3"; as the 0 is fixed, a track count above 9 would give names
        // such as "bgm010.mp3".
        sound->playBGM("bgm0" + std::to_string(vell_util::getRandomInt(1, kTrackCount)) + ".mp3", true);
    } else {
        sound->stopBGM();
    }
    if (save) RuleHooks::getInstance()->save(SaveDataType::Configuration);
}
