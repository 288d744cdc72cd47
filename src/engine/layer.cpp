#include "engine/layer.h"

#include "engine/renderer.h"

namespace engine {

Layer::Layer() {
    setContentSize(kViewSize);
    setAnchorPoint({0.5f, 0.5f});
    setPlacedByAnchor(false);
}

ColorLayer::ColorLayer(Color4B color, Size size) {
    setColor(color.rgb());
    setOpacity(color.a);
    setContentSize(size);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.drawRect({nullptr, blend_, getShader().get()}, state.toWorld, {{}, getContentSize()}, {}, state.tint);
}

bool ColorLayer::onWheel(Vec2, float) {
    // A veil over the whole view marks what lies behind it as out of reach.
    return getDisplayedColor().a > 0 && getTransformToWorld().apply(Rect{{}, getContentSize()}).contains(kViewRect);
}

}  // namespace engine
