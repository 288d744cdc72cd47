/*
 * Gathers drawing helpers that keep no state of their own: blending, layers, lookups of pictures,
 * screen geometry, letter-box bars and films. The geometry starts from the fixed design size and
 * compares it with a frame passed by the caller. `getScreenDifference` gives the bands left over
 * by that fit, and `getScreenAnchorPosition` uses them to reach the frame's edges. With the
 * default frame, which equals the visible area, the bands are zero.
 */
#include "nodes/graphics.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/video_player.h"
#include "nodes/sprite_advance.h"
#include "nodes/textures.h"

using engine::Size;
using engine::Vec2;

namespace vell_graphics {

engine::Blend getBlendOptionFunc(BlendOption option) {
    using enum engine::BlendFactor;
    switch (option) {
        case BlendOption::Lighten: return {OneMinusDstColor, One};
        case BlendOption::Multiply: return {DstColor, OneMinusSrcAlpha};
        case BlendOption::ColorAdd: return {SrcColor, One};
        case BlendOption::DestinationWeighted: return {DstColor, DstAlpha};
        case BlendOption::Alpha: return {SrcAlpha, OneMinusSrcAlpha};
        case BlendOption::Additive: return {SrcAlpha, One};
        default: return engine::kNoBlend;
    }
}

engine::ColorLayer* createColorLayer(Vec2 position, Size size, Anchor anchor, engine::Color4B color) {
    auto* layer = engine::make<engine::ColorLayer>(color, size);
    layer->setPosition(position);
    layer->setAnchorPoint(getAnchorToAnchorPoint(anchor));
    return layer;
}

const engine::SpriteFrame* getSpriteFrameFromPath(const std::string& name) {
    return engine::director().spriteFrames().find(name);
}

engine::TexturePtr getTextureFromPath(const std::string& name) {
    return vell_util::addTextureFromSubPath(name);
}

void removeUnusedTexture() {
    engine::director().textures().removeUnused();
}

Size getWindowSize() {
    return engine::kViewSize;
}

Size getVisibleSize() {
    return engine::kViewSize;
}

Size getFrameSize() {
    return engine::kViewSize;
}

Vec2 getOrigin() {
    return engine::kViewRect.origin;
}

Vec2 getScreenDifference(Size frame) {
    const Size visible = getVisibleSize();
    // The smaller ratio is the one at which the whole visible area fits. Dividing by it turns
    // frame units into points: a 100 by 200 area in a 300 by 400 frame has scale 2, 100 units to
    // spare, 50 on each side, and so a band of 25 points.
    const float scale = std::min(frame.width / visible.width, frame.height / visible.height);
    if (frame.width / frame.height > visible.width / visible.height) {
        return {(frame.width - visible.width * frame.height / visible.height) * 0.5f / scale, 0};
    }
    return {0, (frame.height - frame.width * visible.height / visible.width) * 0.5f / scale};
}

Vec2 getScreenScale(Size frame) {
    const Size visible = getVisibleSize();
    const Vec2 scale{frame.width / visible.width, frame.height / visible.height};
    // For a 100 by 200 area in a 300 by 400 frame, (3, 2) becomes (1.5, 1).
    return scale / std::min(scale.x, scale.y);
}

Vec2 getScreenAnchorPosition(Vec2 offset, Anchor anchor, bool margin, Size frame) {
    const Size visible = getVisibleSize();
    const Vec2 point = anchorPointOr(anchor, Anchor::LeftBottom);
    const Vec2 band = margin ? getScreenDifference(frame) : Vec2{};
    // Maps 0, 0.5 and 1 to -1, 0 and 1, so the band pushes edges outward and leaves the centre in
    // place. With a band of 25, the right edge of a 100-point area moves to 125.
    const Vec2 outward = point * 2 - Vec2{1, 1};
    return offset + Vec2{point.x * visible.width, point.y * visible.height} +
           Vec2{outward.x * band.x, outward.y * band.y};
}

void createScreenLetterBox(engine::Node* parent, const std::string& texturePath, float offset) {
    if (!parent) return;
    for (const bool below : {false, true}) {
        SpriteAdvance* bar = vell_util::createSpriteFromSubPath(texturePath);
        // A picture that cannot be made leaves out its bar without stopping the loop.
        if (!bar) continue;
        const float distance = offset + getVisibleSize().height / 2;
        parent->addChild(bar);
        bar->setPositionY(below ? -distance : distance);
        // Each bar is anchored at the edge facing the view, so its height grows outward and does
        // not change the gap. The lower one is flipped to mirror the upper.
        bar->setAnchorPoint(getAnchorToAnchorPoint(below ? Anchor::Top : Anchor::Bottom));
        bar->setFlippedY(below);
    }
}

void playMovie(engine::Node* parent, const std::string& fileName, bool fullScreen) {
    if (!parent) return;
    auto* player = engine::make<engine::VideoPlayer>();
    player->setContentSize(getVisibleSize());
    player->setAnchorPoint({0, 0});
    player->play(fileName, fullScreen);
    player->setCompletionCallback([player] {
        // Hiding comes before removal, since the parent is reached through the player. The player
        // must therefore still have a parent when the film ends.
        player->getParent()->setVisible(false);
        player->removeFromParent();
    });
    parent->addChild(player);
}

}  // namespace vell_graphics
