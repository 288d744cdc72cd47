#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "save/save_store.h"

// The server keeps all of a player's records as one text, the integrated save. The side with more play time wins.

/// Saves every kind but the terms, then uploads them unless the server's copy is ahead or a read of this run found a
/// save file unreadable (see `SaveStoreState::unreadableSaves`).
void saveAll();

/// The start-up load: reads the files and, with an account, weighs them against the server's copy. It ends, perhaps
/// frames later, with the save lock off and `CommonProgress::getLoadComplete` true; unless a save file exists but
/// cannot be read, which stops the game at once through `SaveStoreState::cannotLoad`, whatever the server holds.
void loadAll();

/// Saves and uploads whatever the server holds.
void saveAllServer();

/// The upload half of `saveAll`. The server's copy is never applied here.
void checkSaveDataFromServer();

/// How the upload at the end of a run fared (see `uploadAtTheEnd`).
enum class EndUpload {
    NotSignedIn,   ///< No account, or the start-up load has not ended: there is nothing to keep on the server.
    AlreadyThere,  ///< The run's last upload holds exactly what the game holds, so nothing was sent.
    Uploaded,
    ServerAhead,  ///< The server's copy holds more play time, and was left as it is.
    Held,         ///< A save file that a read of this run found unreadable holds back every upload.
    Failed,       ///< The server could not be asked, or did not take the save.
    NoTimeLeft,   ///< Something was to be sent, but the end's time had run out, so nothing was.
};

/// For the end of a run in which a save failed, when the server's copy is all that can keep what was played since the
/// last upload: sends what the game holds as `saveAll` does, after the same check, so a server's copy that is ahead
/// stays; but writes no file. Calls `done` exactly once: at once when nothing is to be sent, or when something is but
/// the `deadline` has passed, as nobody would wait for its answer; else with the last reply. Its two requests, and no
/// others, pass the gate that the end of a run closes (`HttpClientAdvance::closeGate`).
void uploadAtTheEnd(std::chrono::steady_clock::time_point deadline, std::function<void(EndUpload)> done);

/// The integrated save of the game as it stands; empty without an account.
std::string integrationSaveData();

/// Applies a server's text to the game and to the files. False when the text held nothing to apply.
bool segregationSaveData(const std::string& serverText);

/// Whether the local game wins against the server's text. A text without a play time (no configuration record, or
/// one whose play time is missing, not a whole number or negative) never counts as ahead.
bool segregationSaveDataCheck(const std::string& serverText);

/// Ends the start-up load. The server's save replaces the local one if it is ahead or some kind fell back to its
/// defaults; but a save that is known to be older, or that holds no play time, only fills the kinds that fell back.
void checkLoad(bool localLoaded, bool serverReceived);

/// Ends the start-up load with the copy that the server's operators have modified, whatever its play time.
void checkModifyLoad(bool modifiedReceived);
