#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

/// An HTTP server on loopback that answers every request with 200 and a body as long and as slow as the test asks,
/// up to a body that never ends. It serves one connection at a time, until the client hangs up.
class RunawayServer {
public:
    static constexpr std::size_t kEndless = std::numeric_limits<std::size_t>::max();

    struct Answer {
        std::size_t bodyBytes = kEndless;
        std::optional<std::uint64_t> contentLength;  ///< Announced whatever the body's real length; none by default.
        std::size_t chunkBytes = 16 * 1024;
        std::chrono::milliseconds pause{};  ///< Between chunks.
    };

    explicit RunawayServer(Answer answer);
    ~RunawayServer();
    RunawayServer(const RunawayServer&) = delete;
    RunawayServer& operator=(const RunawayServer&) = delete;

    std::string url() const;

private:
    void serve(std::stop_token stop);
    void answer(int connection, bool isHead, std::stop_token stop) const;

    Answer answer_;
    int listener_ = -1;
    int port_ = 0;
    std::jthread thread_;
};
