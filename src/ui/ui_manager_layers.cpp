// What the manager keeps above all scenes. It only places the nodes; the game's hook fills them.

#include "nodes/graphics.h"
#include "ui/ui_manager.h"

namespace {

// Places the effect layer, the loading cover and the letter box above the scenes and finds the
// cover and the letter box again by name. The effect layer must exist first: without it, letter
// box and effect calls do nothing. The loading cover hangs on the manager itself, and its mere
// presence makes isAcceptingTouches refuse touches.
struct LayerPlace {
    const char* name;
    int zOrder;
};

// Scenes get 100 per stack place, so the one at index 199 has 19900 and still lies below.
constexpr LayerPlace kTopEffectLayer{"TopEffectLayer", 20000};
constexpr LayerPlace kSimpleLoading{"simple_loading", 30000};
// A child of the effect layer, so this ranks it only within that layer; the loading cover still
// lies above it.
constexpr LayerPlace kLetterBox{"letter_box", 99999};
constexpr float kLetterBoxFadeSeconds = 0.2f;

VellNode* addCentredNode(engine::Node& parent, const LayerPlace& place) {
    VellNode* node = VellNode::create();
    node->setPosition(vell_graphics::getVisibleSize().center());
    node->setAnchorPoint(vell_graphics::getAnchorToAnchorPoint(Anchor::Center));
    parent.addChild(node, place.zOrder, place.name);
    return node;
}

}  // namespace

void VLUiManager::initEffectLayer() {
    removeChildByName(kTopEffectLayer.name);
    topEffectLayer_ = addCentredNode(*this, kTopEffectLayer);
    topEffectLayer_->setContentSize(vell_graphics::getVisibleSize());
}

void VLUiManager::createLetterBox() {
    if (topEffectLayer_) essentialComponent_->createLetterBox(addCentredNode(*getTopEffectLayer(), kLetterBox));
}

void VLUiManager::setLetterBoxVisible(bool visible) {
    using namespace engine::actions;
    Node* letterBox = topEffectLayer_ ? topEffectLayer_->getChildByName(kLetterBox.name) : nullptr;
    if (!letterBox) return;
    // Otherwise a fade-out still running would hide the box after it was shown again.
    letterBox->stopAllActions();
    letterBox->runAction(visible ? sequence({show(), fadeIn(kLetterBoxFadeSeconds)})
                                 : sequence({fadeOut(kLetterBoxFadeSeconds), hide()}));
}

void VLUiManager::createTouchEffect(engine::Vec2 position) {
    if (topEffectLayer_) essentialComponent_->createTouchEffect(getTopEffectLayer(), position);
}

void VLUiManager::createStarEffect(engine::Vec2 position) {
    if (topEffectLayer_) essentialComponent_->createStarEffect(getTopEffectLayer(), position);
}

bool VLUiManager::isExistSimpleLoading() const {
    return getChildByName(kSimpleLoading.name) != nullptr;
}

void VLUiManager::startSimpleLoading(const std::string& keycode) {
    // Replaced even when a cover is up, so the latest call decides which scene ends it.
    loadingSceneKeycode_ = keycode;
    if (!isExistSimpleLoading()) essentialComponent_->createSimpleLoading(addCentredNode(*this, kSimpleLoading));
}

void VLUiManager::endSimpleLoading() {
    removeChildByName(kSimpleLoading.name);
}

void VLUiManager::updateSimpleLoading() {
    // The scene must exist too, because nothing is running before it has been pushed either.
    if (isExistSimpleLoading() && !isRunningAction() && isScene(loadingSceneKeycode_)) endSimpleLoading();
}
