#include <gtest/gtest.h>

#include <optional>

#include "core/files.h"
#include "desktop/game_host.h"
#include "engine/director.h"
#include "engine/files.h"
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

}  // namespace
