#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "engine/log.h"
#include "support/temp_game_dirs.h"

namespace {

/// While it lives, no file of this process grows past its present size, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) : usualHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        rlimit limit = usual_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, usualHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit usual_{};
    void (*usualHandler_)(int);
};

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
