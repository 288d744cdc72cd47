/*
 * Finds the upright box around the corners of a bounding-box attachment, as the pose places them.
 */
#include "nodes/spine_bounds.h"

#include <algorithm>

void spSkeletonBound_update(SpineBounds& bounds, const engine::Pose& pose, const engine::Slot* slot,
                            const engine::Attachment* attachment) {
    constexpr float kFar = 2147483648.0f;
    if (!slot) return;
    // Cleared before the kind is checked, so a count of 0 tells the caller that nothing was
    // measured.
    bounds.polygonCount = 0;
    if (!attachment) attachment = slot->attachment;
    if (!attachment || attachment->kind != engine::Attachment::Kind::BoundingBox) return;

    std::vector<engine::Vec2> polygon;
    pose.computeWorldVertices(*slot, *attachment, polygon);
    // The box starts inside out, so the first corner sets all four extremes: (3, 5) alone gives 3
    // to 3 and 5 to 5.
    bounds = {.minX = kFar, .minY = kFar, .maxX = -kFar, .maxY = -kFar, .polygonCount = 1};
    for (const auto [x, y] : polygon) {
        bounds.minX = std::min(bounds.minX, x);
        bounds.minY = std::min(bounds.minY, y);
        bounds.maxX = std::max(bounds.maxX, x);
        bounds.maxY = std::max(bounds.maxY, y);
    }
}
