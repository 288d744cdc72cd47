#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <set>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::atomic<std::size_t> flushes{0};

std::error_code lastError() {
    return {errno, std::generic_category()};
}

class FileCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int value) const override {
        return static_cast<FileError>(value) == FileError::HardLink ? "a hard link: its file has another name"
                                                                    : "not a regular file";
    }
};

/// An open file of the system, closed with its owner. Each call answers false with the system's reason in `error`.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags, std::error_code& error)
        : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (descriptor_ < 0) error = lastError();
    }
    /// Takes over one that is open already, or -1.
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    explicit operator bool() const { return descriptor_ >= 0; }

    /// Hands the file over to the caller, who closes it.
    int release() { return std::exchange(descriptor_, -1); }

    /// The size of a regular file, which is all that the game reads: the end of a pipe may never come, and that of a
    /// device only after all memory is gone.
    std::optional<std::size_t> regularSize(std::error_code& error) const {
        struct stat status {};
        if (fstat(descriptor_, &status) != 0) {
            error = lastError();
        } else if (S_ISDIR(status.st_mode)) {
            error = std::make_error_code(std::errc::is_a_directory);
        } else if (!S_ISREG(status.st_mode)) {
            error = FileError::NotRegularFile;
        } else {
            return static_cast<std::size_t>(status.st_size);
        }
        return std::nullopt;
    }

    /// Reads a regular file to its end, which for the system's own files lies past the size that they claim (0), or
    /// gets EFBIG once it comes to more than `limit` bytes.
    std::optional<Bytes> readAll(std::error_code& error, std::size_t limit = kMaxReadBytes) const {
        const std::optional<std::size_t> claimed = regularSize(error);
        if (!claimed) return std::nullopt;
        if (*claimed > limit) {
            error = std::make_error_code(std::errc::file_too_large);
            return std::nullopt;
        }
        // One more than the claimed size, so that the end shows without growing; one more than the bound, so
        // that a file that grows past it shows as well.
        const std::size_t mostBytes = limit + 1;
        Bytes bytes(*claimed + 1);
        std::size_t used = 0;
        for (;;) {
            if (used == mostBytes) {
                error = std::make_error_code(std::errc::file_too_large);
                return std::nullopt;
            }
            if (used == bytes.size()) bytes.resize(std::min(bytes.size() * 2, mostBytes));
            const ssize_t count = ::read(descriptor_, bytes.data() + used, bytes.size() - used);
            if (count == 0) break;
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) {
                error = lastError();
                return std::nullopt;
            }
            used += static_cast<std::size_t>(count);
        }
        bytes.resize(used);
        return bytes;
    }

    bool writeAll(const Bytes& bytes, std::error_code& error) const {
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t count = ::write(descriptor_, bytes.data() + done, bytes.size() - done);
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) {
                error = lastError();
                return false;
            }
            done += static_cast<std::size_t>(count);
        }
        return true;
    }

    /// Until this answers, the data may be in memory alone. A device that keeps nothing (EINVAL) has nothing to flush.
    bool sync(std::error_code& error) const {
        flushes.fetch_add(1, std::memory_order_relaxed);
        if (::fsync(descriptor_) == 0 || errno == EINVAL) return true;
        error = lastError();
        return false;
    }

    /// A full disk or a failing network volume may show only here.
    bool close(std::error_code& error) {
        const int closed = ::close(std::exchange(descriptor_, -1));
        if (closed != 0) error = lastError();
        return closed == 0;
    }

private:
    int descriptor_;
};

/// The runs of renames open on this thread, and the directories that their renames have left unflushed.
struct PutOffFlushes {
    int runs = 0;
    std::set<std::string> directories;
};
thread_local PutOffFlushes putOff;

std::function<void(const DirectoryFlush&)> putOffFlushReporter;

bool flushDirectory(const std::string& directory, std::error_code& error) {
    const Descriptor file(directory, O_RDONLY | O_DIRECTORY, error);
    return file && file.sync(error);
}

/// Opens the file with `O_TRUNC` or `O_EXCL` and writes it whole.
bool writeOpened(const std::string& path, int how, const Bytes& bytes, std::error_code& error) {
    Descriptor file(openToWrite(path, how, error));
    return file && file.writeAll(bytes, error) && file.sync(error) && file.close(error);
}

std::string assetsPath;
std::string writablePath;

std::string asDirectoryPath(const std::string& directory) {
    std::error_code ignored;
    return (fs::absolute(directory, ignored) / "").string();
}

}  // namespace

