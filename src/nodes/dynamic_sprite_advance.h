#pragma once

#include <functional>

#include "nodes/sprite_advance.h"

/// A gauge: it shows a part of its picture and moves that part toward a target. Anchored at the right or the bottom
/// it keeps that end of the picture; otherwise the left and the top.
class DynamicSpriteAdvance : public SpriteAdvance {
public:
    /// As those of `SpriteAdvance`.
    static DynamicSpriteAdvance* create(const engine::TexturePtr& texture, const SpriteOptions& options = {});
    static DynamicSpriteAdvance* create(const engine::SpriteFrame* frame, const SpriteOptions& options = {});
    static DynamicSpriteAdvance* create(const std::string& imagePath, const SpriteOptions& options = {});

    using SpriteAdvance::init;
    bool init(const engine::SpriteFrame* frame, const SpriteOptions& options) override;

    /// The whole picture.
    const engine::Rect& getDefaultTextureRect() const { return defaultTextureRect_; }

    /// From the next frame on, each frame covers `factor` of the remaining way: 1 jumps, and 0 keeps the last factor.
    void setTargetMove(engine::Size size, float factor);
    /// The same, by shares of the whole picture.
    void setTargetMove(float rateX, float rateY, float factor);
    bool isTargetMoving() const { return targetMoving_; }
    void updateTargetMove();

    /// Fills by that many more full widths, starting over and calling back each time the bar is full.
    /// It advances only when the owner calls `updateGaugeAction`.
    void addGaugeRate(float rate, float seconds, std::function<void()> callback);
    void updateGaugeAction(float dt);

    /// Lays a white layer over the sprite for a while, in place of an earlier one.
    void createBackgroundEffect(engine::Size size, float seconds, int zOrder, engine::Blend blend);
    void removeBackGroundEffect();

    /// A gauge ignores its follower.
    void update(float dt) override;

private:
    engine::Rect defaultTextureRect_;
    bool targetMoving_ = false;
    engine::Size targetSize_;
    float moveFactor_ = 0.3f;
    std::function<void()> gaugeCallback_;
    float gaugeRemain_ = 0;
    float gaugeTotal_ = 0;
    float gaugeDuration_ = 0;
};
