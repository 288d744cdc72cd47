/*
 * Runs saves against a real temporary directory and counts what is flushed, logged and written
 * again. A DirectoryFlushes object puts the flush of a directory off until it goes out of scope,
 * so the braces in a test decide when the flush happens and when its failure is reported.
 */
#include "engine/files.h"
#include "save/save_store.h"
#include "save/save_sync.h"
#include "support/rules_fixture.h"

using namespace testing;
namespace fs = std::filesystem;

namespace {

class SaveRunTest : public RulesTest {
protected:
    SaveRunTest() {
        engine::setPutOffFlushReporter(noteDirectoryFlush);
        loadAll();
    }
    // The reporter is a setting of the whole process, so it is taken out again before another test
    // runs.
    ~SaveRunTest() override { engine::setPutOffFlushReporter(nullptr); }

    std::size_t currentCopies() const {
        return std::ranges::count_if(fs::directory_iterator(dirs.writable()),
                                     [](const fs::directory_entry& file) { return file.path().extension() == ".new"; });
    }
};

TEST_F(SaveRunTest, SavingEveryRecordFlushesEachFileAndThenTheDirectoryOnce) {
    // With the noted texts forgotten, no record can be skipped as unchanged.
    SaveStoreState::getInstance()->writtenTexts.clear();
    const std::size_t before = engine::flushCount();
    saveAllClient();
    ASSERT_GT(currentCopies(), 10);
    // With 12 copies, say, the difference must be 13: one flush for the directory, however many
    // files were renamed in it.
    EXPECT_EQ(engine::flushCount() - before, currentCopies() + 1);
}

TEST_F(SaveRunTest, ADirectoryThatCannotBeFlushedIsLoggedAndItsRecordsAreWrittenAgain) {
    const fs::path moved = dirs.writable().string() + ".moved";
    logLines.clear();
    {
        const engine::DirectoryFlushes run;
        addDogs({1});
        save(SaveDataType::Dog);
        fs::rename(dirs.writable(), moved);  // before the flush, as a disk that fails then would
    }
    fs::rename(moved, dirs.writable());
    {
        const engine::DirectoryFlushes run;
        save(SaveDataType::Dog);  // unchanged, but its new name may not have lasted
    }
    const std::string directory = dirs.writable().string();
    EXPECT_THAT(logLines, ElementsAre("############################# saveToFile Fail!! " + directory +
                                          ": No such file or directory",
                                      "############################# saveToFile works again: " + directory));
    EXPECT_THAT(readSave("dog.sav.new"), HasSubstr("dog01"));
}

}  // namespace
