#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/files.h"
#include "engine/log.h"
#include "support/full_disk.h"
#include "support/temp_game_dirs.h"

namespace fs = std::filesystem;

namespace {

constexpr char kLogName[] = "tessel.log";
const std::string kOlderName = std::string(kLogName) + engine::kOlderLogSuffix;

class LogTest : public testing::Test {
protected:
    ~LogTest() override { engine::setLogSink({}); }

    std::string logPath() const { return dirs_.writable() / kLogName; }
    void startLog() const {
        std::error_code error;
        ASSERT_TRUE(engine::logToFile(logPath(), error)) << error.message();
    }
    std::uintmax_t logBytes() const {
        std::uintmax_t bytes = 0;
        for (const fs::path& file : {dirs_.writable() / kLogName, dirs_.writable() / kOlderName}) {
            if (fs::is_regular_file(fs::symlink_status(file))) bytes += fs::file_size(file);
        }
        return bytes;
    }

    TempGameDirs dirs_;
};

/// While it lives, this process can open no more files than `spare`, as when it has as many open as the system lets
/// it: an open past them fails with EMFILE. The sanitizers check each kind of virtual call the first time it is made,
/// with a pipe of their own that they would be refused here, so whatever is called in its time is called once before.
class NoDescriptorLeft {
public:
    explicit NoDescriptorLeft(int spare = 0) {
        getrlimit(RLIMIT_NOFILE, &usual_);
        const int lowestFree = open("/", O_RDONLY | O_CLOEXEC);
        close(lowestFree);
        rlimit limit = usual_;
        limit.rlim_cur = static_cast<rlim_t>(lowestFree + spare);
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    ~NoDescriptorLeft() { setrlimit(RLIMIT_NOFILE, &usual_); }
    NoDescriptorLeft(const NoDescriptorLeft&) = delete;
    NoDescriptorLeft& operator=(const NoDescriptorLeft&) = delete;

private:
    rlimit usual_{};
};

// What waits on a full disk may pass kLongestEntryBytes by one entry, and must not hold up the entries after it.
TEST_F(LogTest, AFileGoesOnOnceThereIsRoomAgain) {
    startLog();
    engine::writeLog("game", "before");
    {
        const FullDisk full(fs::file_size(logPath()));
        engine::writeLog("game", "held");
    }
    engine::writeLog("game", "after");
    const std::string longest(engine::kLongestEntryBytes, 'x');
    {
        const FullDisk full(fs::file_size(logPath()));
        engine::writeLog("game", longest);
        engine::writeLog("game", "dropped, as too much waits");
    }
    engine::writeLog("game", "at last");
    engine::setLogSink({});
    EXPECT_EQ(dirs_.readWritable(kLogName),
              "game: before\ngame: held\ngame: after\ngame: " + longest + "\ngame: at last\n");
}

// The open of a named pipe for writing would wait for a reader for ever, and a link would have the log written over
// whatever it leads to, as would a hard link, which is the other file under a second name. The symbolic link leads to
// a file of one name, which only following the link could refuse.
TEST_F(LogTest, NoFileIsMadeOfAPipeADeviceOrALink) {
    dirs_.putWritable("kept.sav", "the player's");
    dirs_.putWritable("linked.sav", "the player's too");
    mkfifo((dirs_.writable() / "pipe.log").c_str(), 0600);
    fs::create_symlink("/dev/zero", dirs_.writable() / "device.log");
    fs::create_symlink(dirs_.writable() / "linked.sav", dirs_.writable() / "link.log");
    fs::create_hard_link(dirs_.writable() / "kept.sav", dirs_.writable() / "hard link.log");
    const std::pair<const char*, engine::FileError> refusals[] = {{"pipe.log", engine::FileError::NotRegularFile},
                                                                  {"device.log", engine::FileError::NotRegularFile},
                                                                  {"link.log", engine::FileError::NotRegularFile},
                                                                  {"hard link.log", engine::FileError::HardLink}};
    for (const auto& [name, reason] : refusals) {
        std::error_code error;
        EXPECT_FALSE(engine::logToFile(dirs_.writable() / name, error)) << name;
        EXPECT_EQ(error, reason) << name;
    }
    EXPECT_EQ(std::error_code(engine::FileError::HardLink).message(), "a hard link: its file has another name");
    EXPECT_TRUE(fs::is_fifo(dirs_.writable() / "pipe.log"));
    EXPECT_TRUE(fs::is_symlink(dirs_.writable() / "device.log"));
    EXPECT_TRUE(fs::is_symlink(dirs_.writable() / "link.log"));
    EXPECT_EQ(fs::hard_link_count(dirs_.writable() / "kept.sav"), 2);
    EXPECT_EQ(dirs_.readWritable("kept.sav"), "the player's");
    EXPECT_EQ(dirs_.readWritable("linked.sav"), "the player's too");
    EXPECT_FALSE(fs::exists(fs::symlink_status(dirs_.writable() / "hard link.log.old")));
}

// After a crash, the run before the restart is the one that explains it. Whatever lies at the older file's name is
// replaced, never written through, or the previous run's file is emptied instead.
TEST_F(LogTest, AStartKeepsThePreviousRunAsTheOlderFile) {
    enum class Older { None, File, Link, Directory };
    struct Start {
        const char* what;
        std::optional<std::string> log;
        Older older;
        bool isKept;
    };
    const std::string previous = "previous run\n";
    const Start starts[] = {
        {"a new data directory", std::nullopt, Older::None, false},
        {"an empty log", "", Older::None, false},
        {"a log", previous, Older::None, true},
        {"an older file", previous, Older::File, true},
        {"a link at the older name", previous, Older::Link, true},
        {"a directory at the older name", previous, Older::Directory, false},
        {"a log past the bound, which the log never writes", std::string(engine::kLogFileBytes + 1, '.'), Older::None,
         false},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.what);
        dirs_.putWritable("kept.sav", "the player's");
        if (start.log) dirs_.putWritable(kLogName, *start.log);
        if (start.older == Older::File) dirs_.putWritable(kOlderName, "the run before\n");
        if (start.older == Older::Link)
            fs::create_symlink(dirs_.writable() / "kept.sav", dirs_.writable() / kOlderName);
        if (start.older == Older::Directory) fs::create_directories(dirs_.writable() / kOlderName / "inside");
        startLog();
        engine::writeLog("game", "this run");
        engine::setLogSink({});

        EXPECT_EQ(dirs_.readWritable(kLogName), "game: this run\n");
        const fs::file_status older = fs::symlink_status(dirs_.writable() / kOlderName);
        if (start.isKept) {
            EXPECT_TRUE(fs::is_regular_file(older));
            EXPECT_EQ(dirs_.readWritable(kOlderName), previous);
        } else if (start.older == Older::Directory) {
            EXPECT_TRUE(fs::is_directory(dirs_.writable() / kOlderName / "inside"));
        } else {
            EXPECT_FALSE(fs::exists(older));
        }
        EXPECT_EQ(dirs_.readWritable("kept.sav"), "the player's");
        fs::remove_all(dirs_.writable() / kOlderName);
        fs::remove(dirs_.writable() / kLogName);
    }
}

// Renamed without a fresh file in its place, the previous run's file would leave the log without one of its own name.
TEST_F(LogTest, APreviousRunThatCannotBeKeptIsEmptied) {
    dirs_.putWritable(kLogName, "the run before\n");
    startLog();
    engine::writeLog("game", "previous run");
    engine::setLogSink({});
    std::error_code refused;
    EXPECT_FALSE(engine::logToFile(dirs_.writable() / "absent" / kLogName, refused));
    {
        const NoDescriptorLeft none(1);
        startLog();
    }
    engine::writeLog("game", "this run");
    engine::setLogSink({});
    EXPECT_EQ(dirs_.readWritable(kLogName), "game: this run\n");
    EXPECT_FALSE(fs::exists(fs::symlink_status(dirs_.writable() / kOlderName)));
}

/// Numbered entries of a kilobyte, far more than the log keeps.
constexpr int kFloodEntries = 3 * static_cast<int>(engine::kLogFileBytes >> 10);

void floodTheLog() {
    const std::string padding(1000, '.');
    for (int entry = 0; entry < kFloodEntries; ++entry) engine::writeLog("flood", std::to_string(entry) + padding);
}

int firstEntryOf(const std::string& text) {
    return std::stoi(text.substr(text.find(": ") + 2));
}

int lastEntryOf(const std::string& text) {
    return firstEntryOf(text.substr(text.rfind('\n', text.size() - 2) + 1));
}

// Whatever lies at the older file's name is replaced, never written through, or the current file makes room instead.
TEST_F(LogTest, AFloodKeepsTheNewestEntriesInTwoBoundedFiles) {
    enum class Older { Absent, Link, Directory };
    for (const Older older : {Older::Absent, Older::Link, Older::Directory}) {
        SCOPED_TRACE(static_cast<int>(older));
        dirs_.putWritable("kept.sav", "the player's");
        if (older == Older::Link) fs::create_symlink(dirs_.writable() / "kept.sav", dirs_.writable() / kOlderName);
        if (older == Older::Directory) fs::create_directories(dirs_.writable() / kOlderName / "inside");
        startLog();
        floodTheLog();

        EXPECT_LE(fs::file_size(logPath()), engine::kLogFileBytes);
        EXPECT_LE(logBytes(), 2 * engine::kLogFileBytes);
        const std::string current = dirs_.readWritable(kLogName);
        EXPECT_EQ(lastEntryOf(current), kFloodEntries - 1);
        if (older == Older::Directory) {
            EXPECT_TRUE(fs::is_directory(dirs_.writable() / kOlderName / "inside"));
        } else {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dirs_.writable() / kOlderName)));
            EXPECT_EQ(lastEntryOf(dirs_.readWritable(kOlderName)) + 1, firstEntryOf(current));
        }
        EXPECT_EQ(dirs_.readWritable("kept.sav"), "the player's");
        engine::setLogSink({});
        fs::remove_all(dirs_.writable() / kOlderName);
    }
}

