#include "engine/skeleton/animation.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kBisections = 16;

float bezier(float first, float second, float t) {
    const float rest = 1 - t;
    return 3 * rest * rest * t * first + 3 * rest * t * t * second + t * t * t;
}

/// The parameter at which a rising Bezier reaches the value.
float solveBezier(float first, float second, float value) {
    float low = 0;
    float high = 1;
    for (int i = 0; i < kBisections; ++i) {
        const float middle = (low + high) / 2;
        (bezier(first, second, middle) <= value ? low : high) = middle;
    }
    return low;
}

}  // namespace

float Curve::progress(float timeShare) const {
    if (kind == Kind::Linear) return timeShare;
    if (kind == Kind::Step) return 0;
    const auto [x1, y1, x2, y2] = controls;
    return bezier(y1, y2, solveBezier(x1, x2, timeShare));
}

const Keyframe& Timeline::keyAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    return next == keys.begin() ? *next : *std::prev(next);
}

Keyframe::Numbers Timeline::numbersAt(float time) const {
    const Keyframe& from = keyAt(time);
    auto numbers = std::get<Keyframe::Numbers>(from.value);
    if (&from == &keys.back() || time <= from.time) return numbers;

    const Keyframe& to = *std::next(&from);
    const float progress = from.curve.progress((time - from.time) / (to.time - from.time));
    const auto& goal = std::get<Keyframe::Numbers>(to.value);
    for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = std::lerp(numbers[i], goal[i], progress);
    return numbers;
}

}  // namespace engine
