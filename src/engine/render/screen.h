#pragma once

#include <memory>
#include <string>

#include "engine/image.h"
#include "engine/renderer.h"

struct SDL_Window;

namespace engine {

class Rasterizer;

/// Where the view lies in a surface: as large as fits, and centred.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static Viewport fitInto(int surfaceWidth, int surfaceHeight);
    float pixelsPerPoint() const { return static_cast<float>(height) / kViewSize.height; }
};

/// A window, seen or unseen, with an OpenGL ES 2 context. Opening one throws `std::runtime_error` on failure.
class Screen {
public:
    /// Needs no display.
    static std::unique_ptr<Screen> openHidden();
    /// Resizable, and at first fitted to the desktop.
    static std::unique_ptr<Screen> openWindow(const std::string& title);
    ~Screen();

    void setIcon(Image icon);
    /// In the window's pixels, which on a dense display are finer than its coordinates.
    Viewport viewport() const;
    /// Converts the window coordinates of an event.
    Vec2 toWorld(int windowX, int windowY) const;
    /// The reverse, with y counting downward.
    Vec2 toWindow(Vec2 worldPoint) const;

    void present(const Renderer& frame);
    /// Rasterises off screen, one pixel to the point.
    Image readBack(const Renderer& frame);
    /// Rasterises off screen and waits until that is done.
    void rasterize(const Renderer& frame);

private:
    Screen(const std::string& title, Size size, unsigned flags);
    Transform worldToWindow() const;

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::unique_ptr<Rasterizer> rasterizer_;
};

}  // namespace engine
