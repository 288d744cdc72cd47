#include "engine/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/files.h"
#include "engine/format.h"

namespace engine {
namespace {

constexpr std::string_view kEngineTag = "engine";

std::mutex logMutex;
LogSink logSink;

std::string entryOf(std::string_view tag, std::string_view text) {
    const bool isCut = text.size() > kLongestEntryBytes;
    std::string entry;
    entry.reserve(tag.size() + 2 + std::min(text.size(), kLongestEntryBytes) + kCutMark.size() + 1);
    if (!tag.empty()) entry.append(tag).append(": ");
    entry.append(text.substr(0, kLongestEntryBytes));
    if (isCut) entry.append(kCutMark);
    entry.push_back('\n');
    return entry;
}

/// Opens the file at the path to be written (see openToWrite), once it is known to be the log's alone: a file of more
/// than one name, as a hard link makes, shares its content with another name, a save perhaps, and is refused. The
/// answer is the descriptor, or -1; `bytes` is what the file holds.
int openOwn(const std::string& path, std::size_t& bytes, std::error_code& error) {
    // Appending, so that a file emptied for the bound's sake is written from its start again.
    const int descriptor = openToWrite(path, O_APPEND, error);
    if (descriptor < 0) return -1;
    struct stat status {};
    const bool isKnown = ::fstat(descriptor, &status) == 0;
    if (isKnown && status.st_nlink == 1) {
        bytes = static_cast<std::size_t>(status.st_size);
        return descriptor;
    }
    if (!isKnown) {
        error = {errno, std::generic_category()};
    } else {
        // No name at all is left once another hand has removed it since the open.
        error = status.st_nlink > 1 ? std::error_code(FileError::HardLink)
                                    : std::make_error_code(std::errc::no_such_file_or_directory);
    }
    ::close(descriptor);
    return -1;
}

/// The same, emptied.
int openEmpty(const std::string& path, std::error_code& error) {
    std::size_t bytes = 0;
    const int descriptor = openOwn(path, bytes, error);
    if (descriptor < 0 || ::ftruncate(descriptor, 0) == 0) return descriptor;
    error = {errno, std::generic_category()};
    ::close(descriptor);
    return -1;
}

/// The log's current file and the older one beside it. Their names are the caller's, so they are used only as they
/// stand: a link or anything else put at either name is never written through.
class LogFile {
public:
    LogFile(std::string path, int descriptor) : path_(std::move(path)), descriptor_(descriptor) {}
    ~LogFile() { ::close(descriptor_); }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    /// Makes the file as an earlier run left it, `previousBytes` long, the older one, as the rotation does: after a
    /// crash, the run before the restart is the one that explains it. A file with nothing in it is used as it is, so a
    /// first run leaves no older file, and one past the bound, which the log never writes, is emptied. Answers false,
    /// with the reason in `error`, when there is no room.
    bool keepPreviousRun(std::size_t previousBytes, std::error_code& error) {
        const bool isKept = previousBytes > 0 && previousBytes <= kLogFileBytes;
        return (isKept && becomeOlder()) || empty(error);
    }

    void write(std::string_view entry) {
        // It lies beside the saves, so a full disk fails it as well; once there is room again, it must go on, with
        // what waits going first.
        writeWaiting();
        if (!waiting_.empty() && waiting_.size() + entry.size() > kLongestEntryBytes) return;
        waiting_.append(entry);
        writeWaiting();
    }

private:
    /// Writes what waits, after making room should it pass the bound; what the disk does not take waits on.
    void writeWaiting() {
        if (waiting_.empty()) return;
        // Should the current file not become the older one, it is emptied instead, as the bound matters more than what
        // it holds.
        std::error_code ignored;
        if (written_ + waiting_.size() > kLogFileBytes && !becomeOlder() && !empty(ignored)) {
            waiting_.clear();
            return;
        }
        while (!waiting_.empty()) {
            const ssize_t count = ::write(descriptor_, waiting_.data(), waiting_.size());
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) return;
            written_ += static_cast<std::size_t>(count);
            waiting_.erase(0, static_cast<std::size_t>(count));
        }
    }

    /// The current file becomes the older one, in place of the one before, and a fresh one goes on. Answers false,
    /// with the current file as it was, when either step fails.
    bool becomeOlder() {
        const std::string older = path_ + kOlderLogSuffix;
        if (::rename(path_.c_str(), older.c_str()) != 0) return false;
        std::error_code ignored;
        if (const int fresh = openEmpty(path_, ignored); fresh >= 0) {
            ::close(std::exchange(descriptor_, fresh));
            written_ = 0;
            return true;
        }
        // Emptied under the older name, the file would leave the log without a file of its own name for the rest of
        // the run.
        ::rename(older.c_str(), path_.c_str());
        return false;
    }

    /// Empties the current file, which goes on from its start.
    bool empty(std::error_code& error) {
        if (::ftruncate(descriptor_, 0) != 0) {
            error = {errno, std::generic_category()};
            return false;
        }
        written_ = 0;
        return true;
    }

    std::string path_;
    int descriptor_;
    std::size_t written_ = 0;
    /// What a failed write left over, for the next one.
    std::string waiting_;
};

}  // namespace

void writeLog(std::string_view tag, std::string_view text) {
    const std::scoped_lock lock(logMutex);
    if (logSink) {
        logSink(tag, text);
    } else {
        std::cerr << entryOf(tag, text) << std::flush;
    }
}

void log(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    writeLog(kEngineTag, formatList(pattern, arguments));
    va_end(arguments);
}

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(logMutex);
    logSink = std::move(sink);
}

bool logToFile(const std::string& path, std::error_code& error) {
    std::size_t previousBytes = 0;
    const int descriptor = openOwn(path, previousBytes, error);
    if (descriptor < 0) return false;
    auto file = std::make_shared<LogFile>(path, descriptor);
    if (!file->keepPreviousRun(previousBytes, error)) return false;
    setLogSink([file](std::string_view tag, std::string_view text) { file->write(entryOf(tag, text)); });
    return true;
}

}  // namespace engine
