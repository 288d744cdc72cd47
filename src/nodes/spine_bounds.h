#pragma once

#include "engine/skeleton/pose.h"

struct SpineBounds {
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;
    int polygonCount = 0;
};

/// Measures a bounding-box attachment in a slot: the one given, or else the one that the slot shows.
/// Any other kind leaves the extremes as they were, with no polygon.
void spSkeletonBound_update(SpineBounds& bounds, const engine::Pose& pose, const engine::Slot* slot,
                            const engine::Attachment* attachment = nullptr);
