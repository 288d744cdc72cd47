#pragma once

// Standard input, output and error, as a program finds them at its start.
namespace engine {

/// The exit status of a program that cannot start or go on, after one line on standard error that says why.
inline constexpr int kCannotRun = 2;

/// Gives the null device to each of standard input, output and error that the program was started without. Otherwise
/// the first files that it opens take their numbers: its prints would land in a save, and standard output's diversion
/// into the log would close whatever had its number, the data directory's lock say.
/// Call it first in main, before anything opens a file or starts a thread. Answers false when the null device cannot
/// be opened, after one line that begins with `program` on standard error, if that is open.
bool fillClosedStandardDescriptors(const char* program);

}  // namespace engine
