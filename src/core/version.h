#pragma once

#include <string>

// What is fixed when the game is built.

/// Logic steps, and frames, per second.
constexpr int getGameFPS() {
    return 60;
}

/// Whether the developer console exists: the CMake option TESSEL_CONSOLE.
bool isEnableCheat();

constexpr int getClientVersion() {
    return 1006;
}

/// The version as the server is told it: "v1006".
inline std::string getSrcVersionName() {
    return "v" + std::to_string(getClientVersion());
}

/// The version as the player is shown it: "v1.0.06 (1006)".
inline std::string getAndroidVersion() {
    return "v1.0.06 (" + std::to_string(getClientVersion()) + ")";
}
