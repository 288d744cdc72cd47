#pragma once

#include <string>

// The facts that a phone would give about itself.
namespace desktop {

struct Locale {
    std::string language = "en";
    std::string country = "US";
};

/// From the environment's LC_ALL, LC_MESSAGES or LANG; American English when they name no language.
Locale systemLocale();

/// A random UUID. It comes from the system, not from the game's seedable generator, because it signs a player in.
std::string makeUuid();

/// Made at first use and kept in the writable directory; it says nothing about the machine. Read once a run: one that
/// cannot be kept still serves the whole run, and is reported to the save store as a file of the player's
/// (`noteKeptFileWrite`), which tells the player and tries it again; a file removed or replaced during the run is
/// written again with the run's id (`rememberKeptFile`). An id that an interrupted write left in its temporary copy is
/// kept under its name. Throws `std::runtime_error`, writing nothing, when the file, or a temporary copy other than a
/// folder, exists but cannot be read.
std::string deviceId();

}  // namespace desktop
