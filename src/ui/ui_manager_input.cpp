// Which touches and keys reach the top scene.

#include <algorithm>

#include "ui/ui_bundles.h"
#include "ui/ui_loader.h"
#include "ui/ui_manager.h"

// Decides which touches and keys the top scene gets and whether they go on to the game. A touch is
// gated in touchesBegan; if an object takes it, its id is kept in followedTouchId_, and moves and
// the release count only for that id. A touch that no object takes may instead arm
// tapOutsideArmed_, which lets the release close the scene.
bool VLUiManager::isTouchBlackList(const std::string& keycode) const {
    return std::ranges::find(touchBlackList_, keycode) != touchBlackList_.end();
}

bool VLUiManager::isTouchAlive() const {
    return sceneStack_.empty() || getTopScene()->getSceneData().getTouchLink() != 0;
}

bool VLUiManager::isAcceptingTouches() const {
    const VLUiScene* top = getTopScene();
    if (!top || top->getState() != VLUiSceneState::Ready || isTouchBlackList(top->getKeycode())) return false;
    const bool effectRuns = topEffectLayer_ && topEffectLayer_->getRunningActionCount() > 0;
    return !effectRuns && !touchLock_ && !isExistSimpleLoading();
}

bool VLUiManager::touchesBegan(const engine::Touch& touch) {
    if (sceneStack_.empty()) return false;
    // While one finger is followed, or the scene is entering, closing or locked, the touch is
    // swallowed so that it can't reach the game beneath.
    if (followedTouchId_ != 0 || !isAcceptingTouches()) return true;
    const Node* space = essentialComponent_->getVisibleParent();
    createTouchEffect(space ? space->toLocal(touch.location) : engine::Vec2{});

    VLUiScene* top = getTopScene();
    const bool taken = top->touchesBegan(touch);
    if (taken) followedTouchId_ = touch.id;
    tapOutsideArmed_ = !taken && top->getSceneData().getTouchWithOutEnd() != 0;
    return taken || !isTouchAlive();
}

bool VLUiManager::touchesMoved(const engine::Touch& touch) {
    if (touch.id != followedTouchId_ || !isAcceptingTouches()) return false;
    getTopScene()->touchesMoved(touch);
    return !isTouchAlive();
}

bool VLUiManager::touchesEnded(const engine::Touch& touch) {
    if (touch.id != followedTouchId_) return false;
    // Cleared before the check below: a release that comes during a lock would otherwise leave the
    // id set, and touchesBegan would refuse later fingers.
    followedTouchId_ = 0;
    const bool beganOutside = std::exchange(tapOutsideArmed_, false);
    if (!isAcceptingTouches()) return false;
    const bool taken = getTopScene()->touchesEnded(touch);
    // The release can run a command that empties the stack, and end() - 1 would then be invalid.
    if (sceneStack_.empty()) return false;

    for (VLUiScene* lower : Scenes(sceneStack_.begin(), sceneStack_.end() - 1)) lower->resetTouchObject();
    const bool tappedOutside = beganOutside && !taken && !sceneStack_.empty() && !isRunningAction();
    // Asked again, as the top scene may have changed since the touch began. requestPop skips the
    // white list that popScene obeys.
    if (tappedOutside && getTopScene()->getSceneData().getTouchWithOutEnd() != 0) requestPop();
    return taken || !isTouchAlive();
}

void VLUiManager::resetTouchedObject() {
    if (VLUiScene* top = getTopScene()) top->resetTouchObject();
}

void VLUiManager::keyBegan(engine::Key key) {
    if (VLUiScene* top = getTopScene()) top->keyBegan(key);
}

void VLUiManager::keyEnded(engine::Key key) {
    if (VLUiScene* top = getTopScene()) top->keyEnded(key);
}

bool VLUiManager::controlBackKeyPressed() {
    if (sceneStack_.empty()) return false;
    if (touchLock_ || isExistEvent() || followedTouchId_ != 0 || networkStartPending_ || isRunningAction()) return true;
    // A scene made in code under a name that no layout lists has no rules for the key, so nothing is asked.
    if (!UiLoader::getInstance()->hasScene(getTopScene()->getKeycode())) return false;
    // Copied before the hook runs, since the hook may change the stack.
    const std::string endType = getTopScene()->getSceneData().getEndType();
    if (essentialComponent_->pressBackKey()) return true;
    // The third kind, "touch_only", ignores the key.
    if (endType == "default") popSceneCommand({});
    if (endType == "end_game") essentialComponent_->pushSceneByEndGame();
    return true;
}
