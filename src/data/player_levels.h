#pragma once

#include <functional>

#include "core/singleton.h"
#include "data/kinds.h"

/// How the tables learn the player's current levels, which live in the layer of the rules.
/// Until they are connected, the answers are those of a new player.
struct PlayerLevels : Singleton<PlayerLevels> {
    std::function<int(UpgradeType)> upgrade = [](UpgradeType) { return 0; };
    std::function<int(StrollUpgradeType)> strollUpgrade = [](StrollUpgradeType) { return 0; };
    std::function<int(MissionType)> mission = [](MissionType) { return 1; };
};
