#pragma once

#include <array>
#include <cstdint>

#include "core/singleton.h"

// The one door by which chance enters the game. Main thread only.
// Bounds may come in either order, and both are included.
namespace vell_util {

/// The system's 48-bit generator on a state of its own, so that no library's draws disturb a repeated run.
class RandomGenerator : public Singleton<RandomGenerator> {
public:
    /// Seeds from the wall clock.
    RandomGenerator();

    void seed(std::int64_t value);
    /// From 0 to 2^31 - 1.
    std::int64_t draw();

private:
    std::array<unsigned short, 3> state_{};
};

/// Makes all further draws repeatable.
void seedRandom(std::int64_t seed);

int getRandomInt(int a, int b);
/// From 0 to n, n included.
int getRandomInt(int n = 32767);
/// The same as getRandomInt.
int Rand(int a, int b);

/// One of 32768 evenly spaced values.
float getRandomFloat(float a, float b);
/// From 0 to x.
float getRandomFloat(float x = 1);

/// True that many times in a hundred.
bool getLottoHundredRate(int percent);

}  // namespace vell_util
