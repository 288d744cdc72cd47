#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/log.h"
#include "support/full_disk.h"
#include "support/temp_game_dirs.h"

namespace {

TEST(Log, AFileGoesOnOnceThereIsRoomAgain) {
    const TempGameDirs dirs;
    const std::string path = dirs.writable() / "tessel.log";
    ASSERT_TRUE(engine::logToFile(path));
    engine::writeLog("game", "before");
    {
        const FullDisk full(std::filesystem::file_size(path));
        engine::writeLog("game", "held");
    }
    engine::writeLog("game", "after");
    engine::setLogSink({});
    EXPECT_EQ(dirs.readWritable("tessel.log"), "game: before\ngame: held\ngame: after\n");
}

// The open of a named pipe for writing would wait for a reader for ever.
TEST(Log, NoFileIsMadeOfAPipeOrADevice) {
    const TempGameDirs dirs;
    const std::filesystem::path pipe = dirs.writable() / "pipe.log";
    const std::filesystem::path device = dirs.writable() / "device.log";
    mkfifo(pipe.c_str(), 0600);
    std::filesystem::create_symlink("/dev/zero", device);
    EXPECT_FALSE(engine::logToFile(pipe));
    EXPECT_FALSE(engine::logToFile(device));
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_TRUE(std::filesystem::is_symlink(device));
}

}  // namespace
