#include <gtest/gtest.h>
#include <sys/resource.h>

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

}  // namespace
