/*
 * Runs one copy job at a time, and its state is read from two keycodes: no copied dog means idle,
 * a copied dog without a result means copying, and both mean that the result waits to be taken
 * out. `startCopyDog` moves a dog out of the hotel and stamps the time, from which the remaining
 * seconds are worked out on demand, so no update step is needed. `calculateCopyResult` does not
 * look at the clock, so the wait is up to its caller. `addDogToHotel` and `cancelDog` both end in
 * `becomeIdle`, which clears the job for the next start.
 */
#include "progress/copy_machine_progress.h"

#include <algorithm>
#include <limits>

#include "core/random.h"
#include "data/copy_machine_loader.h"
#include "data/dog_loader.h"
#include "model/dog_manager.h"
#include "model/game_money.h"
#include "model/saturate.h"
#include "progress/gaevolution_progress.h"
#include "progress/hotel_progress.h"
#include "progress/log_progress.h"
#include "progress/rule_hooks.h"

using vell_util::DateTime;

namespace {

/// The tables give rates and chances in parts of this.
constexpr int kWholeRate = 10000;
// A level 8 dog comes out as level 3; `calculateCopyResult` lifts anything below 1 to 1.
constexpr int kLevelsLostInBadFailure = 5;

// The exits lie 260 apart at one height, so the copied dog and its result do not appear on the
// same spot.
constexpr engine::Vec2 kLeftExit{160, 568};
constexpr engine::Vec2 kRightExit{420, 568};

void save(SaveDataType type) {
    RuleHooks::getInstance()->save(type);
}

void redrawCounters(HotelView& view, const std::string& keycode) {
    view.redrawTopMoney();
    view.redrawSelectDogCount(keycode);
}

// The hotel screen may not exist, so the manager's list is changed either way and the view only
// when found. The counters come last, after the manager has dropped the dog.
void takeFromHotel(DogId id, const std::string& keycode) {
    HotelView* view = RuleHooks::getInstance()->findHotelView();
    if (view) view->removeDog(id);
    DogManager::getInstance()->removeHotelDog(id);
    if (view) redrawCounters(*view, keycode);
}

void releaseIntoHotel(const std::string& keycode, engine::Vec2 exit) {
    auto* dogs = DogManager::getInstance();
    const DogId id = dogs->addHotelDog(keycode, exit);
    if (HotelView* view = RuleHooks::getInstance()->findHotelView()) {
        view->drawDog(dogs->findHotelDog(id));
        redrawCounters(*view, keycode);
    }
}

}  // namespace

void CopyMachineProgress::initialize() {
    // The order must follow `CopyMachineUpgradeType`, because `getUpgrade` uses the type's number
    // as the index.
    setUpgrades({"play_movie_lv1", "copy_success_lv1", "copy_tiem_lv1"});
    setShowAd(false);
    // A date this old puts the cool time far in the past, so the first video need not wait.
    setLastShowAd(DateTime(1970, 1, 1));
    setCopyDog({});
}

std::string CopyMachineProgress::getUpgrade(CopyMachineUpgradeType type) const {
    const auto slot = static_cast<std::size_t>(type);
    return slot < getUpgrades().size() ? getUpgrades()[slot] : std::string();
}

int CopyMachineProgress::upgradeValue(CopyMachineUpgradeType type) const {
    const auto* level = CopyMachineLoader::getInstance()->getCopyMachineUpgrade(getUpgrade(type));
    return level ? level->getSkillValue() : 0;
}

bool CopyMachineProgress::canUpgrade(const std::string& keycode) const {
    const auto* level = CopyMachineLoader::getInstance()->getCopyMachineUpgrade(keycode);
    // The top level has no next one, so it can't be upgraded whatever the player owns.
    if (!level || level->getNextLevel().empty()) return false;
    return GameMoneyController::getInstance()->checkGameMoneyUse(level->getRequireAssetType(),
                                                                 level->getRequireAssetCount());
}

void CopyMachineProgress::upgrade(const std::string& keycode) {
    if (!canUpgrade(keycode)) return;
    // `canUpgrade` has just found this row, so the pointer is not null here.
    const auto& level = *CopyMachineLoader::getInstance()->getCopyMachineUpgrade(keycode);
    const std::string& moneyId = level.getRequireAssetType();
    GameMoneyController::getInstance()->useGameMoney(moneyId, level.getRequireAssetCount());
    LogProgress::getInstance()->addMoneyUseLogIfPoop("CopyUpgrade", moneyId, level.getRequireAssetCount());
    // The next level takes the slot of the old one, which keeps the list in the order of the
    // types.
    std::ranges::replace(Upgrades_, level.getKeycode(), level.getNextLevel());
    save(SaveDataType::CopyMachine);
    save(SaveDataType::GameMoney);
}

void CopyMachineProgress::startCopyDog(DogId hotelDogId, const std::string& keycode) {
    if (!canStartCopyDog()) return;
    // Taken first, because `keycode` may be the dog's own text, which goes with the dog.
    setCopyDog(keycode);
    takeFromHotel(hotelDogId, getCopyDog());
    setCopyStartTime(DateTime());
    setShowAd(false);
    save(SaveDataType::CopyMachine);
    save(SaveDataType::Hotel);
}