std::error_code make_error_code(FileError error) {
    static const FileCategory category;
    return {static_cast<int>(error), category};
}

void setAssetsPath(const std::string& directory) {
    assetsPath = asDirectoryPath(directory);
}

const std::string& getAssetsPath() {
    return assetsPath;
}

bool setWritablePath(const std::string& directory) {
    std::error_code error;
    fs::create_directories(directory, error);
    if (!fs::is_directory(directory, error) || access(directory.c_str(), R_OK | W_OK | X_OK) != 0) {
        return false;
    }
    writablePath = asDirectoryPath(directory);
    return true;
}

const std::string& getWritablePath() {
    return writablePath;
}

void resetPaths() {
    assetsPath.clear();
    writablePath.clear();
}

std::string fullPathForFilename(const std::string& name) {
    if (name.starts_with('/')) {
        return name;
    }
    return assetsPath.empty() ? std::string() : assetsPath + name;
}

bool isAssetAddress(const std::string& address) {
    return !address.empty() && !address.starts_with('/') && address.find(':') == address.npos;
}

bool isFileExist(const std::string& name) {
    std::error_code ignored;
    return fs::is_regular_file(fullPathForFilename(name), ignored);
}

std::optional<Bytes> readFile(const std::string& name) {
    std::error_code ignored;
    return readFile(name, ignored);
}

std::optional<Bytes> readFile(const std::string& name, std::error_code& error) {
    error.clear();
    // Without O_NONBLOCK, the open of a named pipe would wait for a writer, for ever if none comes.
    const Descriptor file(fullPathForFilename(name), O_RDONLY | O_NONBLOCK, error);
    if (error == std::errc::no_such_device_or_address) error = FileError::NotRegularFile;  // a socket
    return file ? file.readAll(error) : std::nullopt;
}

std::optional<Bytes> readRegularFile(const std::string& path, std::size_t limit) {
    std::error_code error;
    const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW, error);
    return file ? file.readAll(error, limit) : std::nullopt;
}

int openToWrite(const std::string& path, int flags, std::error_code& error) {
    error.clear();
    if (!path.starts_with('/')) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
        return -1;
    }
    // Without O_NONBLOCK, the open of a named pipe would wait for a reader, for ever if none comes; without
    // O_NOFOLLOW, a link in the file's place would have the bytes written wherever it leads.
    Descriptor file(path, O_WRONLY | O_CREAT | flags | O_NONBLOCK | O_NOFOLLOW, error);
    if (!file && (error == std::errc::too_many_symbolic_link_levels || error == std::errc::no_such_device_or_address)) {
        error = FileError::NotRegularFile;  // a link, or a pipe or a socket that takes no bytes
    }
    return file && file.regularSize(error) ? file.release() : -1;
}

bool writeFile(const std::string& path, const Bytes& bytes) {
    std::error_code ignored;
    return writeFile(path, bytes, ignored);
}

bool writeFile(const std::string& path, const Bytes& bytes, std::error_code& error) {
    return writeOpened(path, O_TRUNC, bytes, error);
}

bool writeNewFile(const std::string& path, const Bytes& bytes, std::error_code& error) {
    return writeOpened(path, O_EXCL, bytes, error);
}

bool renameFile(const std::string& from, const std::string& to, std::error_code& error) {
    error.clear();
    if (::rename(from.c_str(), to.c_str()) != 0) {
        error = lastError();
        return false;
    }
    std::string directory = fs::path(to).parent_path().string();
    if (putOff.runs > 0) {
        putOff.directories.insert(std::move(directory));
        return true;
    }
    return flushDirectory(directory, error);
}

void setPutOffFlushReporter(std::function<void(const DirectoryFlush&)> reporter) {
    putOffFlushReporter = std::move(reporter);
}

DirectoryFlushes::DirectoryFlushes() {
    ++putOff.runs;
}

DirectoryFlushes::~DirectoryFlushes() {
    if (--putOff.runs == 0) flushPutOffDirectories();
}

bool flushPutOffDirectories() {
    bool flushed = true;
    for (const std::string& directory : std::exchange(putOff.directories, {})) {
        DirectoryFlush flush{.directory = directory, .error = {}};
        flushed = flushDirectory(directory, flush.error) && flushed;
        if (putOffFlushReporter) putOffFlushReporter(flush);
    }
    return flushed;
}

std::size_t flushCount() {
    return flushes.load(std::memory_order_relaxed);
}

}  // namespace engine
