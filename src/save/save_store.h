#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/files.h"
#include "progress/save_data_type.h"

/// A save file that exists but could not be read, and the kind whose copy it is.
struct UnreadableSave {
    std::string path;
    std::string reason;  ///< The system's words for it.
    SaveDataType type = SaveDataType::None;
};

/// Writes one kind of player data to its file; call it right after changing that data. A failed write leaves the
/// previous file whole. Until the start-up load has ended, only the terms are written; and a kind that a read of this
/// run found unreadable is never written. The configuration waits while the last save of another kind of the
/// integrated save failed, and is written as soon as none has (see `saveToFile`). Answers whether the file now holds
/// what the game holds of the kind.
bool save(SaveDataType type);

/// Saves every kind but the terms, with no server exchange, in one run; the configuration last. The terms and backups
/// whose last save failed are written again too.
void saveAllClient();

/// Logs a put-off flush of the save directory (see engine::DirectoryFlushes) as a save is logged. After a failed one,
/// every record is written afresh at its next save, as its new name may not last.
void noteDirectoryFlush(const engine::DirectoryFlush& flush);

/// Reads one kind into the game: from its current copy, else its older copy, else its backup, else its defaults. A
/// file that exists but cannot be read ends the search with the kind left as it was: it is noted in
/// `SaveStoreState::unreadableSaves`, which holds the kind for the rest of the run, and the first such file of a run
/// is told to `SaveStoreState::cannotLoad`.
void load(SaveDataType type);

/// Loads the kinds in order, and answers the first file of the run that exists but cannot be read, if any; once there
/// is one, no further kind is read. Whatever it answers, no file is written or removed before every kind has been
/// read. Then the kinds that came from their older copy have it written anew as the current one, and the older copies
/// go: a lone `load` leaves them.
std::optional<UnreadableSave> loadEach(std::span<const SaveDataType> types);

/// Writes the kind's backup, if it has one, whatever the save lock says.
void saveBackUp(SaveDataType type);

/// The queue of backups that the logic step writes. Nothing queues any so far.
bool getBackUpSave();
std::vector<SaveDataType> getBackUpTypeList();
void clearBackUpTypeList();

/// One line for the player that names each file of player data whose last save failed, with the reason; empty when
/// every one of them holds what the game holds. Whatever was played since such a failure is not on the disk.
std::string describeFailedSaves();

/// The steps behind `save` and `load`. The current copy of a file is its name with ".new" appended. `saveToFile` is
/// the one way in which a record reaches its file, so it is where a held kind, and its backup, is refused, and where
/// the configuration waits for the other kinds.
bool saveToFile(const std::string& fileName, SaveDataType type);
void loadFromFile(const std::string& fileName, SaveDataType type);
void loadFromFileBackup(SaveDataType type);

/// Write a record without members under exactly that name, or under the name with the user id in front.
void saveToNull(const std::string& fileName, SaveDataType type);
void saveToNullFileWithMyUserID(const std::string& fileName, SaveDataType type);

/// What the store remembers during a run.
struct SaveStoreState : Singleton<SaveStoreState> {
    /// On until the start-up load has ended, so that defaults cannot overwrite files that are not read yet.
    bool saveLock = true;

    /// The kinds that had no readable file, and so hold their defaults.
    std::set<SaveDataType> unreadTypes;

    /// The save files that a read of this run found existing but unreadable, the first first. Their kinds are held
    /// for the rest of the run: no file of theirs is written over, and nothing is uploaded, as whatever the game holds
    /// for them stands in for the player's data. A start-up load ends at the first; see `loadAll`.
    std::vector<UnreadableSave> unreadableSaves;

    /// Whether the kind, or the kind that it backs up, is held.
    bool isHeld(SaveDataType type) const;

    /// While `loadEach` runs, the kinds that came from their older copy, with their file names: their current copies
    /// are written anew only once every kind has been read.
    std::optional<std::vector<std::pair<std::string, SaveDataType>>> olderCopies;

    /// Told one line for the player when a read first finds a save file that exists but cannot be read, at start-up or
    /// later. The game must stop; until it does, the kind stays held, and a start-up load that finds it goes no
    /// further.
    std::function<void(const std::string& line)> cannotLoad;

    /// A file, or the directory, whose last write or flush failed.
    struct Failure {
        std::string reason;                      ///< The system's words for the latest failure.
        SaveDataType type = SaveDataType::None;  ///< None for the directory.
    };

    /// The absolute paths of the current copies, and of the directory, whose last write or flush failed, so that the
    /// log tells when saving fails and when it works again.
    std::map<std::string, Failure> failingFiles;

    /// Told one line when the saves of the player's data start failing, naming the file and the reason, and one when
    /// every one of them works again.
    std::function<void(const std::string& notice)> tellPlayer;

    /// Whether a save of the configuration waited for the other kinds, and is still due.
    bool configurationWaits = false;

    bool loadSuccess() const { return unreadTypes.empty(); }

    std::vector<SaveDataType> backUpTypeList;

    /// The text that each file is known to hold, as the last write put it there; none after a failed one. Some screens
    /// save on every frame, and an unchanged text is not rewritten.
    std::map<std::string, std::string> writtenTexts;
};
