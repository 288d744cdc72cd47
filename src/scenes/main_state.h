#pragma once

#include <functional>

#include "core/singleton.h"

/// The game's modes. Each has a scene of its own at the bottom of the scene stack.
enum class MainState { GameStart = 0, Logo = 1, Title = 2, GamePlay = 3, Stroll = 4, Hotel = 5 };

/// The screens' way up to the main state machine, which connects it. Unconnected, it does nothing.
struct MainStateHooks : Singleton<MainStateHooks> {
    std::function<void(MainState)> setMainStateNext = [](MainState) {};
};

/// Asks for a change of mode. It comes in the next logic step and removes every scene; the last request counts.
inline void setMainStateNext(MainState state) {
    MainStateHooks::getInstance()->setMainStateNext(state);
}
