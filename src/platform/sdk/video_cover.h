#pragma once

#include <functional>

#include "platform/sdk/overlay.h"

/// Stands in for a rewarded video: a puppy on television and a countdown of three seconds, which cannot be skipped.
class VideoCover : public Overlay {
public:
    /// `onOpened` runs in its first frame, and `onFinished` once it has removed itself.
    VideoCover(std::function<void()> onOpened, std::function<void()> onFinished);

    void update(float dt) override;

private:
    void showElapsedTime();

    std::function<void()> onOpened_;
    std::function<void()> onFinished_;
    engine::Sprite* puppy_ = nullptr;
    engine::Label* countdown_ = nullptr;
    float elapsedSeconds_ = 0;
};