// The file that could not start afresh is emptied instead, and goes on under the log's own name.
TEST_F(LogTest, AFileThatCannotBeMadeAfreshKeepsItsName) {
    startLog();
    const std::string longest(engine::kLongestEntryBytes, 'x');
    const std::size_t fitting = engine::kLogFileBytes / engine::kLongestEntryBytes - 1;
    for (std::size_t entry = 0; entry < fitting; ++entry) engine::writeLog("game", longest);
    std::error_code refused;
    EXPECT_FALSE(engine::logToFile(dirs_.writable() / "absent" / kLogName, refused));
    {
        const NoDescriptorLeft none;
        engine::writeLog("game", longest);
    }
    engine::writeLog("game", "after");
    engine::setLogSink({});
    EXPECT_EQ(dirs_.readWritable(kLogName), "game: " + longest + "\ngame: after\n");
    EXPECT_FALSE(fs::exists(fs::symlink_status(dirs_.writable() / kOlderName)));
}

TEST_F(LogTest, AnEntryTooLongIsCut) {
    startLog();
    engine::writeLog("game", std::string(engine::kLongestEntryBytes + 1, 'x'));
    engine::writeLog("", "as it is");
    engine::setLogSink({});
    const std::string expected =
        "game: " + std::string(engine::kLongestEntryBytes, 'x') + std::string(engine::kCutMark) + "\nas it is\n";
    EXPECT_EQ(dirs_.readWritable(kLogName), expected);
}

