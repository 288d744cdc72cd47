#pragma once

#include "engine/node.h"
#include "engine/sprite_frame.h"

namespace engine {

/// Shows a rectangle of a texture; without a texture it shows nothing.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(TexturePtr texture);
    explicit Sprite(const SpriteFrame& frame);

    /// Shows the whole texture.
    void setPicture(TexturePtr texture);
    void setPicture(const SpriteFrame& frame);

    const TexturePtr& getTexture() const { return texture_; }
    /// Keeps the texture rectangle.
    void setTexture(TexturePtr texture) { texture_ = std::move(texture); }
    /// In pixels from the texture's top left.
    const Rect& getTextureRect() const { return textureRect_; }
    /// Its size becomes the content size.
    void setTextureRect(const Rect& rect);

    /// A flip mirrors the picture within its box and leaves the children alone.
    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    TexturePtr texture_;
    Rect textureRect_;
    Blend blend_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
