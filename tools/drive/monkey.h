#pragma once

#include <random>
#include <vector>

#include "drive/driven_game.h"

namespace drive {

/// A player without a plan: taps, drags, waits and back keys, aimed mostly at buttons and dogs. It never confirms
/// quitting. Its dice are its own, seeded like the game's, so that it takes no draws away from the game.
class Monkey {
public:
    explicit Monkey(DrivenGame& game) : game_(game), dice_(static_cast<std::uint64_t>(game.seed())) {}

    void play(std::int64_t moves);

private:
    void makeMove();
    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to);

    /// From 0 to `sides` - 1.
    std::size_t roll(std::size_t sides) { return dice_() % sides; }
    engine::Vec2 anywhere();
    /// Anywhere, when there is none.
    engine::Vec2 anyOf(const std::vector<engine::Vec2>& points);

    DrivenGame& game_;
    std::mt19937_64 dice_;
};

}  // namespace drive
