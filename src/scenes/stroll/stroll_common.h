#pragma once

#include <string>

#include "data/upgrade_loader.h"
#include "engine/color.h"
#include "engine/geometry.h"
#include "progress/upgrade_progress.h"

// What the stroll's screens and their parts have in common.

/// The money in which a walk counts its foot prints until its result pays them.
inline constexpr char kWalkFootPrints[] = "FootPrint";

/// The pack keeps to the middle of the screen, and the world moves past it.
inline constexpr engine::Vec2 kPackCenter = engine::kViewSize.center();

inline constexpr engine::Color3B kStrollMessageColor{253, 247, 235};

/// Whether the pack picks up what lies there.
inline bool isWithinReach(engine::Vec2 point) {
    constexpr float kReachPoints = 110;
    return std::abs(point.x - kPackCenter.x) < kReachPoints && std::abs(point.y - kPackCenter.y) < kReachPoints;
}

inline int strollLevel(StrollUpgradeType type) {
    return StrollUpgradeProgress::getInstance()->getLevel(type);
}

/// The upgrade's effect at the player's level.
inline double strollValue(StrollUpgradeType type) {
    return StrollUpgradeLoader::getInstance()->getValue(type, strollLevel(type));
}
