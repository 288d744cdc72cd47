#pragma once

#include <optional>
#include <string_view>

#include "engine/color.h"

inline constexpr engine::Color3B kDefaultMarkupColor{240, 234, 210};

/// The colour of a lower-case tag name such as "color_red"; nothing for any other name.
std::optional<engine::Color3B> findMarkupColor(std::string_view tag);