int CopyMachineProgress::getCopyRequireSecond(const std::string& keycode) const {
    const auto* copy = CopyMachineLoader::getInstance()->getCopyMachine(keycode);
    const auto seconds = static_cast<float>(copy ? copy->getCopyTime() : 0);
    const std::int64_t skill = GaevolutionProgress::getInstance()->checkEquipDogSkill(DogPassiveSkill::CopyTime);

    // The savings are added together, not applied one after another. With 1000 seconds, an upgrade
    // value of 2500, a watched video worth 5000 and no skill, the saving is 0.25 + 0.5 = 0.75,
    // which leaves 250 seconds. A saving above 1 gives a negative time, which counts as finished.
    float saving = static_cast<float>(upgradeValue(CopyMachineUpgradeType::CopyTime)) / kWholeRate;
    // The video shortens the whole copy, not just the rest: at 600 of 1000 seconds, a value of
    // 5000 lowers the requirement to 500 and so finishes the copy at once.
    if (getShowAd()) saving += static_cast<float>(upgradeValue(CopyMachineUpgradeType::AdSpeedUp)) / kWholeRate;
    saving += static_cast<float>(skill) * kSkillRateUnit;
    return saturatedCast<int>(seconds - seconds * saving);
}

std::int64_t CopyMachineProgress::getCopyElapsedSecond() const {
    return DateTime() - getCopyStartTime();
}

std::int64_t CopyMachineProgress::getCopyRemainSecond() const {
    // Without this an idle machine could pass for one whose copy is finished.
    if (getCopyDog().empty()) return std::numeric_limits<std::int64_t>::max();
    return getCopyRequireSecond(getCopyDog()) - getCopyElapsedSecond();
}

bool CopyMachineProgress::canShowAd() const {
    // The flag is cleared for each copy but the time of the last video is not, so a new copy
    // started 100 seconds after a video still waits another 200.
    return !getCopyDog().empty() && !getShowAd() && DateTime() - getLastShowAd() >= kAdCoolTimeSeconds;
}

void CopyMachineProgress::showAd() {
    if (!canShowAd()) return;
    setShowAd(true);
    setLastShowAd(DateTime());
    save(SaveDataType::CopyMachine);
}

void CopyMachineProgress::calculateCopyResult() {
    // A result that is already rolled is kept, so calling again can't reroll it.
    if (getCopyDog().empty() || !getResultDog().empty()) return;
    // A bad failure of a level 3 dog gives 3 - 5 = -2, which is raised to 1. If no dog is found
    // for the level, the result is the copied dog's own kind.
    const auto result = DogLoader::getInstance()->getDogBundle(std::max(1, rollResultLevel()));
    setResultDog(result ? result->getKeycode() : getCopyDog());
    save(SaveDataType::CopyMachine);
}

// One roll from 0 to 9999 is split into three bands. With a success total of 7000 and a near miss
// of 2000, 0 to 6999 keeps the level, 7000 to 8999 loses one, and 9000 to 9999 loses five. A
// success total of 10000 or more leaves no room for failure.
int CopyMachineProgress::rollResultLevel() const {
    const auto* copy = CopyMachineLoader::getInstance()->getCopyMachine(getCopyDog());
    const std::int64_t success =
        GaevolutionProgress::getInstance()->checkEquipDogSkill(DogPassiveSkill::CopySuccessRate) +
        upgradeValue(CopyMachineUpgradeType::SuccessRate) + (copy ? copy->getSuccessRate() : 0);
    const int nearMiss = copy ? copy->getFailRate() : 0;

    const int level = getDogLevel(getCopyDog());
    const int roll = vell_util::getRandomInt(0, kWholeRate - 1);
    if (roll < success) return level;
    return roll < success + nearMiss ? level - 1 : level - kLevelsLostInBadFailure;
}

bool CopyMachineProgress::canAddDogToHotel() const {
    const int capacity = HotelProgress::getInstance()->getMaxHotelDog();
    // Both dogs need a place: with a capacity of 20, 18 dogs in the hotel still allow it and 19 do
    // not.
    return !getResultDog().empty() && DogManager::getInstance()->getHotelDogCount() + 2 <= capacity;
}

void CopyMachineProgress::addDogToHotel() {
    if (!canAddDogToHotel()) return;
    // Both dogs must be released before `becomeIdle`, which empties the keycodes read here.
    releaseIntoHotel(getCopyDog(), kLeftExit);
    releaseIntoHotel(getResultDog(), kRightExit);
    becomeIdle();
}

void CopyMachineProgress::cancelDog() {
    if (getCopyDog().empty()) return;
    releaseIntoHotel(getCopyDog(), kRightExit);
    becomeIdle();
}

// The time of the last video stays, so its cool time runs on into the next copy. The hotel is
// saved too, because the callers have just put dogs back into it.
void CopyMachineProgress::becomeIdle() {
    setCopyDog({});
    setResultDog({});
    setShowAd(false);
    save(SaveDataType::CopyMachine);
    save(SaveDataType::Hotel);
}
