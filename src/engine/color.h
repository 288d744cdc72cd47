#pragma once

#include <cstdint>

namespace engine {

/// The product of two bytes that stand for 0 to 1.
constexpr uint8_t multiplyBytes(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

struct Color3B {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    bool operator==(const Color3B&) const = default;
};

/// A colour with straight (not premultiplied) alpha, unless said otherwise.
struct Color4B {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    bool operator==(const Color4B&) const = default;

    constexpr Color3B rgb() const { return {r, g, b}; }
    constexpr Color4B operator*(Color4B other) const {
        return {multiplyBytes(r, other.r), multiplyBytes(g, other.g), multiplyBytes(b, other.b),
                multiplyBytes(a, other.a)};
    }
    constexpr Color4B premultiplied() const { return *this * Color4B{a, a, a, 255}; }
};

constexpr Color4B withAlpha(Color3B color, uint8_t alpha = 255) {
    return {color.r, color.g, color.b, alpha};
}

constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kBlack{0, 0, 0};

enum class BlendFactor : uint8_t {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstColor,
    OneMinusDstColor,
    DstAlpha,
};

/// How drawn colour meets what is already there. Everything reaches the blender already multiplied by its alpha, so
/// the source factors `SrcAlpha` and `One` mean the same.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    bool operator==(const Blend&) const = default;
};

constexpr Blend kNormalBlend{};
constexpr Blend kAdditiveBlend{BlendFactor::One, BlendFactor::One};
constexpr Blend kMultiplyBlend{BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha};
constexpr Blend kScreenBlend{BlendFactor::One, BlendFactor::OneMinusSrcColor};
constexpr Blend kNoBlend{BlendFactor::One, BlendFactor::Zero};

}  // namespace engine
