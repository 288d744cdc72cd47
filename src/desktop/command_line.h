#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <iostream>

#include "desktop/game_host.h"
#include "engine/standard_descriptors.h"
#include "server/http_endpoint.h"

// What the programs' command lines have in common.
namespace desktop {

inline void addLaunchOptions(CLI::App& commandLine, LaunchOptions& options) {
    commandLine.add_option("--data-dir", options.dataDirectory, "Where the saves lie (default: $XDG_DATA_HOME/tessel)")
        ->type_name("DIR");
    commandLine
        .add_option("--settings", options.settingsFile,
                    "A JSON object that overrides settings (default: $XDG_CONFIG_HOME/tessel/settings.json)")
        ->type_name("FILE");
    commandLine.add_option("--server", options.serverUrl, "Use that game server instead of the local one")
        ->type_name("URL");
    commandLine.add_flag("--offline", options.offline, "Play with no server at all");
}

/// Parses the arguments and answers the program's exit status. A bad argument, or a `std::runtime_error` of the
/// program, gets one line on standard error and status 2.
inline int runProgram(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& program) {
    server::shareFewMallocArenas();  // for the local server that the game may run
    try {
        commandLine.parse(argc, argv);
        return program();
    } catch (const CLI::CallForHelp& request) {
        return commandLine.exit(request);
    } catch (const std::runtime_error& error) {
        std::cerr << commandLine.get_name() << ": " << error.what() << '\n';
        return engine::kCannotRun;
    }
}

}  // namespace desktop
