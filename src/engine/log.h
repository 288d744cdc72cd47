#pragma once

#include <functional>
#include <string>
#include <string_view>

// The diagnostic log. Any thread may write to it.
namespace engine {

using LogSink = std::function<void(std::string_view tag, std::string_view text)>;

/// Writes one entry. The text is data, never a format.
void writeLog(std::string_view tag, std::string_view text);

/// Writes one printf-style entry under the engine's own tag.
[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);

/// Sends all further entries to the sink, one at a time; an empty sink restores standard error.
void setLogSink(LogSink sink);

/// Sends all further entries to a fresh file. Answers false, changing nothing, when it cannot be created or when
/// something other than a regular file, or a link to one, has its name. An entry that cannot be written, as on a full
/// disk, goes out with the next one that can.
bool logToFile(const std::string& path);

}  // namespace engine
