#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace server {

/// How long a connection may take from its start to the end of its answer. On the loopback interface a form as long
/// as a save arrives in milliseconds, so only a client that is slow on purpose comes near it.
inline constexpr std::chrono::milliseconds kDefaultConnectionDeadline{5000};

/// Keeps the whole process's threads to a few malloc arenas, which they share, so that the server's many threads fit
/// a small address space. A program that runs a server calls it once at its start, before any thread.
void shareFewMallocArenas();

/// An HTTP server on the loopback interface, answering from threads of its own for as long as it lives. Any process of
/// the machine can reach it, so no client can hold a thread for longer than the deadline, and a crowd of them waits in
/// the kernel's backlog.
class HttpEndpoint {
public:
    /// Returns ready to answer. Port 0 takes any free one; one that is taken throws `std::runtime_error`.
    /// A connection is closed once the deadline has passed since it was taken up, whatever it has sent. Its request
    /// line and header lines may take 64 KiB, and its body twice the routes' payload limit; past either the request
    /// is answered as a bad one.
    HttpEndpoint(int port, const std::function<void(httplib::Server&)>& addRoutes,
                 std::chrono::milliseconds deadline = kDefaultConnectionDeadline);
    /// Lets the answers being made finish and cuts off every connection that is still waiting to read or write, then
    /// stops: within a fraction of a second, unless a route is slow.
    ~HttpEndpoint();

    /// Ends in "/".
    std::string url() const;

private:
    std::atomic<bool> isStopping_ = false;  ///< Before the server, whose connections watch it.
    std::unique_ptr<httplib::Server> http_;
    int port_ = 0;
    std::thread listener_;
};

}  // namespace server
