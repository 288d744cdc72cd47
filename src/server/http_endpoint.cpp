#include "server/http_endpoint.h"

#include <httplib.h>
#include <malloc.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <limits>
#include <semaphore>
#include <stdexcept>
#include <string_view>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kLoopback[] = "127.0.0.1";
/// The game sends a few requests at once; the rest stand against slow clients, each held for one deadline at most.
constexpr std::size_t kThreadCount = 32;
/// By default each thread that allocates gets an arena of its own, with 64 MiB of address space held for it, so the
/// server's threads alone would take 2 GiB; the game must play in far less. They seldom allocate at once.
constexpr int kMallocArenas = 4;
/// Connections beyond the threads wait here, in the kernel, until a thread is free: enough for a burst of players.
constexpr int kListenBacklog = 512;
constexpr std::size_t kReadBufferBytes = 4096;
/// The request line and the header lines together. The library keeps each header line in a map of its own, at many
/// times its length, so a client that sent them as fast as it could until its deadline would take gigabytes.
constexpr std::size_t kMostHeadBytes = 64 * 1024;
/// A body a little too long is read to its end and refused; a longer one is cut off there.
constexpr std::size_t kReadBodiesPastTheLimit = 2;
/// How soon a connection that waits notices that the server is stopping.
constexpr std::chrono::milliseconds kStopCheckPeriod{100};

/// What one connection may take of the server.
struct ConnectionBounds {
    Clock::time_point deadline;
    std::size_t mostBodyBytes;
    const std::atomic<bool>& isStopping;
};

