/*
 * Intersects rectangles, and maps them through transforms and back.
 */
#include "engine/geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
    const Vec2 high{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
    // Rectangles that only touch give an empty one.
    if (high.x <= low.x || high.y <= low.y) return {low, {}};
    return {low, {high.x - low.x, high.y - low.y}};
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // An axis that points left or down moves the low corner: a width mapped to -4 shifts it by -4.
    const Vec2 overhang{std::min(across.x, 0.f) + std::min(up.x, 0.f), std::min(across.y, 0.f) + std::min(up.y, 0.f)};
    return {apply(rect.origin) + overhang, {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Transform Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // A transform that flattens the plane has no inverse; the answer maps everything to zero.
    if (determinant == 0) return {{}, {}, {}};
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // Needs the inverted axes, so it comes after them.
    result.origin = -result.applyToOffset(origin);
    return result;
}

}  // namespace engine
