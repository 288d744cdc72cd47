/*
 * Drives a scene through its life, from Created by way of Begin and Ready to Closing, End and
 * Removable. init builds the layout, and update does nothing until the scene has left Created.
 * setState makes each move and starts its sounds, actions and object states, while update notices
 * when they have finished and makes the next move. Effect scenes attached above and below are
 * begun, closed and updated along with their owner, which counts as ready for removal only
 * together with them.
 */
#include "ui/ui_scene.h"

#include <algorithm>

#include "core/text.h"
#include "engine/format.h"
#include "nodes/graphics.h"
#include "platform/sound_play.h"
#include "ui/ui_action.h"
#include "ui/ui_loader.h"
#include "ui/ui_manager.h"

using vell_util::isEmptyText;

namespace {

void playEffect(const std::string& name) {
    if (!isEmptyText(name)) SoundPlay::getInstance()->playInstantEffect(name + ".wav");
}

void attachEffectScene(VLUiScene* scene, engine::Node* parent, int zOrder, const char* name) {
    scene->fillScreen();
    parent->addChild(scene, zOrder, name);
}

}  // namespace

bool VLUiScene::init(const std::string& keycode, const std::string& beginAction, const std::string& endAction,
                     int opacity, bool useScreenAnchor) {
    if (!VellNode::init()) return false;
    keycode_ = keycode;
    beginAction_ = beginAction;
    endAction_ = endAction;
    readData(keycode, opacity, useScreenAnchor, {});
    // Waits until the layout is complete, so that each view is refreshed with all its content. The
    // exchange empties the list before the walk, and living drops views that are gone.
    for (VLUiObject* view : living(std::exchange(pendingScrollViews_, {}))) view->refreshScrollview(false);
    setUiObjectStateFromVisibleSwitch();
    // Last, so that a screen's override finds the objects built and the switches applied; its
    // false makes init fail.
    return initialize();
}

std::string VLUiScene::getDescription() const {
    return engine::format("<VLUiScene | Tag = %d", getTag());
}

const UiSceneDataBundle& VLUiScene::getSceneData() const {
    return *UiLoader::getInstance()->getUiSceneDataBundle(keycode_);
}

void VLUiScene::setState(VLUiSceneState state) {
    // Stored first, as getActionID reads it just below. begin may call back in here with Ready, so
    // the scene can already be past Begin on return.
    state_ = state;
    if (state == VLUiSceneState::Ready || state == VLUiSceneState::Begin || state == VLUiSceneState::Closing) {
        uiManager().controlSceneVisible();
    }
    if (!isEmptyText(getActionID())) VLUiAction::runAction(this, nullptr, getActionID(), {getPosition()}, 0);
    if (state == VLUiSceneState::Begin && !keycode_.empty()) begin();
    if (state == VLUiSceneState::Closing) close();
}

std::string VLUiScene::getActionID(VLUiSceneState state) const {
    if (state == VLUiSceneState::Begin) return beginAction_;
    // The other states have no action of their own; setState puts the word to isEmptyText before
    // running anything.
    return state == VLUiSceneState::End ? endAction_ : "NONE";
}

void VLUiScene::begin() {
    playEffect(getSceneData().getBeginEffectSound());
    for (VLUiObject* object : getObjects()) object->setState(VLUiState::BeginAction);
    for (VLUiScene* effect : effectScenes()) effect->setState(VLUiSceneState::Begin);
    // With no action to wait for, the scene is Ready within the same call; otherwise
    // finishOwnAction makes the move.
    if (isEmptyText(beginAction_)) setState(VLUiSceneState::Ready);
}

// Starts only the objects' end actions. The scene's own waits for the End state, which
// finishClosing sets once the objects are done.
void VLUiScene::close() {
    playEffect(getSceneData().getEndEffectSound());
    for (VLUiObject* object : getObjects()) object->setState(VLUiState::EndAction);
    for (VLUiScene* effect : effectScenes()) effect->setState(VLUiSceneState::Closing);
}

