// The course of a stroll: its start, its countdown, its end and the rest that follows.

#include "model/dog_stroll_manager.h"
#include "model/game_money.h"
#include "platform/upltv_bridge.h"
#include "progress/common_progress.h"
#include "progress/gaevolution_progress.h"
#include "progress/quest_progress.h"
#include "save/save_sync.h"
#include "scenes/popups/reward_popup.h"
#include "scenes/shared/feedback.h"
#include "scenes/shared/skill_effects.h"
#include "scenes/shared/upgrade_row.h"
#include "scenes/shared/video_offer.h"
#include "scenes/stroll/stroll_common.h"
#include "scenes/stroll/stroll_reward.h"
#include "scenes/stroll/stroll_scene.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

namespace {

constexpr float kWalkSeconds = 20;
constexpr float kStrollCoolSeconds = 60;

float strollCoolSeconds() {
    return shortenedSeconds(kStrollCoolSeconds, DogPassiveSkill::StrollCoolTime);
}

// These are held apart from the player's own foot prints until giveResultMoney pays them, and
// clearWalk empties them.
std::int64_t walkFootPrints() {
    return GameMoneyController::getInstance()->getCurrentValue(kWalkFootPrints);
}

void countStroll() {
    QuestProgress::getInstance()->addQuestValue(QuestType::stroll, 1);
    GaevolutionProgress::getInstance()->addUDogOpenCondition(UnlockCounter::StrollStarted, 1);
}

}  // namespace

// A dog that shortens the rest may have been equipped since it began.
void VLUiSceneStroll::limitCoolTimes() {
    CommonProgress* common = CommonProgress::getInstance();
    // Only ever shortens a rest: with a limit of 45 seconds, 50 left become 45 and 30 left stay
    // 30. The save is made only when something changed.
    if (common->getStrollCoolTime() > strollCoolSeconds()) {
        common->setStrollCoolTime(strollCoolSeconds());
        ::save(SaveDataType::Configuration);
    }
    if (common->getAutoStrollCoolTime() > kAutoStrollCoolSeconds) {
        common->setAutoStrollCoolTime(kAutoStrollCoolSeconds);
        ::save(SaveDataType::Configuration);
    }
}

void VLUiSceneStroll::checkStrollBuffAd(BgType stage) {
    const bool canOffer = UpgradeRow<StrollUpgradeType>::canOfferVideo(StrollUpgradeType::aditem3) && hasAccount();
    // A walk that is already doubled, or for which no video can be offered, starts at once.
    // Otherwise the popup is handed the stage and the start waits for it.
    if (getFootDoubleOnce() || !canOffer) {
        startStroll(stage);
    } else if (auto* offer = pushScene<VLUiSceneRewardPopup>()) {
        offer->setStrollBuffPopup(this, stage);
    }
}

// Sets back what the last walk left behind: the clock, the fever, the special dogs and the one
// offer of more time. The pack stands still at first.
void VLUiSceneStroll::startStroll(BgType stage) {
    setStage(stage);
    setIsMenuState(false);
    setIsDogMove(false);
    ui("name_menu_parent").hide();
    ui("name_stroll_parent").show();
    walkBg.hide();

    remainTime = kWalkSeconds + static_cast<float>(equippedSkill(DogPassiveSkill::StrollTime));
    isTimeUp = false;
    addTimeOffer = true;
    isFever = false;
    feverTime = 0;
    electroDog_.reset();
    pipeDog_.reset();
    setNavigator();
    addBox();

    ui("name_stroll_exit_button").onTap([this] { askToStop(); });
    countStroll();
}

void VLUiSceneStroll::startAutoStroll(BgType stage) {
    setStage(stage);
    CommonProgress::getInstance()->setAutoStrollCoolTime(kAutoStrollCoolSeconds);
    // Tells endStroll that no real walk took place, so it neither clears one nor starts the rest
    // of a normal walk.
    setAutoStrollRun(true);

    // One box, and one more for each level: level 3 gives 4. The level is widened before the
    // addition so that the sum cannot overflow an int.
    const std::int64_t boxes = std::int64_t{strollLevel(StrollUpgradeType::treasureage)} + 1;
    const std::int64_t earned = DogStrollManager::getInstance()->getRewardAutoStrollFootPrint();
    if (auto* result = pushScene<VLUiSceneStrollReward>()) result->setResultPopup(this, earned, boxes);
    // Paid straight to the player, past the walk's own count, and even if the popup did not open.
    GameMoneyController::getInstance()->addGameMoney(money::kFootPrints, earned);
    sound::play(sound::kReady);
    countStroll();
}

