/*
 * Drives a screen object through its states, touches and callbacks. Setting a state stores it,
 * plays the touch sound on a press and runs the action the record names for it; the per-frame
 * update then moves on once no action is running on the object. Touches are tested against the
 * touch rectangle in the object's own space and handed to the scroll view child when there is one.
 * Callbacks run from copies, and the command and start callbacks get a parameter built from the
 * record at the moment of the call.
 */
#include "ui/ui_object.h"

#include "core/text.h"
#include "engine/format.h"
#include "nodes/node_helpers.h"
#include "nodes/spine_advance.h"
#include "platform/sound_play.h"
#include "ui/scroll_advance.h"
#include "ui/ui_action.h"
#include "ui/ui_scene.h"

using vell_util::isEmptyText;

namespace {

// By value, because a command often gives its own button a new one.
void runCopyOf(CommandFunction function, const CommandFunctionParameter& parameter) {
    // A callback that was never set is skipped, so the callers need no check of their own.
    if (function) function(parameter);
}

}  // namespace

VLUiObject* VLUiObject::create(VLUiScene* scene, const VLUiObjectData& data) {
    return engine::create<VLUiObject>(scene, data);
}

bool VLUiObject::init(VLUiScene* scene, const VLUiObjectData& data) {
    scene_ = scene;
    // The record is copied, so the setters change this object alone. The scene is kept as a plain
    // pointer and is not owned.
    data_ = data;
    return VellNode::init();
}

std::string VLUiObject::getDescription() const {
    return engine::format("<VLUiObject | Tag = %d, Type = %d, Name: %s, pointer: %p>", getTag(),
                          static_cast<int>(data_.objectType), data_.keyName.c_str(), static_cast<const void*>(this));
}

std::string VLUiObject::getText(int index) const {
    // std::ssize is signed, so a negative index compares correctly. With three texts, 0 to 2 are
    // valid, while -1 and 3 give an empty string.
    return index >= 0 && index < std::ssize(data_.texts) ? data_.texts[index] : "";
}

void VLUiObject::setText(const std::string& text, int index) {
    // An index out of range is ignored and the list never grows here, so an object without texts
    // stays without them.
    if (index >= 0 && index < std::ssize(data_.texts)) data_.texts[index] = text;
}

void VLUiObject::setCommandKey(const std::string& key, int index) {
    if (index >= 0 && index < std::ssize(data_.commandKeys)) data_.commandKeys[index] = key;
}

std::string VLUiObject::getSceneStateNodeKey() const {
    return data_.objectType == VLUiObjectType::State ? data_.stateKeyName : "NONE";
}

// The flag is stored even when no twin is found, but visibility changes only with one. The twin's
// own flag is left as it was.
void VLUiObject::setActived(bool actived) {
    actived_ = actived;
    if (VLUiObject* twin = scene_ ? scene_->getUiObjectByName(data_.inactiveKeyName) : nullptr) {
        setVisible(actived);
        twin->setVisible(!actived);
    }
}

void VLUiObject::setState(VLUiState state) {
    // Stored first, because getActionID() and getActionDelay() below read the state from here.
    state_ = state;
    if (state == VLUiState::Pressed) {
        pressed_ = true;
        if (!isEmptyText(data_.touchSound)) SoundPlay::getInstance()->playInstantWav(data_.touchSound);
    } else if (state == VLUiState::Released) {
        pressed_ = false;
    }

    if (const std::string actionId = getActionID(); !isEmptyText(actionId)) {
        runStateAction(actionId);
    } else if (state == VLUiState::EndAction) {
        // An end state without an action stops whatever still runs, so that the next update finds
        // nothing running and goes on to Ended.
        stopAllActions();
    }
}

std::string VLUiObject::getActionID(VLUiState state) const {
    switch (state) {
        case VLUiState::Default: return data_.defaultAction;
        case VLUiState::BeginAction: return data_.beginAction;
        case VLUiState::Pressed: return data_.touchBeginAction;
        case VLUiState::TouchEndAction: return data_.touchEndAction;
        case VLUiState::EndAction: return data_.endAction;
        default: return "NONE";
    }
}

float VLUiObject::getActionDelay() const {
    if (state_ == VLUiState::BeginAction) return data_.beginActionStartFrame;
    return state_ == VLUiState::EndAction ? data_.endActionStartFrame : 0;
}

void VLUiObject::runStateAction(const std::string& actionId) {
    // A display child carries the record's opacity, which leaves the object itself opaque.
    Node* child = display();
    // The base comes from the record and not from the node's present values, so a state entered
    // halfway through another action starts from the same base.
    const VLUiAction::Base base{.position = data_.position, .opacity = child ? 255 : data_.opacity};
    VLUiAction::runAction(this, child ? child : this, actionId, base, getActionDelay());
    playActionAnimation(VLUiAction::getActionSpineAnimation(actionId));
}

