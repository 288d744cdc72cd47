/*
 * Runs the feast of free food: an offer after a long wait, a countdown while it lasts, and the
 * return to the usual stock display. updateInfinityFood picks the phase in each frame from the
 * flag in CommonProgress. There is no start step here: the first frame that finds the flag set
 * shows the second push button and begins the count.
 */
#include <algorithm>

#include "data/text_loader.h"
#include "progress/common_progress.h"
#include "scenes/play/play_scene.h"
#include "scenes/popups/reward_popup.h"
#include "scenes/shared/feedback.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

namespace {

constexpr float kLargestPulse = 0.5f;

// The better the player's best dog, the longer the feast and the sooner its offer.
constexpr int kFeastSecondsOverLevel = 15;
constexpr int kShortestFeastSeconds = 20;
constexpr float kOfferSecondsAtLevelZero = 2250;
constexpr float kOfferSecondsSavedPerLevel = 45;
constexpr float kSoonestOfferSeconds = 1200;
constexpr float kLatestOfferSeconds = 1800;

int feastSeconds() {
    // A best dog of level 10 gives 25 seconds; up to level 5 the floor of 20 holds.
    return std::max(DogManager::getInstance()->getMaxLevel() + kFeastSecondsOverLevel, kShortestFeastSeconds);
}

float secondsBetweenOffers() {
    const float saved = kOfferSecondsSavedPerLevel * DogManager::getInstance()->getMaxLevel();
    // Level 20 gives 2250 - 900 = 1350 seconds; levels up to 10 stay at 1800, those from 24 on at
    // 1200.
    return std::clamp(kOfferSecondsAtLevelZero - saved, kSoonestOfferSeconds, kLatestOfferSeconds);
}

}  // namespace

void VLUiSceneBase::pushFood2(engine::Vec2 point) {
    if (isFieldFull()) {
        UiHelper::runTextReaction(getEffectParent2(), textOf("DogFullMsg"), kRefusalColor);
    } else {
        // Goes straight to serveFood, so no food is paid and no quest reminder can follow.
        serveFood(point);
    }
}

void VLUiSceneBase::updateInfinityFood(float dt) {
    if (!CommonProgress::getInstance()->getInfinityFood()) {
        updateInfinityOffer(dt);
    } else if (infinityTime <= feastSeconds()) {
        infinityTime += dt;
        redrawFoodValueInfi(feastSeconds() - static_cast<int>(infinityTime));
        updateInfinityEffect(dt);
    } else {
        endInfinityFood();
    }
}

void VLUiSceneBase::updateInfinityOffer(float dt) {
    // Time spent under another scene does not count toward the offer.
    if (infinityOffered || !isOnTop()) return;
    auto* common = CommonProgress::getInstance();
    if (common->getInfiFoodDt() <= secondsBetweenOffers()) {
        common->addInifiFoodDt(dt);
        return;
    }
    infinityOffered = true;
    if (auto* offer = pushScene<VLUiSceneRewardPopup>()) offer->setInfinifyFoodPopup(feastSeconds());
}

void VLUiSceneBase::updateInfinityEffect(float dt) {
    // The pulse swings between 0 and about 0.5 at one per second, so the icon grows to one and a
    // half times its size in half a second.
    if (infinityPulseUp ? infinityPulse >= kLargestPulse : infinityPulse <= 0) {
        infinityPulseUp = !infinityPulseUp;
        return;
    }
    infinityPulse += infinityPulseUp ? dt : -dt;
    ui("name_food_icon").scale(1 + infinityPulse);
}

void VLUiSceneBase::endInfinityFood() {
    CommonProgress::getInstance()->setInfinityFood(false);
    infinityOffered = false;
    infinityTime = 0;
    ui("name_push_button2").hide();
    ui("name_food_icon").scale(1);
    redrawFoodValue();
}

void VLUiSceneBase::redrawFoodValueInfi(int seconds) {
    ui("name_push_button2").show();
    redrawFoodIcon();
    ui("name_food_count").text(std::to_string(seconds) + textOf("Second"));
}
