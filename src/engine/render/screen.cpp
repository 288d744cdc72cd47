/*
 * Opens an SDL window with an OpenGL ES 2 context and passes frames to a rasterizer, for showing
 * or for reading back. Both ways of opening set their hints, start video and then construct the
 * screen, an order SDL needs because it reads the driver hint as video starts. One fitting rule,
 * Viewport::fitInto, serves drawing in pixels and the conversion of event positions in window
 * coordinates, so the two agree.
 */
#include "engine/render/screen.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/quiet_errors.h"
#include "engine/render/rasterizer.h"

namespace engine {
namespace {

/// Leaves room for the title bar.
constexpr float kDesktopShare = 0.92f;
constexpr Size kLeastWindowSize = kViewSize * 0.25f;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// It stays started for the rest of the process.
void startVideo() {
    const QuietErrors quiet;
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot use the display");
}

Size fittedWindowSize() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kViewSize;
    // If the view fits the desktop at 2 pixels to the point, the window opens at 1.84 times the
    // view's size.
    return kViewSize * (kDesktopShare * Viewport::fitInto(desktop.w, desktop.h).pixelsPerPoint());
}

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

SDL_Window* createWindow(const std::string& title, Size size, unsigned flags) {
    // SDL chooses the window's pixel format from these as it creates the window, so they have to
    // be set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, rounded(size.width),
                            rounded(size.height), flags | SDL_WINDOW_OPENGL);
}

}  // namespace

Viewport Viewport::fitInto(int surfaceWidth, int surfaceHeight) {
    // The smaller ratio fits both ways and leaves bars on the other axis. The floor of one pixel
    // below keeps worldToWindow invertible when the surface has no size.
    const Size size = kViewSize * std::min(surfaceWidth / kViewSize.width, surfaceHeight / kViewSize.height);
    const int width = std::max(rounded(size.width), 1);
    const int height = std::max(rounded(size.height), 1);
    return {(surfaceWidth - width) / 2, (surfaceHeight - height) / 2, width, height};
}

std::unique_ptr<Screen> Screen::openHidden() {
    // Override priority beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    startVideo();
    return std::unique_ptr<Screen>(new Screen("", {1, 1}, SDL_WINDOW_HIDDEN));
}

std::unique_ptr<Screen> Screen::openWindow(const std::string& title) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    startVideo();
    // Without a display SDL quietly picks a driver that shows nothing. That is only right when it was asked for.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("there is no display to open a window on");
    }
    std::unique_ptr<Screen> screen(
        new Screen(title, fittedWindowSize(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    SDL_SetWindowMinimumSize(screen->window_.get(), rounded(kLeastWindowSize.width), rounded(kLeastWindowSize.height));
    SDL_GL_SetSwapInterval(0);  // The frame clock sets the pace, not the display.
    return screen;
}

// Members die in reverse order, so the rasterizer can still delete its OpenGL objects while the
// context lives. If no window opens, no context is tried and SDL's error is still the window's.
Screen::Screen(const std::string& title, Size size, unsigned flags)
    : window_(createWindow(title, size, flags), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!context_) fail("cannot open a window with OpenGL ES 2");
    // This reference is never given back: Mesa loses memory each time its driver is unloaded.
    SDL_GL_LoadLibrary(nullptr);
    rasterizer_ = std::make_unique<Rasterizer>();
}

// Defined here because the header knows Rasterizer by name alone, and deleting one needs its full
// type.
Screen::~Screen() = default;

void Screen::setIcon(Image icon) {
    // The surface borrows the pixels, so the icon must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

Viewport Screen::viewport() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return Viewport::fitInto(width, height);
}

Transform Screen::worldToWindow() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const Viewport view = Viewport::fitInto(width, height);
    // Window y counts downward: in a window 600 high with a view 400 high, y = 0 lands at 500 and
    // the view's top at 100.
    return {.xAxis = {view.width / kViewSize.width, 0},
            .yAxis = {0, -view.height / kViewSize.height},
            .origin = {static_cast<float>(view.x), static_cast<float>(height - view.y)}};
}

Vec2 Screen::toWorld(int windowX, int windowY) const {
    // Half a unit aims at the middle of the pixel rather than its corner.
    return worldToWindow().inverse().apply(Vec2{windowX + 0.5f, windowY + 0.5f});
}

Vec2 Screen::toWindow(Vec2 worldPoint) const {
    return worldToWindow().apply(worldPoint);
}

void Screen::present(const Renderer& frame) {
    rasterizer_->drawToWindow(frame, viewport());
    SDL_GL_SwapWindow(window_.get());
}

void Screen::rasterize(const Renderer& frame) {
    rasterizer_->drawOffScreen(frame);
}

Image Screen::readBack(const Renderer& frame) {
    rasterize(frame);
    return rasterizer_->readOffScreen();
}

}  // namespace engine
