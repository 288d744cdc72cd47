/*
 * Keeps one 48-bit generator state, seeded from the clock's seconds until a caller reseeds it; an
 * integer, float or percent draw takes exactly one step of that shared sequence.
 */
#include "core/random.h"

#include <algorithm>
#include <cstdlib>

#include "core/clock.h"

namespace vell_util {
namespace {

constexpr int kFloatSteps = 32767;
// What srand48 puts below the seed.
constexpr unsigned short kLowSeedBits = 0x330E;

}  // namespace

RandomGenerator::RandomGenerator() {
    timeval now{};
    getTime(&now);
    seed(now.tv_sec);
}

void RandomGenerator::seed(std::int64_t value) {
    // Bits 0 to 15 of the seed fill the middle word and bits 16 to 31 the high one, so seeds that
    // differ only above bit 31 give the same sequence.
    state_ = {kLowSeedBits, static_cast<unsigned short>(value), static_cast<unsigned short>(value >> 16)};
}

std::int64_t RandomGenerator::draw() {
    return nrand48(state_.data());
}

void seedRandom(std::int64_t seed) {
    RandomGenerator::getInstance()->seed(seed);
}

int getRandomInt(int a, int b) {
    const std::int64_t low = std::min(a, b);
    // Kept in 64 bits because the span of the whole int range, 2^32, does not fit an int. Bounds 3
    // and 1 give low 1 and span 3, hence results 1 to 3.
    const std::int64_t span = std::max(a, b) - low + 1;
    return static_cast<int>(low + RandomGenerator::getInstance()->draw() % span);
}

int getRandomInt(int n) {
    return getRandomInt(0, n);
}

int Rand(int a, int b) {
    return getRandomInt(a, b);
}

float getRandomFloat(float a, float b) {
    const auto [low, high] = std::minmax(a, b);
    const auto step = static_cast<float>(getRandomInt(kFloatSteps));
    return step * (high - low) / kFloatSteps + low;
}

float getRandomFloat(float x) {
    return getRandomFloat(0, x);
}

bool getLottoHundredRate(int percent) {
    return getRandomInt(99) < percent;
}

}  // namespace vell_util
