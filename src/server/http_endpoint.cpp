#include "server/http_endpoint.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace server {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr std::size_t kThreadCount = 2;
constexpr time_t kPatienceSeconds = 1;  ///< With a connection that says nothing, which would also delay the stop.

void configure(httplib::Server& http) {
    http.new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
    http.set_tcp_nodelay(true);
    http.set_keep_alive_max_count(1);
    http.set_keep_alive_timeout(kPatienceSeconds);
    // The library's own choice would let a second server share the port unnoticed.
    http.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

int bindTo(httplib::Server& http, int port) {
    const int bound = port == 0 ? http.bind_to_any_port(kLoopback) : (http.bind_to_port(kLoopback, port) ? port : -1);
    if (bound < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port) + " of " + kLoopback);
    return bound;
}

}  // namespace

HttpEndpoint::HttpEndpoint(int port, const std::function<void(httplib::Server&)>& addRoutes)
    : http_(std::make_unique<httplib::Server>()) {
    configure(*http_);
    addRoutes(*http_);
    port_ = bindTo(*http_, port);
    listener_ = std::thread([this] { http_->listen_after_bind(); });
    // A stop that came before the listener had started would be lost.
    while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::microseconds(100));
}

HttpEndpoint::~HttpEndpoint() {
    http_->stop();
    listener_.join();
}

std::string HttpEndpoint::url() const {
    return std::string("http://") + kLoopback + ":" + std::to_string(port_) + "/";
}

}  // namespace server
