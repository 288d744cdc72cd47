// What a walk picks up: boxes, one after another, and the two special dogs.

#include "model/dog_stroll_manager.h"
#include "nodes/sprite_advance.h"
#include "scenes/shared/feedback.h"
#include "scenes/shared/skill_effects.h"
#include "scenes/shared/tick.h"
#include "scenes/stroll/stroll_common.h"
#include "scenes/stroll/stroll_scene.h"

namespace {

constexpr float kNearestBoxPoints = 600;
constexpr float kFarthestBoxPoints = 800;
constexpr char kBoxSound[] = "fx05.wav";
constexpr float kFeverSeconds = 5;

// Upgrade and skill add up. With a limit of 3, the third pick-up fails the test 3 < 3 and no
// further box is laid.
double boxLimit() {
    const auto extraBoxes = static_cast<double>(equippedSkill(DogPassiveSkill::StrollBoxes));
    return strollValue(StrollUpgradeType::treasureage) + extraBoxes;
}

}  // namespace

void VLUiSceneStroll::addBox() {
    if (!objectParent) return;
    // One node serves for all boxes: made on first use, then only hidden, moved and shown again.
    if (!box_) {
        box_ = VellNode::create();
        box_->addChild(SpriteAdvance::create(vell_graphics::getTextureFromPath("walk/ui_walk_icon_box.png")));
        objectParent.get()->addChild(box_.get(), 0, "Box");
    }
    box_->setVisible(true);
    box_->setPosition(DogStrollManager::getRandPosition(kNearestBoxPoints, kFarthestBoxPoints));
    isBox = true;
}

void VLUiSceneStroll::boxMove(engine::Vec2 step) {
    if (box_) box_->setPosition(box_->getPosition() + step);
}

// Empty while no box is out, which is how the navigator learns that there is nothing to point at.
std::optional<engine::Vec2> VLUiSceneStroll::boxPlace() const {
    if (!isBox) return std::nullopt;
    return box_->getPosition();
}

void VLUiSceneStroll::updateBoxGetCheck() {
    if (!isBox || !isWithinReach(box_->getPosition())) return;
    ++boxCount;
    box_->setVisible(false);
    // Must be cleared before addBox, which raises it again for the next box.
    isBox = false;
    sound::play(kBoxSound);
    if (boxCount < boxLimit()) addBox();
}

void VLUiSceneStroll::updateSpecialDogs(float dt) {
    // Extra time is added before the pipe dog is updated, so that dog already sees the longer
    // time.
    if (electroDog_.update(dt, remainTime, getIsDogMove())) {
        remainTime = static_cast<float>(remainTime + strollValue(StrollUpgradeType::electrodog));
    }
    if (pipeDog_.update(dt, remainTime, getIsDogMove())) isFever = true;
}

void VLUiSceneStroll::updateFeverActive(float dt) {
    // The clock runs only during a fever. Meeting the pipe dog again meanwhile does not restart
    // the five seconds.
    if (isFever && tick(feverTime, kFeverSeconds, dt)) isFever = false;
}
