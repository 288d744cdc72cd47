/*
 * Runs a timed cover from its per-frame updates. The first update announces the opening, and the
 * one that reaches the time limit removes the cover and announces the end. In between, the elapsed
 * time alone sets the puppy's pose and the countdown.
 */
#include "platform/sdk/video_cover.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "platform/pending_request.h"

using engine::Vec2;

namespace {

constexpr float kVideoSeconds = 3;
constexpr float kHopsPerSecond = 2;
constexpr float kHopPoints = 26;
constexpr float kTiltDegrees = 8;

// These follow the television, the ribbon and the badge of the backdrop.
constexpr float kMiddle = engine::kViewSize.width / 2;
constexpr Vec2 kHeadingAt{kMiddle, 1006};
constexpr Vec2 kPuppyAt{kMiddle, 640};
constexpr Vec2 kCaptionAt{kMiddle, 318};
constexpr Vec2 kCountdownAt{kMiddle, 150};

}  // namespace

VideoCover::VideoCover(std::function<void()> onOpened, std::function<void()> onFinished)
    : onOpened_(std::move(onOpened)), onFinished_(std::move(onFinished)) {
    addPicture("video_backdrop", engine::kViewSize.center());
    addHeading("Puppy break", 40, kHeadingAt);
    addText("This puppy stands in for a video.\nYour reward is on its way!", 28, kCaptionAt);
    puppy_ = addPicture("video_puppy", kPuppyAt);
    countdown_ = addHeading("", 64, kCountdownAt);
    // Sets the countdown's text before any update has run; it needs both puppy_ and countdown_
    // assigned.
    showElapsedTime();
    scheduleUpdate();
}

void VideoCover::update(float dt) {
    callIfSet(std::exchange(onOpened_, nullptr));
    elapsedSeconds_ += dt;
    if (elapsedSeconds_ < kVideoSeconds) {
        showElapsedTime();
        return;
    }
    removeFromParent();
    callIfSet(onFinished_);
}

void VideoCover::showElapsedTime() {
    // At 0.25 s the swing is 1: the puppy is 26 points up and turned 8 degrees. At 0.75 s it is
    // -1: equally high, but turned the other way.
    const float swing = std::sin(elapsedSeconds_ * kHopsPerSecond * std::numbers::pi_v<float>);
    puppy_->setPosition(kPuppyAt + Vec2{0, std::abs(swing) * kHopPoints});
    puppy_->setRotation(swing * kTiltDegrees);
    // Rounding up shows 3 at the start and 1 with half a second left.
    countdown_->setString(std::to_string(static_cast<int>(std::ceil(kVideoSeconds - elapsedSeconds_))));
}
