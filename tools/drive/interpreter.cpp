/*
 * Turns a script line into one call on the game. run() looks up the first word in kCommands, and
 * that row's function reads the remaining words from the same Arguments. Answering rows return
 * text; acting rows work through game_, monkey_ or the director and leave the answer empty. The
 * handlers read their arguments before they act, so that a malformed line can throw while the game
 * is still untouched. expect sends the command it checks back through run().
 */
#include "drive/interpreter.h"

#include <algorithm>
#include <filesystem>

#include "drive/reports.h"
#include "engine/director.h"
#include "engine/files.h"

namespace drive {
namespace {

constexpr double kUsualPatienceSeconds = 10;

// Replaces each break by a blank of its own, so "a\r\nb" becomes "a  b" with two blanks. expect
// compares this form, as it takes its answer from run().
std::string onOneLine(std::string text) {
    std::ranges::replace_if(
        text, [](char letter) { return letter == '\n' || letter == '\r'; }, ' ');
    return text;
}

}  // namespace

// A command that takes arguments needs a usage here: for an empty one, run() calls finish() before
// the function gets to see them. Each row sets exactly one of act and answer, and run() takes act
// when there is no answer.
const Interpreter::Command Interpreter::kCommands[] = {
    {"wait", "SECONDS", &Interpreter::wait},
    {"until", "SCENE [SECONDS]", &Interpreter::until},
    {"tap", "PATH | X Y", &Interpreter::tap},
    {"drag", "X1 Y1 X2 Y2", &Interpreter::drag},
    {"type", "TEXT", &Interpreter::type},
    {"key", "back | enter", &Interpreter::key},
    {"background", "", &Interpreter::background},
    {"foreground", "", &Interpreter::foreground},
    {.name = "scenes", .answer = report::scenes},
    {.name = "buttons", .answer = report::buttons},
    {.name = "text", .usage = "PATH", .answer = report::text},
    {.name = "place", .usage = "PATH", .answer = report::place},
    {.name = "dogs", .answer = report::dogs},
    {.name = "money", .usage = "ID", .answer = report::money},
    {.name = "clock", .answer = report::clock},
    {.name = "stats", .answer = report::stats},
    {.name = "missing", .answer = report::missing},
    {"expect", "COMMAND = ANSWER", &Interpreter::expect},
    {"monkey", "N", &Interpreter::monkey},
    {"shot", "FILE", &Interpreter::shot},
    {"quit", "", &Interpreter::quit},
};

std::string Interpreter::describeCommands() {
    std::string lines;
    for (const Command& command : kCommands) {
        lines.append("  ").append(command.name);
        if (!command.usage.empty()) lines.append(" ").append(command.usage);
        lines.append("\n");
    }
    return lines;
}

std::string Interpreter::run(std::string_view line) {
    Arguments arguments(line);
    const std::string name = arguments.word();
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw Failure("there is no command " + name);
    if (command->usage.empty()) arguments.finish();
    if (command->answer) return onOneLine(command->answer(game_, arguments));
    (this->*command->act)(arguments);
    return {};
}

void Interpreter::wait(Arguments& arguments) {
    const double seconds = arguments.amount();
    arguments.finish();
    game_.wait(seconds);
}

void Interpreter::until(Arguments& arguments) {
    const std::string keycode = arguments.word();
    const double seconds = arguments.isEmpty() ? kUsualPatienceSeconds : arguments.amount();
    arguments.finish();
    game_.until(keycode, seconds);
}

void Interpreter::tap(Arguments& arguments) {
    // "tap name_row_2/name_button" goes by path, "tap 100 200" by point.
    if (!arguments.startsWithNumber()) return game_.tap(arguments.lastWord());
    const engine::Vec2 point = arguments.point();
    arguments.finish();
    game_.tap(point);
}

void Interpreter::drag(Arguments& arguments) {
    const engine::Vec2 from = arguments.point();
    const engine::Vec2 to = arguments.point();
    arguments.finish();
    game_.drag(from, to);
}

void Interpreter::type(Arguments& arguments) {
    game_.type(arguments.rest());
}

void Interpreter::key(Arguments& arguments) {
    const std::string name = arguments.lastWord();
    // Other names must be refused first, since the choice below takes whatever is not "back" for
    // Enter.
    if (name != "back" && name != "enter") throw Failure("there is no key " + name);
    game_.hitKey(name == "back" ? engine::Key::Back : engine::Key::Enter);
}

void Interpreter::background(Arguments&) {
    engine::director().enterBackground();
}

void Interpreter::foreground(Arguments&) {
    engine::director().enterForeground();
}

void Interpreter::expect(Arguments& arguments) {
    std::string command = arguments.word();
    // The first "=" that stands alone ends the command: "expect money gold = 5" runs "money gold"
    // and wants "5". Without one, only a throw from word() ends this loop.
    for (std::string word = arguments.word(); word != "="; word = arguments.word()) command += ' ' + word;
    const std::string wanted = arguments.rest();
    // A script cannot show the blanks around a text.
    const std::string answer = Arguments(run(command)).rest();
    if (answer != wanted) throw Failure(command + " answered \"" + answer + "\", not \"" + wanted + '"');
}

void Interpreter::monkey(Arguments& arguments) {
    // The cast drops a fraction, so 2.9 plays two moves.
    const auto moves = static_cast<std::int64_t>(arguments.amount());
    arguments.finish();
    monkey_.play(moves);
}

void Interpreter::shot(Arguments& arguments) {
    // The whole rest is the name, so it may contain blanks.
    const std::string file = arguments.rest();
    if (file.empty()) throw Failure("an argument is missing");
    const Bytes png = engine::director().snapshot().encodePng();
    if (!engine::writeFile(std::filesystem::absolute(file), png)) throw Failure("cannot write " + file);
}

void Interpreter::quit(Arguments&) {
    // Only sets the flag. The caller's loop sees it through isOver() before it reads another line,
    // so quit itself is still answered.
    hasQuit_ = true;
}

}  // namespace drive
