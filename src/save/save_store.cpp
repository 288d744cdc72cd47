#include "save/save_store.h"

#include <algorithm>
#include <utility>

#include "account/account_service_manager.h"
#include "core/codecs.h"
#include "core/files.h"
#include "core/log.h"
#include "core/settings.h"
#include "engine/files.h"
#include "progress/common_progress.h"
#include "save/integration_save_data.h"

using vell_util::printAndroidLog;

namespace {

constexpr char kCurrentSuffix[] = ".new";

SaveStoreState& state() {
    return *SaveStoreState::getInstance();
}

Bytes encipher(const std::string& text) {
    Bytes cipher;
    xxtea_encrypt(settings().saveKey, text, cipher);
    return cipher;
}

enum class Outcome { LoadedCurrent, LoadedOlder, Missing, Unreadable, Undecipherable, Unparsable };

/// A file that exists is the player's data even when it cannot be read now, so it is never taken for a missing one,
/// nor written over. That holds whenever the read comes: a progress may read its kind long after the start-up load.
Outcome noteUnreadable(const vell_util::ReadResult& read, SaveDataType type) {
    const std::string reason = read.error.message();
    printAndroidLog("############################# cannot read " + read.unreadablePath + ": " + reason);
    if (state().isHeld(type)) return Outcome::Unreadable;
    state().unreadableSaves.push_back({.path = read.unreadablePath, .reason = reason, .type = type});
    // The game stops for the first; the line of a later one would only replace it.
    if (state().unreadableSaves.size() == 1 && state().cannotLoad) {
        state().cannotLoad("cannot read the save file " + read.unreadablePath + ": " + reason);
    }
    return Outcome::Unreadable;
}

bool isConfiguration(SaveDataType type) {
    return type == SaveDataType::Configuration || type == SaveDataType::BackupConfiguration;
}

/// Whether some file of the player's data, backups and terms included, failed its last save.
bool isAnySaveFailing() {
    return std::ranges::any_of(state().failingFiles,
                               [](const auto& file) { return file.second.type != SaveDataType::None; });
}

/// Whether the current copy of a kind that the server keeps, the configuration aside, failed its last save.
bool isProgressBehind() {
    return std::ranges::any_of(state().failingFiles, [](const auto& file) {
        const SaveDataType type = file.second.type;
        return !isConfiguration(type) && std::ranges::find(integrationList, type) != std::end(integrationList);
    });
}

/// The configuration holds the play time, by which the next start weighs the device's files against the server's
/// copy. While another kind's file is behind, a configuration written forward would claim play that the files do not
/// hold, and win with it over the server's copy, which the uploads keep whole. So it waits, and the server's copy is
/// ahead at the next start and brings that kind back; what was played after the last upload is lost, as whenever the
/// server's copy wins. It waits in a run without a server too: an earlier run may have left a good copy there, which a
/// play time written forward offline would overtake.
bool mustWait(SaveDataType type) {
    return isConfiguration(type) && isProgressBehind();
}

/// The kinds that failed their last save and that `saveAllClient` does not cover: the terms and the backups.
std::vector<SaveDataType> failingOthers() {
    std::vector<SaveDataType> others;
    for (const auto& [path, failure] : state().failingFiles) {
        const bool isCovered = std::ranges::find(integrationList, failure.type) != std::end(integrationList);
        if (failure.type != SaveDataType::None && !isCovered) others.push_back(failure.type);
    }
    return others;
}

/// The player sees a path within the data directory, which is shorter and says as much.
std::string withinDataDirectory(std::string text) {
    const std::string& directory = engine::getWritablePath();
    for (std::size_t at = text.find(directory); !directory.empty() && at != text.npos; at = text.find(directory, at)) {
        text.erase(at, directory.size());
    }
    return text;
}

/// One line when the saves to a path start failing, and one when they work again; the player is told when the first
/// file of player data fails, and when the last works again.
void noteWrite(const std::string& path, SaveDataType type, bool written, const std::string& reason) {
    const bool wasFailing = isAnySaveFailing();
    if (!written) {
        if (state().failingFiles.insert_or_assign(path, SaveStoreState::Failure{reason, type}).second) {
            printAndroidLog("############################# saveToFile Fail!! " + path + ": " + reason);
        }
    } else if (state().failingFiles.erase(path) > 0) {
        printAndroidLog("############################# saveToFile works again: " + path);
    }
    const bool isFailing = isAnySaveFailing();
    if (isFailing == wasFailing || !state().tellPlayer) return;
    state().tellPlayer(isFailing ? "Your progress can't be saved to " + withinDataDirectory(path) + ": " +
                                       withinDataDirectory(reason)
                                 : "Your progress is saved again");
}

Outcome loadCipher(const Bytes& cipher, SaveDataType type, Outcome onSuccess) {
    if (cipher.empty()) return Outcome::Missing;
    Bytes plain;
    xxtea_decrypt(settings().saveKey, cipher, plain);
    if (plain.empty()) return Outcome::Undecipherable;
    const auto record = createSaveByType(type);
    if (!record->parse(std::string(plain.begin(), plain.end()))) return Outcome::Unparsable;
    record->load();
    return onSuccess;
}

/// Loads the file's current copy, or else the older one under the bare name.
Outcome loadEitherCopy(const std::string& fileName, SaveDataType type) {
    if (fileName.empty()) return Outcome::Missing;
    Bytes cipher;
    const vell_util::ReadResult current = vell_util::loadOriginOrTempFile(fileName + kCurrentSuffix, cipher);
    if (current.isUnreadable()) return noteUnreadable(current, type);
    const Outcome outcome = loadCipher(cipher, type, Outcome::LoadedCurrent);
    if (outcome == Outcome::LoadedCurrent) return outcome;
    const vell_util::ReadResult older = vell_util::readFromWritablePath(fileName, cipher);
    if (older.isUnreadable()) return noteUnreadable(older, type);
    return older ? loadCipher(cipher, type, Outcome::LoadedOlder) : outcome;
}

/// The game plays on the defaults only if a server's copy replaces them; see `checkLoad`.
void loadDefaults(SaveDataType type) {
    createSaveByType(type)->initialize();
    state().unreadTypes.insert(type);
}

/// The older copy may only go once its data is safe in a current one, and that cannot wait for the save lock.
void retireOlderCopy(const std::string& fileName, SaveDataType type) {
    // The older copies go only once the new one's name has lasted, also within a run of renames.
    if (!saveToFile(fileName, type) || !engine::flushPutOffDirectories()) return;
    vell_util::removeFile(fileName);
    if (const std::string backUp = getSaveFileName(getBackUpType(type)); !backUp.empty()) vell_util::removeFile(backUp);
}

bool saveIgnoringLock(SaveDataType type) {
    const std::string fileName = getSaveFileName(type);
    return !fileName.empty() && saveToFile(fileName, type);
}

}  // namespace