/// A connection's socket, with one deadline over all its reads and writes and a bound on what it reads. The library's
/// own stream bounds each wait by itself, so a client that sends a byte now and then would keep its thread for ever.
/// A read past a bound fails, and the library answers what it has as a bad request.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, const ConnectionBounds& bounds) : socket_(socket), bounds_(bounds) {}

    bool is_readable() const override { return unread_ < buffered_ || waitFor(POLLIN); }
    bool is_writable() const override { return waitFor(POLLOUT); }
    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override { describe(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { describe(getsockname, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    /// False once the deadline has passed or the server is stopping.
    bool waitFor(short event) const;
    /// Answers whether the connection may read more.
    bool isWithinBounds() const;
    /// Follows the bytes handed to the library, to see where the head ends.
    void pass(const char* bytes, std::size_t count);
    void describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const;

    socket_t socket_;
    ConnectionBounds bounds_;
    // The library reads a request's head one byte at a time.
    std::array<char, kReadBufferBytes> buffer_{};
    std::size_t unread_ = 0;
    std::size_t buffered_ = 0;
    std::size_t passedBytes_ = 0;
    std::size_t headBytes_ = 0;       ///< 0 until the blank line that ends the head has passed.
    std::size_t headEndMatched_ = 0;  ///< How much of that line's "\r\n\r\n" the last bytes were.
};

bool DeadlineStream::waitFor(short event) const {
    // A socket that is ready is used even while the server stops, so that an answer already made is still sent.
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(bounds_.deadline - Clock::now());
        if (left <= std::chrono::milliseconds::zero()) return false;
        pollfd waiting{.fd = socket_, .events = event, .revents = 0};
        const int ready = poll(&waiting, 1, static_cast<int>(std::min(left, kStopCheckPeriod).count()));
        if (ready > 0) return true;
        if ((ready < 0 && errno != EINTR) || bounds_.isStopping) return false;
    }
}

bool DeadlineStream::isWithinBounds() const {
    if (headBytes_ == 0) return passedBytes_ < kMostHeadBytes;
    return passedBytes_ - headBytes_ < bounds_.mostBodyBytes;
}

void DeadlineStream::pass(const char* bytes, std::size_t count) {
    constexpr std::string_view kHeadEnd = "\r\n\r\n";
    for (std::size_t index = 0; index < count && headBytes_ == 0; ++index) {
        if (bytes[index] == kHeadEnd[headEndMatched_]) {
            ++headEndMatched_;
        } else {
            headEndMatched_ = bytes[index] == kHeadEnd[0] ? 1 : 0;
        }
        if (headEndMatched_ == kHeadEnd.size()) headBytes_ = passedBytes_ + index + 1;
    }
    passedBytes_ += count;
}

ssize_t DeadlineStream::read(char* bytes, size_t size) {
    if (!isWithinBounds()) return -1;
    if (unread_ == buffered_) {
        ssize_t received = -1;
        do {
            if (!waitFor(POLLIN)) return -1;
            // Without waiting, so that the deadline alone decides how long a read may take.
            received = recv(socket_, buffer_.data(), buffer_.size(), MSG_DONTWAIT);
        } while (received < 0 && (errno == EAGAIN || errno == EINTR));
        if (received <= 0) return received;
        unread_ = 0;
        buffered_ = static_cast<std::size_t>(received);
    }
    const std::size_t count = std::min(size, buffered_ - unread_);
    std::copy_n(buffer_.data() + unread_, count, bytes);
    pass(bytes, count);
    unread_ += count;
    return static_cast<ssize_t>(count);
}

ssize_t DeadlineStream::write(const char* bytes, size_t size) {
    ssize_t sent = -1;
    do {
        if (!waitFor(POLLOUT)) return -1;
        sent = send(socket_, bytes, size, MSG_DONTWAIT | MSG_NOSIGNAL);
    } while (sent < 0 && (errno == EAGAIN || errno == EINTR));
    return sent;
}

void DeadlineStream::describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (name(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
        getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host.data(), host.size(), service.data(),
                    service.size(), NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host.data();
        port = std::atoi(service.data());
    }
}

/// The library's pool queues every connection that comes, without end; this one holds the listener back while each
/// thread has one, so that a flood waits in the kernel's backlog instead of in our memory and file handles.
class BoundedPool final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override {
        freeThreads_.acquire();
        threads_.enqueue([this, task = std::move(task)] {
            task();
            freeThreads_.release();
        });
    }
    void shutdown() override { threads_.shutdown(); }

private:
    std::counting_semaphore<kThreadCount> freeThreads_{kThreadCount};
    httplib::ThreadPool threads_{kThreadCount};  ///< After the semaphore, which its threads use to the end.
};

/// The library's server, with a deadline on each connection and a deeper backlog than its own.
class DeadlineServer final : public httplib::Server {
public:
    DeadlineServer(std::chrono::milliseconds deadline, const std::atomic<bool>& isStopping)
        : deadline_(deadline), isStopping_(isStopping) {
        new_task_queue = [] { return new BoundedPool; };
        set_tcp_nodelay(true);
        // The library's choice would let a second server share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
    }

    /// Call it after binding. The library listens with a backlog of its own; listening again only changes the backlog.
    void deepenBacklog() {
        if (::listen(svr_sock_, kListenBacklog) != 0)
            throw std::runtime_error("cannot listen on " + std::string(kLoopback));
    }

private:
    // The library declares this private but virtual, so that a server may take over its connections. One request per
    // connection, as the game sends them, answered with "Connection: close".
    bool process_and_close_socket(socket_t socket) override {
        const ConnectionBounds bounds{
            .deadline = Clock::now() + deadline_, .mostBodyBytes = mostBodyBytes(), .isStopping = isStopping_};
        DeadlineStream stream(socket, bounds);
        bool isClosed = false;
        const bool isAnswered = process_request(stream, true, isClosed, nullptr);
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return isAnswered;
    }

    std::size_t mostBodyBytes() const {
        const std::size_t limit = payload_max_length_;
        return limit > std::numeric_limits<std::size_t>::max() / kReadBodiesPastTheLimit
                   ? std::numeric_limits<std::size_t>::max()
                   : limit * kReadBodiesPastTheLimit;
    }

    std::chrono::milliseconds deadline_;
    const std::atomic<bool>& isStopping_;
};

int bindTo(DeadlineServer& http, int port) {
    const int bound = port == 0 ? http.bind_to_any_port(kLoopback) : (http.bind_to_port(kLoopback, port) ? port : -1);
    if (bound < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port) + " of " + kLoopback);
    http.deepenBacklog();
    return bound;
}

}  // namespace

void shareFewMallocArenas() {
    mallopt(M_ARENA_MAX, kMallocArenas);
}

HttpEndpoint::HttpEndpoint(int port, const std::function<void(httplib::Server&)>& addRoutes,
                           std::chrono::milliseconds deadline) {
    auto http = std::make_unique<DeadlineServer>(deadline, isStopping_);
    addRoutes(*http);
    port_ = bindTo(*http, port);
    http_ = std::move(http);
    listener_ = std::thread([this] { http_->listen_after_bind(); });
    // A stop that came before the listener had started would be lost.
    while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::microseconds(100));
}

HttpEndpoint::~HttpEndpoint() {
    isStopping_ = true;
    http_->stop();
    listener_.join();
}

std::string HttpEndpoint::url() const {
    return std::string("http://") + kLoopback + ":" + std::to_string(port_) + "/";
}

}  // namespace server
