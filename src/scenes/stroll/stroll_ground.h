#pragma once

#include <array>

#include "ui/ui_ref.h"

/// A place to stroll in. Its boxes hold pieces of the costume set of the same number.
enum class BgType { None = 0, School = 1, Seaside = 2, Haunt = 3, Fairyland = 4 };

inline constexpr int kStageCount = 4;

/// The endless ground under a walk: a mosaic of three by three pieces that wraps around the screen.
class StrollGround {
public:
    void bind(const VLUiScene& scene);

    /// Gives every piece one of the stage's tiles, at random.
    void setBgTile(BgType stage);
    void scroll(engine::Vec2 step);

private:
    void bgMove();

    std::array<UiRef, 9> backgrounds;
    /// The plain colour of each stage, which keeps the seams between pieces from showing.
    std::array<UiRef, kStageCount> layers_;
};
