/*
 * Draws one rectangle of a texture as a node. The setters keep the node's content size equal to
 * that rectangle's size, and `draw` applies the flips to a copy of the world transform.
 */
#include "engine/sprite.h"

#include "engine/renderer.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Sprite::Sprite(TexturePtr texture) : Sprite() {
    setPicture(std::move(texture));
}

Sprite::Sprite(const SpriteFrame& frame) : Sprite() {
    setPicture(frame);
}

void Sprite::setPicture(TexturePtr texture) {
    // The rectangle is taken before the move below empties the pointer. Without a texture, the
    // content size comes from a default `Rect`.
    setTextureRect(texture ? texture->getRect() : Rect{});
    texture_ = std::move(texture);
}

void Sprite::setPicture(const SpriteFrame& frame) {
    setTextureRect(frame.rect);
    texture_ = frame.texture;
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setContentSize(rect.size);
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!texture_) return;
    const Size size = textureRect_.size;
    Transform toWorld = state.toWorld;
    // Mirrors x and shifts it back into the box: at a width of 100, x 30 becomes -30 + 100 = 70.
    // The flip is the right-hand factor, so it happens in the sprite's own space, before the
    // node's transform.
    if (flippedX_) toWorld = toWorld * Transform{.xAxis = {-1, 0}, .origin = {size.width, 0}};
    if (flippedY_) toWorld = toWorld * Transform{.yAxis = {0, -1}, .origin = {0, size.height}};
    renderer.drawRect({texture_.get(), blend_, getShader().get()}, toWorld, {{}, size}, textureRect_, state.tint);
}

}  // namespace engine
