#pragma once

#include "engine/geometry.h"

// Angles in whole degrees: 0 points along +x, and they grow counter-clockwise.
namespace vell_util {

/// In thousandths.
int Sin(int degrees);
int Cos(int degrees);

/// The point at that angle and distance from the origin.
engine::Vec2 getDirectionPointTo360(int degrees, int length);
/// From 0 to 359; 0 for equal points.
int getPointDirection(engine::Vec2 from, engine::Vec2 to);

}  // namespace vell_util
