/*
 * Plays a script, from a file or standard input, and prints a line for each command. run() strips
 * the comment from a line and hands what is left to answer(), which writes "=" with the result or
 * "!" with the reason of a failure. A failure ends a script file with status 1, while standard
 * input goes on to the next line. Stopped passes through both functions and ends the run either
 * way.
 */
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "desktop/command_line.h"
#include "drive/interpreter.h"
#include "engine/standard_descriptors.h"

namespace {

constexpr int kScriptFailed = 1;

/// The real standard output, kept for the answers alone while the game's own prints go to its log.
class AnswerChannel {
public:
    ~AnswerChannel() { close(descriptor_); }

    /// Throws when nobody reads the answers any more, as the commands might never end.
    void write(char mark, const std::string& text) const {
        if (dprintf(descriptor_, "%c %s\n", mark, text.c_str()) < 0) throw std::runtime_error("cannot write an answer");
    }

private:
    // Duplicated at construction, so run() makes the channel before it diverts standard output; a
    // later copy would lead to wherever the output goes by then.
    int descriptor_ = dup(STDOUT_FILENO);
};

bool answer(drive::Interpreter& interpreter, std::string_view command, const AnswerChannel& answers) {
    // Handlers are tried in order, so Stopped has to come first to be let through whatever it
    // derives from.
    try {
        // If this write throws, the handler below tries a "!" line, and a second failure there
        // leaves answer() and ends the run.
        answers.write('=', interpreter.run(command));
        return true;
    } catch (const drive::Stopped&) {
        throw;  // for the program to end with the game's line
    } catch (const std::runtime_error& failure) {
        answers.write('!', failure.what());
        return false;
    }
}

int run(const drive::Options& options, std::istream& lines, bool stopsAtFailure) {
    const AnswerChannel answers;
    drive::DrivenGame game(options);
    game.host().divertStandardOutput();
    drive::Interpreter interpreter(game);
    int status = 0;
    // The flags are tested before getline, so nothing more is read, or waited for, once the game
    // is over.
    for (std::string line; status == 0 && !interpreter.isOver() && std::getline(lines, line);) {
        const std::string_view command = drive::withoutComment(line);
        // Blank and comment lines get no answer at all, so a reader must not count on one for each
        // line sent.
        if (!command.empty() && !answer(interpreter, command, answers) && stopsAtFailure) status = kScriptFailed;
    }
    game.finish();
    return status;
}

int runScript(const drive::Options& options, const std::string& path) {
    std::ifstream script(path);
    // On Linux a directory can be opened as a stream and fails only when read, so it would pass
    // for an empty script.
    if (!script || std::filesystem::is_directory(path)) throw std::runtime_error("cannot read the script " + path);
    return run(options, script, /*stopsAtFailure=*/true);
}

void addDriverOptions(CLI::App& commandLine, drive::Options& options) {
    commandLine.add_option("--seed", options.seed, "Seeds the game's chance and the monkey's")->type_name("N");
    commandLine.add_option("--now", options.now, "Starts the clock there, as in 2030-01-02T03:04:05")
        ->type_name("TIME");
    // Zero is accepted, but ReplyPacer counts it as 1.
    commandLine.add_option("--reply-delay", options.replyDelayFrames, "From a request to its reply (default: 1)")
        ->type_name("FRAMES")
        ->check(CLI::Range(0, 1'000'000).description(""));
}

}  // namespace

int main(int argc, char** argv) {
    if (!engine::fillClosedStandardDescriptors("tessel-drive")) return engine::kCannotRun;
    CLI::App commandLine("Plays Tessel without a window, by a script.", "tessel-drive");
    drive::Options options;
    std::string script;
    desktop::addLaunchOptions(commandLine, options);
    addDriverOptions(commandLine, options);
    commandLine.add_option("SCRIPT", script, "One command a line (default: standard input)")->type_name("");
    commandLine.footer("Each command is answered by \"= ANSWER\" or \"! REASON\":\n" +
                       drive::Interpreter::describeCommands());
    return desktop::runProgram(commandLine, argc, argv, [&] {
        // The choice is made inside the callback because script is still empty when the callback
        // is built.
        return script.empty() ? run(options, std::cin, /*stopsAtFailure=*/false) : runScript(options, script);
    });
}
