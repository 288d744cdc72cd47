/*
 * Talks raw TCP to a local port. The errno of a failure is kept in `error_`, and the loops that
 * send and receive run only while it is 0, so after a failure `send` answers false and
 * `waitForClose` true at once. Both receiving methods share one loop with a deadline.
 */
#include "support/loopback_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr std::size_t kReceiveChunkBytes = 4096;

}  // namespace

LoopbackClient::LoopbackClient(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket_ < 0 || connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        error_ = errno;
    }
}

LoopbackClient::~LoopbackClient() {
    if (socket_ >= 0) close(socket_);
}

bool LoopbackClient::send(std::string_view bytes) {
    while (error_ == 0 && !bytes.empty()) {
        // Without MSG_NOSIGNAL, writing to a connection the server has closed would raise SIGPIPE
        // and end the test program.
        const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno != EINTR) error_ = errno;
        // The system may take only part: if 4 of 10 bytes went out, the next round sends the other
        // 6.
        if (sent > 0) bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return error_ == 0;
}

std::string LoopbackClient::receiveAll(std::chrono::milliseconds patience) {
    std::string received;
    receiveUntilClosed(patience, received);
    return received;
}

bool LoopbackClient::waitForClose(std::chrono::milliseconds patience) {
    std::string ignored;
    return receiveUntilClosed(patience, ignored);
}

bool LoopbackClient::receiveUntilClosed(std::chrono::milliseconds patience, std::string& received) {
    const auto end = std::chrono::steady_clock::now() + patience;
    char chunk[kReceiveChunkBytes];
    while (error_ == 0) {
        // Counted anew each round from a fixed end, so a server that drips bytes cannot stretch
        // the wait. Less than a millisecond left rounds down to 0 and counts as over.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd waiting{.fd = socket_, .events = POLLIN, .revents = 0};
        if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) == 0) return false;
        const ssize_t count = recv(socket_, chunk, sizeof chunk, 0);
        if (count == 0) return true;
        // A reset ends the loop through `error_` and so answers true, like an orderly close.
        if (count < 0 && errno != EINTR) error_ = errno;
        if (count > 0) received.append(chunk, static_cast<std::size_t>(count));
    }
    return true;
}

int portOf(const std::string& url) {
    return std::stoi(url.substr(url.rfind(':') + 1));
}

std::string postHead(std::size_t bodyBytes) {
    return "POST /RunService.asmx/Run HTTP/1.1\r\nHost: 127.0.0.1\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           std::to_string(bodyBytes) + "\r\n\r\n";
}
