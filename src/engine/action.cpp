/*
 * Builds the actions that change a node directly. Each works in two stages: the action holds only
 * its settings, and starting it on a node reads the node's present state and answers a run, which
 * is then called with the time elapsed. Each run has its own state, so one action can serve
 * several nodes. A run refers to its node without owning it, so the node must outlive the run.
 */
#include "engine/action.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/node.h"

namespace engine::actions {
namespace {

/// An action whose `begin(node)` answers a function of the progress. That is 0 to 1, or beyond under a back easing.
template <class Begin>
Action tween(float duration, Begin begin) {
    // A negative duration counts as none.
    const double seconds = std::max(duration, 0.f);
    return {seconds, [=](Node& node) -> Action::Run {
                return [seconds, apply = begin(node)](double elapsed) mutable {
                    // Without a duration there is nothing to divide by, and the first call already
                    // brings the end state.
                    apply(seconds > 0 ? static_cast<float>(elapsed / seconds) : 1.f);
                };
            }};
}

Action instant(std::function<void(Node&)> effect) {
    return tween(0, [=](Node& node) {
        // A run may be called again after its end, so `done` lets the effect happen once per run.
        // It is set before the effect begins.
        return [effect, &node, done = false](float) mutable {
            if (!std::exchange(done, true)) effect(node);
        };
    });
}

Vec2 lerp(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

}  // namespace

Action delay(float seconds) {
    return tween(seconds, [](Node&) { return [](float) {}; });
}

Action moveTo(float seconds, Vec2 position) {
    return tween(seconds, [=](Node& node) {
        // The position is set outright, which undoes whatever else moved the node since the last
        // frame.
        return
            [=, &node, from = node.getPosition()](float progress) { node.setPosition(lerp(from, position, progress)); };
    });
}

Action moveBy(float seconds, Vec2 offset) {
    return tween(seconds, [=](Node& node) {
        // Measuring from the start, not from the last frame, keeps rounding errors from adding up.
        return [=, &node, from = node.getPosition(), last = node.getPosition()](float progress) mutable {
            // What the node has moved beyond `last` is someone else's doing and shifts the start.
            // With an offset of 10, half-way puts it at 5; if another action brings it to 8,
            // `from` becomes 3 and the end 13.
            from += node.getPosition() - last;
            last = from + offset * progress;
            node.setPosition(last);
        };
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = Vec2{node.getScaleX(), node.getScaleY()}](float progress) {
            const Vec2 scale = lerp(from, {scaleX, scaleY}, progress);
            node.setScale(scale.x, scale.y);
        };
    });
}

Action fadeTo(float seconds, uint8_t opacity) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.getOpacity()](float progress) {
            // A back easing can lead below 0 or above 255, which the cast couldn't hold.
            node.setOpacity(static_cast<uint8_t>(std::clamp(std::lerp(from, opacity, progress), 0.0, 255.0)));
        };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action blink(float seconds, int times) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, wasVisible = node.isVisible()](float progress) {
            // Each round is hidden first, then shown: with 2 times, progress 0.2 gives phase 0.4,
            // hidden, and 0.3 gives 0.6, shown.
            const float phase = std::fmod(progress * static_cast<float>(times), 1.f);
            node.setVisible(progress >= 1 ? wasVisible : phase > 0.5f);
        };
    });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) {
        // Calling an empty `std::function` would throw.
        if (function) function();
    });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

}  // namespace engine::actions
