/*
 * Turns servings of food into dogs that run onto the field, and refills the food stock over time.
 * A tap or the auto feeder enters through pushFood, which checks for room, pays one food and has
 * serveFood put an entry into foods; updateFood moves these entries in later frames and swaps an
 * arrived one for a dog. Entries in foods count as occupants from the start, so the room check
 * holds while runners are still under way.
 */
#include <algorithm>

#include "core/random.h"
#include "data/dog_loader.h"
#include "data/food_loader.h"
#include "data/text_loader.h"
#include "model/game_money.h"
#include "model/money_ids.h"
#include "progress/common_progress.h"
#include "progress/game_config_progress.h"
#include "progress/mission_progress.h"
#include "progress/quest_progress.h"
#include "progress/social_achievement_progress.h"
#include "progress/upgrade_progress.h"
#include "save/save_sync.h"
#include "scenes/play/play_scene.h"
#include "scenes/popups/content_info_popup.h"
#include "scenes/popups/guide_popup.h"
#include "scenes/shared/feedback.h"
#include "scenes/shared/skill_effects.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

namespace {

constexpr float kRunPoints = 640;
constexpr float kRunSeconds = 1.5f;
constexpr float kFastRunSeconds = 0.75f;
constexpr double kFirstYardSize = 5;
constexpr int kFoodsBeforeQuestReminder = 50;

double upgradeValue(UpgradeType type) {
    return UpgradeLoader::getInstance()->getValue(type);
}

int foodLevel() {
    return UpgradeProgress::getInstance()->getLevel(UpgradeType::foodupgrade);
}

std::int64_t foodStock() {
    return GameMoneyController::getInstance()->getCurrentValue(money::kFood);
}

std::int64_t foodLimit() {
    const auto pantry = saturatedCast<std::int64_t>(upgradeValue(UpgradeType::maxfood));
    return saturatedSum(pantry, equippedSkill(DogPassiveSkill::FoodStock));
}

/// Food never calls a better dog than the player has bred.
int drawDogLevel() {
    // The draw runs from 1 to the lower of food level plus one and the best level owned. Food
    // level 3 with a best dog of 10 gives 1 to 4; with a best dog of 2 it gives 1 or 2. The floor
    // of 1 keeps the range from being empty.
    const int bestOwned = std::max(DogManager::getInstance()->getMaxLevel(), 1);
    return vell_util::getRandomInt(1, std::min(saturatedSum(foodLevel(), 1), bestOwned));
}

void countServing(int dogLevel) {
    auto* quests = QuestProgress::getInstance();
    if (dogLevel == quests->getCurrentQuest().level) quests->addQuestValue(QuestType::mergeToLevel, 1);
    MissionProgress::getInstance()->addMissionValue(MissionType::eatfood, 1);
    auto* achievements = SocialAchievementProgress::getInstance();
    achievements->addAchieveAction(SocialAchieve::Food, 1);
    achievements->checkFood();
    achievements->checkLeaderBoardFood();
    ::save(SaveDataType::SocialAchievement);
}

}  // namespace

void VLUiSceneBase::createPushDogButton() {
    ui("name_push_button").onTap([this] { pushFood(false, randomFieldPoint()); });
    ui("name_push_button2").onTap([this] { pushFood2(randomFieldPoint()); });
    if (hasAnyDog()) ui("name_arrow").hide();
}

// The field check comes before the payment, so a full yard costs no food, and a failed payment
// ends the call before anything is served. Calls by the auto feeder get no refusal message and no
// quest reminder.
void VLUiSceneBase::pushFood(bool byAuto, engine::Vec2 point) {
    guideFirstDogs(byAuto);
    if (isFieldFull()) {
        if (!byAuto) refuseFood();
        return;
    }
    if (!GameMoneyController::getInstance()->useGameMoney(money::kFood, 1)) return;
    serveFood(point);
    redrawFoodValue();
    if (byAuto) {
        // Reached only after a serving, so a try that fails for lack of room or food leaves the
        // auto feeder's clock as it is.
        UpgradeProgress::getInstance()->resetDt(UpgradeType::autofood);
    } else {
        remindOfQuest();
    }
}

void VLUiSceneBase::guideFirstDogs(bool byAuto) {
    const auto* dogs = DogManager::getInstance();
    if (dogs->getDogCount() == 0) return;
    ui("name_stroll_button").show();
    ui("name_hotel_button").show();
    ui("name_arrow").hide();
    // The first guide is for taps by hand while every dog owned is still a dog01.
    if (byAuto || dogs->getDogCount("dog01") != dogs->getDogCount()) return;
    if (auto* guide = pushScene<VLUiSceneGuide>()) guide->setFirstGuide();
}

