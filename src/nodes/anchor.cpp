/*
 * Converts between `Anchor` values and points of the unit square through one table, on which the
 * box placement and the hit test also rest.
 */
#include "nodes/anchor.h"

#include <algorithm>
#include <array>

using engine::Vec2;

namespace vell_graphics {
namespace {

// Entry n - 1 belongs to the anchor numbered n, so the order must follow the enum. The y axis
// points up, which gives the top row y = 1.
constexpr std::array<Vec2, 9> kAnchorPoints{
    {{0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}}};

}  // namespace

Vec2 getAnchorToAnchorPoint(Anchor anchor) {
    return anchorPointOr(anchor, Anchor::LeftTop);
}

Vec2 anchorPointOr(Anchor anchor, Anchor fallback) {
    const bool known = anchor >= Anchor::LeftTop && anchor <= Anchor::RightBottom;
    return kAnchorPoints[static_cast<size_t>(known ? anchor : fallback) - 1];
}

Anchor getAnchorPointToAnchor(Vec2 anchorPoint) {
    const auto found = std::ranges::find(kAnchorPoints, anchorPoint);
    return found == kAnchorPoints.end() ? Anchor::LeftBottom : static_cast<Anchor>(found - kAnchorPoints.begin() + 1);
}

Vec2 getAnchorToPosition(Vec2 position, engine::Size size, Anchor anchor) {
    const Vec2 point = anchorPointOr(anchor, Anchor::LeftBottom);
    // A 100 by 40 box with `Center` at (0, 0) has its corner at (-50, -20).
    return position - Vec2{point.x * size.width, point.y * size.height};
}

bool isTouchRect(const engine::Rect& rect, Vec2 point, Anchor anchor) {
    return engine::Rect{getAnchorToPosition(rect.origin, rect.size, anchor), rect.size}.contains(point);
}

}  // namespace vell_graphics
