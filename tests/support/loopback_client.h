#pragma once

#include <chrono>
#include <string>
#include <string_view>

/// A raw connection to a port of 127.0.0.1, for tests that must choose every byte a client sends and when.
/// Every wait is bounded, so a server that misbehaves fails the test instead of hanging it.
class LoopbackClient {
public:
    /// Connects at once; `error()` says why it could not.
    explicit LoopbackClient(int port);
    ~LoopbackClient();
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;

    /// False when the connection is gone, closed or reset by the server.
    bool send(std::string_view bytes);
    /// What the server sends until it closes, or until that much time has passed.
    std::string receiveAll(std::chrono::milliseconds patience);
    /// Waits at most that long for the server to close or reset the connection; true if it did.
    bool waitForClose(std::chrono::milliseconds patience);

    /// The system's code of the last failure (`ECONNRESET`, ...), or 0.
    int error() const { return error_; }

private:
    /// True when the server closed or reset the connection in that time.
    bool receiveUntilClosed(std::chrono::milliseconds patience, std::string& received);

    int socket_ = -1;
    int error_ = 0;
};

/// The port of an address such as "http://127.0.0.1:4321/".
int portOf(const std::string& url);

/// The head of a POST to the game server's path, announcing a body of that many bytes.
std::string postHead(std::size_t bodyBytes);
