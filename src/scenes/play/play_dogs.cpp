/*
 * Runs the yard's dogs frame by frame: who decides where to walk, who earns bones, and who poses
 * after earning. Broken pairs are dropped first, then each dog still on the field gets its turn,
 * its steps and its earning clock. Earning starts a pose, and the pose's end lets the earning
 * clock run again. The equipped unique dog follows a similar cycle outside the dog list, and new
 * dogs are also added here.
 */
#include "core/random.h"
#include "data/dog_loader.h"
#include "model/game_money.h"
#include "model/money_ids.h"
#include "progress/common_progress.h"
#include "progress/gaevolution_progress.h"
#include "progress/mission_progress.h"
#include "save/save_sync.h"
#include "scenes/play/play_scene.h"
#include "scenes/shared/skill_effects.h"
#include "scenes/shared/tick.h"
#include "ui/ui_helper.h"

namespace {

constexpr float kPoseSeconds = 1.5f;

// An unknown kind starts from an income of 0. The skill bonuses come first and the doubling last,
// so a boosted 12 becomes 24; the sum saturates instead of overflowing.
std::int64_t bonesFoundBy(const Dog& dog) {
    const auto kind = DogLoader::getInstance()->getDogBundle(dog.getKeycode());
    const std::int64_t income = kind ? kind->getIncome() : 0;
    const std::int64_t amount = boostedIncome(income, DogPassiveSkill::BoneDropBonus, DogPassiveSkill::BoneDropRate);
    return CommonProgress::getInstance()->getAdDoubleBoneActive() ? saturatedSum(amount, amount) : amount;
}

void startPose(DogMotion& dog) {
    dog.setIsMove(false);
    dog.setIsAction(true);
}

}  // namespace

void VLUiSceneBase::updateDogs(float dt) {
    dropBrokenPair();
    for (const auto& [id, dog] : DogManager::getInstance()->getDogList()) {
        if (dog == touchDog) {
            dog->setIsMove(false);
        } else if (isOnField(dog)) {
            updateDog(dog, dt);
        }
    }
}

void VLUiSceneBase::updateDog(const DogPtr& dog, float dt) {
    if (takeWalkTurn(*dog, dt)) runWalkTick(*dog, dt);
    // Only the pair's first dog drives the approach, because one call moves both. Driving it from
    // each dog would double their speed.
    if (dog->getUniqueID() == autoFusionDogA && dog->getIsMove() && !dog->getIsAction()) updateAutoFusionMoveDog();
    // The call above may have fused this dog away, so it is looked up again before anything is
    // drawn or earned for it.
    if (!isOnField(dog)) return;

    DogWalker(kFieldWalk, fieldObject, dogParent).walk(dog, dt, !isPaired(*dog));
    if (dog->getIsAction()) {
        updateDogMoneyAnimation(*dog, dt);
        UiHelper::drawDogImage(dogParent, dog);
    } else if (!isPaired(*dog)) {
        // A paired dog earns nothing on its way, though a pose it had already begun runs to its
        // end.
        updateDogMoneyCreate(*dog, dt);
    }
}

// A pair may merge while the frame goes through its dogs.
bool VLUiSceneBase::isOnField(const DogPtr& dog) {
    return DogManager::getInstance()->findDog(dog->getUniqueID()) == dog;
}

// No dog has two turns running: with 31 dogs the clock comes round once a frame, and would always meet the same one.
bool VLUiSceneBase::takeWalkTurn(const Dog& dog, float dt) {
    // A dog alone in the yard is exempt, or nobody could take the turn after its first.
    const bool hadLastTurn = dog.getUniqueID() == lastTurnDog_ && DogManager::getInstance()->getDogCount() > 1;
    // Leaving without touching the clock keeps the turn due, so the next dog in the list can take
    // it.
    if (hadLastTurn && moveStateTime >= kWalkTickSeconds) return false;
    if (!tick(moveStateTime, kWalkTickSeconds, dt)) return false;
    lastTurnDog_ = dog.getUniqueID();
    return true;
}

void VLUiSceneBase::runWalkTick(Dog& dog, float dt) {
    if (!isPaired(dog)) {
        DogWalker(kFieldWalk, fieldObject, dogParent).decide(dog, dt);
    } else if (autoFusionOn && !dog.getIsMove() && !dog.getIsFieldOut()) {
        updateAutoFusionMoveState();
    }
    redrawBuffDogInfo();
    checkQuest();
}

