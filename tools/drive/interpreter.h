#pragma once

#include <string>
#include <string_view>

#include "drive/arguments.h"
#include "drive/driven_game.h"
#include "drive/monkey.h"

namespace drive {

/// The script language. No command sets the game's state: each does what a player can do, or reports what one can see.
class Interpreter {
public:
    explicit Interpreter(DrivenGame& game) : game_(game), monkey_(game) {}

    /// Runs one command and answers one line. Throws a `Failure` with the reason; a malformed command does nothing.
    std::string run(std::string_view line);

    /// Whether the script or the player has quit.
    bool isOver() const { return hasQuit_ || game_.hasQuit(); }

    /// A line for each command, for the program's help.
    static std::string describeCommands();

private:
    /// It either acts or answers.
    struct Command {
        std::string_view name;
        std::string_view usage;
        void (Interpreter::*act)(Arguments&) = nullptr;
        std::string (*answer)(const DrivenGame&, Arguments&) = nullptr;
    };
    static const Command kCommands[];

    void wait(Arguments& arguments);
    void until(Arguments& arguments);
    void tap(Arguments& arguments);
    void drag(Arguments& arguments);
    void type(Arguments& arguments);
    void key(Arguments& arguments);
    void background(Arguments& arguments);
    void foreground(Arguments& arguments);
    void expect(Arguments& arguments);
    void monkey(Arguments& arguments);
    void shot(Arguments& arguments);
    void quit(Arguments& arguments);

    DrivenGame& game_;
    Monkey monkey_;
    bool hasQuit_ = false;
};

}  // namespace drive
