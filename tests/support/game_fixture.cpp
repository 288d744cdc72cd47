/*
 * Runs the whole game inside a test. The constructor fills the options, `start` builds a game from
 * them and an interpreter bound to that game, and `play` feeds the interpreter one line at a time.
 * Options changed after `start` wait for the next one, and `play` needs a started game.
 */
#include "support/game_fixture.h"

#include <sstream>

#include "support/starting_saves.h"

namespace {

constexpr int kArrivalSeconds = 4;
constexpr int kLongestLoadFrames = 6000;

}  // namespace

GameTest::GameTest() {
    // Neither the developer's own settings nor their language may reach the game.
    setenv("XDG_CONFIG_HOME", dirs.writable().c_str(), /*overwrite=*/1);
    setenv("LC_ALL", "C", /*overwrite=*/1);
    options.dataDirectory = dirs.writable();
    options.seed = 1;
    options.now = "2030-01-02T03:04:05";
}

void GameTest::start(const std::string& save, const std::function<void()>& adjust) {
    close();
    if (!save.empty()) writeStartingSave(save, dirs.writable(), options.now, adjust);
    interpreter_.emplace(game_.emplace(options));
}

void GameTest::startOnField(const std::string& save, const std::function<void()>& adjust) {
    start(save, adjust);
    game().wait(kArrivalSeconds);
    // Gives up after 6000 frames, so a load that never finishes cannot hang the test here.
    for (int frame = 0; frame < kLongestLoadFrames && !game().takesTouches(); ++frame) game().step();
    while (uiManager().getSceneCount() > 1) uiManager().popSceneOnce();
    play("until scene_base");
}

void GameTest::close() {
    // The interpreter was built on the game, so it goes first.
    interpreter_.reset();
    game_.reset();
}

std::string GameTest::play(const std::string& commands) {
    std::istringstream lines(commands);
    std::string answer;
    for (std::string line; std::getline(lines, line);) {
        if (const std::string_view command = drive::withoutComment(line); !command.empty()) {
            answer = interpreter_->run(command);
        }
    }
    // Blank and comment lines leave the answer alone; without any command it is empty.
    return answer;
}
