#pragma once

#include <filesystem>
#include <functional>

/// Marks every guide and today's notice as seen.
void passTheGuides();

/// Turns a new player into one who has played for weeks, with no guide or notice left to show:
///  - on the field one dog of `topLevel` and two each of the three levels below; in the hotel two more of the lowest;
///  - a trillion bones and foot prints, 100000 poop and tins, and every upgrade and the hotel halfway up;
///  - every kind up to `topLevel` in the book, with the stories and school costumes of the levels below it;
///  - the first ten unique dogs adopted, none equipped; every automatic skill switched off.
void becomeAdvancedPlayer(int topLevel = 30);

/// Writes the save files of what `become` makes of a new player, for a game that is started on the directory
/// afterwards. Call it while no game runs: it destroys all singletons, and leaves the engine's paths on the built
/// assets and on `directory`.
void writePlayerSaves(const std::filesystem::path& directory, const std::function<void()>& become);

/// The same for the advanced player, whom `adjust` may change first.
void writeAdvancedPlayerSaves(const std::filesystem::path& directory, const std::function<void()>& adjust = {});
