/*
 * Runs the local server as a command-line program until SIGINT or SIGTERM arrives. The order of
 * the start matters: standard descriptors are filled first, the malloc arenas are limited before
 * any thread exists, and the stop signals are blocked before the server starts its threads. The
 * main thread then only waits, while the server's own threads answer.
 */
#include <CLI/CLI.hpp>

#include <csignal>
#include <filesystem>
#include <iostream>

#include "core/settings.h"
#include "engine/standard_descriptors.h"
#include "server/http_endpoint.h"
#include "server/local_server.h"

namespace {

struct Arguments {
    std::string dataDirectory = ".";
    std::string settingsFile;
    int port = 0;
};

void describe(CLI::App& commandLine, Arguments& arguments) {
    commandLine.add_option("--data-dir", arguments.dataDirectory, "Where the database lies (default: here)");
    commandLine.add_option("--settings", arguments.settingsFile, "A JSON file with the requestKey and the replyKey");
    commandLine.add_option("--port", arguments.port, "The port on 127.0.0.1 (default: any free one)")
        ->check(CLI::Range(0, 65535));
}

/// Call it before any thread starts: threads inherit the mask, which leaves the signals to `sigwait`.
sigset_t holdBackStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void serve(const Arguments& arguments) {
    const Settings keys = arguments.settingsFile.empty() ? Settings() : loadSettings(arguments.settingsFile);
    const std::filesystem::path directory = arguments.dataDirectory;
    // The directory must exist before the server creates its database in it. A failure here throws
    // a `std::runtime_error` too, which `main` reports.
    std::filesystem::create_directories(directory);

    const sigset_t stopSignals = holdBackStopSignals();
    const server::LocalServer server(
        {directory / server::kDatabaseFileName, keys.requestKey, keys.replyKey, arguments.port});
    // Printed only once the constructor has returned, so whoever reads the address can connect at
    // once. Without the flush, a piped output could hold the line back for as long as the wait
    // below lasts.
    std::cout << "Listening on " << server.url() << '\n' << std::flush;
    int received = 0;
    // Returning from here destroys the server, which stops its threads in order, and `main` then
    // exits with 0.
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    if (!engine::fillClosedStandardDescriptors("tessel-server")) return engine::kCannotRun;
    CLI::App commandLine("Tessel's local game server. Give the address that it prints to the game's --server option.",
                         "tessel-server");
    Arguments arguments;
    describe(commandLine, arguments);
    server::shareFewMallocArenas();
    try {
        commandLine.parse(argc, argv);
        serve(arguments);
    } catch (const CLI::CallForHelp& request) {
        return commandLine.exit(request);
    } catch (const std::runtime_error& error) {
        std::cerr << "tessel-server: " << error.what() << '\n';
        return engine::kCannotRun;
    }
    return 0;
}
