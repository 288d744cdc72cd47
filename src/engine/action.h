#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Node;

/// The description of a change over time. It is a plain value: copy it, combine it, run it on any number of nodes
/// with `Node::runAction`. A run reads its starting values from the node when its turn comes.
struct Action {
    /// Brings one run to the given time since its start. The last call is given exactly `seconds`.
    using Run = std::function<void(double elapsedSeconds)>;

    double seconds = 0;
    std::function<Run(Node&)> start;
};

namespace actions {

Action delay(float seconds);
Action moveTo(float seconds, Vec2 position);
/// Adds to whatever else moves the node meanwhile.
Action moveBy(float seconds, Vec2 offset);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action fadeTo(float seconds, uint8_t opacity);
/// From the node's present opacity to 255.
Action fadeIn(float seconds);
/// From the node's present opacity to 0.
Action fadeOut(float seconds);
/// Hides and shows the node so many times, and leaves it as it was.
Action blink(float seconds, int times);

// These take no time.
Action show();
Action hide();
Action call(std::function<void()> function);
Action removeSelf();

/// One after the other.
Action sequence(std::vector<Action> steps);
/// All together, for as long as the longest.
Action spawn(std::vector<Action> parts);
Action repeat(Action action, int times);
Action forever(Action action);

Action easeExponentialIn(Action action);
Action easeExponentialOut(Action action);
/// Progress t becomes t to the power of `rate`.
Action easeIn(Action action, float rate);
/// Progress t becomes t to the power of 1 / `rate`.
Action easeOut(Action action, float rate);
/// Draws back before it sets off.
Action easeBackIn(Action action);
/// Overshoots and settles.
Action easeBackOut(Action action);

}  // namespace actions
}  // namespace engine
