#include "engine/application.h"

#include <SDL.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/frame_clock.h"
#include "engine/log.h"
#include "engine/render/screen.h"
#include "engine/window_events.h"

namespace engine {
namespace {

class DesktopHost : public Host {
public:
    std::string clipboardText() override {
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }
    void setClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

protected:
    bool launchBrowser(const std::string& url) override {
        bool isOpened = false;
        startWithoutStandardOutput([&] { isOpened = SDL_OpenURL(url.c_str()) == 0; });
        return isOpened;
    }
};

Screen& openWindow(const WindowOptions& options) {
    auto opened = Screen::openWindow(options.title);
    Screen& screen = *opened;
    if (auto icon = Image::decode(readFile(options.iconPath).value_or(Bytes{}))) screen.setIcon(std::move(*icon));
    director().attach(std::move(opened), std::make_unique<DesktopHost>());
    return screen;
}

/// How often a window that makes no frames, as when it is minimised, wakes the game: about as often as the frames do
/// what they do only now and then, such as trying again what failed, so that a game left minimised for hours keeps up.
constexpr std::chrono::seconds kWakeInterval{2};

/// Sleeps while the frames stop, until an event comes or the next wake is due, which the events in between do not put
/// off. `nextWake` is empty while there are frames.
void sleepBetweenWakes(const WindowEvents& events, std::optional<FrameClock::Clock::time_point>& nextWake) {
    const FrameClock::Clock::time_point now = FrameClock::Clock::now();
    if (!nextWake) {
        director().flushRenames();
        nextWake = now + kWakeInterval;
    } else if (now >= *nextWake) {
        director().wake();
        nextWake = now + kWakeInterval;
    }
    events.waitUntil(*nextWake);
}

void runFrames(Screen& screen) {
    WindowEvents events(screen);
    Renderer renderer;
    FrameClock clock;
    clock.restart(FrameClock::Clock::now());
    std::optional<FrameClock::Clock::time_point> nextWake;
    for (events.poll(); !director().hasEnded(); events.poll()) {
        if (!director().isAnimating()) {
            sleepBetweenWakes(events, nextWake);
            clock.restart(FrameClock::Clock::now());
            continue;
        }
        nextWake.reset();
        const float interval = director().frameInterval();
        director().step(interval * static_cast<float>(clock.takeBeats(FrameClock::Clock::now(), interval)));
        director().drawScene(renderer, screen.viewport().pixelsPerPoint());
        screen.present(renderer);
        std::this_thread::sleep_until(clock.nextBeat());
    }
}

}  // namespace

void runInWindow(Application& application, const WindowOptions& options) {
    Screen& screen = openWindow(options);
    audio().openDevice();
    if (!director().launch(application)) throw std::runtime_error("the game could not start");
    runFrames(screen);
    director().enterBackgroundAtTheEnd();
    if (!director().endError().empty()) throw std::runtime_error(director().endError());
}

}  // namespace engine
