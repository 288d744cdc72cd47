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

/// A kept file lies beside the records, and only its owner knows how to write it.
bool isKeptFile(const std::string& path) {
    return state().keptFiles.contains(path);
}

bool isPlayerData(const std::string& path, const SaveStoreState::Failure& failure) {
    return failure.type != SaveDataType::None || isKeptFile(path);
}

bool isProgress(SaveDataType type) {
    return std::ranges::find(integrationList, type) != std::end(integrationList);
}

/// Whether the current copy of a kind that the server keeps, the configuration aside, failed its last save; for the
/// backup configuration, also whether a backup of such a kind did.
bool isProgressBehind(SaveDataType configuration) {
    return std::ranges::any_of(state().failingFiles, [configuration](const auto& file) {
        const SaveDataType type = file.second.type;
        if (isConfiguration(type)) return false;
        const bool isBackedUpProgress =
            configuration == SaveDataType::BackupConfiguration &&
            std::ranges::any_of(integrationList, [type](SaveDataType kind) { return type == getBackUpType(kind); });
        return isProgress(type) || isBackedUpProgress;
    });
}

/// The configuration holds the play time, by which the next start weighs the device's files against the server's
/// copy. While another kind's file is behind, a configuration written forward would claim play that the files do not
/// hold, and win with it over the server's copy, which the uploads keep whole. So it waits, and the server's copy is
/// ahead at the next start and brings that kind back; what was played after the last upload is lost, as whenever the
/// server's copy wins. It waits in a run without a server too: an earlier run may have left a good copy there, which a
/// play time written forward offline would overtake. The backup stands in for a configuration that cannot be
/// deciphered, beside the other kinds' current copies or their backups, so it waits for either. A kind whose file a
/// read of this run could not read is not saved at all, and so holds it back as well.
bool mustWait(SaveDataType type) {
    return isConfiguration(type) && (isProgressBehind(type) || !state().unreadableSaves.empty());
}

/// What failed its last write and is not saved with every pass of the integrated save: the terms, the backups and
/// the kept files, by path. Copies, as a write again changes the list.
std::vector<std::pair<std::string, SaveStoreState::Failure>> failingTermsBackUpsAndKeptFiles() {
    std::vector<std::pair<std::string, SaveStoreState::Failure>> failing;
    for (const auto& [path, failure] : state().failingFiles) {
        if (isPlayerData(path, failure) && !isProgress(failure.type)) failing.emplace_back(path, failure);
    }
    return failing;
}

/// The player sees a path within the data directory, which is shorter and says as much.
std::string withinDataDirectory(std::string text) {
    const std::string& directory = engine::getWritablePath();
    for (std::size_t at = text.find(directory); !directory.empty() && at != text.npos; at = text.find(directory, at)) {
        text.erase(at, directory.size());
    }
    return text;
}

/// A notice that nobody could hear yet waits for the end of a pass; one whose news is undone meanwhile goes unsaid.
void tell(std::string notice, bool isFailing) {
    const bool undoesUntold = !isFailing && state().untoldNotice;
    state().untoldNotice.reset();
    if (undoesUntold) return;
    if (!state().tellPlayer || !state().tellPlayer(notice)) state().untoldNotice = std::move(notice);
}

/// One line when the saves to a path start failing, and one when they work again; the player is told when the first
/// file of player data fails, and when the last works again.
void noteWrite(const std::string& path, SaveStoreState::Failure failure, bool written) {
    const bool wasFailing = hasFailedSaves();
    const std::string reason = failure.reason;
    if (!written) {
        if (state().failingFiles.insert_or_assign(path, std::move(failure)).second) {
            printAndroidLog("############################# saveToFile Fail!! " + path + ": " + reason);
        }
    } else if (state().failingFiles.erase(path) > 0) {
        printAndroidLog("############################# saveToFile works again: " + path);
    }
    const bool isFailing = hasFailedSaves();
    if (isFailing == wasFailing) return;
    tell(isFailing ? "Your progress can't be saved to " + withinDataDirectory(path) + ": " + withinDataDirectory(reason)
                   : "Your progress is saved again",
         isFailing);
}

/// Defers a configuration's save to the end of the open pass; answers whether it did.
bool deferToPassEnd(SaveDataType type) {
    SaveStoreState::Pass& pass = state().pass;
    if (!isConfiguration(type) || pass.depth == 0 || pass.isEnding) return false;
    pass.dueConfigurations.insert(type);
    return true;
}

/// Writes again the terms, backups and kept files whose last write failed. A backup configuration goes with the
/// configurations that are due.
void tryFailedTermsBackUpsAndKeptFilesAgain(std::set<SaveDataType>& dueConfigurations) {
    for (const auto& [path, failure] : failingTermsBackUpsAndKeptFiles()) {
        if (isKeptFile(path)) {
            state().keptFiles.at(path)();
        } else if (isConfiguration(failure.type)) {
            dueConfigurations.insert(failure.type);
        } else {
            saveToFile(getSaveFileName(failure.type), failure.type);
        }
    }
}

/// Nothing else writes a kept file that is not changing, so one that somebody removed (a clean-up, a sync tool, a
/// player who empties the folder) would stay missing, and a missing device id makes a stranger of the player at the
/// next start. Only what is gone is written: whatever lies at the name, readable or not, may be the player's, and a
/// look that cannot tell leaves it too. One that is failing has been tried already.
void writeVanishedKeptFilesAgain() {
    const auto kept = state().keptFiles;  // a copy, as a write again changes it
    for (const auto& [path, writeAgain] : kept) {
        if (!state().failingFiles.contains(path) && vell_util::lookAt(path) == vell_util::Presence::Gone) writeAgain();
    }
}

