// The pack: how its dogs wander, trot, hop and leave foot prints.

#include "core/random.h"
#include "data/dog_loader.h"
#include "model/dog_stroll_manager.h"
#include "model/game_money.h"
#include "scenes/shared/dog_walker.h"
#include "scenes/shared/skill_effects.h"
#include "scenes/stroll/stroll_common.h"
#include "scenes/stroll/stroll_scene.h"
#include "ui/ui_helper.h"

using vell_util::getRandomInt;

namespace {

constexpr float kAmblePointsPerSecond = 100;
constexpr double kArrivalPoints = 10;
constexpr double kStepSeconds = 0.2;
constexpr double kPoseSeconds = 0.5;

constexpr float kLowestHopPoints = 10;
constexpr float kHighestHopPoints = 25;
constexpr float kHopPointsPerSecond = 300;
constexpr float kHopPeakTolerancePoints = 0.05f;

// Both are asked each frame: a dog wanders off about every five seconds, and hops about three times in one.
bool feelsLikeWandering() {
    return getRandomInt(0, 300) == 1;
}

bool feelsLikeHopping() {
    return getRandomInt(0, 600) <= 30;
}

DogList pack() {
    return DogStrollManager::getInstance()->getDogList();
}

void setDogMovePos(Dog& dog) {
    engine::Vec2 target;
    DogStrollManager::getRandPosition(target);
    dog.setMovePosX(target.x);
    dog.setMovePosY(target.y);
    dog.setIsMove(true);
}

void updateDogMoveAnimation(Dog& dog, float dt) {
    if (dog.getMovePeriod() < kStepSeconds) {
        dog.setMovePeriod(dog.getMovePeriod() + dt);
    } else {
        dog.setMovePeriod(0);
        dog.setToggleImg(!dog.getToggleImg());
    }
}

// Takes the pose's length off instead of zeroing the clock: a pose of 0.5 seconds that ends at
// 0.51 passes 0.01 on to the next, so frame lengths do not add up to a drift.
void holdPose(Dog& dog, double poseSeconds, float dt) {
    if (dog.getActionTime() < poseSeconds) {
        dog.setActionTime(dog.getActionTime() + dt);
    } else {
        dog.setActionTime(dog.getActionTime() - poseSeconds);
        dog.setIsAction(false);
    }
}

std::int64_t footPrintWorth(const Dog& dog) {
    const auto record = DogLoader::getInstance()->getDogBundle(dog.getKeycode());
    // A dog without a record earns 0 before the boost.
    const std::int64_t income = record ? record->getIncomeFoot() : 0;
    return boostedIncome(income, DogPassiveSkill::FootPrintBonus, DogPassiveSkill::FootPrintRate);
}

}  // namespace

void VLUiSceneStroll::updateDogIdle(float dt) {
    for (const auto& [key, dog] : pack()) {
        dog->setIsAction(false);
        if (dog->getIsMove()) {
            // The flag is set when the target lies to the right or straight above or below.
            // updateDogAll follows the same sense with the touch, so both must change together.
            dog->setIsViewLeft(dog->getPosX() <= dog->getMovePosX());
            updateDogIdleMove(*dog, dt);
            UiHelper::drawWalkDogImage(dogParent, dog);
            continue;
        }
        if (feelsLikeWandering()) {
            // One speed serves the whole pack, so this also applies to the dogs already on their
            // way.
            idleMoveSpeed = kAmblePointsPerSecond;
            setDogMovePos(*dog);
        }
        UiHelper::drawDogImage(dogParent, dog);
    }
}

void VLUiSceneStroll::updateDogAll(float dt) {
    for (const auto& [key, dog] : pack()) {
        // Has to come before the drawing, because updateDogMoveAnimation below goes on toggling
        // even while the pack stands still.
        if (!getIsDogMove()) dog->setToggleImg(false);
        // A dog in the pose it strikes after leaving a print is drawn standing, even in the middle
        // of a walk.
        if (getIsDogMove() && !dog->getIsAction()) {
            UiHelper::drawWalkDogImage(dogParent, dog);
        } else {
            UiHelper::drawDogImage(dogParent, dog);
        }
        dog->setIsViewLeft(touchPos.x >= kPackCenter.x);
        updateDogMoveAnimation(*dog, dt);
        updateDogFootPrintAnimation(*dog, dt);
        updateDogMove(*dog, dt);
        updateCheckJump(dog->getUniqueID());
    }
}

void VLUiSceneStroll::updateDogMove(Dog& dog, float dt) const {
    if (dog.getIsMove()) {
        updateDogIdleMove(dog, dt);
    } else if (feelsLikeWandering()) {
        setDogMovePos(dog);
    }
}

