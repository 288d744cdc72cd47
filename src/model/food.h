#pragma once

#include <cstdint>
#include <string>

#include "engine/geometry.h"

/// A food on the play field, and the dog that runs to it and stays.
struct Food {
    std::int64_t id = 0;
    std::int64_t level = 0;  ///< Its row of the food table.
    engine::Vec2 target;     ///< Where it lies.
    float time = 0;          ///< Seconds since it was put down.
    engine::Vec2 runner;     ///< Where the running dog is.
    std::string keycode;     ///< The running dog's kind.
};