void VLUiSceneBase::refuseFood() {
    UiHelper::runTextReaction(getEffectParent2(), textOf("DogFullMsg"), kRefusalColor);
    // Only a yard with a maxdog value of exactly 5 opens the fusion guide at once; at other sizes
    // just the flag is set.
    if (upgradeValue(UpgradeType::maxdog) != kFirstYardSize) {
        GameConfigProgress::getInstance()->setGuideFusion(true);
        return;
    }
    if (auto* guide = pushScene<VLUiSceneGuide>()) guide->setFusionGuide();
}

void VLUiSceneBase::serveFood(engine::Vec2 point) {
    // Ids grow from the highest key in use, so a new runner cannot overwrite one under way: with 3
    // and 4 left the next is 5, and an empty map starts at 1 again.
    const std::int64_t id = foods.empty() ? 1 : foods.rbegin()->first + 1;
    const float side = vell_util::getRandomInt(0, 1) == 1 ? -kRunPoints : kRunPoints;
    const int dogLevel = drawDogLevel();
    const auto kind = DogLoader::getInstance()->getDogBundle(dogLevel);
    foods[id] = {
        .id = id,
        .level = foodLevel(),
        .target = point,
        .runner = {point.x + side, point.y},
        .keycode = kind ? kind->getKeycode() : "",
    };
    sound::play(sound::kFood);
    countServing(dogLevel);
}

void VLUiSceneBase::remindOfQuest() {
    const auto* quests = QuestProgress::getInstance();
    const bool hasOffer = quests->getQuestActive() ? !quests->getAdView() : quests->getQuestCoolTime() <= 0;
    if (!hasOffer) return;
    auto* common = CommonProgress::getInstance();
    const int servings = common->getQuestCount();
    common->setQuestCount(servings + 1);
    // The count is read before it is raised, so the reminder comes with the 51st serving made
    // while there is an offer. It climbs on past 50, so the test does not match again unless the
    // count is set back.
    if (servings != kFoodsBeforeQuestReminder) return;
    if (!quests->getQuestActive()) {
        openQuestPopup();
        return;
    }
    if (auto* hint = pushScene<VLUiSceneContentInfoPopup>()) hint->setQuestMovePopup(this);
}

void VLUiSceneBase::updateFoodCreate(float dt) {
    // A full stock also stops the clock, so time spent at the limit does not count toward the next
    // food.
    if (foodStock() >= foodLimit()) return;
    auto* clocks = UpgradeProgress::getInstance();
    if (clocks->getDt(UpgradeType::foodtime) < upgradeValue(UpgradeType::foodtime)) {
        clocks->addDt(UpgradeType::foodtime, dt);
        return;
    }
    clocks->resetDt(UpgradeType::foodtime);
    GameMoneyController::getInstance()->addGameMoney(money::kFood, 1);
    redrawFoodValue();
}

void VLUiSceneBase::updateAutoFood(float dt) {
    const SkillSlot& skill = skills_.autoFood;
    if (!autoFoodOn || !skill.charge(skill5Gauge, dt)) return;
    // A full yard leaves the charge at its end, so the feeder tries, and flashes, again in every frame.
    pushFood(true, randomFieldPoint());
    skill.flash();
}

// One dog arrives in a frame; those behind it wait for the next.
void VLUiSceneBase::updateFood(float dt) {
    if (foods.empty()) return;
    const float runSeconds = equippedSkill(DogPassiveSkill::FastFoodRunner) != 0 ? kFastRunSeconds : kRunSeconds;
    // Runners start 640 points to one side, so this speed brings them to the target as their time
    // runs out. With dt 0.1 the step is about 42.7 points, or about 85.3 with the fast runner
    // skill.
    const float step = dt * kRunPoints / runSeconds;
    for (auto& [id, food] : foods) {
        if (food.time >= runSeconds) {
            pushDog(food.runner, food.keycode);
            createSummonEffect(food.target);
            popFood(id);
            // popFood has just erased the entry the loop stands on, so going on would use an
            // invalid iterator. The entries behind it do not move in this frame either.
            break;
        }
        food.time += dt;
        food.runner.x += food.runner.x < food.target.x ? step : -step;
        UiHelper::drawFoodImage(dogParent, food);
        UiHelper::drawRunFoodDog(dogParent, food);
    }
    redrawTopMoney();
}

void VLUiSceneBase::popFood(std::int64_t id) {
    UiHelper::removeFoodImage(dogParent, id);
    foods.erase(id);
}

void VLUiSceneBase::redrawFoodValue() {
    redrawFoodIcon();
    ui("name_food_count").text("(" + std::to_string(foodStock()) + "/" + std::to_string(foodLimit()) + ")");
}

void VLUiSceneBase::redrawFoodIcon() {
    if (const auto food = FoodLoader::getInstance()->getFoodBundle(foodLevel())) {
        ui("name_food_icon").picture(food->getIcon());
    }
}

// A dog that is on its way has its place already.
int VLUiSceneBase::getOccupancy() const {
    return DogManager::getInstance()->getDogCount() + static_cast<int>(foods.size());
}

bool VLUiSceneBase::isFieldFull() const {
    return getOccupancy() >= upgradeValue(UpgradeType::maxdog);
}
