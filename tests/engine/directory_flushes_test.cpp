/*
 * Checks when a rename is made lasting by flushing its directory. Outside a DirectoryFlushes run a
 * rename flushes at once; within one the flush is put off until the outermost run ends, and is
 * then made once for each directory and reported. The director's frames form such a run too. The
 * tests count flushes around renames and compare the reports.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/director.h"
#include "engine/files.h"
#include "support/temp_game_dirs.h"

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace {

class DirectoryFlushesTest : public testing::Test {
protected:
    DirectoryFlushesTest() {
        fs::create_directories(first);
        fs::create_directories(second);
        setPutOffFlushReporter([this](const DirectoryFlush& flush) { reported.push_back(flush); });
    }
    // The reporter refers to this fixture, so it is taken out before shutDown(), which might still
    // flush.
    ~DirectoryFlushesTest() override {
        setPutOffFlushReporter(nullptr);
        shutDown();
    }

    /// Renames a fresh file into the directory, and answers how many flushes that took.
    static std::size_t renameInto(const fs::path& directory, const std::string& name) {
        const fs::path from = directory / (name + ".temp");
        std::ofstream(from) << name;
        // Counted after the file is written, so that only the rename's own flush shows: 1 if made
        // at once, 0 if put off.
        const std::size_t before = flushCount();
        std::error_code error;
        EXPECT_TRUE(renameFile(from, directory / name, error)) << error.message();
        return flushCount() - before;
    }

    static auto flushOf(const fs::path& directory, std::errc reason) {
        return AllOf(Field(&DirectoryFlush::directory, directory.string()),
                     Field(&DirectoryFlush::error, std::make_error_code(reason)));
    }
    static auto flushOf(const fs::path& directory) {
        return AllOf(Field(&DirectoryFlush::directory, directory.string()),
                     Field(&DirectoryFlush::error, std::error_code()));
    }

    // Declared before the two paths, which are built from it in order of declaration.
    TempGameDirs dirs{TempGameDirs::Assets::Empty};
    fs::path first = dirs.writable() / "first";
    fs::path second = dirs.writable() / "second";
    std::vector<DirectoryFlush> reported;
};

TEST_F(DirectoryFlushesTest, ARunFlushesEachDirectoryOnceWhenTheLastRunEnds) {
    EXPECT_EQ(renameInto(first, "alone"), 1);
    std::size_t before = 0;
    {
        const DirectoryFlushes outer;
        {
            const DirectoryFlushes inner;
            // Three renames into two directories flush nothing, and neither does the end of the
            // inner run. With the fourth rename below, the outer run's end makes two flushes, in
            // the order in which the directories were first used.
            EXPECT_EQ(renameInto(first, "a") + renameInto(first, "b") + renameInto(second, "c"), 0);
        }
        EXPECT_EQ(renameInto(first, "d"), 0);
        EXPECT_THAT(reported, IsEmpty());
        before = flushCount();
    }
    EXPECT_EQ(flushCount() - before, 2);
    EXPECT_THAT(reported, ElementsAre(flushOf(first), flushOf(second)));

    EXPECT_EQ(renameInto(first, "after"), 1);
    EXPECT_EQ(reported.size(), 2) << "only the flushes that a run put off are reported";
    for (const char* name : {"alone", "a", "b", "d", "after"}) EXPECT_TRUE(fs::exists(first / name)) << name;
}

TEST_F(DirectoryFlushesTest, AFlushThatFailsAtTheEndIsReportedWithItsReason) {
    {
        const DirectoryFlushes run;
        renameInto(first, "a");
        renameInto(second, "b");
        // The directory is gone by the time its flush is due. That flush fails, but the next
        // directory must still get its own.
        fs::remove_all(first);
    }
    EXPECT_THAT(reported, ElementsAre(flushOf(first, std::errc::no_such_file_or_directory), flushOf(second)));
}

// The explicit flush does not wait for the run to end, and its result tells the caller whether the
// names will last.
TEST_F(DirectoryFlushesTest, ACallerThatMustKnowANameLastsFlushesWithinARun) {
    const DirectoryFlushes run;
    renameInto(first, "a");
    EXPECT_TRUE(flushPutOffDirectories());
    EXPECT_THAT(reported, ElementsAre(flushOf(first)));
    renameInto(second, "b");
    fs::remove_all(second);
    EXPECT_FALSE(flushPutOffDirectories());
}

TEST_F(DirectoryFlushesTest, TheFramesOfASecondShareAFlushAndTheBackgroundFlushesAtOnce) {
    director().step(0.1f);  // the frames' run begins with a frame
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(renameInto(first, "frame" + std::to_string(frame)), 0);
        director().step(0.1f);
    }
    // Half a second of frames has passed, too little for a flush. Five more frames complete the
    // second, and the five renames share one flush.
    EXPECT_THAT(reported, IsEmpty());
    for (int frame = 0; frame < 5; ++frame) director().step(0.1f);
    EXPECT_THAT(reported, ElementsAre(flushOf(first)));

    EXPECT_EQ(renameInto(first, "saved on leaving"), 0);
    // No frame follows the last rename, so the flush has to come from entering the background
    // itself.
    director().enterBackground();
    EXPECT_THAT(reported, ElementsAre(flushOf(first), flushOf(first)));
}

}  // namespace
