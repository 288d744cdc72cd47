#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "progress/save_data_type.h"

/// Writes one kind of player data to its file; call it right after changing that data. A failed write leaves the
/// previous file whole. Until the start-up load has ended, only the terms are written.
void save(SaveDataType type);

/// Saves every kind but the terms, with no server exchange.
void saveAllClient();

/// Reads one kind into the game: from its current copy, else its older copy, else its backup, else its defaults.
void load(SaveDataType type);

/// Writes the kind's backup, if it has one, whatever the save lock says.
void saveBackUp(SaveDataType type);

/// The queue of backups that the logic step writes. Nothing queues any so far.
bool getBackUpSave();
std::vector<SaveDataType> getBackUpTypeList();
void clearBackUpTypeList();

/// The steps behind `save` and `load`. The current copy of a file is its name with ".new" appended.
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

    bool loadSuccess() const { return unreadTypes.empty(); }

    std::vector<SaveDataType> backUpTypeList;

    /// The text last written to each file. Some screens save on every frame, and an unchanged text is not rewritten.
    std::map<std::string, std::string> writtenTexts;
};
