#pragma once

#include "engine/geometry.h"

/// The nine points of a box by which it can be placed, in reading order.
enum class Anchor { LeftTop = 1, Top, RightTop, Left, Center, Right, LeftBottom, Bottom, RightBottom };

namespace vell_graphics {

/// The point in the unit square. An unknown anchor acts as `LeftTop` here, but as `LeftBottom` in positions.
engine::Vec2 getAnchorToAnchorPoint(Anchor anchor);
/// The same, with another anchor to stand in for an unknown one.
engine::Vec2 anchorPointOr(Anchor anchor, Anchor fallback);
/// `LeftBottom` unless the point is exactly one of the nine.
Anchor getAnchorPointToAnchor(engine::Vec2 anchorPoint);
/// The lower-left corner of a box of that size whose anchor lies at the position.
engine::Vec2 getAnchorToPosition(engine::Vec2 position, engine::Size size, Anchor anchor);
/// Whether the point lies in the box of the rectangle's size whose anchor lies at its origin. Edges count.
bool isTouchRect(const engine::Rect& rect, engine::Vec2 point, Anchor anchor);

}  // namespace vell_graphics
