#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/log.h"

namespace engine {
namespace {

/// What the reader takes from the pipe at once; the lines of one read go to the log together.
constexpr std::size_t kReadBytes = std::size_t{64} << 10;
/// What the reader still takes once it is told to stop, so that a program that writes on and on cannot hold it.
constexpr std::size_t kMostLastBytes = std::size_t{1} << 20;

/// Standard output as a pipe, whose lines a thread of its own hands to the log. Whatever writes into it, this process
/// or a program that it started, it is bounded as the log is: a file in its place would grow without end.
class StandardOutputLog {
public:
    StandardOutputLog(int reading, int writing, int stopReading, int stopWriting, int nowhere)
        : reading_(reading),
          writing_(writing),
          stopReading_(stopReading),
          stopWriting_(stopWriting),
          nowhere_(nowhere),
          reader_(&StandardOutputLog::run, this) {}

    ~StandardOutputLog() {
        const char stop = 0;
        while (::write(stopWriting_, &stop, 1) < 0 && errno == EINTR) {
        }
        reader_.join();
        for (const int descriptor : {reading_, writing_, stopReading_, stopWriting_, nowhere_}) ::close(descriptor);
    }

    /// The pipe's end that standard output is a copy of. Unlike that copy, it is closed across exec.
    int writing() const { return writing_; }
    /// The null device, which takes standard output's place once nobody reads the pipe.
    int nowhere() const { return nowhere_; }

    StandardOutputLog(const StandardOutputLog&) = delete;
    StandardOutputLog& operator=(const StandardOutputLog&) = delete;

private:
    void run() {
        pollfd watched[] = {{.fd = reading_, .events = POLLIN, .revents = 0},
                            {.fd = stopReading_, .events = POLLIN, .revents = 0}};
        for (;;) {
            if (::poll(watched, 2, -1) < 0) {
                if (errno == EINTR) continue;
                break;
            }
            if (watched[1].revents != 0 || !readSome()) break;
        }
        for (std::size_t taken = 0; taken < kMostLastBytes && readSome(); taken += kReadBytes) {
        }
        if (!line_.empty()) writeLog("", line_);
    }

    /// Answers false at the end of the pipe, or when it holds nothing now.
    bool readSome() {
        char bytes[kReadBytes];
        const ssize_t count = ::read(reading_, bytes, sizeof bytes);
        if (count < 0 && errno == EINTR) return true;
        if (count <= 0) return false;
        take(std::string_view(bytes, static_cast<std::size_t>(count)));
        return true;
    }

    /// Logs the whole lines, and keeps the rest for the next read. A line that never ends goes a piece at a time.
    void take(std::string_view bytes) {
        if (line_.size() + bytes.size() > kLongestEntryBytes) {
            writeLog("", line_);
            line_.clear();
        }
        const std::size_t lastEnd = bytes.rfind('\n');
        if (lastEnd != bytes.npos) {
            line_.append(bytes.substr(0, lastEnd));
            writeLog("", line_);
            line_.clear();
            bytes.remove_prefix(lastEnd + 1);
        }
        line_.append(bytes);
        if (line_.size() >= kLongestEntryBytes) {
            writeLog("", line_);
            line_.clear();
        }
    }

    int reading_;
    int writing_;
    int stopReading_;
    int stopWriting_;
    int nowhere_;
    /// The start of a line whose end has not come yet.
    std::string line_;
    std::thread reader_;
};

/// Standard output on the null device for as long as it lives. Meanwhile `stdout` is held, so that what other threads
/// print waits for the pipe, rather than go nowhere.
class OutputAside {
public:
    explicit OutputAside(const StandardOutputLog& log) : log_(log) {
        flockfile(stdout);
        std::fflush(stdout);
        isAside_ = ::dup2(log_.nowhere(), STDOUT_FILENO) >= 0;
    }
    ~OutputAside() {
        // Both descriptors live as long as the log, so the way back needs no descriptor that the system may not have.
        if (isAside_) ::dup2(log_.writing(), STDOUT_FILENO);
        funlockfile(stdout);
    }
    OutputAside(const OutputAside&) = delete;
    OutputAside& operator=(const OutputAside&) = delete;

private:
    const StandardOutputLog& log_;
    bool isAside_ = false;
};

/// Main thread only. Left to the end of the process when nobody stops it, as the log may be gone by then.
StandardOutputLog* standardOutputLog = nullptr;

}  // namespace

bool logStandardOutput(std::error_code& error) {
    error.clear();
    if (standardOutputLog) return true;
    // Opened now, so that stopping needs no descriptor that the system may not have to spare by then: without one,
    // standard output would be closed, and the next file opened would take its number and receive the prints.
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    int data[2];
    int stop[2];
    if (nowhere < 0 || ::pipe2(data, O_CLOEXEC) != 0) {
        error = {errno, std::generic_category()};
        if (nowhere >= 0) ::close(nowhere);
        return false;
    }
    if (::pipe2(stop, O_CLOEXEC) != 0) {
        error = {errno, std::generic_category()};
        for (const int descriptor : {data[0], data[1], nowhere}) ::close(descriptor);
        return false;
    }
    // The reader starts before standard output is diverted: a system without a thread to spare leaves it as it was.
    std::unique_ptr<StandardOutputLog> log;
    try {
        if (::fcntl(data[0], F_SETFL, O_NONBLOCK) != 0) throw std::system_error(errno, std::generic_category());
        log = std::make_unique<StandardOutputLog>(data[0], data[1], stop[0], stop[1], nowhere);
    } catch (const std::system_error& failure) {
        error = failure.code();
        for (const int descriptor : {data[0], data[1], stop[0], stop[1], nowhere}) ::close(descriptor);
        return false;
    }
    std::fflush(stdout);
    // Unlike the pipe's own ends, the copy as standard output stays open across exec.
    if (::dup2(data[1], STDOUT_FILENO) < 0) {
        error = {errno, std::generic_category()};
        return false;
    }
    standardOutputLog = log.release();
    return true;
}

void stopLoggingStandardOutput() {
    if (!standardOutputLog) return;
    std::fflush(stdout);
    // No write of this process may meet the pipe once nobody reads it: that would end the process.
    if (::dup2(standardOutputLog->nowhere(), STDOUT_FILENO) < 0) ::close(STDOUT_FILENO);
    delete std::exchange(standardOutputLog, nullptr);
}

void startWithoutStandardOutput(const std::function<void()>& start) {
    if (!standardOutputLog) return start();
    const OutputAside aside(*standardOutputLog);
    start();
}

}  // namespace engine
