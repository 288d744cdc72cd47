/*
 * Decides whether a locked unique dog may be unlocked and how far it has come in percent. The
 * requirement is a row of the open-condition table, found by the dog's keycode. What is measured
 * against it is either a live reading of other player state, taken from a map of functions, or,
 * for a keycode outside that map, a counter raised through `addUDogOpenCondition`.
 * `checkUnlockCondition` compares the two and moves a locked dog on to Unlocked.
 */
#include <algorithm>
#include <limits>

#include "data/unique_dog_open_loader.h"
#include "model/dog_collection.h"
#include "model/game_money.h"
#include "model/saturate.h"
#include "progress/costume_progress.h"
#include "progress/episode_progress.h"
#include "progress/gaevolution_progress.h"
#include "progress/hotel_progress.h"
#include "progress/mission_progress.h"
#include "progress/upgrade_progress.h"

namespace {

constexpr int kWardrobeLevel = 22;

std::int64_t balance(const char* moneyId) {
    return GameMoneyController::getInstance()->getCurrentValue(moneyId);
}

int level(UpgradeType type) {
    return UpgradeProgress::getInstance()->getLevel(type);
}

// Gives 0 to 3, one for each listed costume type that is open at the wardrobe level.
int wardrobeSize() {
    int count = 0;
    for (const CostumeType type : {CostumeType::school, CostumeType::summer, CostumeType::ghost}) {
        if (CostumeProgress::getInstance()->getIsOpen(type, kWardrobeLevel)) ++count;
    }
    return count;
}

/// The dogs that ask for something the player has, and not for a count of events.
const std::map<std::string, std::function<std::int64_t()>> kUnlockSources = {
    {"unique_dog_type1", [] { return balance(money::kBones); }},
    {"unique_dog_type7", [] { return EpisodeProgress::getInstance()->getTotalHaveEpisode(); }},
    {"unique_dog_type10", [] { return level(UpgradeType::relax); }},
    {"unique_dog_type14", [] { return StrollUpgradeProgress::getInstance()->getLevel(StrollUpgradeType::electrodog); }},
    {"unique_dog_type16", [] { return balance(money::kFootPrints); }},
    {"unique_dog_type17", [] { return level(UpgradeType::stopdog); }},
    {"unique_dog_type18", [] { return level(UpgradeType::maxdog); }},
    {"unique_dog_type21", wardrobeSize},
    {"unique_dog_type23", [] { return MissionProgress::getInstance()->getTotalCompleteMission(); }},
    {"unique_dog_type25", [] { return level(UpgradeType::autofood); }},
    {"unique_dog_type28", [] { return GaevolutionProgress::getInstance()->getTakeDogCount(); }},
    {"unique_dog_type29", [] { return HotelProgress::getInstance()->getMaxHotelDog(); }},
    {"unique_dog_type30", [] { return DogCollection::getInstance()->isCollectDog("dog30") ? 1 : 0; }},
    {"unique_dog_type32", [] { return level(UpgradeType::fever); }},
    {"unique_dog_type33", [] { return balance(money::kTins); }},
    {"unique_dog_type34", [] { return balance(money::kPoop); }},
};

// The result can be null, and both callers test for that; "unique_dog_type7" is looked up as
// "unique_dog_type7_open".
std::shared_ptr<UniqueDogOpenBundle> conditionOf(const std::string& keycode) {
    return UniqueDogOpenLoader::getInstance()->getBundle(keycode + "_open");
}

// Needs a `required` other than 0. The division truncates and nothing caps the result at 100: 2 of
// 3 gives 66, and 5 of 2 gives 250.
int percentOf(std::int64_t value, int required) {
    constexpr std::int64_t kLargestSafeValue = std::numeric_limits<std::int64_t>::max() / 100;
    // Clamping comes before the multiplication, because a larger value times 100 would overflow 64
    // bits.
    const std::int64_t percent = std::clamp(value, -kLargestSafeValue, kLargestSafeValue) * 100 / required;
    return saturatedCast<int>(static_cast<double>(percent));
}

}  // namespace

void GaevolutionProgress::addUDogOpenCondition(const std::string& keycode, std::int64_t amount) {
    setUDogOpenCondition(keycode, saturatedSum(getUDogOpenCondition(keycode), amount));
}

void GaevolutionProgress::addUDogOpenCondition(UnlockCounter counter, std::int64_t amount) {
    // The enumerator's number is the suffix of the keycode, so renumbering `UnlockCounter` would
    // send counts to other dogs.
    addUDogOpenCondition("unique_dog_type" + std::to_string(static_cast<int>(counter)), amount);
}

std::int64_t GaevolutionProgress::unlockProgress(const std::string& keycode) {
    const auto source = kUnlockSources.find(keycode);
    return source == kUnlockSources.end() ? getUDogOpenCondition(keycode) : source->second();
}

bool GaevolutionProgress::checkUnlockCondition(const std::string& keycode) {
    const auto condition = conditionOf(keycode);
    // A dog without a table row cannot be unlocked this way.
    if (!condition || unlockProgress(keycode) < condition->getQuestCount()) return false;
    // Only Locked is changed, so asking again does not set a dog in a later state back to
    // Unlocked.
    if (getAdoptState(keycode) == AdoptState::Locked) setAdoptState(keycode, AdoptState::Unlocked);
    return true;
}

bool GaevolutionProgress::checkUnlockDog(const std::string& keycode) {
    // A dog that has left Locked is not measured again, so spending the bones that unlocked it
    // does not lock it.
    return getAdoptState(keycode) != AdoptState::Locked || checkUnlockCondition(keycode);
}

int GaevolutionProgress::getUDogOpenConditionRate(const std::string& keycode) {
    const auto condition = conditionOf(keycode);
    if (!condition) return 0;
    // Asking enters the counter in the save, whatever the requirement.
    const std::int64_t counted = getUDogOpenCondition(keycode);
    // A requirement of 0 or less counts as met, which also keeps `percentOf` from dividing by
    // zero.
    if (condition->getQuestCount() <= 0) return 100;
    return percentOf(counted != 0 ? counted : unlockProgress(keycode), condition->getQuestCount());
}
