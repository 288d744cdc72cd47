/*
 * Places and resizes a filled rectangle by turning an anchored position into the lower-left corner
 * that the layer stores.
 */
#include "nodes/layer_color_advance.h"

#include "nodes/vell_node.h"

using namespace vell_graphics;

LayerColorAdvance* LayerColorAdvance::create(engine::Vec2 position, engine::Size size, engine::Color4B color,
                                             Anchor anchor, int opacity) {
    auto* layer = engine::make<LayerColorAdvance>(color, size);
    layer->setPosition(getAnchorToPosition(position, size, anchor));
    layer->setAnchorPoint(getAnchorToAnchorPoint(anchor));
    layer->setOpacity(static_cast<uint8_t>(opacity));
    enableCascade(*layer);
    return layer;
}

void LayerColorAdvance::setSize(engine::Size size) {
    const engine::Size growth{size.width - getContentSize().width, size.height - getContentSize().height};
    setContentSize(size);
    // Only the growth is shifted: a centred layer going from 100 to 140 wide moves 20 to the left.
    setPosition(getAnchorToPosition(getPosition(), growth, getAnchorPointToAnchor(getAnchorPoint())));
}
