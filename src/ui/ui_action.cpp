/*
 * Turns an action set of the layout data into one engine action and runs it on a node. runAction
 * first makes the set's visibility flip and jump, then builds an action for each step it finds,
 * and plays them in sequence as often as the set asks. The steps are all built before the first
 * one plays, so they depend on the node's state at that moment and on the base that the caller
 * hands in.
 */
#include "ui/ui_action.h"

#include <algorithm>

#include "core/text.h"
#include "nodes/sprite_advance.h"
#include "ui/ui_loader.h"

using namespace engine::actions;
using engine::Action;
using engine::Node;

namespace {

// Only for the set's starting values; in a step, 0 is what leaves a value alone.
constexpr long long kNoChange = -1;
// A set's scales are whole percentages, while the reader has already divided those of a step.
constexpr float kPercent = 0.01f;
// Both finds and removes the overlay, so a node has at most one from here.
constexpr char kOverlayName[] = "screen_object";
constexpr int kOverlayZOrder = 100;
constexpr uint8_t kOverlayOpacity = 150;

// The numbers come from the layout records, 1 for ExponentialIn up to 6 for BackIn, so the order
// must not change.
enum class MoveType { ExponentialIn = 1, ExponentialOut, EaseIn, EaseOut, BackOut, BackIn };

Action eased(Action action, const UiActionDataBundle& step) {
    switch (static_cast<MoveType>(step.getMovetype())) {
        case MoveType::ExponentialIn: return easeExponentialIn(action);
        case MoveType::ExponentialOut: return easeExponentialOut(action);
        case MoveType::EaseIn: return easeIn(action, step.getMoveValue());
        case MoveType::EaseOut: return easeOut(action, step.getMoveValue());
        case MoveType::BackOut: return easeBackOut(action);
        case MoveType::BackIn: return easeBackIn(action);
    }
    // Any other number, such as the 0 of an absent member, plays without easing.
    return action;
}

Action moveOf(const UiActionDataBundle& step, float seconds, const VLUiAction::Base& base) {
    const engine::Vec2 range{static_cast<float>(step.getXrange()), static_cast<float>(step.getYrange())};
    // Both ranges must hold the base value. With 9999 in X and 0 in Y the node moves by 9999
    // instead.
    return range == engine::Vec2{kActionBaseValue, kActionBaseValue} ? moveTo(seconds, base.position)
                                                                     : moveBy(seconds, range);
}

Action scaleOf(const UiActionDataBundle& step, float seconds, const VLUiAction::Base& base, const Node& node) {
    if (step.getScaleX() == kActionBaseValue && step.getScaleY() == kActionBaseValue) {
        return scaleTo(seconds, base.scaleX, base.scaleY);
    }
    // The change is a share of the base scale, added to the present one: with a base and present
    // scale of 0.5, a step of 0.2 leads to 0.6. A step of 0 keeps that axis as it is.
    return scaleTo(seconds, node.getScaleX() + base.scaleX * step.getScaleX(),
                   node.getScaleY() + base.scaleY * step.getScaleY());
}

Action fadeOf(const UiActionDataBundle& step, float seconds, const VLUiAction::Base& base, const Node& node) {
    if (step.getOpacity() == kActionBaseValue) return fadeTo(seconds, base.opacity);
    // Limiting the change first keeps the sum below from overflowing. The sum needs its own limit:
    // 200 plus 100 ends at 255.
    const long long change = std::clamp(step.getOpacity(), -255LL, 255LL);  // a damaged record may hold any number
    return fadeTo(seconds, std::clamp(node.getOpacity() + change, 0LL, 255LL));
}

// Changes count from the node as it is now, while the set is built, and not from where the step before leaves it.
Action actionOf(const UiActionDataBundle& step, float seconds, const VLUiAction::Base& base, const Node& node) {
    std::vector<Action> parts;
    if (step.getXrange() != 0 || step.getYrange() != 0) parts.push_back(moveOf(step, seconds, base));
    if (step.getScaleX() != 0 || step.getScaleY() != 0) parts.push_back(scaleOf(step, seconds, base, node));
    if (step.getOpacity() != 0) parts.push_back(fadeOf(step, seconds, base, node));
    if (step.getBlinkCount() > 0) parts.push_back(blink(seconds, step.getBlinkCount()));
    if (step.getVisibleToggle() > 0) parts.push_back(node.isVisible() ? hide() : show());
    // The changes of a step run side by side and share one easing. A step without any still takes
    // its time, as a pause.
    return parts.empty() ? delay(seconds) : eased(spawn(std::move(parts)), step);
}

void addOverlay(Node& node, const SpriteAdvance& picture, float seconds) {
    SpriteAdvance* overlay = SpriteAdvance::create();
    overlay->setTexture(picture.getTexture());
    overlay->setTextureRect(picture.getTextureRect());
    overlay->setScale(picture.getScaleX(), picture.getScaleY());
    overlay->setOpacity(0);
    overlay->setBlend(vell_graphics::getBlendOptionFunc(vell_graphics::BlendOption::Lighten));
    node.addChild(overlay, kOverlayZOrder, kOverlayName);
    // One pulse takes twice the step's time, so a step of 0.5 seconds gives a pulse each second.
    // It runs on the overlay itself, apart from the node's sequence.
    overlay->runAction(forever(sequence({fadeTo(seconds, kOverlayOpacity), fadeTo(seconds, 0)})));
}

void updateOverlay(Node& node, const Node* picture, const UiActionDataBundle& step, float seconds) {
    // This happens while the set is built and not when the step plays, so a later step without an
    // overlay takes away the one an earlier step added.
    if (!picture || step.getScreenOjbect() == 0) return node.removeChildByName(kOverlayName);
    const auto* sprite = dynamic_cast<const SpriteAdvance*>(picture);
    if (sprite && !node.getChildByName(kOverlayName)) addOverlay(node, *sprite, seconds);
}

Action repeated(Action pass, long long count) {
    // A negative count never ends; 0 and 1 both play the set once.
    if (count < 0) return forever(pass);
    return count > 1 ? repeat(pass, count) : pass;
}

}  // namespace

