/*
 * Works the game frame by frame without a window. Time passes only through `step`, which lets
 * replies in, moves the held clock and then runs the director; the waiting and input methods are
 * built on it. A tap by path first waits for a running transition, then looks the object up and
 * touches a point where it can be reached. What cannot be done throws `Failure`, while an error
 * that ends the game throws `Stopped` from `step`.
 */
#include "drive/driven_game.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "core/clock.h"
#include "core/random.h"
#include "core/version.h"
#include "drive/ui_inspector.h"
#include "engine/director.h"
#include "engine/log.h"
#include "net/http_client.h"
#include "platform/sdk/overlay.h"
#include "ui/ui_manager.h"

using engine::director;
using engine::Vec2;

namespace drive {
namespace {

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;
constexpr int kLaunchFrames = 2;
constexpr int kPressFrames = 3;  // shorter than a long press
constexpr int kDragFrames = 12;
constexpr int kAfterInputFrames = 6;
// At 60 frames a second this is 0.75 s, after which `awaitTransition` returns anyway and leaves
// the caller's own checks to name the trouble.
constexpr int kLongestTransitionFrames = 45;

// Rounds to the nearest frame: 0.41 s is 24.6 frames and becomes 25.
std::int64_t framesIn(double seconds) {
    return std::llround(seconds * getGameFPS());
}

std::int64_t parseSeconds(const std::string& text) {
    std::tm fields{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
    // Kept before `timegm` normalizes the fields: February 30 of 2030 turns into March 2, and 2
    // differs from 30. The time is taken as UTC.
    const int dayAsWritten = fields.tm_mday;
    const std::int64_t seconds = timegm(&fields);  // which turns February 30 into a day of March
    if (!rest || *rest != '\0' || fields.tm_mday != dayAsWritten || seconds < 0) {
        throw std::runtime_error("--now needs a time such as 2030-01-02T03:04:05, not \"" + text + '"');
    }
    return seconds;
}

/// A video or another screen of the host lies over the game.
bool isOverlaid() {
    return std::ranges::any_of(director().scene()->getChildren(),
                               [](engine::Node* node) { return dynamic_cast<Overlay*>(node) != nullptr; });
}

VLUiObject* findObject(const std::string& path) {
    const VLUiScene* top = uiManager().getTopScene();
    return top ? ui_inspector::resolve(*top, path) : nullptr;
}

std::string topKeycode() {
    const VLUiScene* top = uiManager().getTopScene();
    return top ? top->getKeycode() : "nothing";
}

}  // namespace

DrivenGame::Clock::Clock(const std::string& start)
    : startMicroseconds_((start.empty() ? vell_util::getLocalSecond() : parseSeconds(start)) * kMicrosecondsPerSecond) {
    vell_util::holdClockAt(startMicroseconds_);
}

DrivenGame::Clock::~Clock() {
    vell_util::releaseClock();
}

void DrivenGame::Clock::advanceOneFrame() {
    ++frames_;
    // Computed from the frame count, so rounding does not add up: 60 frames give exactly 1,000,000
    // microseconds, where 60 steps of 16,666 would give 999,960.
    vell_util::holdClockAt(startMicroseconds_ + frames_ * kMicrosecondsPerSecond / getGameFPS());
}

// `clock_` is declared first, so it is already held when the seed is read from it. A fixed start
// time without a seed therefore gives the same seed on each run.
DrivenGame::DrivenGame(const Options& options)
    : clock_(options.now),
      seed_(options.seed.value_or(vell_util::getLocalSecond())),
      host_(options),
      pacer_(options.replyDelayFrames) {
    // Chance is seeded before the launch, so that the game's first draws depend on the seed too.
    vell_util::seedRandom(seed_);
    director().launch(host_.application());
    step(kLaunchFrames);
}

DrivenGame::~DrivenGame() {
    if (finished_) return;
    try {
        finish();
    } catch (const std::runtime_error& failure) {
        // The program is ending with a failure of its own already, which gets the line on standard error.
        engine::writeLog("", failure.what());
    }
}

void DrivenGame::finish() {
    // Set first, so that the destructor does not close the game a second time when this call
    // throws.
    finished_ = true;
    director().enterBackgroundAtTheEnd();
    // A game that stops with an error takes no more replies, as the window's does not: one could still pay or load.
    if (director().endError().empty()) host_.finish();
}

void DrivenGame::step(std::int64_t frames) {
    // Frames that remain after the game has quit are dropped.
    for (; frames > 0 && !hasQuit(); --frames) {
        // Replies wait while the game is paused, but the server must still be done with the clock before it moves.
        if (director().isPaused()) {
            vell_network::HttpClientAdvance::getInstance()->waitForTransfers();
        } else {
            pacer_.beginFrame();
        }
        clock_.advanceOneFrame();
        director().step();
        if (!director().endError().empty()) throw Stopped(director().endError());
    }
}

void DrivenGame::wait(double seconds) {
    step(framesIn(seconds));
}

// The condition is tested before time is spent, so 0 seconds succeeds if the scene is already
// there. Two frames allow two steps and three tests. The count also runs down after a quit, when
// `step` does nothing, so the loop still ends.
void DrivenGame::until(const std::string& keycode, double seconds) {
    for (std::int64_t framesLeft = framesIn(seconds); !uiManager().isTopScene(keycode) || !takesTouches(); step()) {
        if (--framesLeft >= 0) continue;
        if (uiManager().isTopScene(keycode)) throw Failure(keycode + " is on top but takes no touches");
        throw Failure(keycode + " did not come; " + topKeycode() + " is on top");
    }
}

void DrivenGame::tap(Vec2 point) {
    input().beginTouch({.location = point});
    step(kPressFrames);
    input().endTouch({.location = point});
    step(kAfterInputFrames);
}

void DrivenGame::tap(const std::string& path) {
    awaitTransition(path);
    // Looked up after the wait, with no frame between here and the tap point, as a frame could
    // remove the object.
    const VLUiObject& target = object(path);
    if (!target.isVisibleInTree()) throw Failure(path + " is hidden");
    const std::optional<Vec2> point = takesTouches() ? ui_inspector::tapPoint(target) : std::nullopt;
    if (!point) throw Failure(path + " is covered or takes no touches");
    tap(*point);
}

void DrivenGame::awaitTransition(const std::string& path) {
    for (int frame = 0; frame < kLongestTransitionFrames; ++frame, step()) {
        const VLUiObject* target = findObject(path);
        // An absent object ends the wait as soon as touches are taken, so the caller can report it
        // without using up all the frames.
        if (takesTouches() && (!target || target->getState() == VLUiState::Default)) return;
    }
}

void DrivenGame::drag(Vec2 from, Vec2 to) {
    input().beginTouch({.location = from});
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        step();
        // The last of the twelve moves has the fraction 1 and lands exactly on `to`; a drag of 240
        // points moves 20 in each frame.
        input().moveTouch({.location = from + (to - from) * (static_cast<float>(frame) / kDragFrames)});
    }
    step();
    input().endTouch({.location = to});
    step(kAfterInputFrames);
}

void DrivenGame::type(const std::string& text) {
    input().typeText(text);
    step(kAfterInputFrames);
}

void DrivenGame::hitKey(engine::Key key) {
    input().pressKey(key);
    step();
    input().releaseKey(key);
    step(kAfterInputFrames);
}

bool DrivenGame::takesTouches() const {
    const VLUiManager& ui = uiManager();
    return ui.getTopScene() && ui.isAcceptingTouches() && !ui.isRunningAction() && !director().isPaused() &&
           !isOverlaid();
}

VLUiObject& DrivenGame::object(const std::string& path) const {
    VLUiObject* found = findObject(path);
    if (!found) throw Failure(topKeycode() + " has no " + path);
    return *found;
}

bool DrivenGame::hasQuit() const {
    return director().hasEnded();
}

engine::Input& DrivenGame::input() const {
    // Checked on each use, so no touch or key is handed to a paused game.
    if (director().isPaused()) throw Failure("the game is in the background");
    return director().input();
}

}  // namespace drive
