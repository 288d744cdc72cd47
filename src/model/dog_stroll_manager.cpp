/*
 * Sends copies of field dogs on a stroll and works out what an automatic stroll earns. Choosing
 * the dogs takes a snapshot of the field, fills the stroll's list and then lines each copy up to
 * the left of its target, together with a jump record under the same key. When all dogs fit, the
 * keys are the field ids; when some must stay behind, they are running numbers, so lookups go by
 * the id on the dog. The static helpers supply random points around a fixed centre.
 */
#include "model/dog_stroll_manager.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/random.h"
#include "data/dog_loader.h"
#include "data/upgrade_loader.h"
#include "model/dog_manager.h"
#include "model/saturate.h"
#include "progress/upgrade_progress.h"

using engine::Vec2;
using vell_util::getRandomFloat;
using vell_util::getRandomInt;

namespace {

constexpr int kCentreX = 320;
constexpr int kCentreY = 568;
// Targets therefore lie between 170 and 470 across and between 418 and 718 up.
constexpr int kWanderRangePoints = 150;
constexpr float kWalkInPoints = 400;
constexpr int kWalkInSpreadPoints = 300;
constexpr float kMaxFirstMovePeriodSeconds = 0.2f;
constexpr float kMaxFirstAnimationSeconds = 0.5f;
constexpr float kOffScreen = 9999;

constexpr float kStrollSeconds = 20;
constexpr double kAutoStrollHandicap = 1.4;  // Strolling by hand should pay better.

double upgradeValue(StrollUpgradeType type) {
    return StrollUpgradeLoader::getInstance()->getValue(type, StrollUpgradeProgress::getInstance()->getLevel(type));
}

// A dog with its target at (320, 568) starts at x = -80, with y anywhere from 268 to 868, and so
// walks in at a slant.
void lineUp(Dog& dog) {
    Vec2 target;
    DogStrollManager::getRandPosition(target);
    dog.setPosX(target.x - kWalkInPoints);
    dog.setPosY(target.y + static_cast<float>(getRandomInt(-kWalkInSpreadPoints, kWalkInSpreadPoints)));
    dog.setMovePosX(target.x);
    dog.setMovePosY(target.y);

    // Different phases keep the pack from stepping in time.
    dog.setIsViewLeft(getRandomInt(0, 1) == 1);
    dog.setMovePeriod(getRandomFloat(0, kMaxFirstMovePeriodSeconds));
    dog.setAnimationTime(getRandomFloat(0, kMaxFirstAnimationSeconds));

    dog.setIsAction(false);
    dog.setIsMove(true);
    dog.setIsFieldOut(false);
    dog.setToggleImg(false);
}

std::int64_t totalFootIncome(const DogList& dogs) {
    std::int64_t total = 0;
    for (const auto& [key, dog] : dogs) {
        const auto bundle = DogLoader::getInstance()->getDogBundle(dog->getKeycode());
        // A kind missing from the table earns nothing, and a sum too large for the type stays at
        // its maximum instead of wrapping.
        if (bundle) total = saturatedSum<std::int64_t>(total, bundle->getIncomeFoot());
    }
    return total;
}

}  // namespace

void DogStrollManager::setDogList() {
    // Counted as unsigned, so a negative limit lets every dog go.
    const auto limit = static_cast<std::uint32_t>(saturatedCast<int>(upgradeValue(StrollUpgradeType::walk_maxdog)));
    const DogList fieldDogs = DogManager::getInstance()->getDogList();
    // The list must be empty before it is filled, because takeHighestLevels uses its size both as
    // the count so far and to number the keys.
    dogList_.clear();
    if (fieldDogs.size() > limit) {
        takeHighestLevels(fieldDogs, limit);
    } else {
        // The snapshot shares its dogs with the field, so each is copied; otherwise lining up
        // would move the field dogs themselves.
        for (const auto& [id, dog] : fieldDogs) dogList_[id] = std::make_shared<Dog>(*dog);
    }
    setDogState();
}

// Makes one pass per level from the top down, so among equals the lower id goes first. With a
// limit of 2 and dogs 3, 7 and 9 of levels 5, 2 and 5, dogs 3 and 9 go, under keys 1 and 2.
void DogStrollManager::takeHighestLevels(const DogList& fieldDogs, std::size_t limit) {
    for (int level = dog_list::maxLevel(fieldDogs); level >= 1; --level) {
        for (const auto& [id, dog] : fieldDogs) {
            // Tested before each dog is taken, so a limit of 0 takes none.
            if (dogList_.size() == limit) return;
            if (getDogLevel(dog->getKeycode()) == level)
                dogList_.emplace(getDogCount() + 1, std::make_shared<Dog>(*dog));
        }
    }
}

