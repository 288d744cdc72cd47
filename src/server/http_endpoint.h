#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace server {

/// An HTTP server on the loopback interface, answering from threads of its own for as long as it lives.
class HttpEndpoint {
public:
    /// Returns ready to answer. Port 0 takes any free one; one that is taken throws `std::runtime_error`.
    HttpEndpoint(int port, const std::function<void(httplib::Server&)>& addRoutes);
    /// Finishes the requests in hand, then stops.
    ~HttpEndpoint();

    /// Ends in "/".
    std::string url() const;

private:
    std::unique_ptr<httplib::Server> http_;
    int port_ = 0;
    std::thread listener_;
};

}  // namespace server
