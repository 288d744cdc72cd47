/*
 * Runs one typed line as a command and returns the text to show for it. The line is split at
 * spaces, its first word is looked up by name or alias, and the function found gets all the words
 * and a result text to add to. The number of arguments is checked once, before the call, so the
 * functions read their needed words by index without testing. Their effects go straight to the
 * shared game state and the UI.
 */
#include "app/cheat_commands.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/number_text.h"
#include "core/text.h"
#include "data/unique_dog_loader.h"
#include "model/game_money.h"
#include "model/saturate.h"
#include "net/network_manager.h"
#include "progress/gaevolution_progress.h"
#include "scenes/shared/open_counters.h"
#include "ui/ui_manager.h"

namespace {

/// The whole line, so the first argument is word 1.
using Words = std::vector<std::string>;

AdoptState toAdoptState(const std::string& word) {
    return static_cast<AdoptState>(vell_util::stringToInt(word));
}

void runCheatCommand_clear(const Words&, std::string&) {}

void runCheatCommand_gamemoney(const Words& words, std::string& result) {
    // The amount is optional, as the table asks for one argument only; "g" with just a money name
    // adds 0. The size test is needed because `words[2]` may not exist here.
    const double amount = words.size() > 2 ? vell_util::stringToDouble(words[2]) : 0;
    GameMoneyController::getInstance()->addGameMoney(words[1], saturatedCast<std::int64_t>(amount));
    // The redraw follows the change, so that counters already on screen pick up the new value.
    redrawOpenCounters();
    result += "add " + words[1] + " " + vell_util::numberToString(amount);
}

void runCheatCommand_setgamemoney(const Words& words, std::string& result) {
    const double amount = vell_util::stringToDouble(words[2]);
    GameMoneyController::getInstance()->setCurrentValue(words[1], saturatedCast<std::int64_t>(amount));
    redrawOpenCounters();
    result += "set " + words[1] + " " + words[2];
}

void runCheatCommand_pushscene(const Words& words, std::string&) {
    uiManager().pushScene(words[1]);
}

void runCheatCommand_popscene(const Words&, std::string& result) {
    uiManager().popScene();
    result += "popscene";
}

void runCheatCommand_scenename(const Words&, std::string& result) {
    const VLUiScene* top = uiManager().getTopScene();
    // Assigns where the other commands append, so the bracketed command name is dropped and the
    // answer is the bare keycode or the message.
    result = top ? top->getKeycode() : "SCENE NOT FOUND";
}

void runCheatCommand_gaevolution(const Words& words, std::string& result) {
    GaevolutionProgress::getInstance()->setAdoptState(words[1], toAdoptState(words[2]));
    result += "set " + words[1] + " " + words[2];
}

void runCheatCommand_gaevolutionall(const Words& words, std::string& result) {
    for (const auto& [position, dog] : UniqueDogLoader::getInstance()->getBundles()) {
        GaevolutionProgress::getInstance()->setAdoptState(dog->getKeycode(), toAdoptState(words[1]));
    }
    result += "gaevolutionall set : " + words[1];
}

void runCheatCommand_server(const Words&, std::string& result) {
    result += "server " + vell_network::getFirstServerIP();
}

struct Command {
    std::string_view name;
    std::string_view alias;
    // Counts the words after the command itself. It has to cover the highest index that `run`
    // reads without a test of its own.
    std::size_t neededArguments;
    void (*run)(const Words& words, std::string& result);
};

// Names and aliases must be in lower case and without underscores, because the typed word is
// brought to that form before it is compared. They share one search and the first match wins, so
// an alias must not equal another command's name.
constexpr Command kCommands[] = {
    {"clear", "c", 0, runCheatCommand_clear},
    {"gamemoney", "g", 1, runCheatCommand_gamemoney},
    {"setgamemoney", "sg", 2, runCheatCommand_setgamemoney},
    {"pushscene", "push", 1, runCheatCommand_pushscene},
    {"popscene", "pop", 0, runCheatCommand_popscene},
    {"scenename", "sn", 0, runCheatCommand_scenename},
    {"gaevolution", "gv", 2, runCheatCommand_gaevolution},
    {"gaevolutionall", "gva", 1, runCheatCommand_gaevolutionall},
    {"server", "sv", 0, runCheatCommand_server},
};

const Command* findCommand(std::string word) {
    vell_util::make_lower(word);
    // With this and the lower case, "Set_Game_Money" and "setgamemoney" find the same command. The
    // word is taken by value, so the caller's copy keeps its spelling.
    std::erase(word, '_');
    const auto isMeant = [&](const Command& command) { return word == command.name || word == command.alias; };
    const Command* command = std::ranges::find_if(kCommands, isMeant);
    return command == std::end(kCommands) ? nullptr : command;
}

}  // namespace

std::string runCheatLine(const std::string& line) {
    Words words;
    vell_util::split(line, ' ', words);
    const Command* command = words.empty() ? nullptr : findCommand(words.front());
    if (!command) return "[ERROR] not find command";

    std::string result = "[" + std::string(command->name) + "] ";
    // The command word is counted in `words`, hence `>` and not `>=`. `setgamemoney` needs 2, so a
    // line of three words runs it; with two words it is skipped and the answer is just
    // "[setgamemoney] ". Extra words are accepted.
    if (words.size() > command->neededArguments) command->run(words, result);
    return result;
}
