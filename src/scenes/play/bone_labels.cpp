/*
 * Floats short amount labels upwards from a fixed set of reusable slots. Starting a label claims
 * the first free slot and resets its clock, place and text; the update then lifts each label in
 * use and hides it when its time is up, which frees the slot.
 */
#include "scenes/play/bone_labels.h"

#include <algorithm>

#include "nodes/sprite_advance.h"
#include "nodes/text_advance.h"

namespace {

constexpr float kFlightSeconds = 0.4f;
constexpr float kRisePointsPerSecond = 50;
constexpr float kIconScale = 0.75f;
constexpr char kTextName[] = "text";

VellNode* createLabel() {
    const auto texture = vell_graphics::getTextureFromPath("gamemoney/gamemoney03.png");
    auto* icon = SpriteAdvance::create(texture, {.position = {-5, 25}, .anchor = Anchor::Right});
    auto* text =
        TextAdvance::create("", {.position = {-10, 25}, .fontSize = 25, .color = engine::kBlack, .anchor = Anchor::Left});
    if (icon) icon->setScale(kIconScale);
    auto* label = VellNode::create();
    label->addChild(icon);
    label->addChild(text, 0, kTextName);
    return label;
}

}  // namespace

void BoneLabels::addBoneDraw(engine::Node& parent, engine::Vec2 point, const std::string& amount) {
    const auto bone = std::ranges::find(slots_, false, &Bone::getUse);
    if (bone == slots_.end()) return;
    // The node is built only when the slot has none, and joins the parent given in that call.
    // Later flights of the slot stay under that parent, whatever parent they are given.
    if (!bone->labelNode) {
        bone->labelNode = createLabel();
        parent.addChild(bone->labelNode.get());
    }
    // A finished slot keeps its old time of 0.4 seconds or more, so without this reset the next
    // update would hide the label at once.
    bone->setDt(0);
    bone->setUse(true);
    bone->labelNode->setVisible(true);
    bone->labelNode->setPosition(point);
    if (auto* text = bone->labelNode->getChildByName<TextAdvance>(kTextName)) text->setString("+" + amount);
}

void BoneLabels::updateBoneDrawMove(float dt) {
    for (Bone& bone : slots_) {
        if (!bone.getUse() || !bone.labelNode) continue;
        if (bone.getDt() < kFlightSeconds) {
            bone.setDt(bone.getDt() + dt);
            // At 50 points a second for 0.4 seconds a label rises about 20 points, plus at most
            // part of a frame's step.
            bone.labelNode->setPositionY(bone.labelNode->getPositionY() + kRisePointsPerSecond * dt);
        } else {
            bone.setUse(false);
            bone.labelNode->setVisible(false);
        }
    }
}
