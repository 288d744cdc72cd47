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

    /// Call it when the last frame has run. From then on no new request leaves but its own, while those sent before may
    /// still leave; the replies on their way get a moment to arrive, each delivered as a frame would, as is each that
    /// has arrived when the moment runs out, and the saves' new names are made to last. Throws `std::runtime_error`,
    /// with one line for the player, when the last save of a file of player data failed, as what was played since is
    /// not on the disk: signed in with a server, it first uploads what the game holds, within what is left of the
    /// moment, and the line says how that fared unless it worked, or that no time was left for it. The line also names
    /// a post being taken that got no answer within the moment, as the server may have paid it and the game has not.
    void finish();

private:
    GameHost(const LaunchOptions& options, Settings settings);

    DataDirectory dataDirectory_;
    std::unique_ptr<server::LocalServer> server_;
    std::optional<PhoneServices> phoneServices_;
    GameApplication application_;
};

}  // namespace desktop
