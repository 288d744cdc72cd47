#pragma once

/// The photo album into which the game's pictures are saved.
inline constexpr char ALBUMNAME[] = "HalVorine";