void VLUiSceneStroll::updateDogIdleMove(Dog& dog, float dt) const {
    const double wayX = dog.getMovePosX() - dog.getPosX();
    const double wayY = dog.getMovePosY() - dog.getPosY();
    const double distance = std::hypot(wayX, wayY);
    // Stopping short of the target keeps the division below away from zero. It also leaves room
    // for the step, which at 100 points a second and 60 frames is under 2 points, so the dog does
    // not swing back and forth over its goal.
    if (distance < kArrivalPoints) {
        dog.setIsMove(false);
        dog.setToggleImg(false);
        return;
    }
    // The way is scaled to the speed: for a way of 30 and 40 the distance is 50, and at speed 100
    // a frame of 0.02 seconds moves the dog by 1.2 and 1.6, which is 2 points.
    dog.setPosX(dog.getPosX() + wayX * idleMoveSpeed / distance * dt);
    dog.setPosY(dog.getPosY() + wayY * idleMoveSpeed / distance * dt);
    updateDogMoveAnimation(dog, dt);
}

void VLUiSceneStroll::updateDogFootPrintAnimation(Dog& dog, float dt) {
    if (!getIsDogMove()) return;
    const double haste = isFever ? strollValue(StrollUpgradeType::pipefiredog) : 1;
    // Haste shortens both the wait and the pose. With a value of 2 seconds and a haste of 4, the
    // period is 0.5 and the pose 0.125; a print then takes only 0.125 off the clock, which leaves
    // 0.375 towards the next.
    const double period = strollValue(StrollUpgradeType::maxsole) / haste;
    // The wait does not run during the pose, so one full round lasts a pose and a wait together.
    if (dog.getIsAction()) {
        holdPose(dog, kPoseSeconds / haste, dt);
    } else if (dog.getAnimationTime() < period) {
        dog.setAnimationTime(dog.getAnimationTime() + dt);
    } else {
        // A fever takes less than a period off, so each print gives the next a head start.
        dog.setAnimationTime(dog.getAnimationTime() - period / haste);
        leaveFootPrint(dog);
    }
}

void VLUiSceneStroll::leaveFootPrint(Dog& dog) {
    // Starts the pose that holdPose ends; until then the dog leaves no further print.
    dog.setIsAction(true);
    const std::int64_t worth = footPrintWorth(dog);
    // A plain doubling could overflow for very large incomes.
    const std::int64_t amount = getFootDoubleOnce() ? saturatedSum(worth, worth) : worth;
    GameMoneyController::getInstance()->addGameMoney(kWalkFootPrints, amount);
    addFootPrintDraw(positionOf(dog), amount);
}

void VLUiSceneStroll::stopDogs() {
    if (!getIsDogMove()) return;
    setIsDogMove(false);
    // Drops the targets too, or dogs on their way would walk on after the pack has stopped.
    for (const auto& [key, dog] : pack()) dog->setIsMove(false);
}

void VLUiSceneStroll::updateCheckJump(DogId id) const {
    if (!getIsDogMove()) return;
    const auto jump = DogStrollManager::getInstance()->getDogJump(id);
    // Height alone is not enough: a hop that has just begun is also at 0, but rising. Falling can
    // end a little below 0, hence the comparison with <=.
    const bool isOnGround = jump && !jump->getJumpUp() && jump->getJumpY() <= 0;
    if (!isOnGround || !feelsLikeHopping()) return;
    jump->setJumpUp(true);
    jump->setJumpY(0);
    jump->setJumpHeight(vell_util::getRandomFloat(kLowestHopPoints, kHighestHopPoints));
}

void VLUiSceneStroll::updateJump(float dt) {
    // Does not ask whether the pack is moving, so a hop begun before a stop still comes down.
    for (const auto& [key, jump] : DogStrollManager::getInstance()->getDogJumpList()) {
        const float height = jump->getJumpY();
        if (jump->getJumpUp()) {
            // The test uses the height before this frame's step, so a hop passes its mark. With a
            // height of 10 and steps of 6 it goes 6, 12, 18 and only then falls.
            if (jump->getJumpHeight() < height + kHopPeakTolerancePoints) jump->setJumpUp(false);
            jump->setJumpY(height + kHopPointsPerSecond * dt);
        } else {
            // A fall from 4 by a step of 6 gives -2, and the next update sets it to 0.
            jump->setJumpY(height > 0 ? height - kHopPointsPerSecond * dt : 0);
        }
    }
}
