#pragma once

#include <string>

namespace engine {

/// The game, as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Gives the director its scene. False ends the run.
    virtual bool onLaunched() = 0;
    /// The window was minimised, or the run is ending: the end tells it also when the window is minimised already.
    virtual void onBackground() {}
    virtual void onForeground() {}
};

struct WindowOptions {
    std::string title;
    std::string iconPath;  ///< A picture among the resources; may be empty.
};

/// Opens a window, launches the application and runs frames until the window is closed, SIGINT or SIGTERM arrives or
/// the director is ended. While the director is not animating (the window is minimised, say) nothing is drawn, and the
/// game is woken every 2 s instead (`Director::wake`). Before it returns, the application is sent to the background,
/// also when it is there already. The caller then shuts the engine down. Throws `std::runtime_error` with one line for
/// the player when there is no display or no OpenGL ES 2, the launch fails or the game ended with an error.
void runInWindow(Application& application, const WindowOptions& options);

}  // namespace engine
