/*
 * Answers HTTP requests from one background thread, which accepts a connection, reads the
 * request's head, sends the scripted answer and hangs up before it accepts the next. Waits for a
 * socket go through `awaitReady`, which looks at the stop token between short polls; that is how
 * the destructor's request to stop reaches the thread. The content of a request plays no part,
 * except whether it is a HEAD.
 */
#include "support/runaway_server.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kPollMilliseconds = 50;

/// Waits for the socket to be ready, a little at a time, so that a stop is seen soon.
bool awaitReady(int socket, short events, std::stop_token stop) {
    pollfd watched{.fd = socket, .events = events, .revents = 0};
    while (!stop.stop_requested()) {
        // A result of 0 is a mere timeout and polls again. An error or hang-up without the wanted
        // event answers false, which ends the caller's loop.
        if (poll(&watched, 1, kPollMilliseconds) != 0) return (watched.revents & events) != 0;
    }
    return false;
}

/// Reads up to the end of the request's header lines. Empty when the client hangs up first.
std::string readRequestHead(int connection, std::stop_token stop) {
    std::string head;
    char bytes[4096];
    // The blank line may arrive split over two reads, so the whole text so far is searched each
    // time.
    while (head.find("\r\n\r\n") == std::string::npos && awaitReady(connection, POLLIN, stop)) {
        const ssize_t count = recv(connection, bytes, sizeof bytes, 0);
        if (count <= 0) return "";
        head.append(bytes, static_cast<std::size_t>(count));
    }
    return head;
}

/// Closing a socket with unread bytes resets the connection, which could cost the client the end of the answer.
void hangUpGently(int connection, std::stop_token stop) {
    // Closes only the sending side: the client sees the end of the answer, while the loop below
    // discards what it still sends until it hangs up too.
    shutdown(connection, SHUT_WR);
    char bytes[4096];
    while (awaitReady(connection, POLLIN, stop) && recv(connection, bytes, sizeof bytes, 0) > 0) {
    }
    close(connection);
}

// True only if every byte was handed to the system; a stop, a failure or a client that is gone
// gives false. A partial send moves the pointer on, and the rest follows in the next round.
bool sendAll(int connection, const char* bytes, std::size_t length, std::stop_token stop) {
    while (length > 0 && awaitReady(connection, POLLOUT, stop)) {
        const ssize_t sent = send(connection, bytes, length, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes += sent;
        length -= static_cast<std::size_t>(sent);
    }
    return length == 0;
}

}  // namespace

RunawayServer::RunawayServer(Answer answer) : answer_(answer) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free one, so servers never compete for a number; `getsockname`
    // below reads back which it was.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, length) != 0 || listen(listener_, 4) != 0 ||
        getsockname(listener_, generic, &length) != 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
    // Started last, because the thread uses the listener at once.
    thread_ = std::jthread([this](std::stop_token stop) { serve(stop); });
}

RunawayServer::~RunawayServer() {
    // The thread must have ended before the listener closes, since it polls that descriptor.
    thread_.request_stop();
    thread_.join();
    close(listener_);
}

std::string RunawayServer::url() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void RunawayServer::serve(std::stop_token stop) {
    while (awaitReady(listener_, POLLIN, stop)) {
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0) continue;
        const std::string head = readRequestHead(connection, stop);
        if (!head.empty()) answer(connection, head.starts_with("HEAD "), stop);
        hangUpGently(connection, stop);
    }
}

void RunawayServer::answer(int connection, bool isHead, std::stop_token stop) const {
    std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n";
    if (answer_.contentLength) head += "Content-Length: " + std::to_string(*answer_.contentLength) + "\r\n";
    head += "\r\n";
    // A HEAD request gets the header lines alone, with the same announced length as a GET.
    if (!sendAll(connection, head.data(), head.size(), stop) || isHead) return;

    const std::string chunk(answer_.chunkBytes, 'x');
    // With a body of 40000 bytes and chunks of 16384, this sends 16384, 16384 and 7232 bytes.
    for (std::size_t left = answer_.bodyBytes; left > 0 && !stop.stop_requested();) {
        const std::size_t length = std::min(left, chunk.size());
        if (!sendAll(connection, chunk.data(), length, stop)) return;
        // An endless body is never counted down, so only a stop or a failed send ends it.
        if (answer_.bodyBytes != kEndless) left -= length;
        std::this_thread::sleep_for(answer_.pause);
    }
}
