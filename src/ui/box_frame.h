#pragma once

#include "engine/node.h"
#include "engine/texture.h"

/// Frames of any size from a few small pictures, around the parent's origin. The corner picture is the left-top one
/// and the edge picture the top one; flips and turns make the others.
namespace box_frame {

struct Pictures {
    engine::TexturePtr corner;
    engine::TexturePtr edge;
    engine::TexturePtr fill;

    bool isComplete() const { return corner && edge && fill; }
};

/// A side of 0 becomes that of the usual size.
engine::Size orUsual(engine::Size size, engine::Size usual);
/// Raised, where needed, to make room for two corners each way.
engine::Size withRoomForCorners(engine::Size size, const engine::Texture& corner);

/// `reach` is the place of the right-top corner's outer point.
void addCorners(engine::Node& parent, engine::Vec2 reach, const engine::TexturePtr& corner);
/// The edges, if there is a picture for them, then the corners. Nothing for a size below one corner.
void addOutline(engine::Node& parent, engine::Size size, const engine::TexturePtr& corner,
                const engine::TexturePtr& edge);
/// The fill and the outline, from complete pictures. Answers the size drawn, which has room for the corners.
engine::Size addBox(engine::Node& parent, engine::Size size, const Pictures& pictures);

}  // namespace box_frame
