// What a walk picks up: boxes, one after another, and the two special dogs.

#include "model/dog_stroll_manager.h"
#include "nodes/sprite_advance.h"
#include "scenes/shared/feedback.h"
#include "scenes/shared/skill_effects.h"
#include "scenes/stroll/stroll_common.h"
#include "scenes/stroll/stroll_scene.h"

namespace {

constexpr float kNearestBoxPoints = 600;
constexpr float kFarthestBoxPoints = 800;
constexpr char kBoxSound[] = "fx05.wav";
constexpr float kFeverSeconds = 5;

double boxLimit() {
    const auto extraBoxes = static_cast<double>(equippedSkill(DogPassiveSkill::StrollBoxes));
    return strollValue(StrollUpgradeType::treasureage) + extraBoxes;
}

}  // namespace

void VLUiSceneStroll::addBox() {
    if (!objectParent_) return;
    if (!box_) {
        box_ = VellNode::create();
        box_->addChild(SpriteAdvance::create(vell_graphics::getTextureFromPath("walk/ui_walk_icon_box.png")));
        objectParent_.get()->addChild(box_.get(), 0, "Box");
    }
    box_->setVisible(true);
    box_->setPosition(DogStrollManager::getRandPosition(kNearestBoxPoints, kFarthestBoxPoints));
    isBox_ = true;
}

void VLUiSceneStroll::boxMove(engine::Vec2 step) {
    if (box_) box_->setPosition(box_->getPosition() + step);
}

std::optional<engine::Vec2> VLUiSceneStroll::boxPlace() const {
    if (!isBox_) return std::nullopt;
    return box_->getPosition();
}

void VLUiSceneStroll::updateBoxGetCheck() {
    if (!isBox_ || !isWithinReach(box_->getPosition())) return;
    ++boxCount_;
    box_->setVisible(false);
    isBox_ = false;
    sound::play(kBoxSound);
    if (boxCount_ < boxLimit()) addBox();
}

void VLUiSceneStroll::updateSpecialDogs(float dt) {
    if (electroDog_.update(dt, remainTime_, getIsDogMove())) {
        remainTime_ = static_cast<float>(remainTime_ + strollValue(StrollUpgradeType::electrodog));
    }
    if (pipeDog_.update(dt, remainTime_, getIsDogMove())) isFever_ = true;
}

void VLUiSceneStroll::updateFeverActive(float dt) {
    if (isFever_ && tick(feverTime_, kFeverSeconds, dt)) isFever_ = false;
}
