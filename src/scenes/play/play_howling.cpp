/*
 * Runs the howling skill from charging to its end. updateHowling charges the gauge while no howl
 * is active; a tap or the auto setting goes through fireHowling to howl, runSkill2 plays the
 * intro, and the end of the intro calls startHowling. From there updateHowling counts 5 seconds
 * down, and endHowling resets the fever clock, changes the music back and rolls for poop.
 */
#include "core/random.h"
#include "model/game_money.h"
#include "model/money_ids.h"
#include "nodes/spine_advance.h"
#include "platform/sound_play.h"
#include "progress/gaevolution_progress.h"
#include "progress/game_config_progress.h"
#include "progress/log_progress.h"
#include "progress/mission_progress.h"
#include "progress/quest_progress.h"
#include "progress/social_achievement_progress.h"
#include "progress/upgrade_progress.h"
#include "save/save_sync.h"
#include "scenes/play/play_scene.h"
#include "scenes/shared/backdrop.h"
#include "scenes/shared/skill_effects.h"

namespace {

constexpr float kHowlingSeconds = 5;
constexpr float kHowlingRate = 0.1f;
constexpr int kFlashTrack = 2;
constexpr int kPoopChancePercent = 5;

void countHowling() {
    MissionProgress::getInstance()->addMissionValue(MissionType::fever, 1);
    QuestProgress::getInstance()->addQuestValue(QuestType::howl, 1);
    GaevolutionProgress::getInstance()->addUDogOpenCondition(UnlockCounter::Howled, 1);
    SocialAchievementProgress::getInstance()->addAchieveAction(SocialAchieve::Howling, 1);
    SocialAchievementProgress::getInstance()->checkHowling();
    ::save(SaveDataType::Quest);
    ::save(SaveDataType::SocialAchievement);
}

void playFeverMusic() {
    if (!GameConfigProgress::getInstance()->getSoundBgm()) return;
    SoundPlay::getInstance()->stopBGM();
    SoundPlay::getInstance()->playBGM("bgmfever.mp3", false);
}

void rollUniqueDogsPoop() {
    const int most = saturatedCast<int>(equippedSkill(DogPassiveSkill::HowlingPoop));
    // Two rolls: 5 howls in 100 pay at all, and then the amount runs from 1 to the skill value, so
    // a value of 3 gives 1, 2 or 3.
    if (most <= 0 || vell_util::getRandomInt(1, 100) > kPoopChancePercent) return;
    const int amount = vell_util::getRandomInt(1, most);
    GameMoneyController::getInstance()->addGameMoney(money::kPoop, amount);
    LogProgress::getInstance()->addMoneyGetLog("UDogSkill", money::kPoop, amount);
}

}  // namespace

void VLUiSceneBase::updateHowling(float dt) {
    if (!howlingActive) {
        if (skills_.howling.isOwned()) chargeHowling(dt);
    } else if (howlingRemain > 0) {
        // The frame that takes the rest to zero or below still ends here; endHowling follows in
        // the next one.
        howlingRemain -= dt;
    } else {
        endHowling();
    }
}

void VLUiSceneBase::chargeHowling(float dt) {
    const SkillSlot& skill = skills_.howling;
    const bool isFull = skill.charge(skill2Gauge, dt);
    skill.show(isFull ? SkillSlot::Face::On : SkillSlot::Face::Off);
    if (!isFull) {
        // Both flags are armed only by a frame that sees the gauge short of full. Once used,
        // neither can act again until the gauge has dropped and charging has begun anew.
        howlingFullPending = true;
        howlingReady = true;
    } else if (GameConfigProgress::getInstance()->getAutoHowling()) {
        // Called in every full frame, also during the intro; the exchange in fireHowling lets only
        // the first call through.
        fireHowling();
    } else if (std::exchange(howlingFullPending, false)) {
        skill.announce();
    }
}

void VLUiSceneBase::drawSkill2Button() {
    skills_.howling.on.onTap([this] { fireHowling(); });
}

// The gauge stays full through the intro, so a charge is marked as spent here.
void VLUiSceneBase::fireHowling() {
    if (std::exchange(howlingReady, false)) howl();
}

void VLUiSceneBase::howl() {
    runSkill2();
    countHowling();
}

void VLUiSceneBase::runSkill2() {
    skills_.howling.flash(kFlashTrack);
    const UiRef intro = effectParent["name_howling_spine"];
    // The button has flashed by now either way, but the intro starts only from a full gauge with
    // no howl running.
    if (howlingActive || !skills_.howling.isCharged() || !intro) return;
    intro.animate("concert_start", false).show();
    playFeverMusic();
    if (SpineAdvance* spine = intro.get()->getSpineAdvance()) spine->setEndListener([this](int) { startHowling(); });
}

void VLUiSceneBase::startHowling() {
    effectParent["name_howling_spine"].hide();
    setHowlingActive(true);
    howlingRemain = kHowlingSeconds;
}

void VLUiSceneBase::endHowling() {
    UpgradeProgress::getInstance()->resetDt(UpgradeType::fever);
    setHowlingActive(false);
    howlingRemain = 0;
    playRandomBgm();
    // The roll comes before the save below, so that any poop it adds is written with it.
    rollUniqueDogsPoop();
    ::save(SaveDataType::GameMoney);
}

void VLUiSceneBase::setHowlingActive(bool isRunning) {
    howlingActive = isRunning;
    howlingRate = isRunning ? kHowlingRate : 1;
    effectParent["name_howling_spine2"].show(isRunning);
    ui("name_howling_layer").show(isRunning);
    if (skills_.howling.isOwned()) skills_.howling.show(isRunning ? SkillSlot::Face::Active : SkillSlot::Face::Off);
}
