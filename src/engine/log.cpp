#include "engine/log.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>

#include "engine/format.h"

namespace engine {
namespace {

constexpr std::string_view kEngineTag = "engine";

std::mutex logMutex;
LogSink logSink;

void printEntry(std::ostream& stream, std::string_view tag, std::string_view text) {
    stream << tag << ": " << text << '\n' << std::flush;
}

}  // namespace

void writeLog(std::string_view tag, std::string_view text) {
    const std::scoped_lock lock(logMutex);
    if (logSink) {
        logSink(tag, text);
    } else {
        printEntry(std::cerr, tag, text);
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

bool logToFile(const std::string& path) {
    // The open of a named pipe would wait for a reader, and a device is no place for the log.
    std::error_code ignored;
    const std::filesystem::file_status status = std::filesystem::status(path, ignored);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return false;
    std::ofstream(path).close();
    // Appending lets another writer, such as a diverted standard output, share the file.
    auto file = std::make_shared<std::ofstream>(path, std::ios::app);
    if (!*file) {
        return false;
    }
    setLogSink([file](std::string_view tag, std::string_view text) {
        // It lies beside the saves, so a full disk fails it as well; once there is room again, it must go on.
        file->clear();
        printEntry(*file, tag, text);
    });
    return true;
}

}  // namespace engine
