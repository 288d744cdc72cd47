/*
 * Charges the automatic fusion skill, then walks a chosen pair of dogs together and fuses them
 * where they meet. The two ids are the shared state: while the first is 0 there is no pair and the
 * skill may charge, and while it is set no further pair is sought. Picking up either dog pauses
 * the approach, and losing either one gives the pair up.
 */
#include "progress/mission_progress.h"
#include "progress/upgrade_progress.h"
#include "scenes/play/play_scene.h"
#include "ui/ui_helper.h"

namespace {

constexpr float kPairStepPoints = 4;
constexpr float kPairMergePoints = 10;

std::array<std::shared_ptr<Dog>, 2> findDogs(DogId first, DogId second) {
    return {DogManager::getInstance()->findDog(first), DogManager::getInstance()->findDog(second)};
}

engine::Vec2 midpoint(const Dog& a, const Dog& b) {
    return (positionOf(a) + positionOf(b)) / 2;
}

}  // namespace

void VLUiSceneBase::updateAutoFusion(float dt) {
    const SkillSlot& skill = skills_.autoFusion;
    if (!autoFusionOn || !skill.isOwned() || autoFusionDogA != 0) return;
    // Both ids are filled in by this call; if they stay 0, no pair sets out.
    if (skill.charge(skill4Gauge, dt)) DogManager::getInstance()->getAutoFusionDog(autoFusionDogA, autoFusionDogB);
}

void VLUiSceneBase::updateAutoFusionMoveState() {
    if (isPairHeld()) return;
    const auto pair = findDogs(autoFusionDogA, autoFusionDogB);
    const engine::Vec2 middle = midpoint(*pair[0], *pair[1]);
    for (const DogPtr& dog : pair) {
        dog->setIsMove(true);
        dog->setIsFieldOut(false);
        // With dogs at x 100 and 200 the middle is 150, so the first gets true and the second
        // false.
        dog->setIsViewLeft(dog->getPosX() < middle.x);
        // Only a dog whose pair is given up on the way walks to this.
        dog->setMovePosX(middle.x);
        dog->setMovePosY(middle.y);
    }
}

void VLUiSceneBase::updateAutoFusionMoveDog() {
    if (isPairHeld()) return;
    const auto [a, b] = findDogs(autoFusionDogA, autoFusionDogB);
    const engine::Vec2 gap = positionOf(*b) - positionOf(*a);
    // This test also guards the division below, since two dogs on the same spot have a gap of
    // length zero.
    if (gap.length() <= kPairMergePoints) {
        mergePair(midpoint(*a, *b));
        return;
    }
    // Each dog takes 4 points, so a call closes the gap by 8: from 30 to 22, 14 and 6, where the
    // next call merges them. The step is per call and does not depend on the frame time.
    const engine::Vec2 step = gap * (kPairStepPoints / gap.length());
    placeDog(*a, positionOf(*a) + step);
    placeDog(*b, positionOf(*b) - step);
    for (const DogPtr& dog : {a, b}) {
        setStride(*dog, gap.length());
        UiHelper::drawWalkDogImage(dogParent, dog);
    }
}

void VLUiSceneBase::mergePair(engine::Vec2 point) {
    fuse(autoFusionDogA, autoFusionDogB, point);
    // The ids are cleared only after fuse has used them, and clearing them lets the skill charge
    // again.
    dropPair();
    UpgradeProgress::getInstance()->resetDt(UpgradeType::relax);
    skills_.autoFusion.flash();
    MissionProgress::getInstance()->addMissionValue(MissionType::relax, 1);
    finishFusion(point);
}

bool VLUiSceneBase::isPaired(const Dog& dog) const {
    return dog.getUniqueID() == autoFusionDogA || dog.getUniqueID() == autoFusionDogB;
}

bool VLUiSceneBase::isPairHeld() const {
    return touchDog && isPaired(*touchDog);
}

// Runs before the dogs move, so the pair's steps always find both of them.
void VLUiSceneBase::dropBrokenPair() {
    const auto [a, b] = findDogs(autoFusionDogA, autoFusionDogB);
    if (!a || !b) dropPair();
}

void VLUiSceneBase::dropPair() {
    autoFusionDogA = 0;
    autoFusionDogB = 0;
}
