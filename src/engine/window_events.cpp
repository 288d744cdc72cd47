#include "engine/window_events.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/director.h"
#include "engine/edit_box.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr int kMouseTouchId = 0;
constexpr SDL_Keycode kLastLatinKey = 0x24F;
/// A signal that comes just before the wait, or to another thread, does not end it; a wait that is asked for longer
/// still ends this soon, so that such a signal is seen.
constexpr int kLongestWaitMilliseconds = 5000;

std::optional<Key> toKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_F11: return Key::F11;
        case SDLK_F12: return Key::F12;
        default: return std::nullopt;
    }
}

/// A layout such as the Cyrillic has no V; its shortcuts lie where they do on a Latin keyboard.
bool standsInForV(const SDL_Keysym& key) {
    return key.scancode == SDL_SCANCODE_V && key.sym > kLastLatinKey;
}

bool isPaste(const SDL_Keysym& key) {
    if (key.sym == SDLK_INSERT) return key.mod & KMOD_SHIFT;
    return (key.sym == SDLK_v || standsInForV(key)) && (key.mod & (KMOD_CTRL | KMOD_GUI));
}

void paste(const SDL_Keysym& key) {
    if (standsInForV(key)) SDL_FlushEvent(SDL_TEXTINPUT);  // Control does not keep such a key from typing its letter.
    director().input().typeText(director().host().clipboardText());
}

}  // namespace

WindowEvents::WindowEvents(const Screen& screen) : screen_(screen) {
    SDL_StopTextInput();
}

void WindowEvents::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    followFocus();
}

void WindowEvents::waitUntil(std::chrono::steady_clock::time_point time) const {
    using std::chrono::milliseconds;
    // Rounded up, so that the time has come when the wait ends without an event.
    const auto left = std::chrono::ceil<milliseconds>(time - std::chrono::steady_clock::now());
    SDL_WaitEventTimeout(nullptr,
                         static_cast<int>(std::clamp<milliseconds::rep>(left.count(), 0, kLongestWaitMilliseconds)));
}

void WindowEvents::handle(const SDL_Event& event) {
    Input& input = director().input();
    switch (event.type) {
        case SDL_QUIT:  // SDL reports SIGINT and SIGTERM this way too.
            return director().end();
        case SDL_WINDOWEVENT: return handleWindow(event);
        case SDL_MOUSEMOTION:
            pointer_ = screen_.toWorld(event.motion.x, event.motion.y);
            return input.moveTouch({kMouseTouchId, pointer_});
        case SDL_MOUSEBUTTONDOWN:
            pointer_ = screen_.toWorld(event.button.x, event.button.y);
            if (event.button.button != SDL_BUTTON_LEFT || !kViewRect.contains(pointer_)) return;
            return input.beginTouch({kMouseTouchId, pointer_});
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return input.endTouch({kMouseTouchId, screen_.toWorld(event.button.x, event.button.y)});
        case SDL_MOUSEWHEEL: return input.turnWheel(pointer_, event.wheel.preciseY - event.wheel.preciseX);
        case SDL_KEYDOWN: return handleKeyDown(event);
        case SDL_KEYUP:
            if (const auto key = toKey(event.key.keysym.sym)) input.releaseKey(*key);
            return;
        case SDL_TEXTINPUT: return input.typeText(event.text.text);
        case SDL_TEXTEDITING: return input.composeText(event.edit.text);
        default: return;
    }
}

void WindowEvents::handleWindow(const SDL_Event& event) const {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return director().enterBackground();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return director().enterForeground();
        // The button's release would go to another window.
        case SDL_WINDOWEVENT_FOCUS_LOST: return director().input().endAllTouches();
        default: return;
    }
}

void WindowEvents::handleKeyDown(const SDL_Event& event) const {
    if (isPaste(event.key.keysym)) return paste(event.key.keysym);
    const auto key = toKey(event.key.keysym.sym);
    if (key && (!event.key.repeat || key == Key::Backspace)) director().input().pressKey(*key);
}

void WindowEvents::followFocus() {
    const EditBox* box = director().input().focus();
    if (takingText_ == (box != nullptr)) return;
    takingText_ = box != nullptr;
    if (!box) return SDL_StopTextInput();
    // An input method shows its candidates beside this place.
    const Vec2 corner = screen_.toWindow(box->toWorld({}));
    SDL_Rect place{static_cast<int>(corner.x), static_cast<int>(corner.y), 1, 1};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

}  // namespace engine
