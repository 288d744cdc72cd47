/*
 * Connects the engine's input to the UI manager and gives tests short ways to open, find and tap
 * things. Touches and the Back key go through the engine's listener, so a tap takes the same path
 * as a player's finger. Helpers that change something run frames until the UI is at rest, and
 * lookups look at the top scene alone.
 */
#include "support/ui_fixture.h"

#include "drive/ui_inspector.h"

namespace {

// Ends the wait for a UI that never rests; settle then returns without failing the test.
constexpr int kMostFramesToSettle = 300;

bool isSettled() {
    return !uiManager().isRunningAction() && uiManager().getUiObjectActionCount() == 0;
}

}  // namespace

UiTest::UiTest() {
    engine::InputListener listener;
    listener.touchBegan = [](const engine::Touch& touch) {
        uiManager().touchesBegan(touch);
        return true;
    };
    listener.touchMoved = [](const engine::Touch& touch) { uiManager().touchesMoved(touch); };
    listener.touchEnded = [](const engine::Touch& touch) { uiManager().touchesEnded(touch); };
    listener.keyReleased = [](engine::Key key) {
        if (key == engine::Key::Back) uiManager().controlBackKeyPressed();
    };
    engine::director().input().listen(show(&uiManager()), listener);
}

VLUiScene* UiTest::open(const std::string& keycode) {
    VLUiScene* scene = uiManager().pushScene(keycode);
    settle();
    return scene;
}

// One frame runs before the first check, because a push that is merely queued may not count as an
// action yet.
void UiTest::settle() {
    step();
    for (int frame = 0; frame < kMostFramesToSettle && !isSettled(); ++frame) step();
}

VLUiObject* UiTest::object(std::string_view path) {
    const VLUiScene* top = uiManager().getTopScene();
    return top ? ui_inspector::resolve(*top, path) : nullptr;
}

std::string UiTest::textAt(std::string_view path) {
    const VLUiObject* label = object(path);
    return label ? label->getShownText() : "(no such object)";
}

void UiTest::tap(std::string_view path) {
    const VLUiObject* target = object(path);
    const auto point = target ? ui_inspector::tapPoint(*target) : std::nullopt;
    // ASSERT_TRUE leaves this function only, so the calling test goes on after the failure.
    ASSERT_TRUE(point) << path << " cannot be tapped";
    tap(*point);
    settle();
}

std::string UiTest::stack() {
    std::string keycodes;
    for (const VLUiScene* scene : uiManager().getSceneStack()) {
        keycodes += (keycodes.empty() ? "" : " ") + scene->getKeycode();
    }
    return keycodes;
}
