/*
 * Checks that file reads and writes touch regular files only, and that a refusal comes back as an
 * error code without blocking on a pipe or using up its bytes. A table of cases makes one kind of
 * file after another at the same path and reads it. The other tests cover a pipe with data in it,
 * writes to pipes and sockets, and the creation of a file whose name must be free. Each test works
 * in temporary directories of its own.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <functional>

#include "engine/files.h"
#include "support/temp_game_dirs.h"

namespace {

namespace fs = std::filesystem;

struct ReadCase {
    const char* what;
    std::function<void(const fs::path&)> make;
    std::error_code reason;  ///< none when the file reads
    std::size_t size = 0;    ///< of a file that reads, unless it claims none
};

/// A socket's name in the file system, which stays once the socket is closed.
void socketAt(const fs::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The copy adds no terminator. The zeroed address and the one byte held back provide it.
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    // It is bind that makes the name in the file system, so the socket need not listen.
    EXPECT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(listener);
}

void sparseFile(const fs::path& path, std::size_t size) {
    engine::writeFile(path, {});
    // Growing an empty file this way leaves a hole, so on most file systems even the largest case
    // takes up hardly any disk space.
    fs::resize_file(path, size);
}

const ReadCase kReadCases[] = {
    {"a named pipe", [](const fs::path& path) { mkfifo(path.c_str(), 0600); }, engine::FileError::NotRegularFile},
    {"a link to a device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); },
     engine::FileError::NotRegularFile},
    {"a socket", socketAt, engine::FileError::NotRegularFile},
    {"a directory", [](const fs::path& path) { fs::create_directory(path); },
     std::make_error_code(std::errc::is_a_directory)},
    {"a link to a regular file",
     [](const fs::path& path) {
         engine::writeFile(path.string() + ".target", toBytes("bones"));
         fs::create_symlink(path.string() + ".target", path);
     },
     {},
     5},
    // Such files claim no size at all, and still have content.
    {"a file of the system", [](const fs::path& path) { fs::create_symlink("/proc/self/status", path); }, {}},
    {"a file at the bound",
     [](const fs::path& path) { sparseFile(path, engine::kMaxReadBytes); },
     {},
     engine::kMaxReadBytes},
    {"a file past the bound", [](const fs::path& path) { sparseFile(path, engine::kMaxReadBytes + 1); },
     std::make_error_code(std::errc::file_too_large)},
};

TEST(Files, OnlyARegularFileWithinTheBoundIsRead) {
    const TempGameDirs dirs(TempGameDirs::Assets::Empty);
    const fs::path path = dirs.writable() / "file";
    for (const ReadCase& which : kReadCases) {
        SCOPED_TRACE(which.what);
        // Every maker needs the name free, and the case before may have left a directory there. A
        // link is removed without its target.
        fs::remove_all(path);
        which.make(path);
        std::error_code error;
        const std::optional<Bytes> bytes = engine::readFile(path, error);
        EXPECT_EQ(error, which.reason);
        EXPECT_EQ(bytes.has_value(), !which.reason);
        if (bytes) {
            EXPECT_FALSE(bytes->empty());
            // A case without a size compares the length with itself, so for it only the check for
            // content counts.
            EXPECT_EQ(bytes->size(), which.size > 0 ? which.size : bytes->size());
        }
    }
    EXPECT_EQ(std::error_code(engine::FileError::NotRegularFile).message(), "not a regular file");
}

TEST(Files, APipeWithAWriterIsNotRead) {
    const TempGameDirs dirs(TempGameDirs::Assets::Empty);
    const fs::path path = dirs.writable() / "pipe";
    mkfifo(path.c_str(), 0600);
    // Held open both ways, so that no open waits and the bytes stay in the pipe for as long as nobody reads them.
    const int pipe = open(path.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(pipe, 0);
    ASSERT_EQ(write(pipe, "bones", 5), 5);

    std::error_code error;
    EXPECT_EQ(engine::readFile(path, error), std::nullopt);
    EXPECT_EQ(error, engine::FileError::NotRegularFile);
    std::string left(16, '\0');
    // A failed read returns -1, which becomes an empty string. The buffer is longer than the five
    // bytes written, so anything extra would show as well.
    left.resize(static_cast<std::size_t>(std::max<ssize_t>(read(pipe, left.data(), left.size()), 0)));
    EXPECT_EQ(left, "bones");
    close(pipe);
}

TEST(Files, AWriteGoesOnlyIntoARegularFileOfThatName) {
    const TempGameDirs dirs(TempGameDirs::Assets::Empty);
    const fs::path path = dirs.writable() / "save.temp";
    mkfifo(path.c_str(), 0600);
    std::error_code error;
    // With no reader, an ordinary open for writing would hang, and a non-blocking one would fail
    // with another error than the one expected.
    EXPECT_FALSE(engine::writeFile(path, toBytes("bones"), error)) << "nor waits for a reader";
    EXPECT_EQ(error, engine::FileError::NotRegularFile);
    EXPECT_TRUE(fs::is_fifo(path));

    // Opening the reading end without blocking succeeds though nobody writes. With a reader
    // present, a pipe can be opened for writing at once, so only a check of the file's type can
    // still refuse it.
    const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_FALSE(engine::writeFile(path, toBytes("bones"), error)) << "nor feeds one";
    EXPECT_EQ(error, engine::FileError::NotRegularFile);
    close(reader);

    // The pipe has to go first, since bind fails on a name that exists.
    fs::remove(path);
    socketAt(path);
    EXPECT_FALSE(engine::writeFile(path, toBytes("bones"), error));
    EXPECT_EQ(error, engine::FileError::NotRegularFile);
}

TEST(Files, ANewFileTakesNoNameThatIsTaken) {
    const TempGameDirs dirs(TempGameDirs::Assets::Empty);
    const fs::path path = dirs.writable() / "save.temp";
    std::error_code error;
    EXPECT_TRUE(engine::writeNewFile(path, toBytes("bones"), error));
    // The first maker does nothing, because the file just written already holds the name. The link
    // must count as taken itself, without being followed to the device.
    for (const auto& make : std::initializer_list<std::function<void()>>{
             [] {}, [&] { fs::create_symlink("/dev/zero", path); }, [&] { mkfifo(path.c_str(), 0600); }}) {
        make();
        EXPECT_FALSE(engine::writeNewFile(path, toBytes("more"), error));
        EXPECT_EQ(error, std::errc::file_exists);
        // Frees the name, so that the next refusal is due to what the next maker puts there.
        fs::remove(path);
    }
}

}  // namespace
