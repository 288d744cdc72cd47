#pragma once

#include <string>

#include "save/save_store.h"

// The server keeps all of a player's records as one text, the integrated save. The side with more play time wins.

/// Saves every kind but the terms, then uploads them unless the server's copy is ahead.
void saveAll();

/// The start-up load: reads the files and, with an account, weighs them against the server's copy. It ends, perhaps
/// frames later, with the save lock off and `CommonProgress::getLoadComplete` true.
void loadAll();

/// Saves and uploads whatever the server holds.
void saveAllServer();

/// The upload half of `saveAll`. The server's copy is never applied here.
void checkSaveDataFromServer();

/// The integrated save of the game as it stands; empty without an account.
std::string integrationSaveData();

/// Applies a server's text to the game and to the files. False when the text held nothing to apply.
bool segregationSaveData(const std::string& serverText);

/// Whether the local game wins against the server's text.
bool segregationSaveDataCheck(const std::string& serverText);

/// Ends the start-up load. The server's save replaces the local one if it is ahead or some file was unreadable;
/// but a save that is known to be older only stands in for the unreadable files. A file that exists but could not be
/// read, and that the server's save holds nothing for, stops the game instead (`SaveStoreState::cannotLoad`).
void checkLoad(bool localLoaded, bool serverReceived);

/// Ends the start-up load with the copy that the server's operators have modified, whatever its play time; or stops
/// the game as `checkLoad` does.
void checkModifyLoad(bool modifiedReceived);
