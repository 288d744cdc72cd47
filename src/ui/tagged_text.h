#pragma once

#include <string>
#include <string_view>

#include "engine/geometry.h"

/// Prepares a text with colour tags for a `TalkTextLabel`, which by itself breaks lines in the middle of words.
namespace tagged_text {

struct Fit {
    std::string text;  ///< With line breaks in place of some blanks.
    float scale = 1;   ///< At which it stays inside the box.
};

/// A side of 0 is no limit. A text that does not fit even at the smallest scale is left to run on to further pages.
Fit fit(const std::string& text, int fontSize, float lineHeight, engine::Size box);

std::string withoutTags(std::string_view text);

}  // namespace tagged_text
