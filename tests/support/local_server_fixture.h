#pragma once

#include "server/local_server.h"
#include "support/server_link.h"

/// The real local server, with its database in the writable directory, and the game linked to it over real sockets.
/// Declare it after whatever sets that directory (`TempGameDirs`, `EngineTest`).
class LocalServerFixture {
public:
    explicit LocalServerFixture(std::chrono::milliseconds connectionDeadline = server::kDefaultConnectionDeadline);

    /// Runs the whole login, which must succeed. The first one creates the account, with its welcome post.
    void logIn();

    server::LocalServer server;
    ServerLink link;
};