void VLUiAction::runAction(Node* node, Node* picture, const std::string& id, const Base& base, float delaySeconds) {
    const UiLoader* loader = UiLoader::getInstance();
    const UiActionSetBundle* set = loader->getUiActionSetBundle(id);
    if (!node || !set) return;
    // The flip and the jump come before the steps are built, because those read the node's
    // visibility, scale and opacity. With a base scale of 1, a jump to 0.5 and a step of 0.5 end
    // at 1.
    if (set->getVisibleToggle() != 0) node->setVisible(!node->isVisible());
    setActionSetOffsetData(node, id, base.position);

    std::vector<Action> steps;
    // The wait is part of the sequence, so a repeating set waits again before each pass. The flip
    // and the jump above do not wait.
    if (delaySeconds > 0) steps.push_back(delay(delaySeconds));
    for (std::size_t i = 0; i < set->actionNames.size(); ++i) {
        // An empty or unknown name drops out together with its time and leaves no gap.
        if (vell_util::isEmptyText(set->actionNames[i])) continue;
        if (const UiActionDataBundle* step = loader->getUiActionDataBundle(set->actionNames[i])) {
            steps.push_back(actionOf(*step, set->actionTimes[i], base, *node));
            updateOverlay(*node, picture, *step, set->actionTimes[i]);
        }
    }
    if (!steps.empty()) node->runAction(repeated(sequence(std::move(steps)), set->getRepeatCount()));
}

void VLUiAction::runAction(Node* node, Node* picture, const std::string& id) {
    if (!node) return;
    // The base is taken before the jump, so a step back to the base also undoes the jump.
    runAction(node, picture, id, {node->getPosition(), node->getScaleX(), node->getScaleY(), node->getOpacity()}, 0);
}

void VLUiAction::setActionSetOffsetData(Node* node, const std::string& id, engine::Vec2 basePosition) {
    const UiActionSetBundle* set = UiLoader::getInstance()->getUiActionSetBundle(id);
    if (!node || !set) return;
    // Positions are offsets from the base, but the scales and the opacity below replace the node's
    // values outright: a ScaleX of 50 gives 0.5 whatever the base is.
    if (set->getValueX() != kNoChange) node->setPositionX(basePosition.x + set->getValueX());
    if (set->getValueY() != kNoChange) node->setPositionY(basePosition.y + set->getValueY());
    if (set->getScaleX() != kNoChange) node->setScaleX(set->getScaleX() * kPercent);
    if (set->getScaleY() != kNoChange) node->setScaleY(set->getScaleY() * kPercent);
    if (set->getOpacity() != kNoChange) node->setOpacity(set->getOpacity());
}

std::string VLUiAction::getActionSpineAnimation(const std::string& id) {
    const UiActionSetBundle* set = UiLoader::getInstance()->getUiActionSetBundle(id);
    // An unknown set answers like one that names no animation.
    return set ? set->getSpineAnimation() : "";
}
