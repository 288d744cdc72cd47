#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "server/game_service.h"
#include "server/http_endpoint.h"

namespace server {

/// The name of the server's database in the data directory.
inline constexpr char kDatabaseFileName[] = "server.db";

struct ServerOptions {
    std::filesystem::path databasePath;  ///< Created if it is missing.
    std::string requestKey;
    std::string replyKey;
    int port = 0;  ///< 0 takes any free one.
    std::chrono::milliseconds connectionDeadline = kDefaultConnectionDeadline;
};

/// A stand-in for the game server: it answers on the loopback interface, from threads of its own, for as long as the
/// object lives. Its time is the device's local time as `core/clock.h` gives it, so a driven run shares its clock.
class LocalServer {
public:
    /// Returns ready to answer. Throws `std::runtime_error`, with one clear line, when the database or the port is
    /// unusable.
    explicit LocalServer(const ServerOptions& options);

    /// The base address to give the game, ending in "/".
    std::string url() const { return endpoint_.url(); }

private:
    void addRoutes(httplib::Server& http);
    std::string answer(std::string_view body);

    const ServerOptions options_;
    GameService service_;
    HttpEndpoint endpoint_;  ///< Last, so that it stops before what its threads use is gone.
};

}  // namespace server
