#pragma once

#include <chrono>

#include "engine/geometry.h"

union SDL_Event;

namespace engine {

class Screen;

/// Turns the window's events into the engine's input and notifications.
class WindowEvents {
public:
    explicit WindowEvents(const Screen& screen);

    /// Handles all that are waiting.
    void poll();
    /// Sleeps until there is an event or the time has come, and for a few seconds at most.
    void waitUntil(std::chrono::steady_clock::time_point time) const;

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_Event& event) const;
    void handleKeyDown(const SDL_Event& event) const;
    void followFocus();

    const Screen& screen_;
    Vec2 pointer_;
    bool takingText_ = false;
};

}  // namespace engine
