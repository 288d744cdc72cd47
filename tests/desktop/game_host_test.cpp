#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "core/files.h"
#include "desktop/device.h"
#include "desktop/game_host.h"
#include "drive/driven_game.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/label.h"
#include "model/game_money.h"
#include "model/money_ids.h"
#include "save/save_store.h"
#include "support/temp_game_dirs.h"

namespace {

// The save store hears of each put-off flush, to log a failed one and to write every save afresh after it.
TEST(GameHost, TheLastPutOffFlushIsReportedWhileTheSaveStoreLives) {
    const TempGameDirs dirs;
    std::optional<bool> heardWhileTheStoreLived;
    {
        const desktop::GameHost host({.dataDirectory = dirs.writable(), .offline = true});
        SaveStoreState::getInstance();
        engine::setPutOffFlushReporter(
            [&](const engine::DirectoryFlush&) { heardWhileTheStoreLived = SaveStoreState::hasInstance(); });
        engine::director().step(0);  // from the first frame on, renames put their flush off
        vell_util::WriteFailure failure;
        ASSERT_TRUE(vell_util::writeTempAndReplace("money.sav", toBytes("saved"), failure)) << failure.message();
    }
    engine::setPutOffFlushReporter({});
    EXPECT_EQ(heardWhileTheStoreLived, true);
}

/// The texts of the toasts that lie over the game now.
std::vector<std::string> toastTexts() {
    std::vector<std::string> texts;
    for (const engine::Node* node : engine::director().scene()->getChildren()) {
        if (node->getName() != "toast" || !node->isVisible()) continue;
        for (const engine::Node* part : node->getChildren()) {
            if (const auto* label = dynamic_cast<const engine::Label*>(part)) texts.push_back(label->getString());
        }
    }
    return texts;
}

TEST(GameHost, ThePlayerSeesWhenSavesStartFailingAndWhenTheyWorkAgain) {
    const TempGameDirs dirs;
    drive::DrivenGame game({{.dataDirectory = dirs.writable(), .offline = true}});
    game.until("scene_guide_popup", 20);
    const std::filesystem::path inTheWay = dirs.writable() / "gamemoney.sav.new.temp";
    std::filesystem::create_directory(inTheWay);
    const auto earn = [] {
        GameMoneyController::getInstance()->addGameMoney(money::kBones, 1);
        save(SaveDataType::GameMoney);
    };
    earn();
    game.step();
    EXPECT_THAT(toastTexts(), testing::ElementsAre("Your progress can't be saved to gamemoney.sav.new: "
                                                   "gamemoney.sav.new.temp is in the way: Is a directory"));
    std::filesystem::remove(inTheWay);
    earn();
    game.step();
    EXPECT_THAT(toastTexts(), testing::ElementsAre("Your progress is saved again"));
}

/// Runs the game for at most that long, until a toast shows the text; answers whether one did.
bool toastComes(drive::DrivenGame& game, const std::string& text, double seconds) {
    for (double waited = 0; waited < seconds; waited += engine::director().frameInterval()) {
        if (const std::vector<std::string> texts = toastTexts(); std::ranges::find(texts, text) != texts.end()) {
            return true;
        }
        game.step();
    }
    return false;
}

// The id is made before the game has a scene to show anything in, so the news waits for one.
TEST(GameHost, ADeviceIdThatCannotBeKeptIsToldInTheGameAndKeptOnceTheWayIsClear) {
    const TempGameDirs dirs;
    const std::filesystem::path inTheWay = dirs.writable() / "device_id.txt.temp";
    std::filesystem::create_directories(inTheWay);
    drive::DrivenGame game({{.dataDirectory = dirs.writable(), .offline = true}});
    EXPECT_TRUE(toastComes(game,
                           "Your progress can't be saved to device_id.txt: device_id.txt.temp is in the way: "
                           "Is a directory",
                           20));

    std::filesystem::remove(inTheWay);
    EXPECT_TRUE(toastComes(game, "Your progress is saved again", 20)) << "a later pass of saves writes it again";
    EXPECT_EQ(dirs.readWritable("device_id.txt"), desktop::deviceId());
}

}  // namespace
