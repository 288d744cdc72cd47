/*
 * Builds picture nodes and carries out their options. The create functions that take options lead
 * to one init: a path is loaded as a texture, a texture becomes a frame over its whole area, and
 * the frame's init sets the picture and then the options. Later a sprite can take over another
 * node's position on each update.
 */
#include "nodes/sprite_advance.h"

#include "engine/director.h"
#include "engine/files.h"
#include "nodes/vell_node.h"

using vell_graphics::BlendOption;

namespace {

// A file that cannot be read counts as empty text, and nothing is reported here.
std::string readText(const std::string& path) {
    return std::string(asText(engine::readFile(path).value_or(Bytes())));
}

}  // namespace

SpriteAdvance* SpriteAdvance::create() {
    return engine::create<SpriteAdvance>();
}

SpriteAdvance* SpriteAdvance::create(const engine::TexturePtr& texture, const SpriteOptions& options) {
    return engine::create<SpriteAdvance>(texture, options);
}

SpriteAdvance* SpriteAdvance::create(const engine::SpriteFrame* frame, const SpriteOptions& options) {
    return engine::create<SpriteAdvance>(frame, options);
}

SpriteAdvance* SpriteAdvance::create(const std::string& imagePath, const SpriteOptions& options) {
    return create(engine::director().textures().load(imagePath), options);
}

bool SpriteAdvance::init() {
    enableCascade(*this);
    return true;
}

bool SpriteAdvance::init(const engine::TexturePtr& texture, const SpriteOptions& options) {
    if (!texture) return false;
    // The frame is a local, so an override of the virtual init must not keep the pointer beyond
    // the call.
    const engine::SpriteFrame whole{texture, texture->getRect()};
    return init(&whole, options);
}

bool SpriteAdvance::init(const engine::SpriteFrame* frame, const SpriteOptions& options) {
    if (!frame) return false;
    setPicture(*frame);
    initDefaultValues(options);
    return true;
}

void SpriteAdvance::initDefaultValues(const SpriteOptions& options) {
    enableCascade(*this);
    setPosition(options.position);
    setAnchorPoint(vell_graphics::getAnchorToAnchorPoint(options.anchor));
    setScale(options.scaleX, options.scaleY);
    setFlippedX(options.flipX);
    setFlippedY(options.flipY);
    setRotation(static_cast<float>(options.rotation));
    // The cast wraps rather than limits: 300 becomes 44.
    setOpacity(static_cast<uint8_t>(options.opacity));
    applyBlendOption(options.blend, options.color.rgb());
}

// Tint sets a colour and leaves the blend function alone. None falls through to the default and
// changes nothing.
void SpriteAdvance::applyBlendOption(BlendOption option, engine::Color3B tint) {
    switch (option) {
        case BlendOption::Tint: return setColor(tint);
        case BlendOption::Darken: return setBlend(engine::kMultiplyBlend);
        case BlendOption::Lighten:
        case BlendOption::Multiply:
        case BlendOption::ColorAdd:
        case BlendOption::DestinationWeighted: return setBlend(vell_graphics::getBlendOptionFunc(option));
        default: return;
    }
}

// Overwrites the children's own values. Where opacity also cascades, 128 leaves a child at about
// 64, which is 128 * 128 / 255. A child added later is untouched until the next call.
void SpriteAdvance::setOpacity(uint8_t opacity) {
    Sprite::setOpacity(opacity);
    for (Node* child : getChildren()) child->setOpacity(opacity);
}

void SpriteAdvance::setShader(const std::string& vertexFile, const std::string& fragmentFile) {
    setShader(std::make_shared<engine::Shader>(readText(vertexFile), readText(fragmentFile)));
}

// Only a sprite that follows is updated: a list can hold thousands of sprites, and most of them out of view.
void SpriteAdvance::setFollower(Node* follower) {
    follower_ = follower;
    scheduleUpdate();
}

void SpriteAdvance::update(float /*dt*/) {
    // The position is copied without conversion, so the two nodes coincide only if their parents
    // share a coordinate space. Without a follower the sprite stays where it was last put.
    if (follower_) setPosition(follower_->getPosition());
}
