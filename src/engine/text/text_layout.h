#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

enum class HAlign { Left = 0, Center = 1, Right = 2 };
enum class VAlign { Top = 0, Center = 1, Bottom = 2 };

struct TextBox {
    Size size;  ///< A side of 0 fits the text.
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;
    bool maySplitWords = false;  ///< Whether a text still fits when a word of it has to be split.
};

/// What the layout needs to know of a font, in points.
struct TextMetrics {
    float lineHeight = 0;
    float ascent = 0;  ///< From the top of a line down to its baseline.
    /// How far the pen moves from `letter` to `next`, which is 0 at the end of the text.
    std::function<float(char32_t letter, char32_t next)> advance;
};

struct PlacedLetter {
    char32_t code = 0;
    Vec2 pen;  ///< On the baseline, from the lower-left corner of the text's box.
};

struct TextLayout {
    std::vector<PlacedLetter> letters;  ///< One for each character.
    Size size;
    int lineCount = 0;
    bool fits = true;  ///< False when the text is too tall for its box, or a word too wide for a line.
};

/// Breaks a text into lines and aligns them. A text too tall for its box overflows it.
TextLayout layOutText(std::u32string_view text, const TextMetrics& metrics, const TextBox& box);

}  // namespace engine
