#pragma once

#include <optional>

#include "core/singleton.h"
#include "engine/input.h"
#include "engine/layer.h"
#include "scenes/main_state.h"

/// The main state machine: it moves between the game's modes, runs the logic step and routes input. Every screen is
/// drawn below it. Its construction is the game's start, which ends in the logo state.
class TslMain : public engine::Layer, public Singleton<TslMain> {
public:
    TslMain();

    MainState getMainState() const { return mainState; }
    /// Changes the state now. A change to the present state tears it down and sets it up again.
    void setMainState(MainState state);
    /// Changes it in the next logic step; the last request counts.
    void setMainStateNext(MainState state) { nextState = state; }
    float getTimeInState() const { return timeInState; }

    /// One logic step.
    void updateGame(float dt);

    /// Each answers whether the UI has used the touch up.
    bool touchesBegan(const engine::Touch& touch);
    bool touchesMoved(const engine::Touch& touch);
    bool touchesEnded(const engine::Touch& touch);
    /// A press is for the developer console only.
    void keyBegan(engine::Key key);
    /// The back key acts on its release.
    void keyEnded(engine::Key key);

private:
    /// Whether the developer console has taken the touch.
    bool giveToConsole(const engine::Touch& touch);

    void updateMainStateChange();
    void updateState(float dt);
    void updatePlayTime(float dt);
    void updateCoolTimes(float dt);

    void initState(MainState state);
    void uninitState(MainState state);
    void initGameStart();
    void updateLogo();
    void initTitle(int background);
    void uninitTitle();
    void initGamePlay(int background);
    void updateGamePlay(float dt);
    void initStroll();
    void initHotel();
    /// The tear-down of the field, the stroll and the hotel.
    void uninitPlayMode();

    MainState mainState = MainState::GameStart;
    float timeInState = 0;  ///< Seconds.
    std::optional<MainState> nextState;
    int backgroundIndex = 0;
    float playTimeAccumulator = 0;  ///< Seconds not yet counted into the player's play time.
};
