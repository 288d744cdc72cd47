#include "engine/director.h"

#include <utility>

#include "engine/application.h"
#include "engine/audio.h"
#include "engine/event_scope.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/main_thread.h"
#include "engine/missing.h"
#include "engine/render/screen.h"
#include "engine/text/font.h"

namespace engine {
namespace {

// Only `shutDown` deletes it: the nodes that it would release at exit may need statics that are gone by then.
Director* instance = nullptr;

/// How long a new name may wait for the flush of its directory. A power cut may take back the saves of that last
/// moment, each file whole, and a phone's flash makes each flush cost milliseconds of a frame.
constexpr float kRenamesFlushSeconds = 1;

}  // namespace

Director& director() {
    if (!instance) instance = new Director;
    return *instance;
}

void shutDown() {
    setEventOpener({});  // which belongs to the game that ran
    clearMainThreadQueue();
    if (instance) instance->releaseNodes();
    delete std::exchange(instance, nullptr);
    resetAudio();
    forgetMissingResources();
}

void keepUntilFrameEnds(std::shared_ptr<Node> node) {
    director().pool_.push_back(std::move(node));
}

Director::Director() : host_(std::make_unique<Host>()), fonts_(std::make_unique<FontCache>()) {}

Director::~Director() = default;

void Director::attach(std::unique_ptr<Screen> screen, std::unique_ptr<Host> host) {
    screen_ = std::move(screen);
    host_ = std::move(host);
}

bool Director::launch(Application& application) {
    application_ = &application;
    return application.onLaunched();
}

void Director::enterBackground() {
    if (!std::exchange(inBackground_, true)) sendToBackground();
}

void Director::enterBackgroundAtTheEnd() {
    inBackground_ = true;
    sendToBackground();
}

void Director::sendToBackground() {
    input_.endAllTouches();
    audio().setSuspended(true);
    if (application_) application_->onBackground();
    flushRenames();  // the system may end a process in the background without a word
}

void Director::enterForeground() {
    if (!std::exchange(inBackground_, false)) return;
    audio().setSuspended(false);
    if (application_) application_->onForeground();
}

void Director::runScene(Node* scene) {
    if (scene_) {
        scene_->exit();
        scene_->stopSubtree();
        pool_.push_back(scene_);
    }
    scene_ = scene ? scene->share() : nullptr;
    if (scene_) scene_->enter();
}

void Director::step(float dt) {
    if (!renames_) renames_.emplace();
    runFrame(dt);
    emptyPool();
    textures_.endFrame();
    ++frameCount_;
    renamesAge_ += dt;
    if (renamesAge_ >= kRenamesFlushSeconds) flushRenames();
}

void Director::runFrame(float dt) {
    // One piece of work, whose end still joins the second's run of renames.
    const EventScope frame(Event::Frame);
    if (!paused_) {
        scheduler_.tick(dt);
        runMainThreadQueue();
    }
    audio().advance(dt);
    runCaptures();
}

void Director::wake() {
    const DirectoryFlushes renames;  // ended after the piece, so that what the piece's end renames shares one flush
    const EventScope wake(Event::Wake);
}

void Director::flushRenames() {
    renames_.reset();
    renamesAge_ = 0;
}

void Director::emptyPool() {
    // A dying node may remove its children, which puts them in the pool again.
    while (!pool_.empty()) std::exchange(pool_, {});
}

void Director::releaseNodes() {
    flushRenames();
    runScene(nullptr);
    emptyPool();
    // Callbacks may hold the last shares of nodes, whose destructors still need a director.
    std::exchange(captures_, {});
    std::exchange(input_, {});
    std::exchange(scheduler_, {});
    emptyPool();
}

void Director::drawScene(Renderer& renderer, float pixelsPerPoint) {
    renderer.begin(pixelsPerPoint);
    fonts_->beginFrame(pixelsPerPoint);
    if (scene_) scene_->visit(renderer, {});
}

Image Director::snapshot() {
    if (!screen_) screen_ = Screen::openHidden();
    Renderer renderer;
    drawScene(renderer, 1);
    return screen_->readBack(renderer);
}

void Director::captureToFile(std::string name, CaptureCallback callback) {
    captures_.push_back({std::move(name), std::move(callback)});
}

void Director::runCaptures() {
    for (const Capture& capture : std::exchange(captures_, {})) {
        const std::string path = getWritablePath() + capture.name;
        const bool succeeded = writeSnapshot(path);
        textures_.remove(path);
        if (capture.callback) capture.callback(succeeded, path);
    }
}

bool Director::writeSnapshot(const std::string& path) {
    try {
        const Bytes png = snapshot().encodePng();
        return !png.empty() && writeFile(path, png);
    } catch (const std::runtime_error& error) {
        log("Cannot capture the screen: %s", error.what());
        return false;
    }
}

}  // namespace engine
