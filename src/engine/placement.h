#pragma once

#include <cmath>
#include <numbers>

#include "engine/geometry.h"

namespace engine {

/// The unit vector that many degrees counter-clockwise from the x axis.
inline Vec2 directionOf(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

/// Where a bone, an attachment or a particle sits in what holds it.
struct Placement {
    Vec2 position;
    float rotation = 0;  ///< Degrees, counter-clockwise.
    Vec2 scale{1, 1};

    Transform toTransform() const {
        const Vec2 along = directionOf(rotation);
        return {along * scale.x, Vec2{-along.y, along.x} * scale.y, position};
    }
};

}  // namespace engine
