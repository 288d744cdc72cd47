#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "desktop/game_host.h"
#include "drive/reply_pacer.h"
#include "engine/input.h"

class VLUiObject;

namespace drive {

struct Options : desktop::LaunchOptions {
    std::optional<std::int64_t> seed;  ///< Without one, chance is seeded from the clock.
    std::string now;                   ///< Such as "2030-01-02T03:04:05"; empty for the present.
    int replyDelayFrames = 1;
};

/// Something that a player could not have done. The game goes on.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The game stopped itself, as it could not go on. The program ends with the game's line.
struct Stopped : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The whole game without a window, worked as a player would work it. Time passes only in its calls, in frames of
/// 1/60 s and without sleeping. Points are design points; a path names an object of the top scene (`ui_inspector`).
class DrivenGame {
public:
    /// Launches the game and runs it until the title is up. Throws `std::runtime_error` for an unusable option.
    explicit DrivenGame(const Options& options);
    /// Closes the game as the window's close button does, unless `finish` has.
    ~DrivenGame();

    /// Closes the game as the window's close button does, and ends its run as the window's does (see
    /// `GameHost::finish`): throws `std::runtime_error`, with one line for the player, when a save failed last.
    void finish();

    /// Throws `Stopped` when the game ends itself with an error.
    void step(std::int64_t frames = 1);
    void wait(double seconds);
    /// Runs until that scene is on top and takes touches. Fails when the time is up.
    void until(const std::string& keycode, double seconds);

    // Each fails in the background, and runs a few frames more so that its effect shows.

    void tap(engine::Vec2 point);
    /// Lets a transition end first, as a player would. Fails when the object is absent, hidden or covered.
    void tap(const std::string& path);
    void drag(engine::Vec2 from, engine::Vec2 to);
    void type(const std::string& text);
    void hitKey(engine::Key key);

    /// Whether a touch would reach the top scene now.
    bool takesTouches() const;
    /// Fails when the top scene has no such object.
    VLUiObject& object(const std::string& path) const;

    /// Whether the player has confirmed the quit prompt.
    bool hasQuit() const;
    std::int64_t seed() const { return seed_; }
    const desktop::GameHost& host() const { return host_; }

private:
    /// Holds the device's clock for as long as it lives.
    class Clock {
    public:
        explicit Clock(const std::string& start);
        ~Clock();
        void advanceOneFrame();

    private:
        std::int64_t startMicroseconds_;
        std::int64_t frames_ = 0;
    };

    engine::Input& input() const;
    void awaitTransition(const std::string& path);

    Clock clock_;
    std::int64_t seed_;
    desktop::GameHost host_;
    ReplyPacer pacer_;
    bool finished_ = false;
};

}  // namespace drive