bool SaveStoreState::isHeld(SaveDataType type) const {
    return std::ranges::any_of(unreadableSaves, [type](const UnreadableSave& file) {
        return type == file.type || type == getBackUpType(file.type);
    });
}

bool save(SaveDataType type) {
    return (!state().saveLock || type == SaveDataType::Terms) && saveIgnoringLock(type);
}

void noteDirectoryFlush(const engine::DirectoryFlush& flush) {
    noteWrite(flush.directory, SaveDataType::None, !flush.error, flush.error.message());
    if (flush.error) state().writtenTexts.clear();
}

void saveAllClient() {
    const engine::DirectoryFlushes run;
    // The configuration goes last, so that it knows whether to wait for another kind that cannot be saved now.
    for (const SaveDataType type : integrationList) {
        if (type != SaveDataType::Configuration) save(type);
    }
    save(SaveDataType::Configuration);
    // Nothing else would try them again, and their failure would outlast its cause.
    for (const SaveDataType type : failingOthers()) saveIgnoringLock(type);
}

void saveBackUp(SaveDataType type) {
    saveIgnoringLock(getBackUpType(type));
}

bool saveToFile(const std::string& fileName, SaveDataType type) {
    const auto record = createSaveByType(type);
    if (!record) return false;
    record->save();  // which may be the first use of a progress, and so the read of its kind
    // Whatever the game holds for a kind whose file could not be read stands in for the player's data; so neither its
    // file, nor its older copy or backup, may be replaced, by whoever asks and whatever the save lock says.
    if (state().isHeld(type)) return false;
    if (mustWait(type)) {
        state().configurationWaits = true;
        return false;
    }
    if (type == SaveDataType::Configuration) state().configurationWaits = false;  // tried now, whatever comes of it
    std::string text = record->toString();
    std::string& written = state().writtenTexts[fileName];
    if (text == written) return true;
    vell_util::WriteFailure failure;
    const bool replaced = vell_util::writeTempAndReplace(fileName + kCurrentSuffix, encipher(text), failure);
    noteWrite(engine::getWritablePath() + fileName + kCurrentSuffix, type, replaced, failure.message());
    if (!replaced) {
        // The file may hold the old text or, when only the flush after the rename failed, the new one; so the next
        // save writes whatever text it has, the old one included.
        state().writtenTexts.erase(fileName);
        return false;
    }
    written = std::move(text);
    if (state().configurationWaits && !mustWait(SaveDataType::Configuration)) {
        saveToFile(getSaveFileName(SaveDataType::Configuration), SaveDataType::Configuration);
    }
    return true;
}

