#pragma once

#include <optional>
#include <vector>

#include "engine/bytes.h"
#include "engine/color.h"
#include "engine/geometry.h"

namespace engine {

/// Pixels in memory with straight alpha, the top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color4B> pixels;

    static Image filled(int width, int height, Color4B color);
    /// Reads a PNG or JPEG file's bytes; nothing when they are damaged or the picture is absurdly large.
    static std::optional<Image> decode(const Bytes& bytes);
    /// The size that a PNG file's header gives; nothing for any other file, and for one that is cut short.
    static std::optional<Size> measurePng(const Bytes& bytes);
    /// Empty on failure.
    Bytes encodePng() const;

    Color4B& at(int column, int row) { return pixels[static_cast<size_t>(row) * width + column]; }
    Color4B at(int column, int row) const { return pixels[static_cast<size_t>(row) * width + column]; }
};

}  // namespace engine