double VLUiSceneBase::dropIntervalSeconds() const {
    // The rate scales the wait directly: at a rate of 0.5, a gaintime of 10 seconds becomes 5. The
    // pose length is scaled by the same rate.
    return UpgradeLoader::getInstance()->getValue(UpgradeType::gaintime) * howlingRate;
}

void VLUiSceneBase::updateDogMoneyCreate(Dog& dog, float dt) {
    const double interval = dropIntervalSeconds();
    if (dog.getActionTime() < interval) {
        dog.setActionTime(dog.getActionTime() + dt);
        return;
    }
    // Subtracting keeps the excess: with an interval of 5 seconds, a time of 5.02 leaves 0.02 for
    // the next round, so long frames do not slow the earnings.
    dog.setActionTime(dog.getActionTime() - interval);
    startPose(dog);

    const std::int64_t amount = bonesFoundBy(dog);
    GameMoneyController::getInstance()->addGameMoney(money::kBones, amount);
    MissionProgress::getInstance()->addMissionValue(MissionType::gainbone, amount);
    addBoneDraw(positionOf(dog), amount);
    redrawTopMoney();
}

void VLUiSceneBase::updateDogMoneyAnimation(DogMotion& dog, float dt) const {
    const double poseSeconds = howlingRate * kPoseSeconds;
    if (dog.getAnimationTime() < poseSeconds) {
        dog.setAnimationTime(dog.getAnimationTime() + dt);
        return;
    }
    dog.setAnimationTime(dog.getAnimationTime() - poseSeconds);
    dog.setIsAction(false);
}

void VLUiSceneBase::updateUniqueDog(float dt) {
    auto* uniqueDogs = GaevolutionProgress::getInstance();
    // Without an equipped dog there is nothing to move, and the code below uses the dog without a
    // null check of its own.
    if (uniqueDogs->getEquipUniqueDog() == GaevolutionProgress::kNoDog) return;
    if (touchUDog) {
        touchUDog->setIsMove(false);
        return;
    }
    const auto dog = uniqueDogs->getEquipDog();
    const DogWalker walker(kUniqueDogWalk, fieldObject, dogParent);
    // This dog decides on each frame; it takes no part in the turns shared by the yard's dogs.
    walker.decide(*dog, dt);
    walker.walk(dog, dt);
    if (dog->getIsAction()) {
        updateDogMoneyAnimation(*dog, dt);
        UiHelper::drawUDogImage(dogParent, dog);
    } else {
        updateUDogHowlingCheck(*dog, dt);
    }
}

void VLUiSceneBase::updateUDogHowlingCheck(DogMotion& dog, float dt) const {
    if (dog.getActionTime() < dropIntervalSeconds()) {
        dog.setActionTime(dog.getActionTime() + dt);
        return;
    }
    // Here the clock restarts from zero and drops the excess. Reaching the interval starts a pose
    // but adds no bones.
    dog.setActionTime(0);
    startPose(dog);
}

void VLUiSceneBase::pushDog(engine::Vec2 position, const std::string& keycode) {
    const auto* kinds = DogLoader::getInstance();
    // With an upgrade value of 4 the best level is 5, so an empty keycode draws a random level
    // from 1 to 5. A given keycode ignores the upgrade.
    const int bestLevel = saturatedCast<int>(UpgradeLoader::getInstance()->getValue(UpgradeType::foodupgrade) + 1);
    const auto kind =
        keycode.empty() ? kinds->getDogBundle(vell_util::getRandomInt(1, bestLevel)) : kinds->getDogBundle(keycode);
    // A kind that is not found adds no dog, but the redraws and the save still run.
    if (kind) DogManager::getInstance()->addDog(kind->getKeycode(), position);
    redrawDogAll();
    redrawTopMoney();
    redrawFoodValue();
    ::save(SaveDataType::GameMoney);
}

void VLUiSceneBase::redrawDogAll() {
    for (const auto& [id, dog] : DogManager::getInstance()->getDogList()) UiHelper::drawDogImage(dogParent, dog);
}

void VLUiSceneBase::redrawUDog() {
    // The old picture goes first, so a change of the equipped dog does not leave the previous one
    // on the field.
    UiHelper::removeUDogImage(dogParent);
    UiHelper::drawUDogImage(dogParent, GaevolutionProgress::getInstance()->getEquipDog());
}