void VLUiSceneStroll::askToStop() {
    if (auto* question = pushScene<VLUiSceneRewardPopup>()) question->setStrollEndPopup(this);
}

void VLUiSceneStroll::updateRemainTime(float dt) {
    // The frame that uses up the time only subtracts; reachTimeUp follows in the next one. After
    // that isTimeUp keeps it from running again, and the pack is held still while the player
    // decides.
    if (remainTime > 0) {
        remainTime -= dt;
    } else if (isTimeUp) {
        setIsDogMove(false);
    } else {
        reachTimeUp();
    }
    redrawStrollTop();
}

void VLUiSceneStroll::reachTimeUp() {
    // The last frame usually overshoots: 0.010 seconds left less 0.016 gives -0.006. Zero makes
    // added time count in full.
    remainTime = 0;
    isTimeUp = true;
    stopDogs();
    // The question whether to stop has been overtaken.
    if (uiManager().isTopScene(VLUiSceneRewardPopup::kKeycode) || uiManager().isTopScene("scene_exit_popup")) {
        uiManager().popScene();
    }
    // With no video ready the offer is skipped, and the result opens directly.
    if (!UpltvBridge::isRewardReady()) addTimeOffer = false;
    createStrollEndPopup();
}

void VLUiSceneStroll::createStrollEndPopup() {
    auto* popup = pushScene<VLUiSceneStrollReward>();
    if (!popup) return;
    // Reading the offer also spends it. The first call offers more time; if the player declines,
    // declineAddTime calls again and gets the result. The popup is checked first, so a failed push
    // does not use the offer up.
    if (std::exchange(addTimeOffer, false)) {
        popup->setAdPopup(this);
    } else {
        popup->setResultPopup(this, walkFootPrints(), boxCount);
        // The money is paid as the result opens, not when it closes. The walk's count stays, so
        // the top line still shows it until clearWalk.
        giveResultMoney();
    }
    sound::play(sound::kReady);
}

void VLUiSceneStroll::giveResultMoney() {
    GameMoneyController::getInstance()->addGameMoney(money::kFootPrints, walkFootPrints());
}

void VLUiSceneStroll::addStrollTime(int seconds) {
    // Lets the countdown run, and reachTimeUp fire once more. With the offer cleared as well, the
    // second end goes straight to the result.
    isTimeUp = false;
    addTimeOffer = false;
    remainTime += static_cast<float>(seconds);
}

void VLUiSceneStroll::endStroll() {
    // An automatic walk set its own cool time at the start, so the rest of a normal walk is left
    // alone here.
    if (getAutoStrollRun()) {
        setAutoStrollRun(false);
    } else {
        clearWalk();
        CommonProgress::getInstance()->setStrollCoolTime(strollCoolSeconds());
    }
    redrawStrollTop();
    saveAll();
}

void VLUiSceneStroll::clearWalk() {
    setIsMenuState(true);
    setIsDogMove(false);
    // The doubling holds for a single walk and ends with it.
    setFootDoubleOnce(false);
    ui("name_menu_parent").show();
    ui("name_stroll_parent").hide();
    walkBg.show();

    // Must come after giveResultMoney, which pays out of this same count and would otherwise pay
    // nothing.
    GameMoneyController::getInstance()->setCurrentValue(kWalkFootPrints, 0);
    isBox = false;
    boxCount = 0;
    if (box_) box_->setVisible(false);
    navigator.hide();
    electroDog_.reset();
    pipeDog_.reset();
    removeParticle();
}

void VLUiSceneStroll::redrawStrollTop() {
    ui("name_footprint_value").number(walkFootPrints());
    ui("name_box_value").number(boxCount);
    ui("name_remain_time").text(UiHelper::timeToString(saturatedCast<std::int64_t>(remainTime)));
}