/// A file that was written once may have been removed since, whose unchanged text must then be written again. One look
/// a pass is enough, as a screen may save its kind on every frame; a look that cannot tell counts as a file that is
/// gone, and the write then tells how things stand.
bool isKnownThere(const std::string& path) {
    std::set<std::string>& knownThere = state().pass.knownThere;
    if (knownThere.contains(path)) return true;
    if (vell_util::lookAt(path) != vell_util::Presence::There) return false;
    knownThere.insert(path);
    return true;
}

/// The failed terms, backups and kept files first, and the kept files that vanished, if the pass tries them again;
/// then the configurations that are due and may go now.
void endPass() {
    SaveStoreState& store = state();
    store.pass.isEnding = true;
    std::set<SaveDataType> due = std::exchange(store.pass.dueConfigurations, {});
    due.insert(store.waitingConfigurations.begin(), store.waitingConfigurations.end());
    if (std::exchange(store.pass.retriesFailedFiles, false)) {
        tryFailedTermsBackUpsAndKeptFilesAgain(due);
        writeVanishedKeptFilesAgain();
    }
    for (const SaveDataType type : due) {
        if (mustWait(type)) {
            store.waitingConfigurations.insert(type);
        } else {
            saveToFile(getSaveFileName(type), type);
        }
    }
    // Whatever waits is still news: a change of the failures since would have replaced it or undone it.
    if (std::optional<std::string> untold = std::exchange(store.untoldNotice, std::nullopt)) tell(*untold, true);
    store.pass.knownThere.clear();  // the next pass looks afresh
    store.pass.isEnding = false;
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

/// Within a pass, a configuration waits for its end; but a load that retires an older copy must know that the new one
/// is written before it removes the old.
enum class When { WithThePass, Now };

bool writeRecord(const std::string& fileName, SaveDataType type, When when) {
    const auto record = createSaveByType(type);
    if (!record) return false;
    record->save();  // which may be the first use of a progress, and so the read of its kind
    // Whatever the game holds for a kind whose file could not be read stands in for the player's data; so neither its
    // file, nor its older copy or backup, may be replaced, by whoever asks and whatever the save lock says.
    if (state().isHeld(type) || (when == When::WithThePass && deferToPassEnd(type))) return false;
    if (mustWait(type)) {
        state().waitingConfigurations.insert(type);
        return false;
    }
    state().waitingConfigurations.erase(type);        // tried now, whatever comes of it
    const SavePass pass(SavePass::Retries::Nothing);  // whose end writes a configuration that waited for this kind
    std::string text = record->toString();
    std::string& written = state().writtenTexts[fileName];
    const std::string path = engine::getWritablePath() + fileName + kCurrentSuffix;
    if (text == written && isKnownThere(path)) return true;
    vell_util::WriteFailure failure;
    const bool replaced = vell_util::writeTempAndReplace(fileName + kCurrentSuffix, encipher(text), failure);
    noteWrite(path, {.reason = failure.message(), .type = type}, replaced);
    if (!replaced) {
        // The file may hold the old text or, when only the flush after the rename failed, the new one; so the next
        // save writes whatever text it has, the old one included.
        state().writtenTexts.erase(fileName);
        return false;
    }
    written = std::move(text);
    state().pass.knownThere.insert(path);
    return true;
}

/// The older copy may only go once its data is safe in a current one, and that cannot wait for the save lock.
void retireOlderCopy(const std::string& fileName, SaveDataType type) {
    // The older copies go only once the new one's name has lasted, also within a run of renames.
    if (!writeRecord(fileName, type, When::Now) || !engine::flushPutOffDirectories()) return;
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
    noteWrite(flush.directory, {.reason = flush.error.message()}, !flush.error);
    if (flush.error) state().writtenTexts.clear();
}

SavePass::SavePass(Retries retries) {
    ++state().pass.depth;
    if (retries == Retries::FailedFiles) state().pass.retriesFailedFiles = true;
}

SavePass::~SavePass() {
    SaveStoreState::Pass& pass = state().pass;
    if (--pass.depth == 0 && !pass.isEnding) endPass();
}

void saveAllClient() {
    const engine::DirectoryFlushes run;
    const SavePass pass;
    for (const SaveDataType type : integrationList) save(type);
}

void noteKeptFileWrite(const std::string& path, bool written, const std::string& reason,
                       std::function<void()> writeAgain) {
    noteKeptFile(path, std::move(writeAgain));
    noteWrite(path, {.reason = reason}, written);
}

void noteKeptFile(const std::string& path, std::function<void()> writeAgain) {
    state().keptFiles.insert_or_assign(path, std::move(writeAgain));
}

bool hasFailedSaves() {
    return std::ranges::any_of(state().failingFiles,
                               [](const auto& file) { return isPlayerData(file.first, file.second); });
}

void saveBackUp(SaveDataType type) {
    saveIgnoringLock(getBackUpType(type));
}

bool saveToFile(const std::string& fileName, SaveDataType type) {
    return writeRecord(fileName, type, When::WithThePass);
}

std::string describeFailedSaves() {
    std::string line;
    for (const auto& [path, failure] : state().failingFiles) {
        // A waiting configuration has not been tried since, and the kind that it waits for is named anyway.
        const bool mayBeMended = state().waitingConfigurations.contains(failure.type);
        if (!isPlayerData(path, failure) || mayBeMended) continue;
        if (!line.empty()) line += "; ";
        line += (isKeptFile(path) ? "cannot write " : "cannot write the save file ") + path + ": " + failure.reason;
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