std::string describeFailedSaves() {
    std::string line;
    for (const auto& [path, failure] : state().failingFiles) {
        // A waiting configuration has not been tried since, and the kind that it waits for is named anyway.
        const bool mayBeMended = isConfiguration(failure.type) && state().configurationWaits;
        if (failure.type == SaveDataType::None || mayBeMended) continue;
        if (!line.empty()) line += "; ";
        line += "cannot write the save file " + path + ": " + failure.reason;
    }
    return line;
}

void load(SaveDataType type) {
    if (const std::string fileName = getSaveFileName(type); !fileName.empty()) loadFromFile(fileName, type);
}

std::optional<UnreadableSave> loadEach(std::span<const SaveDataType> types) {
    const std::vector<UnreadableSave>& unreadable = state().unreadableSaves;
    state().olderCopies.emplace();
    for (auto type = types.begin(); type != types.end() && unreadable.empty(); ++type) load(*type);
    const auto olderCopies = *std::exchange(state().olderCopies, std::nullopt);
    if (!unreadable.empty()) return unreadable.front();
    for (const auto& [fileName, type] : olderCopies) retireOlderCopy(fileName, type);
    return std::nullopt;
}

void loadFromFile(const std::string& fileName, SaveDataType type) {
    if (!createSaveByType(type)) return;
    printAndroidLog("############################# loadFromFile start");
    printAndroidLog(fileName);
    state().writtenTexts.erase(fileName);
    switch (loadEitherCopy(fileName, type)) {
        case Outcome::LoadedCurrent: return;
        case Outcome::LoadedOlder:
            // Only a whole load retires it, once it knows that no file stops the game.
            if (state().olderCopies) state().olderCopies->emplace_back(fileName, type);
            return;
        case Outcome::Unreadable: return;  // nothing may stand in for it, and the game stops
        case Outcome::Missing: printAndroidLog("############################# loadFromFile Fail!!   1"); break;
        case Outcome::Undecipherable: printAndroidLog("############################# loadFromFile Fail!!   2"); break;
        case Outcome::Unparsable: printAndroidLog("############################# loadFromFile Fail!!   3"); break;
    }
    loadFromFileBackup(type);
}

void loadFromFileBackup(SaveDataType type) {
    const auto record = createSaveByType(type);
    if (!record) return;
    const std::string fileName = getSaveFileName(getBackUpType(type));
    printAndroidLog("############################# loadFromFileBackup start");
    printAndroidLog(fileName);
    switch (loadEitherCopy(fileName, type)) {
        case Outcome::LoadedCurrent:
        case Outcome::LoadedOlder: return CommonProgress::getInstance()->setLoadBackUp(true);
        case Outcome::Unreadable: return;
        case Outcome::Missing: printAndroidLog("####################### loadFromFileBackup load Fail!!   1"); break;
        case Outcome::Undecipherable:
            printAndroidLog("###################### loadFromFileBackup load Fail!!   2");
            break;
        case Outcome::Unparsable: printAndroidLog("###################### loadFromFileBackup load Fail!!   3"); break;
    }
    loadDefaults(type);
}

bool getBackUpSave() {
    return !state().backUpTypeList.empty();
}

std::vector<SaveDataType> getBackUpTypeList() {
    return state().backUpTypeList;
}

void clearBackUpTypeList() {
    state().backUpTypeList.clear();
}

void saveToNull(const std::string& fileName, SaveDataType type) {
    const auto record = createSaveByType(type);
    if (!record || state().isHeld(type)) return;
    record->saveNullData();
    vell_util::write(fileName, encipher(record->toString()));
}

void saveToNullFileWithMyUserID(const std::string& fileName, SaveDataType type) {
    const std::int64_t userId = AccountServiceManager::getInstance()->getUserID();
    if (userId != 0) saveToNull(std::to_string(userId) + "_" + fileName, type);
}
