#pragma once

#include "engine/application.h"

/// The game's entry. Whoever hosts it names the two directories and the settings, then hands one to the engine.
class GameApplication : public engine::Application {
public:
    bool onLaunched() override;
    /// Writes every save file; nothing goes to the server.
    void onBackground() override;
    void onForeground() override;
};
