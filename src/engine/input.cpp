/*
 * Routes touches, keys, wheel turns and text to their receivers. A new touch is offered to the
 * active subscriptions, newest first, and the first to accept it is stored under the touch's id;
 * moves and the end then look it up there. Keys go to the active subscriptions unless the focused
 * edit box takes them, and text goes to that box alone. Callbacks may change the subscriptions or
 * the held touches, so dispatch works on copies or on entries already taken out.
 */
#include "engine/input.h"

#include "engine/director.h"
#include "engine/edit_box.h"
#include "engine/event_scope.h"

namespace engine {

void Input::listen(Node* owner, InputListener listener) {
    // Subscriptions of vanished owners are cleared out here; until then activeSubscriptions skips
    // them.
    std::erase_if(subscriptions_, [](const Subscription& subscription) { return !subscription.owner; });
    subscriptions_.insert(subscriptions_.begin(), {owner, std::move(listener)});
}

std::vector<Input::Subscription> Input::activeSubscriptions() const {
    std::vector<Subscription> active;
    for (const Subscription& subscription : subscriptions_) {
        if (!subscription.owner || !subscription.owner->isRunning()) continue;
        // The newest running modal listener stands alone, and even newer ones already gathered are
        // dropped. With A, modal B and C from newest to oldest, only B is returned.
        if (subscription.listener.modal) return {subscription};
        active.push_back(subscription);
    }
    return active;
}

void Input::beginTouch(const Touch& touch) {
    const EventScope event;
    if (heldTouches_.contains(touch.id)) endTouch({touch.id, heldTouches_[touch.id].location});
    for (const Subscription& subscription : activeSubscriptions()) {
        if (subscription.listener.touchBegan && subscription.listener.touchBegan(touch)) {
            // The touch is held only after touchBegan has answered, so a touch that nobody takes
            // leaves no entry and its later moves and end are ignored.
            heldTouches_[touch.id] = {subscription, touch.location};
            return;
        }
    }
}

void Input::moveTouch(const Touch& touch) {
    const EventScope event;
    const auto held = heldTouches_.find(touch.id);
    if (held == heldTouches_.end()) return;
    held->second.location = touch.location;
    // A copy, because the callback may end this very touch; that erases the map entry and would
    // destroy the function while it runs.
    const Subscription taker = held->second.taker;
    if (taker.owner && taker.listener.touchMoved) taker.listener.touchMoved(touch);
}

void Input::endTouch(const Touch& touch) {
    const EventScope event;
    // Taking the entry out first means a nested end of the same id finds nothing, while the
    // extracted node keeps the taker alive through the callback.
    const auto held = heldTouches_.extract(touch.id);
    if (!held) return;
    const Subscription& taker = held.mapped().taker;
    if (taker.owner && taker.listener.touchEnded) taker.listener.touchEnded(touch);
}

void Input::endAllTouches() {
    const EventScope event;
    while (!heldTouches_.empty()) {
        // The first entry is looked up afresh each time, since a callback may change the map. The
        // id and location are copied into a new Touch before endTouch removes the entry.
        const auto& [id, held] = *heldTouches_.begin();
        endTouch({id, held.location});
    }
}

void Input::pressKey(Key key) {
    const EventScope event;
    if (focus_ && key == Key::Enter) return focus_->submit();
    if (focus_ && key == Key::Backspace) return focus_->eraseLast();
    for (const Subscription& subscription : activeSubscriptions()) {
        if (subscription.listener.keyPressed) subscription.listener.keyPressed(key);
    }
}

void Input::releaseKey(Key key) {
    const EventScope event;
    // While a box has focus, listeners hear neither the press nor the release of these two keys.
    if (focus_ && (key == Key::Enter || key == Key::Backspace)) return;
    for (const Subscription& subscription : activeSubscriptions()) {
        if (subscription.listener.keyReleased) subscription.listener.keyReleased(key);
    }
}

void Input::turnWheel(Vec2 location, float notches) {
    const EventScope event;
    if (Node* scene = director().scene()) scene->offerWheel(location, notches);
}

void Input::typeText(const std::string& text) {
    const EventScope event;
    if (focus_) focus_->insert(text);
}

void Input::composeText(const std::string& text) {
    const EventScope event;
    if (focus_) focus_->compose(text);
}

EditBox* Input::focus() const {
    return focus_.get();
}

void Input::setFocus(EditBox* box) {
    focus_ = box;
}

}  // namespace engine
