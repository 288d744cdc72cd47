#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include "engine/bytes.h"

// The two directories that the game lives in. Whoever starts the game names both before any other thread runs.
namespace engine {

/// Names the directory of the packaged, read-only resources. Until then no relative name exists.
void setAssetsPath(const std::string& directory);
/// Absolute and ending in "/", or empty while unset.
const std::string& getAssetsPath();

/// Names the player's directory and creates it. Answers false, changing nothing, when it cannot be written.
bool setWritablePath(const std::string& directory);
/// Absolute and ending in "/", or empty while unset.
const std::string& getWritablePath();

/// Unsets both directories.
void resetPaths();

/// An absolute name as it stands; a relative one inside the assets, never the working directory.
std::string fullPathForFilename(const std::string& name);

/// Whether a web address is a relative name without a scheme, and so means a file of the assets.
bool isAssetAddress(const std::string& address);

/// Whether the name (see fullPathForFilename) is a regular file.
bool isFileExist(const std::string& name);

/// The largest file that readFile takes: far above any resource or save, so only a runaway file meets it.
inline constexpr std::size_t kMaxReadBytes = std::size_t{64} << 20;

/// Why readFile or writeFile, or the log, refused a file that the system would have let them use. HardLink is a file
/// that has another name besides, whose content that name shares.
enum class FileError { NotRegularFile = 1, HardLink };
std::error_code make_error_code(FileError error);

/// The whole file (see fullPathForFilename), or nothing when it cannot be opened or read. Only a regular file, or a
/// link to one, is read: a named pipe or a device is refused without waiting and without reading from it
/// (FileError::NotRegularFile, or EISDIR for a directory), and a file of more than kMaxReadBytes gets EFBIG.
std::optional<Bytes> readFile(const std::string& name);
/// The same, with the reason when there is nothing.
std::optional<Bytes> readFile(const std::string& name, std::error_code& error);

/// The bytes of the regular file at an absolute path, if it holds no more than `limit` of them. Nothing for a link
/// there, which is not followed, nor for anything else that is not a regular file, which is not waited for (a pipe, a
/// device); and no more than one byte past the limit is read.
std::optional<Bytes> readRegularFile(const std::string& path, std::size_t limit);

/// Opens the file at an absolute path for writing, creating it if need be, with `flags` (such as O_TRUNC or O_APPEND)
/// added to O_WRONLY and O_CREAT; the answer is the system's descriptor, which the caller closes, or -1. Only a regular
/// file of that very name is opened: a link, a pipe or a device there gets FileError::NotRegularFile, at once and left
/// as it was.
int openToWrite(const std::string& path, int flags, std::error_code& error);

/// Creates or truncates the file at an absolute path. Answers true only once every byte has reached the disk, so
/// that a power cut cannot take it back. Only a regular file of that very name is written: a link, a pipe or a device
/// there gets FileError::NotRegularFile, at once and left as it was.
bool writeFile(const std::string& path, const Bytes& bytes);
bool writeFile(const std::string& path, const Bytes& bytes, std::error_code& error);
/// The same for a file that must not exist yet (EEXIST if anything has its name), which so is the caller's alone.
bool writeNewFile(const std::string& path, const Bytes& bytes, std::error_code& error);

/// Renames a file between two absolute paths, and then flushes the directory so that the new name lasts. Answers
/// false when either step fails; so a false answer may come with the file renamed. While a DirectoryFlushes lives on
/// the calling thread, the flush is put off until its end instead.
bool renameFile(const std::string& from, const std::string& to, std::error_code& error);

/// A flush of a directory that a run of renames put off; `error` is empty when it succeeded.
struct DirectoryFlush {
    std::string directory;
    std::error_code error;
};

/// Told of each flush that a run put off, once it is done: one that failed means that a power cut may still take the
/// new names in that directory back.
void setPutOffFlushReporter(std::function<void(const DirectoryFlush&)> reporter);

/// Makes a run of renames on this thread cost one flush of each directory instead of one for each rename. Only the
/// names wait: a file's content still reaches the disk before its rename, so until the run ends a power cut can bring
/// back a file's old name and content, never a part of either. Runs may nest; the last to end flushes.
class DirectoryFlushes {
public:
    DirectoryFlushes();
    DirectoryFlushes(const DirectoryFlushes&) = delete;
    DirectoryFlushes& operator=(const DirectoryFlushes&) = delete;
    ~DirectoryFlushes();
};

/// Flushes at once the directories that the runs open on this thread have put off, for a caller that must know a new
/// name lasts before it goes on (one that removes an older copy, say). Answers whether every flush succeeded.
bool flushPutOffDirectories();

/// Every flush to the disk that this process has made, of files and directories alike, for counting them in tests and
/// benchmarks.
std::size_t flushCount();

}  // namespace engine

template <>
struct std::is_error_code_enum<engine::FileError> : std::true_type {};