/// Standard output in the log while it lives, and where it was before once it ends.
class LoggedStandardOutput {
public:
    LoggedStandardOutput() {
        std::error_code error;
        EXPECT_TRUE(engine::logStandardOutput(error)) << error.message();
    }
    ~LoggedStandardOutput() { end(); }
    LoggedStandardOutput(const LoggedStandardOutput&) = delete;
    LoggedStandardOutput& operator=(const LoggedStandardOutput&) = delete;

    void end() {
        engine::stopLoggingStandardOutput();
        if (before_ < 0) return;
        dup2(before_, STDOUT_FILENO);
        close(std::exchange(before_, -1));
    }

private:
    int before_ = dup(STDOUT_FILENO);
};

TEST_F(LogTest, StandardOutputOfTheGameAndOfWhatItStartsJoinsTheLog) {
    startLog();
    LoggedStandardOutput logged;
    engine::writeLog("game", "first");
    std::cout << "value type: Object" << std::endl;
    EXPECT_EQ(std::system("echo from a browser"), 0);
    std::printf("unended");
    logged.end();
    engine::setLogSink({});
    EXPECT_EQ(dirs_.readWritable(kLogName), "game: first\nvalue type: Object\nfrom a browser\nunended\n");
}

// A program that outlives the game would otherwise end at its next print, once nobody reads the pipe.
TEST_F(LogTest, WhatIsStartedWithoutStandardOutputPrintsNowhereWhileTheGamesPrintsGoOnToTheLog) {
    startLog();
    LoggedStandardOutput logged;
    std::printf("before\n");
    std::thread other;
    engine::startWithoutStandardOutput([&] {
        other = std::thread([] { std::cout << "from another thread" << std::endl; });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // for it to print in the meantime
        EXPECT_EQ(std::system("echo from a browser"), 0);
    });
    other.join();
    const auto failing = [] { throw std::runtime_error("no browser"); };
    EXPECT_THROW(engine::startWithoutStandardOutput(failing), std::runtime_error);
    std::cout << "after" << std::endl;
    logged.end();
    engine::setLogSink({});
    EXPECT_EQ(dirs_.readWritable(kLogName), "before\nfrom another thread\nafter\n");
}

// Were standard output closed for want of a descriptor, the next file opened would take its number, and what is
// printed would go into it: a save's, say.
TEST_F(LogTest, StandardOutputGoesNowhereOnceItIsNoLongerLogged) {
    startLog();
    LoggedStandardOutput().end();
    LoggedStandardOutput logged;
    {
        const NoDescriptorLeft none;
        engine::stopLoggingStandardOutput();
    }
    struct stat nowhere {};
    struct stat output {};
    ASSERT_EQ(stat("/dev/null", &nowhere), 0);
    ASSERT_EQ(fstat(STDOUT_FILENO, &output), 0) << std::strerror(errno);
    EXPECT_EQ(output.st_rdev, nowhere.st_rdev);
}

TEST_F(LogTest, WhatAProgramPrintsWithoutEndStaysWithinTheBound) {
    startLog();
    LoggedStandardOutput logged;
    const char* endless = "yes 'Type of member Name is String value:Rex' | head -c 40000000; head -c 3000000 /dev/zero";
    EXPECT_EQ(std::system(endless), 0);
    logged.end();
    engine::setLogSink({});
    EXPECT_LE(fs::file_size(logPath()), engine::kLogFileBytes);
    EXPECT_LE(logBytes(), 2 * engine::kLogFileBytes);
    const std::string current = dirs_.readWritable(kLogName);
    EXPECT_EQ(current.substr(current.size() - 10), std::string(9, '\0') + '\n');
}

}  // namespace