void DogStrollManager::setDogState() {
    for (const auto& [key, dog] : dogList_) {
        lineUp(*dog);
        dogJumpList_[key] = std::make_shared<DogJump>();
        // The jump carries the dog's own id because its key may be a mere running number;
        // getDogJump searches by this id.
        dogJumpList_[key]->setDogId(dog->getUniqueID());
    }
}

std::shared_ptr<DogJump> DogStrollManager::getDogJump(DogId id) const {
    for (const auto& [key, jump] : dogJumpList_) {
        if (jump->getDogId() == id) return jump;
    }
    return nullptr;
}

std::shared_ptr<Dog> DogStrollManager::findDog(DogId id) const {
    return dog_list::find(dogList_, id);
}

std::shared_ptr<Dog> DogStrollManager::findDog(const std::string& decimalId) const {
    return dog_list::find(dogList_, decimalId);
}

DogId DogStrollManager::getNewId() const {
    return dog_list::largestId(dogList_) + 1;
}

// Creates no jump record: getDogJump finds one for a new dog only after setDogState has run.
DogId DogStrollManager::registDog(const std::shared_ptr<Dog>& dog) {
    dog_list::store(dogList_, dog, getNewId());
    return dog->getUniqueID();
}

DogId DogStrollManager::addDog(const std::string& keycode, Vec2 position) {
    return registDog(dog_list::makeDog(keycode, position));
}

void DogStrollManager::addDogToSaveFile(Dog dog) {
    // The saved position is always discarded here, whereas DogManager keeps a usable one.
    dog.placeAtRandom();
    dog_list::restore(dogList_, std::move(dog), getNewId());
}

void DogStrollManager::removeDog(DogId id) {
    dog_list::remove(dogList_, id);
}

int DogStrollManager::getMaxLevel() const {
    return dog_list::maxLevel(dogList_);
}

std::int64_t DogStrollManager::getRewardAutoStrollFootPrint() const {
    const auto secondsPerPrint = saturatedCast<float>(upgradeValue(StrollUpgradeType::maxsole));
    // Keeps the division below from meeting zero and the reward from turning negative.
    if (secondsPerPrint <= 0) return 0;
    // At 2 seconds per print, 20 seconds give 10 prints; with a total income of 70 that is 700 by
    // hand and 500 for the automatic stroll.
    const float byHand = kStrollSeconds / secondsPerPrint * static_cast<float>(totalFootIncome(dogList_));
    return saturatedCast<std::int64_t>(byHand / kAutoStrollHandicap);
}

Vec2 DogStrollManager::getRandDogPosition() const {
    const int index = getRandomInt(0, getDogCount() - 1);
    if (dogList_.empty()) return {kOffScreen, kOffScreen};
    // The index counts dogs in key order, since keys may have gaps and cannot be drawn directly.
    const Dog& dog = *std::next(dogList_.begin(), index)->second;
    return {static_cast<float>(dog.getPosX()), static_cast<float>(dog.getPosY())};
}

void DogStrollManager::getRandPosition(Vec2& position) {
    position.x = static_cast<float>(getRandomInt(kCentreX - kWanderRangePoints, kCentreX + kWanderRangePoints));
    position.y = static_cast<float>(getRandomInt(kCentreY - kWanderRangePoints, kCentreY + kWanderRangePoints));
}

Vec2 DogStrollManager::getRandPosition(float min, float max) {
    // For such a ring no point could pass the test below, and the loop would never end.
    if (min >= max || max <= 0) return {};
    // Draws from the surrounding square until a point falls inside the ring. For 100 to 200, an
    // offset of (150, 150) is about 212 away and is drawn again, while (120, 90) is 150 away and
    // is taken. The thinner the ring, the more draws it needs.
    while (true) {
        const float x = getRandomFloat(-max, max) + kCentreX;
        const float y = getRandomFloat(-max, max) + kCentreY;
        const float distance = getDistance({kCentreX, kCentreY}, {x, y});
        if (min <= distance && distance < max) return {x, y};
    }
}

float DogStrollManager::getDistance(Vec2 a, Vec2 b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return std::sqrt(dy * dy + dx * dx);
}
