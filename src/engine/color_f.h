#pragma once

#include "engine/color.h"

namespace engine {

/// A colour to compute with: channels from 0 to 1, straight alpha.
struct ColorF {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// This colour multiplied into one of bytes, truncating.
    constexpr Color4B tint(Color4B color) const {
        return {static_cast<uint8_t>(r * color.r), static_cast<uint8_t>(g * color.g), static_cast<uint8_t>(b * color.b),
                static_cast<uint8_t>(a * color.a)};
    }
};

}  // namespace engine
