#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/game_application.h"
#include "core/settings.h"
#include "desktop/data_directory.h"
#include "desktop/phone_services.h"

namespace server {
class LocalServer;
}

namespace desktop {

/// What the player may choose on the command line. An empty text means the default.
struct LaunchOptions {
    std::string dataDirectory;
    std::string settingsFile;
    std::string serverUrl;
    bool offline = false;
};

/// Everything around one run of the game but its frames: settings, directories, log, server and the phone's services.
/// Its end takes the game and the engine down, after which another may start.
class GameHost {
public:
    /// Throws `std::runtime_error`, with one line for the player, when something that the game needs is unusable.
    explicit GameHost(const LaunchOptions& options);
    ~GameHost();

    /// For the engine to launch.
    engine::Application& application() { return application_; }

    /// The game prints a few lines of its own. From now on they join the log, and leave the terminal alone.
    void divertStandardOutput() const;

    /// Call it when the last frame has run: gives a save that is on its way to the server a moment to arrive, and
    /// makes the saves' new names last. Throws `std::runtime_error`, with one line for the player, when the last save
    /// of a file of player data failed, as what was played since is not on the disk. Signed in with a server, it first
    /// uploads what the game holds, within the same moment; the line says so when that upload fails too.
    void finish();

private:
    GameHost(const LaunchOptions& options, Settings settings);

    DataDirectory dataDirectory_;
    std::unique_ptr<server::LocalServer> server_;
    std::optional<PhoneServices> phoneServices_;
    GameApplication application_;
};

}  // namespace desktop
