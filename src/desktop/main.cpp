/*
 * Parses the command line, then plays one game: the host is built first, lends its application to
 * the engine's window, and finishes once the window has returned.
 */
#include "desktop/command_line.h"
#include "desktop/game_host.h"
#include "engine/application.h"
#include "engine/standard_descriptors.h"

namespace {

int play(const desktop::LaunchOptions& options) {
    desktop::GameHost host(options);
    host.divertStandardOutput();
    engine::runInWindow(host.application(), {.title = "Tessel", .iconPath = "host/window_icon.png"});
    // An exception from the window skips this, and only the host's destructor runs.
    host.finish();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (!engine::fillClosedStandardDescriptors("tessel")) return engine::kCannotRun;
    CLI::App commandLine("Tessel: keep, merge and dress dogs. Play with the mouse; Escape goes back.", "tessel");
    desktop::LaunchOptions options;
    desktop::addLaunchOptions(commandLine, options);
    return desktop::runProgram(commandLine, argc, argv, [&] { return play(options); });
}
