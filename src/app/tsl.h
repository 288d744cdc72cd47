#pragma once

#include "core/version.h"
#include "engine/layer.h"

/// The root layer. It turns frames of any length into logic steps of one length, and hands input to `TslMain`.
class Tsl : public engine::Layer {
public:
    static constexpr float kStepSeconds = 1.0f / getGameFPS();

    /// The one scene that the engine ever runs. Making it starts the game.
    static engine::Node* createScene();

    bool init() override;
    /// Runs every step that is due, however many; the remainder waits for the next frame.
    void update(float dt) override;

    /// Quits the game.
    void menuCloseCallback(engine::Node* sender);

private:
    void listenToInput();

    float stepAccumulator = kStepSeconds;
};
