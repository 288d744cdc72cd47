#pragma once

#include <string>

#include "drive/arguments.h"
#include "drive/driven_game.h"

/// The commands that only look. Lists are separated by blanks.
namespace drive::report {

/// The scene stack, bottom first.
std::string scenes(const DrivenGame& game, Arguments& arguments);
/// The paths that can be tapped now.
std::string buttons(const DrivenGame& game, Arguments& arguments);
std::string text(const DrivenGame& game, Arguments& arguments);
/// "x y" of an object that is shown.
std::string place(const DrivenGame& game, Arguments& arguments);
/// "id:keycode:x:y" for each dog of the field.
std::string dogs(const DrivenGame& game, Arguments& arguments);
std::string money(const DrivenGame& game, Arguments& arguments);
/// The device's clock, in seconds since 1970.
std::string clock(const DrivenGame& game, Arguments& arguments);
std::string stats(const DrivenGame& game, Arguments& arguments);
/// "kind:name" for each resource that was asked for in vain.
std::string missing(const DrivenGame& game, Arguments& arguments);

}  // namespace drive::report
