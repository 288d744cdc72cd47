#pragma once

#include "engine/layer.h"
#include "nodes/anchor.h"

/// A filled rectangle placed by an anchor. Like every layer, its position afterwards is its lower-left corner.
class LayerColorAdvance : public engine::ColorLayer {
public:
    using ColorLayer::ColorLayer;

    /// The low byte of `opacity` replaces the colour's alpha.
    static LayerColorAdvance* create(engine::Vec2 position, engine::Size size, engine::Color4B color, Anchor anchor,
                                     int opacity);

    /// Resizes about the anchor.
    void setSize(engine::Size size);
};
