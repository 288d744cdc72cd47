/*
 * Lets labels float up from a pool of 100 slots. `launch` takes the first slot that is not in use,
 * builds its node if it has none, and sets it at the start. `update` moves the slots in use, and
 * after the flight hides the node and frees the slot. The nodes stay with the parent for later
 * launches; only weak pointers are held here.
 */
#include "scenes/shared/rising_amounts.h"

#include <algorithm>

#include "model/game_money.h"
#include "nodes/sprite_advance.h"
#include "nodes/text_advance.h"

namespace {

constexpr float kFlightSeconds = 0.4f;
// Over 0.4 seconds this is a rise of about 20 points, plus what the last frame overshoots.
constexpr float kRisePointsPerSecond = 50;
constexpr char kLabelName[] = "text";

constexpr SpriteOptions kIcon{.position = {-5, 25}, .anchor = Anchor::Right, .scaleX = 0.75f, .scaleY = 0.75f};
constexpr TextOptions kLabel{.position = {-10, 25}, .fontSize = 25, .color = engine::kBlack, .anchor = Anchor::Left};

engine::Node* addItem(engine::Node& parent, const std::string& moneyId) {
    const std::string picture = GameMoneyController::getGameMoneyImagePath(moneyId) + ".png";
    VellNode* item = VellNode::create();
    item->addChild(SpriteAdvance::create(vell_graphics::getTextureFromPath(picture), kIcon));
    item->addChild(TextAdvance::create("", kLabel), 0, kLabelName);
    parent.addChild(item);
    return item;
}

}  // namespace

void RisingAmounts::launch(UiRef parent, engine::Vec2 point, std::int64_t amount) {
    const auto slot = std::ranges::find(slots_, false, &Bone::getUse);
    if (slot == slots_.end() || !parent) return;
    // The weak pointer is empty at the slot's first launch, and again once the node has been
    // destroyed with its parent; either way a new one is built.
    if (!slot->labelNode) slot->labelNode = addItem(*parent.get(), moneyId_);

    slot->setDt(0);
    slot->setUse(true);
    slot->labelNode->setVisible(true);
    slot->labelNode->setPosition(point);
    if (auto* label = slot->labelNode->getChildByName<TextAdvance>(kLabelName))
        label->setString("+" + std::to_string(amount));
}

void RisingAmounts::update(float dt) {
    for (Bone& slot : slots_) {
        if (!slot.getUse() || !slot.labelNode) continue;
        // The time is tested before the step, so the frame that reaches it still shows the label
        // and the next one hides it.
        if (slot.getDt() < kFlightSeconds) {
            slot.setDt(slot.getDt() + dt);
            slot.labelNode->setPositionY(slot.labelNode->getPositionY() + kRisePointsPerSecond * dt);
        } else {
            slot.setUse(false);
            slot.labelNode->setVisible(false);
        }
    }
}
