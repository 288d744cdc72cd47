#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/files.h"
#include "engine/host.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/scheduler.h"
#include "engine/shader.h"
#include "engine/sprite_frame.h"

namespace engine {

class Application;
class FontCache;
class Screen;

/// The engine itself: it holds the scene and the caches and makes the frames. It needs no window: `step` moves time,
/// `input()` takes input, and nothing is drawn until `snapshot` asks for pixels. Main thread only.
class Director {
public:
    /// Told whether the file was written, and its full path.
    using CaptureCallback = std::function<void(bool succeeded, const std::string& path)>;

    Director();
    ~Director();

    /// Runs the application's launch. The application must outlive its use here.
    bool launch(Application& application);
    /// Each tells the application, unless it is in that state already.
    void enterBackground();
    void enterForeground();
    /// For the end of the run, once the frames have stopped: tells the application that it goes to the background,
    /// also when it is there already, as what it keeps on leaving may have changed, or gone, since it went.
    void enterBackgroundAtTheEnd();
    /// For a window that makes no frames: one piece of work of its own (see Event::Wake), whose renames are flushed at
    /// its end. Whoever makes the frames calls it now and then while they stop.
    void wake();

    /// Replaces the root of the scene graph.
    void runScene(Node* scene);
    Node* scene() const { return scene_.get(); }

    /// Asks whoever makes the frames to stop.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    /// Stops because the game cannot go on: whoever makes the frames stops with this one line for the player.
    void endWithError(std::string line) {
        endError_ = std::move(line);
        ended_ = true;
    }
    /// Empty unless the game ended with an error.
    const std::string& endError() const { return endError_; }

    /// While paused, frames run neither the scheduler nor the main-thread queue.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    /// While not animating, the window makes no frames and sleeps until an event comes.
    void setAnimating(bool animating) { animating_ = animating; }
    bool isAnimating() const { return animating_; }

    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }

    /// One frame, without drawing: the scheduler, the main-thread queue, captures, and the emptying of the pool.
    /// The renames of a second's frames share one flush of their directory, at its end.
    void step(float dt);
    void step() { step(frameInterval_); }
    uint64_t frameCount() const { return frameCount_; }
    /// Flushes the directories that the renames since the last flush have put off. Whoever makes the frames calls it
    /// before it stops making them for a while.
    void flushRenames();

    /// Submits the scene as it stands.
    void drawScene(Renderer& renderer, float pixelsPerPoint);
    /// Rasterises the scene as it stands, one pixel to the point. Throws `std::runtime_error` without OpenGL ES 2.
    Image snapshot();
    /// Writes the next frame as a PNG of that name in the writable directory, and drops a cached texture of the file.
    void captureToFile(std::string name, CaptureCallback callback);

    Scheduler& scheduler() { return scheduler_; }
    Input& input() { return input_; }
    TextureCache& textures() { return textures_; }
    SpriteFrameCache& spriteFrames() { return spriteFrames_; }
    ShaderCache& shaders() { return shaders_; }
    FontCache& fonts() { return *fonts_; }
    Host& host() { return *host_; }

    /// For the window, which brings its own of both.
    void attach(std::unique_ptr<Screen> screen, std::unique_ptr<Host> host);

private:
    friend void keepUntilFrameEnds(std::shared_ptr<Node> node);
    friend void shutDown();

    struct Capture {
        std::string name;
        CaptureCallback callback;
    };

    void sendToBackground();
    /// The frame's work: the game's schedule, the main thread's queue, the sound and the captures.
    void runFrame(float dt);
    void runCaptures();
    bool writeSnapshot(const std::string& path);
    void emptyPool();
    void releaseNodes();

    std::unique_ptr<Screen> screen_;
    std::unique_ptr<Host> host_;
    std::unique_ptr<FontCache> fonts_;
    TextureCache textures_;
    SpriteFrameCache spriteFrames_;
    ShaderCache shaders_;
    Scheduler scheduler_;
    Input input_;
    std::shared_ptr<Node> scene_;
    std::vector<std::shared_ptr<Node>> pool_;
    std::vector<Capture> captures_;
    /// Open from one frame on, and closed by the flush of the renames made while it was open.
    std::optional<DirectoryFlushes> renames_;
    float renamesAge_ = 0;
    Application* application_ = nullptr;
    float frameInterval_ = 1.0f / 60;
    uint64_t frameCount_ = 0;
    bool inBackground_ = false;
    bool paused_ = false;
    bool animating_ = true;
    bool ended_ = false;
    std::string endError_;
};

/// The director, made at first use.
Director& director();

/// Destroys the director with its scene and caches, and forgets queued calls, missing resources and the event
/// opener. The next use starts afresh. Destroy the game's singletons first: some of them are nodes.
void shutDown();

}  // namespace engine
