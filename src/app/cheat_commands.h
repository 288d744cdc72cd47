#pragma once

#include <string>

/// Runs one line of the developer console, and answers the line of its result. The first word names the command, in
/// any case and with any underscores; a command that lacks an argument does nothing.
std::string runCheatLine(const std::string& line);
