/*
 * Hosts the game in a single engine layer: it adds `TslMain` as a child, forwards touches and keys
 * to it, and feeds it logic steps of fixed length. Frame time gathers in an accumulator, from
 * which `update` takes whole steps. Drawing speed thus does not change the length of a step, just
 * how many run in a frame.
 */
#include "app/tsl.h"

#include "app/tsl_main.h"
#include "engine/director.h"

namespace {

// Last of all, so that the scenes have had their frame before the logic steps run.
constexpr int kUpdatePriority = 10000;

}  // namespace

engine::Node* Tsl::createScene() {
    auto* scene = engine::make<engine::Layer>();
    scene->addChild(engine::create<Tsl>());
    return scene;
}

bool Tsl::init() {
    if (!Layer::init()) return false;
    stopEverything();
    scheduleUpdate(kUpdatePriority);
    listenToInput();
    // The child is the singleton itself, so its set-up is done by the time it joins this layer.
    addChild(TslMain::getInstance());
    return true;
}

void Tsl::listenToInput() {
    engine::InputListener listener;
    listener.touchBegan = [](const engine::Touch& touch) {
        TslMain::getInstance()->touchesBegan(touch);
        // The touch is claimed whatever `TslMain` answers.
        return true;
    };
    listener.touchMoved = [](const engine::Touch& touch) { TslMain::getInstance()->touchesMoved(touch); };
    listener.touchEnded = [](const engine::Touch& touch) { TslMain::getInstance()->touchesEnded(touch); };
    listener.keyPressed = [](engine::Key key) { TslMain::getInstance()->keyBegan(key); };
    listener.keyReleased = [](engine::Key key) { TslMain::getInstance()->keyEnded(key); };
    engine::director().input().listen(this, std::move(listener));
}

void Tsl::update(float dt) {
    stepAccumulator += dt;
    // The accumulator starts with one step in it, so the first frame of any positive length runs
    // one. If that frame lasts 2.5 steps, 3.5 are there: three steps run and 0.5 stays. Exactly
    // one step's worth waits, because the test is strict.
    while (kStepSeconds < stepAccumulator) {
        stepAccumulator -= kStepSeconds;
        TslMain::getInstance()->updateGame(kStepSeconds);
    }
}

void Tsl::menuCloseCallback(engine::Node*) {
    engine::director().end();
}
