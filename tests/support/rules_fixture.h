#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/json.h"
#include "model/dog_manager.h"
#include "model/game_money.h"
#include "progress/dog_passive_skill.h"
#include "progress/save_data_type.h"
#include "support/temp_game_dirs.h"

/// Gives the first unique dog this passive skill, and equips it.
void equipSkill(DogPassiveSkill skill, int value);

/// The rules over the shipped tables, in an empty data directory, with no window and no server. The game stands where
/// the title starts: nothing is loaded and the save lock is on. The clock is held at 2030-01-02 03:04:05, and the
/// random numbers are seeded. For a far-advanced player see "support/advanced_player.h".
class RulesTest : public testing::Test {
protected:
    static constexpr std::int64_t kStartUnixSeconds = 1893553445;

    RulesTest();
    ~RulesTest() override;

    /// Forgets all that is not in a file, as quitting and starting again does.
    static void restart();
    static void passSeconds(std::int64_t seconds);

    static DogManager& dogs() { return *DogManager::getInstance(); }
    static GameMoneyController& wallet() { return *GameMoneyController::getInstance(); }

    /// Adds a field dog for each level, and answers the id of the last.
    static DogId addDogs(const std::vector<int>& levels);

    /// From now on the rules' saves are noted in `saves`, and not written.
    void recordSaves();

    /// Encipher and decipher a file of the data directory.
    void putSave(const std::string& fileName, const std::string& text) const;
    std::string readSave(const std::string& fileName) const;
    bool exists(const std::string& fileName) const;

    TempGameDirs dirs;
    std::vector<SaveDataType> saves;
    std::vector<std::string> logLines;
};
