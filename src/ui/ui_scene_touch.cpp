// How a scene hands a touch to one of its objects.

#include <algorithm>
#include <ranges>

#include "ui/scroll_advance.h"
#include "ui/ui_manager.h"

namespace {

constexpr float kLongPressSeconds = 0.1f;
constexpr float kDragPoints = 10;

bool canBePressed(const VLUiObject& object) {
    return object.hasTouchRect() && object.getState() == VLUiState::Default;
}

}  // namespace

bool VLUiScene::takesTouches() const {
    return state_ == VLUiSceneState::Ready && !uiManager().getTouchLock();
}

void VLUiScene::setSceneTouchEnabled(bool enabled) {
    for (VLUiObject* object : getObjects()) object->setObjectTouchEnabled(enabled);
}

VLUiObject* VLUiScene::findTouchTarget(engine::Vec2 worldPoint) const {
    for (VLUiObject* object : getObjects() | std::views::reverse) {
        if (canBePressed(*object) && object->isTouchableAt(worldPoint)) return object;
    }
    return nullptr;
}

bool VLUiScene::touchesBegan(const engine::Touch& touch) {
    if (!takesTouches()) return false;
    resetTouchObjectWithAllObjects();
    for (VLUiObject* object : getObjects() | std::views::reverse) {
        if (canBePressed(*object) && object->touchesBegan(touch)) {
            touchBeganObject(touch, object);
            return true;
        }
    }
    return false;
}

void VLUiScene::touchesMoved(const engine::Touch& touch) {
    if (!takesTouches() || !touchedObject_) return;
    if (touch.location.distance(touchBeganPosition_) > kDragPoints) handOverToScrollView(touch);
    if (touchedObject_) touchedObject_->touchesMoved(touch);
}

bool VLUiScene::touchesEnded(const engine::Touch& touch) {
    if (!takesTouches()) return true;
    bool endedInside = false;
    if (VLUiObject* object = touchedObject_.get()) {
        release(object);
        endedInside = object->touchesEnded(touch);
        if (endedInside) object->runCommandFunction();
    }
    resetTouchObjectWithAllObjects();
    return endedInside;
}

void VLUiScene::handOverToScrollView(const engine::Touch& touch) {
    for (VLUiObject* view = touchedObject_->getScrollView(); view; view = view->getScrollView()) {
        if (view->touchesBegan(touch)) return touchMovedObject(touch, view);
    }
}

void VLUiScene::touchBeganObject(const engine::Touch& touch, VLUiObject* object) {
    press(object, touch.location);
    object->startTouch();
}

void VLUiScene::touchMovedObject(const engine::Touch& touch, VLUiObject* object) {
    release(touchedObject_.get());
    runTouchPressingEndCommand();
    press(object, touch.location);
}

void VLUiScene::press(VLUiObject* object, engine::Vec2 position) {
    touchedObject_ = object;
    touchBeganPosition_ = position;
    touchPressingStarted_ = false;
    touchPressTime_ = 0;
    object->setState(VLUiState::Pressed);
    setLinkedObjectState(object, VLUiState::Pressed);
}

void VLUiScene::release(VLUiObject* object) {
    object->setState(VLUiState::Released);
    setLinkedObjectState(object, VLUiState::Released);
}

void VLUiScene::setLinkedObjectState(VLUiObject* object, VLUiState state) {
    const int link = object->getLinkedUniqueKey();
    if (link <= 0) return;
    for (VLUiObject* other : getObjects()) {
        if (other != object && other->getUniqueKey() == link) other->setState(state);
    }
}

void VLUiScene::resetTouchObject() {
    if (touchedObject_) release(touchedObject_.get());
    resetTouchObjectWithAllObjects();
}

void VLUiScene::resetTouchObjectWithAllObjects() {
    runTouchPressingEndCommand();
    touchedObject_ = {};
    for (VLUiObject* object : getObjects() | std::views::reverse) {
        if (object->getState() == VLUiState::Pressed) object->setState(VLUiState::Released);
        object->resetTouch();
    }
}

void VLUiScene::updateLongPress(float dt) {
    if (!touchedObject_) return;
    touchPressTime_ += dt;
    if (touchPressTime_ > kLongPressSeconds) runTouchPressingStartCommand();
}

void VLUiScene::runTouchPressingStartCommand() {
    if (touchedObject_ && !std::exchange(touchPressingStarted_, true)) touchedObject_->runTouchPressingBeganFunction();
}

void VLUiScene::runTouchPressingEndCommand() {
    if (touchedObject_) touchedObject_->runTouchPressingEndedFunction();
}

void VLUiScene::setScrollFocus(ScrollAdvance* view, float x, float speed, std::function<void()> done) {
    if (!view) {
        if (done) done();
        return;
    }
    const float leftmost = std::min(view->getViewSize().width - view->getContentSize().width, 0.0f);
    const float offset = std::clamp(-x, leftmost, 0.0f);
    uiManager().setTouchLock(true);
    view->setContentOffset({offset, 0}, true, speed > 0 ? -offset / speed : 0, [done = std::move(done)] {
        uiManager().setTouchLock(false);
        if (done) done();
    });
}

void VLUiScene::setScrollFocus(const std::string& viewName, float x, float speed, std::function<void()> done) {
    const VLUiObject* view = getUiObjectByName(viewName);
    setScrollFocus(view ? view->getScrollAdvance() : nullptr, x, speed, std::move(done));
}

void VLUiScene::setGuideFocus(const std::string& objectName, float speed, std::function<void()> done) {
    const VLUiObject* object = getUiObjectByName(objectName);
    const VLUiObject* owner = object ? object->getScrollView() : nullptr;
    ScrollAdvance* view = owner ? owner->getScrollAdvance() : nullptr;
    const float x = view ? object->getPositionX() - view->getViewSize().width / 2 : 0;
    setScrollFocus(view, x, speed, std::move(done));
}