void VLUiObject::playActionAnimation(const std::string& animation) {
    SpineAdvance* spine = getSpineAdvance();
    if (!spine || isEmptyText(animation)) return;
    if (animation == "BeforeAnimation") {
        spine->setAnimation(0, savedAnimation_, true);
    } else {
        // Saved on each named animation, so "BeforeAnimation" goes back one step: after idle, then
        // A, then B, it returns to A, not to idle.
        savedAnimation_ = spine->getFinalAnimation(0);
        spine->setAnimation(0, animation, true);
    }
}

void VLUiObject::update(float /*dt*/) {
    // Takes at most one step a frame, and any action running on the object holds it back. A
    // released object without actions goes to TouchEndAction in one update and to Default in the
    // next. Pressed and Default wait for a setState from outside.
    if (getRunningActionCount() == 0) {
        switch (state_) {
            case VLUiState::BeginAction:
            case VLUiState::TouchEndAction: setState(VLUiState::Default); break;
            case VLUiState::Released: setState(VLUiState::TouchEndAction); break;
            case VLUiState::EndAction: setState(VLUiState::Ended); break;
            default: break;
        }
    }
    if (data_.objectType == VLUiObjectType::ScrollBar) updateScrollBarFade();
}

engine::Rect VLUiObject::getBoundingBox() const {
    return {vell_graphics::getAnchorToPosition(touchRect_.origin, touchRect_.size, data_.anchor), touchRect_.size};
}

bool VLUiObject::checkTouchArea(engine::Vec2 worldPoint) const {
    // In the object's own space, where its anchor means the same however it is turned or mirrored.
    const engine::Transform toWorld = getTransformToWorld();
    // An object scaled to nothing has no usable inverse transform, so this test must come before
    // the inverse is taken.
    if (toWorld.apply(touchRect_).isEmpty()) return false;
    return vell_graphics::isTouchRect(touchRect_, toWorld.inverse().apply(worldPoint), data_.anchor);
}

bool VLUiObject::isTouchableAt(engine::Vec2 worldPoint) const {
    if (!objectTouchEnabled_ || !vell_util::isRealVisible(this)) return false;
    const VLUiObject* view = getScrollView();
    // A child scrolled outside its view still has its own rectangle there, so the view must
    // contain the point too. A view without a touch rectangle sets no limit.
    if (view && view->hasTouchRect() && !view->checkTouchArea(worldPoint)) return false;
    return checkTouchArea(worldPoint);
}

bool VLUiObject::touchesBegan(const engine::Touch& touch) {
    if (!isTouchableAt(touch.location)) return false;
    ScrollAdvance* view = getScrollAdvance();
    return !view || view->onTouchBegan(touch);
}

void VLUiObject::touchesMoved(const engine::Touch& touch) {
    if (ScrollAdvance* view = getScrollAdvance(); view && objectTouchEnabled_) view->onTouchMoved(touch);
}

bool VLUiObject::touchesEnded(const engine::Touch& touch) {
    if (!objectTouchEnabled_) return false;
    // The view hears of the end before the location is tested, so a drag that finishes outside the
    // object still ends.
    if (ScrollAdvance* view = getScrollAdvance()) view->onTouchEnded(touch);
    return checkTouchArea(touch.location) && vell_util::isRealVisible(this);
}

void VLUiObject::resetTouch() {
    if (data_.objectType != VLUiObjectType::ScrollView) return;
    if (ScrollAdvance* view = getScrollAdvance()) view->resetTouch();
}

CommandFunctionParameter VLUiObject::commandParameter() {
    CommandFunctionParameter parameter;
    parameter.value1 = data_.commandValue1;
    parameter.value2 = data_.commandValue2;
    // Only the first of the three command keys is passed on.
    parameter.key1 = data_.commandKeys[0];
    parameter.sourceObject = this;
    parameter.sourceScene = scene_;
    return parameter;
}

bool VLUiObject::hasCallback() const {
    return commandFunction_ || startTouchFunction_ || touchPressingBeganFunction_ || touchPressingEndedFunction_;
}

void VLUiObject::runCommandFunction() {
    runCopyOf(commandFunction_, commandParameter());
}

void VLUiObject::startTouch() {
    runCopyOf(startTouchFunction_, commandParameter());
}

void VLUiObject::runTouchPressingBeganFunction() {
    // The pressing callbacks get an empty parameter, so they cannot learn the object or scene from
    // it.
    runCopyOf(touchPressingBeganFunction_, {});
}

void VLUiObject::runTouchPressingEndedFunction() {
    runCopyOf(touchPressingEndedFunction_, {});
}
