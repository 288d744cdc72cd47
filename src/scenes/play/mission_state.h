#pragma once

#include "data/kinds.h"

enum class MissionState { Running, Reached, AllDone };

/// How the player stands with the current level of a series of missions.
MissionState missionStateOf(MissionType type);
