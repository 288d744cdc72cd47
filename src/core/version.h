#pragma once

#include <string>

constexpr int getClientVersion() {
    return 1006;
}

/// The version as the server is told it: "v1006".
inline std::string getSrcVersionName() {
    return "v" + std::to_string(getClientVersion());
}
