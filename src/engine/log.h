#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

// The diagnostic log. Any thread may write to it.
namespace engine {

using LogSink = std::function<void(std::string_view tag, std::string_view text)>;

/// The most that one file of the log holds. Past it the file becomes the older one, under its name with
/// kOlderLogSuffix appended, in place of the one before, and a fresh file goes on: so the log never takes more than
/// twice this room, however much is written to it.
inline constexpr std::size_t kLogFileBytes = std::size_t{8} << 20;
inline constexpr char kOlderLogSuffix[] = ".old";

/// An entry's text beyond this is cut off, with kCutMark in its place.
inline constexpr std::size_t kLongestEntryBytes = std::size_t{1} << 20;
inline constexpr std::string_view kCutMark = " [cut]";

/// Writes one entry: the tag, ": ", the text and a line end, or without the tag and the ": " when the tag is empty. The
/// text is data, never a format.
void writeLog(std::string_view tag, std::string_view text);

/// Writes one printf-style entry under the engine's own tag.
[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);

/// Sends all further entries to the sink, one at a time; an empty sink restores standard error.
void setLogSink(LogSink sink);

/// Sends all further entries to a fresh file at an absolute path, bounded as kLogFileBytes says. What an earlier run
/// left there becomes the older file, in place of the one before, as at the bound: after a crash, the run before the
/// restart is the one that explains it. An empty file is not kept, so the first run leaves no older file; nor is one
/// larger than kLogFileBytes, which the log never writes. Should that rename or the fresh file's open fail, the file
/// is emptied instead. Only a regular file of that very name is used, as a save is written (see openToWrite), and
/// one of no other name, as a hard link gives it: otherwise (FileError::NotRegularFile for a symbolic link,
/// FileError::HardLink for a hard one), or when it cannot be created or emptied, the answer is false with the reason
/// in `error`, and nothing has changed. An entry that cannot be written, as on a full disk, goes out with the next one
/// that can, as long as those waiting fit in kLongestEntryBytes.
bool logToFile(const std::string& path, std::error_code& error);

/// From now on, what this process writes to standard output goes to the log as it is, in entries of whole lines without
/// a tag, and so does what a program that it starts writes there, unless it is started by startWithoutStandardOutput.
/// Standard output stays open across exec: a program started without it would write into the first file that it opens.
/// Answers false, changing nothing, with the reason in `error` when the system has no pipe, descriptor or thread to
/// spare.
bool logStandardOutput(std::error_code& error);

/// Ends that, once what was written before it is in the log: this process's standard output goes nowhere from then on.
/// A program that it started otherwise than by startWithoutStandardOutput keeps the pipe as its own, which nobody reads
/// any more: its next write there breaks the pipe, which ends a program that does not ignore SIGPIPE. Does nothing when
/// standard output is not logged.
void stopLoggingStandardOutput();

/// Calls `start`, which starts programs that may outlive this one, a browser say, with the null device as their
/// standard output while standard output is logged: so they neither grow the log nor end by SIGPIPE once nobody reads
/// it. Meanwhile what other threads print to `stdout` waits, and then goes to the log; what they write to the
/// descriptor itself goes nowhere. Standard output is given back even when `start` throws. Main thread only.
void startWithoutStandardOutput(const std::function<void()>& start);

}  // namespace engine
