/*
 * Animates a sprite by changing the texture rectangle it shows. Two separate mechanisms do this:
 * the target move, which the scheduled `update` drives each frame, and the gauge filling, which
 * runs on its own remainder, total and duration. Both read the current rectangle from the sprite
 * and write it back, so they work on the same width. `init` must have succeeded first, because it
 * records the whole picture and schedules the updates.
 */
#include "nodes/dynamic_sprite_advance.h"

#include <algorithm>
#include <cmath>

#include "engine/director.h"
#include "nodes/layer_color_advance.h"

namespace {

constexpr char kBackgroundEffectName[] = "background_effect";
constexpr float kSnapPoints = 1;
constexpr float kLeastGrowthPoints = 1;

// Covers a share of the remaining way: from 0 to 100 with factor 0.3 it gives 30, then 51. The
// steps keep shrinking, so a result less than a point away becomes the target itself.
float approach(float current, float target, float factor, float full) {
    const float next = std::clamp(current + (target - current) * factor, 0.0f, full);
    return std::abs(next - target) < kSnapPoints ? target : next;
}

}  // namespace

DynamicSpriteAdvance* DynamicSpriteAdvance::create(const engine::TexturePtr& texture, const SpriteOptions& options) {
    return engine::create<DynamicSpriteAdvance>(texture, options);
}

DynamicSpriteAdvance* DynamicSpriteAdvance::create(const engine::SpriteFrame* frame, const SpriteOptions& options) {
    return engine::create<DynamicSpriteAdvance>(frame, options);
}

DynamicSpriteAdvance* DynamicSpriteAdvance::create(const std::string& imagePath, const SpriteOptions& options) {
    return create(engine::director().textures().load(imagePath), options);
}

bool DynamicSpriteAdvance::init(const engine::SpriteFrame* frame, const SpriteOptions& options) {
    if (!SpriteAdvance::init(frame, options)) return false;
    // Kept apart because the moves overwrite the sprite's own rectangle.
    defaultTextureRect_ = frame->rect;
    scheduleUpdate();
    return true;
}

void DynamicSpriteAdvance::setTargetMove(engine::Size size, float factor) {
    targetSize_ = size;
    targetMoving_ = true;
    if (factor > 0) moveFactor_ = factor;
}

void DynamicSpriteAdvance::setTargetMove(float rateX, float rateY, float factor) {
    setTargetMove({defaultTextureRect_.size.width * rateX, defaultTextureRect_.size.height * rateY}, factor);
}

void DynamicSpriteAdvance::update(float /*dt*/) {
    updateTargetMove();
}

void DynamicSpriteAdvance::updateTargetMove() {
    if (!targetMoving_) return;
    const engine::Rect& full = defaultTextureRect_;
    auto [origin, size] = getTextureRect();
    size = {approach(size.width, targetSize_.width, moveFactor_, full.size.width),
            approach(size.height, targetSize_.height, moveFactor_, full.size.height)};

    const Anchor anchor = vell_graphics::getAnchorPointToAnchor(getAnchorPoint());
    // Moving the origin keeps the far edge still: with a picture from x = 10 to 110 and a width of
    // 30, the origin becomes 80. Corner anchors such as `RightBottom` match neither test and leave
    // the origin alone.
    if (anchor == Anchor::Right) origin.x = full.maxX() - size.width;
    if (anchor == Anchor::Bottom) origin.y = full.maxY() - size.height;
    setTextureRect({origin, size});
    // An exact comparison can end the move because `approach` returns the target itself at the
    // end.
    targetMoving_ = size != targetSize_;
}

void DynamicSpriteAdvance::addGaugeRate(float rate, float seconds, std::function<void()> callback) {
    gaugeRemain_ += rate;
    // What is left of an earlier filling is spread over the new duration: 0.5 left plus 1 over 2
    // seconds runs at 0.75 widths a second.
    gaugeTotal_ = gaugeRemain_;
    gaugeDuration_ = seconds;
    gaugeCallback_ = std::move(callback);
}

void DynamicSpriteAdvance::updateGaugeAction(float dt) {
    if (gaugeRemain_ <= 0) return;
    // Keeps the quotient below at 1 or less, and avoids dividing by zero when the duration is 0
    // and time has passed.
    gaugeDuration_ = std::max(gaugeDuration_, dt);
    const float step = std::min(gaugeRemain_, dt / gaugeDuration_ * gaugeTotal_);
    gaugeRemain_ -= step;

    const float fullWidth = getTexture()->getSize().width;
    engine::Rect shown = getTextureRect();
    // A step of 0.001 on a 200-point texture would be 0.2 points and is raised to 1, so the
    // picture can run ahead of `gaugeRemain_`.
    shown.size.width += std::max(fullWidth * step, kLeastGrowthPoints);
    if (shown.size.width >= fullWidth) {
        shown.size.width -= fullWidth;
        if (const auto callback = gaugeCallback_) callback();  // a copy, as it may start the next filling
    }
    // Written after the callback, so it replaces a rectangle that the callback sets on this
    // sprite.
    setTextureRect(shown);
}

void DynamicSpriteAdvance::createBackgroundEffect(engine::Size size, float seconds, int zOrder, engine::Blend blend) {
    using namespace engine::actions;
    removeBackGroundEffect();
    auto* layer = LayerColorAdvance::create({}, size, engine::withAlpha(engine::kWhite), Anchor::LeftBottom, 255);
    layer->setScale(getScaleX(), getScaleY());
    layer->setRotation(getRotation());
    layer->setBlend(blend);
    layer->runAction(sequence({delay(seconds), removeSelf()}));
    addChild(layer, zOrder, kBackgroundEffectName);
}

void DynamicSpriteAdvance::removeBackGroundEffect() {
    removeChildByName(kBackgroundEffectName);
}
