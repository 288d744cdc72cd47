/*
 * Passes a scroll view's touches and movement on to a delegate, and notes the place and time at
 * which a touch starts and ends. onTouchBegan writes the start mark and onTouchEnded the end mark,
 * and isLastTouchSwiped compares the two afterwards. The delegate is optional, so a null test
 * guards each call to it.
 */
#include "ui/scroll_advance.h"

#include <cmath>

#include "core/clock.h"
#include "engine/format.h"
#include "nodes/graphics.h"
#include "nodes/vell_node.h"

namespace {

constexpr std::int64_t kSwipeMilliseconds = 300;
constexpr float kSwipePercentOfWidth = 12;

}  // namespace

bool ScrollAdvance::init() {
    enableCascade(*this);
    enableCascade(*getContainer());
    return true;
}

std::string ScrollAdvance::getDebugDescription() const {
    return engine::format("<ScrollAdvance | Tag = %d, Name: %s>", getTag(), getName().c_str());
}

void ScrollAdvance::setContentOffset(engine::Vec2 offset, bool animated, float seconds,
                                     std::function<void()> completion) {
    // The completion moves into the timed scroll, and the return keeps it from also running below.
    if (animated) return setContentOffsetInDuration(offset, seconds, std::move(completion));
    // With one argument this picks the inherited overload, not this method again.
    setContentOffset(offset);
    if (completion) completion();
}

void ScrollAdvance::setContentOffsetInDuration(engine::Vec2 offset, float seconds, std::function<void()> completion) {
    scrollTo(offset, seconds, std::move(completion));
}

bool ScrollAdvance::onTouchBegan(const engine::Touch& touch) {
    if (!isVisibleInTree()) return false;
    // Marked before the base class decides, so even a touch that it refuses replaces the start.
    startSwipe(touch);
    if (!ScrollView::onTouchBegan(touch)) return false;
    if (getDelegate()) getDelegate()->scrollTouchBegan(this);
    return true;
}

void ScrollAdvance::onTouchEnded(const engine::Touch& touch) {
    if (!isVisible()) return cancelDrag();
    ScrollView::onTouchEnded(touch);
    // The end mark has to be set before the delegate hears of the end, or isLastTouchSwiped would
    // compare with the previous touch's end there.
    endSwipe(touch);
    if (getDelegate()) getDelegate()->scrollTouchEnded(this);
}

void ScrollAdvance::startSwipe(const engine::Touch& touch) {
    swipeStart_ = {touch.location, vell_util::getCurrentMillisecond()};
}

void ScrollAdvance::endSwipe(const engine::Touch& touch) {
    swipeEnd_ = {touch.location, vell_util::getCurrentMillisecond()};
}

ScrollAdvance::Swipe ScrollAdvance::isLastTouchSwiped() const {
    if (swipeEnd_.milliseconds - swipeStart_.milliseconds >= kSwipeMilliseconds) return Swipe::None;
    const engine::Vec2 move = swipeEnd_.point - swipeStart_.point;
    const float across = std::abs(move.x);
    const float upright = std::abs(move.y);
    // Both ways count against the width, so that a swipe is as long in any direction.
    const float shortest = vell_graphics::getWindowSize().width * kSwipePercentOfWidth / 100;
    // In a window 1000 wide the move must exceed 120: (130, 40) within 200 ms is Right, but (130,
    // 130) is None, as neither axis is strictly longer.
    if (across > upright && across > shortest) return move.x > 0 ? Swipe::Right : Swipe::Left;
    if (upright > across && upright > shortest) return move.y > 0 ? Swipe::Up : Swipe::Down;
    return Swipe::None;
}

void ScrollAdvance::onScrolled() {
    ScrollView::onScrolled();
    scrollViewDidScroll();
}

void ScrollAdvance::scrollViewDidScroll() {
    if (getDelegate()) getDelegate()->scrollViewDidScroll(this);
}

void ScrollAdvance::scrollViewDidZoom() {
    if (getDelegate()) getDelegate()->scrollViewDidZoom(this);
}