void VLUiScene::update(float dt) {
    if (state_ == VLUiSceneState::Created) return;
    finishOwnAction();
    const std::vector<VLUiObject*> objects = getObjects();
    for (VLUiObject* object : objects) object->update(dt);
    if (state_ == VLUiSceneState::Ready) updateLongPress(dt);
    // Looked at after the objects' update, so one that ends in this frame counts in this frame.
    // The move from End to Removable comes in the next update at the earliest.
    if (state_ == VLUiSceneState::Closing) finishClosing(objects);
    for (VLUiScene* effect : effectScenes()) effect->update(dt);
}

void VLUiScene::finishOwnAction() {
    if (getRunningActionCount() > 0) return;
    if (state_ == VLUiSceneState::Begin) setState(VLUiSceneState::Ready);
    if (state_ == VLUiSceneState::End) setState(VLUiSceneState::Removable);
}

void VLUiScene::finishClosing(const std::vector<VLUiObject*>& objects) {
    bool allEnded = true;
    // Runs to the end even when one object is unfinished, so that every latecomer starts its end
    // action in the same frame. A scene without objects ends at once.
    for (VLUiObject* object : objects) {
        // One that was added or released since the closing began would never end, and keep the scene open for good.
        if (object->getState() < VLUiState::EndAction) object->setState(VLUiState::EndAction);
        allEnded = allEnded && object->getState() == VLUiState::Ended;
    }
    if (allEnded) setState(VLUiSceneState::End);
}

bool VLUiScene::isSceneDestroyReady() const {
    const auto isRemovable = [](const VLUiScene* scene) { return scene->state_ == VLUiSceneState::Removable; };
    return isRemovable(this) && std::ranges::all_of(effectScenes(), isRemovable);
}

bool VLUiScene::playBGM() {
    const std::string& music = getSceneData().getBGM();
    if (isEmptyText(music)) return false;
    SoundPlay::getInstance()->playBGM(music + ".mp3", true);
    return true;
}

void VLUiScene::fillScreen() {
    const engine::Size screen = vell_graphics::getVisibleSize();
    setContentSize(screen);
    setPosition(screen.center());
    setAnchorPoint(vell_graphics::getAnchorToAnchorPoint(Anchor::Center));
}

std::vector<VLUiScene*> VLUiScene::effectScenes() const {
    std::vector<VLUiScene*> scenes;
    if (upEffectScene_) scenes.push_back(upEffectScene_.get());
    if (downEffectScene_) scenes.push_back(downEffectScene_.get());
    return scenes;
}

void VLUiScene::createUpEffectLayer(VLUiScene* scene, Node* parent, int zOrder) {
    if (!scene || !parent) return;
    upEffectScene_ = scene;
    attachEffectScene(scene, parent, zOrder, "up_effect_layer");
}

void VLUiScene::createDownEffectLayer(VLUiScene* scene, Node* parent, int zOrder) {
    if (!scene || !parent) return;
    downEffectScene_ = scene;
    attachEffectScene(scene, parent, zOrder, "down_effect_layer");
}

void VLUiScene::destroyEffectLayer() {
    for (VLUiScene* effect : effectScenes()) {
        effect->removeAllChildren();
        effect->removeFromParent();
    }
    upEffectScene_ = {};
    downEffectScene_ = {};
}

void VLUiScene::refreshEffectLayerZorder(int zOrder) {
    // An owner at 50 puts its effects at 60 and 40.
    if (upEffectScene_) upEffectScene_->setZOrder(zOrder + kEffectSceneZOffset);
    if (downEffectScene_) downEffectScene_->setZOrder(zOrder - kEffectSceneZOffset);
}

void VLUiScene::setSceneZOrder(int zOrder) {
    setZOrder(zOrder);
    refreshEffectLayerZorder(zOrder);
}

void VLUiScene::setSceneVisible(bool visible) {
    setVisible(visible);
    for (VLUiScene* effect : effectScenes()) effect->setVisible(visible);
}
