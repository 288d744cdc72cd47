#pragma once

#include "engine/node.h"

namespace engine {

/// A node as large as the view, placed by its lower-left corner and scaled about its centre. A scene is a layer.
class Layer : public Node {
public:
    Layer();
};

/// A layer that fills its content size with its colour and opacity.
class ColorLayer : public Layer {
public:
    ColorLayer() = default;
    ColorLayer(Color4B color, Size size);

    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    bool onWheel(Vec2 worldPoint, float notches) override;

private:
    Blend blend_;
};

}  // namespace engine
