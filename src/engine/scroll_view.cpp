#include "engine/scroll_view.h"

#include <algorithm>
#include <utility>

#include "engine/director.h"

namespace engine {
namespace {

constexpr float kDragThresholdPoints = 7;
constexpr float kOverscrollPace = 0.35f;
/// The share of its speed that a fling keeps each frame, within its range and past an end.
constexpr float kFlingFriction = 0.95f;
constexpr float kOverscrollFriction = 0.5f;
constexpr float kRestPointsPerFrame = 0.5f;
/// The weight of the latest frame in a drag's speed: a mouse reports too unevenly to trust one frame.
constexpr float kSpeedSmoothing = 0.6f;
constexpr float kGlideSeconds = 0.15f;
constexpr float kWheelNotchPoints = 80;

constexpr char kDragKey[] = "drag";
constexpr char kFlingKey[] = "fling";
constexpr char kGlideKey[] = "glide";

}  // namespace

ScrollView::ScrollView() : container_(make<Node>()) {
    setClipping(true);
    addChild(container_);
}

Rect ScrollView::getViewRect() const {
    return getTransformToWorld().apply(Rect{{}, getViewSize()});
}

Vec2 ScrollView::getMinOffset() const {
    return {getViewSize().width - getContentSize().width, getViewSize().height - getContentSize().height};
}

Vec2 ScrollView::clamped(Vec2 offset) const {
    const Vec2 least = getMinOffset();
    // Content smaller than the view rests at its top left.
    return {std::min(std::max(offset.x, least.x), 0.f), std::max(std::min(offset.y, 0.f), least.y)};
}

Vec2 ScrollView::alongDirection(Vec2 move) const {
    return {direction_ == ScrollDirection::Vertical ? 0 : move.x,
            direction_ == ScrollDirection::Horizontal ? 0 : move.y};
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) return scrollTo(offset, kGlideSeconds);
    moveContainer(bounceable_ ? offset : clamped(offset));
}

void ScrollView::moveContainer(Vec2 offset) {
    container_->setPosition(offset);
    onScrolled();
}

void ScrollView::onScrolled() {
    if (scrollCallback_) scrollCallback_();
}

void ScrollView::scrollTo(Vec2 offset, float seconds, std::function<void()> completion) {
    stopFling();
    endGlide();
    glideCompletion_ = std::move(completion);
    schedule(kGlideKey, [=, this, from = getContentOffset(), elapsed = 0.f](float dt) mutable {
        elapsed += dt;
        const bool arrived = !(elapsed < seconds);
        moveContainer(arrived ? offset : from + (offset - from) * (elapsed / seconds));
        if (arrived) endGlide();
    });
}

void ScrollView::endGlide() {
    unschedule(kGlideKey);
    if (const auto completion = std::exchange(glideCompletion_, nullptr)) completion();
}

void ScrollView::stopFling() {
    unschedule(kFlingKey);
}

void ScrollView::stepFling() {
    setContentOffset(getContentOffset() + velocity_);
    const bool pastEnd = alongDirection(clamped(getContentOffset()) - getContentOffset()) != Vec2{};
    velocity_ = velocity_ * (pastEnd ? kOverscrollFriction : kFlingFriction);
    if (velocity_.length() > kRestPointsPerFrame) return;
    stopFling();
    springBack();
}

void ScrollView::springBack() {
    const Vec2 way = alongDirection(clamped(getContentOffset()) - getContentOffset());
    if (way != Vec2{} && !isScheduled(kGlideKey)) scrollTo(getContentOffset() + way, kGlideSeconds);
}

void ScrollView::listenToTouches() {
    director().input().listen(this,
                              {.touchBegan = [this](const Touch& touch) { return takesInput() && onTouchBegan(touch); },
                               .touchMoved = [this](const Touch& touch) { onTouchMoved(touch); },
                               .touchEnded = [this](const Touch& touch) { onTouchEnded(touch); }});
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (touchMoved_ || !isVisibleInTree() || !getViewRect().contains(touch.location)) return false;
    stopFling();
    dragging_ = true;
    touchPoint_ = toLocal(touch.location);
    velocity_ = draggedThisFrame_ = {};
    schedule(kDragKey, [this](float) {
        velocity_ = velocity_ * (1 - kSpeedSmoothing) + std::exchange(draggedThisFrame_, {}) * kSpeedSmoothing;
    });
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!dragging_ || !isVisible()) return;
    const Vec2 point = toLocal(touch.location);
    Vec2 move = alongDirection(point - touchPoint_);
    if (!touchMoved_) {
        if (move.length() < kDragThresholdPoints) return;
        endGlide();
        move = {};
    }
    touchPoint_ = point;
    touchMoved_ = true;

    const Vec2 offset = getContentOffset();
    if (clamped(offset).x != offset.x) move.x *= kOverscrollPace;
    if (clamped(offset).y != offset.y) move.y *= kOverscrollPace;
    draggedThisFrame_ += move;
    setContentOffset(offset + move);
}

void ScrollView::onTouchEnded(const Touch&) {
    if (touchMoved_ && isVisible()) schedule(kFlingKey, [this](float) { stepFling(); });
    cancelDrag();
}

void ScrollView::cancelDrag() {
    if (dragging_ && !isScheduled(kFlingKey)) springBack();
    dragging_ = touchMoved_ = false;
    unschedule(kDragKey);
}

bool ScrollView::onWheel(Vec2, float notches) {
    if (dragging_ || glideCompletion_ || !takesInput()) return false;
    const float points = notches * kWheelNotchPoints;
    const Vec2 move = direction_ == ScrollDirection::Horizontal ? Vec2{points, 0} : Vec2{0, -points};
    stopFling();
    endGlide();
    const Vec2 offset = getContentOffset();
    moveContainer(offset + alongDirection(clamped(offset + move) - offset));
    return true;
}

}  // namespace engine
