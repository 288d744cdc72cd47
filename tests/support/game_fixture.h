#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>

#include "drive/interpreter.h"
#include "support/temp_game_dirs.h"
#include "ui/ui_manager.h"

/// The whole game, with its local server, in a fresh data directory: the driver's game and commands, with every
/// singleton in reach. For what a script cannot set up or see.
///
///     startOnField("veteran");
///     play("tap name_hotel_button\n until scene_hotel");
///     EXPECT_EQ(play("money gamemoney04"), "100000");
class GameTest : public testing::Test {
protected:
    GameTest();

    /// Launches on the title, with a starting save of tests/play/saves/ if one is named; `adjust` may change that
    /// player first. A game that runs is closed before, so `start()` is also a restart.
    void start(const std::string& save = {}, const std::function<void()>& adjust = {});
    /// The same, and on to the field with the popups of the arrival closed.
    void startOnField(const std::string& save = "regular", const std::function<void()>& adjust = {});
    /// As the window's close button does.
    void close();

    /// Runs driver commands, one a line, and answers as the last did. One that fails throws, which fails the test.
    std::string play(const std::string& commands);
    drive::DrivenGame& game() { return *game_; }

    TempGameDirs dirs;
    /// For the next start.
    drive::Options options;

private:
    std::optional<drive::DrivenGame> game_;
    std::optional<drive::Interpreter> interpreter_;
};
