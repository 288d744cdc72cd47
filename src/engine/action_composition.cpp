/*
 * Combines actions into new ones. Sequences and repeats share `Chain`, which starts each step when
 * its turn comes, while `spawn` starts all its parts together in a `Chorus`. The easings wrap an
 * action and bend the elapsed time before handing it on. Each run is given the time since its own
 * start, and under an easing that time may run backwards or past the end, which both players allow
 * for.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/action.h"

namespace engine::actions {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();
/// How far the back easings swing out: about a tenth of the way.
constexpr double kBackOvershoot = 1.70158;

/// Plays `count` steps in turn, going round the list. A long frame finishes every step that it skips.
class Chain {
public:
    Chain(Node& node, std::shared_ptr<const std::vector<Action>> steps, size_t count, double seconds)
        : node_(&node), steps_(std::move(steps)), count_(count), seconds_(seconds) {}

    // The place in the list is kept between calls. With steps of 1 and 2 seconds, a first call at
    // 1.5 gives the first step its full 1, then starts the second and gives it 0.5.
    void operator()(double elapsed) {
        for (; index_ < count_; ++index_) {
            // A repeat stores its action once and counts the rounds, hence the modulo. An empty
            // list has a count of 0 and never gets here.
            const Action& step = (*steps_)[index_ % steps_->size()];
            // Started only now, so that it reads the node as the step before left it.
            if (!run_) run_ = step.start(*node_);
            // Past the end, the last step gets the excess and stays open, as the easing will come
            // back.
            const bool overshootsEnd = elapsed > seconds_ && index_ + 1 == count_;
            // The first comparison matters at the very end: should the summed step times be
            // rounded to just above the total, the last step would otherwise never finish.
            const bool unfinished = elapsed < seconds_ && elapsed < stepStart_ + step.seconds;
            if (overshootsEnd || unfinished) return run_(elapsed - stepStart_);
            run_(step.seconds);
            run_ = nullptr;
            stepStart_ += step.seconds;
        }
    }

private:
    Node* node_;
    std::shared_ptr<const std::vector<Action>> steps_;
    size_t count_;
    double seconds_;
    size_t index_ = 0;
    double stepStart_ = 0;
    Action::Run run_;
};

Action chain(std::vector<Action> steps, size_t count, double seconds) {
    // Copies of the action share this list, while each start makes a `Chain` with its own
    // progress.
    const auto shared = std::make_shared<const std::vector<Action>>(std::move(steps));
    return {seconds, [=](Node& node) { return Chain(node, shared, count, seconds); }};
}

/// Plays all parts at once. Only the longest follow an easing that overshoots; the others stop at their ends.
class Chorus {
public:
    Chorus(Node& node, const std::vector<Action>& parts, double seconds) : seconds_(seconds) {
        // All parts start before any runs, so each reads the node untouched by the others.
        for (const Action& part : parts) voices_.push_back({part.start(node), part.seconds});
    }

    void operator()(double elapsed) {
        for (Voice& voice : voices_) {
            if (voice.over) continue;
            // A shorter part gets its exact length once, then no more calls. The longest are never
            // marked, so they follow an overshoot and its return.
            voice.over = voice.seconds < seconds_ && elapsed >= voice.seconds;
            voice.run(voice.over ? voice.seconds : elapsed);
        }
    }

private:
    struct Voice {
        Action::Run run;
        double seconds = 0;
        bool over = false;
    };

    std::vector<Voice> voices_;
    double seconds_;
};

Action eased(Action action, std::function<double(double)> curve) {
    const double seconds = action.seconds;
    // Progress through an endless action would stay 0, and 0 times infinity is no number.
    if (seconds == kEndless) return action;
    return {seconds, [seconds, start = std::move(action.start), curve](Node& node) -> Action::Run {
                return [=, run = start(node)](double elapsed) {
                    // The end is passed on exactly, free of the curve's rounding; this also spares
                    // an action of no length the division by 0.
                    run(elapsed == seconds ? seconds : curve(std::clamp(elapsed / seconds, 0.0, 1.0)) * seconds);
                };
            }};
}

double exponentialIn(double t) {
    // The formula gives about 0.001 at 0, so the start is set apart to leave no jump.
    return t == 0 ? 0 : std::exp2(10 * (t - 1));
}

double backIn(double t) {
    // Negative at first: t = 0.5 gives about -0.088, a step back behind the start.
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

}  // namespace

Action sequence(std::vector<Action> steps) {
    double seconds = 0;
    for (const Action& step : steps) seconds += step.seconds;
    const size_t count = steps.size();
    return chain(std::move(steps), count, seconds);
}

Action spawn(std::vector<Action> parts) {
    double seconds = 0;
    for (const Action& part : parts) seconds = std::max(seconds, part.seconds);
    return {seconds, [seconds, parts = std::move(parts)](Node& node) { return Chorus(node, parts, seconds); }};
}

Action repeat(Action action, int times) {
    // The action isn't even started then.
    if (times <= 0) return delay(0);
    const double seconds = action.seconds * times;
    return chain({std::move(action)}, times, seconds);
}

Action forever(Action action) {
    if (action.seconds > 0) return chain({std::move(action)}, std::numeric_limits<size_t>::max(), kEndless);
    // What takes no time would fill a frame without end; it gets one turn a frame.
    return {kEndless,
            [action](Node& node) -> Action::Run { return [action, &node](double) { action.start(node)(0); }; }};
}

Action easeExponentialIn(Action action) {
    return eased(std::move(action), exponentialIn);
}

Action easeExponentialOut(Action action) {
    // The curve mirrored in time and value: t = 0.5 gives 1 - 1/32, about 0.97.
    return eased(std::move(action), [](double t) { return 1 - exponentialIn(1 - t); });
}

Action easeIn(Action action, float rate) {
    // A negative power of 0 would be infinite, so such a rate leaves the action uneased.
    if (rate <= 0) return action;
    return eased(std::move(action), [rate](double t) { return std::pow(t, rate); });
}

Action easeOut(Action action, float rate) {
    if (rate <= 0) return action;
    // With rate 2, t = 0.25 becomes 0.5.
    return easeIn(std::move(action), 1 / rate);
}

Action easeBackIn(Action action) {
    return eased(std::move(action), backIn);
}

Action easeBackOut(Action action) {
    return eased(std::move(action), [](double t) { return 1 - backIn(1 - t); });
}

}  // namespace engine::actions
