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

/// What failed its last write and is not saved with every pass of the integrated save: the terms, the backups, the
/// kept files and the put backs (see `putBack`), by path. Copies, as a write again changes the list.
std::vector<std::pair<std::string, SaveStoreState::Failure>> failingTermsBackUpsAndKeptFiles() {
    std::vector<std::pair<std::string, SaveStoreState::Failure>> failing;
    for (const auto& [path, failure] : state().failingFiles) {
        const bool isSavedWithThePass = isProgress(failure.type) && !failure.isPutBack;
        if (isPlayerData(path, failure) && !isSavedWithThePass) failing.emplace_back(path, failure);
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

/// Notes which file lies at the path now, as the run has just written it or read it there, with the bytes that it
/// wrote or read.
void noteOwnFile(const std::string& path, SaveDataType type, std::optional<Bytes> bytes) {
    const vell_util::Look look = vell_util::lookAt(path);
    state().ownFiles.insert_or_assign(
        path, SaveStoreState::OwnFile{
                  .stamp = look.presence == vell_util::Presence::There ? std::optional(look.stamp) : std::nullopt,
                  .bytes = std::move(bytes),
                  .type = type});
}

/// The same for a kept file, whose bytes only its owner knows: they are read back, should the file be no larger than a
/// read takes, and kept only if the file at the name stayed the same meanwhile.
void noteKeptFile(const std::string& path) {
    const vell_util::Look look = vell_util::lookAt(path);
    std::optional<Bytes> bytes;
    if (look.stamp.isRegularFile() && std::cmp_less_equal(look.stamp.size, engine::kMaxReadBytes)) {
        bytes = engine::readRegularFile(path, look.stamp.size);
    }
    noteOwnFile(path, SaveDataType::None, std::move(bytes));
    SaveStoreState::OwnFile& own = state().ownFiles.at(path);
    if (!own.stamp || *own.stamp != look.stamp) own = {};  // another file came meanwhile, which is not the run's
}

/// Whether the look found at the name what the run last wrote or read there, as no other file (a copy put back, a file
/// emptied) holds what the run does: the very file, or one whose stamp alone has changed. A cloud drive that keeps
/// coarser times sets them after each upload, a backup tool sets them back, a touch sets them, and some folders give a
/// file a new inode number now and then; so a file of the size that the run left there is read, no further, and one
/// with the very bytes is the run's own, under its new stamp from then on.
bool isTheRunsOwn(const std::string& path, SaveStoreState::OwnFile& own, const vell_util::Look& look) {
    if (look.presence != vell_util::Presence::There) return false;
    if (own.stamp && look.stamp == *own.stamp) return true;
    if (!own.bytes || !look.stamp.isRegularFile() || std::cmp_not_equal(look.stamp.size, own.bytes->size())) {
        return false;
    }
    if (engine::readRegularFile(path, own.bytes->size()) != own.bytes) return false;
    own.stamp = look.stamp;
    return true;
}

/// Whether the file at the path is the run's own, looking no more than once a pass, as a screen may save its kind on
/// every frame. A look that cannot tell counts as another file, and the write then tells how things stand.
bool isTheRunsOwnThisPass(const std::string& path) {
    std::set<std::string>& foundOwn = state().pass.foundOwn;
    if (foundOwn.contains(path)) return true;
    const auto own = state().ownFiles.find(path);
    if (own == state().ownFiles.end() || !isTheRunsOwn(path, own->second, vell_util::lookAt(path))) return false;
    foundOwn.insert(path);
    return true;
}

/// Writes a kept file again through its owner's call. A copy of the call runs, as its report replaces the very entry
/// that holds it, and a call destroyed while it runs would leave its own captures dangling. A write that nobody is told
/// of, and that fails, is not tried again: nothing of the run's lies at that name.
void writeKeptFileAgain(const std::string& path) {
    const KeptFileWriter writeAgain = state().keptFiles.at(path);
    if (writeAgain()) {
        noteKeptFile(path);
    } else if (!state().failingFiles.contains(path)) {
        printAndroidLog("############################# cannot write " + path + " again; it is left as it is");
        state().keptFiles.erase(path);
        state().ownFiles.erase(path);
    }
}

/// Whether a kind's file may only be put back as the run last had it there, rather than written from what the game
/// holds: during the start-up lock, as the game may hold defaults yet (the terms aside, which it writes then), and for
/// a configuration that must wait for another kind.
bool mayOnlyBePutBack(SaveDataType type) {
    return state().saveLock ? type != SaveDataType::Terms : mustWait(type);
}

/// Whether a look finds at the name of a file that the run holds something other than the run's own, which is then
/// written again. At a kept file's name, what a look cannot tell is left, as it may be the player's; and so is the
/// record that a put back left, but only for as long as the kind may only be put back.
bool needsWritingAgain(const std::string& path, SaveStoreState::OwnFile& own) {
    const vell_util::Look look = vell_util::lookAt(path);
    if (own.type == SaveDataType::None && look.presence == vell_util::Presence::Unknown) return false;
    const bool isLeftAlone =
        own.leftAlone && look.presence == vell_util::Presence::There && look.stamp == *own.leftAlone;
    if (isLeftAlone && mayOnlyBePutBack(own.type)) return false;
    return !isTheRunsOwn(path, own, look);
}

/// Why the bytes of a file hold no record of the kind that a load could take, if they do not. Nothing is loaded.
std::optional<Outcome> whyNoRecord(const Bytes& cipher, TesselSaveData& record) {
    if (cipher.empty()) return Outcome::Missing;
    Bytes plain;
    xxtea_decrypt(settings().saveKey, cipher, plain);
    if (plain.empty()) return Outcome::Undecipherable;
    if (!record.parse(std::string(plain.begin(), plain.end()))) return Outcome::Unparsable;
    return std::nullopt;
}

/// Writes again the bytes that the run last wrote or read at the name of a kind that may not be written from what the
/// game holds: a configuration that waits for another kind, whose newer text waits on, and any kind during the
/// start-up lock, as the game may hold defaults yet. Those bytes go with the other kinds' files as the run left them.
/// Without them, a next start would take the defaults for a file that is gone, or that holds no record (emptied, cut
/// short, garbled, a link), and the player's data would be lost. A record there that a load could take is left, as it
/// may be a copy put back with the other kinds' files (a backup restored), which the run's last bytes would overtake. A
/// failure is named at the end, as the file then holds neither, until a record lies there again. A stopping load writes
/// nothing.
void putBack(const std::string& path, SaveDataType type) {
    SaveStoreState::OwnFile& own = state().ownFiles.at(path);
    const bool stops = state().saveLock && !state().unreadableSaves.empty();
    if (!own.bytes || state().isHeld(type) || stops) return;
    // A record there, the run's own put back meanwhile (by the player, say, once they had cleared the way) or another,
    // ends an earlier failure of the put back.
    if (const vell_util::Look look = vell_util::lookAt(path); look.stamp.isRegularFile()) {
        const std::optional<Bytes> there = engine::readRegularFile(path, engine::kMaxReadBytes);
        if (there && !whyNoRecord(*there, *createSaveByType(type))) {
            own.leftAlone = look.stamp;
            return noteWrite(path, {.type = type, .isPutBack = true}, true);
        }
    }
    const Bytes bytes = *own.bytes;  // the note of the write replaces the entry
    vell_util::WriteFailure failure;
    const bool written = vell_util::writeTempAndReplace(getSaveFileName(type) + kCurrentSuffix, bytes, failure);
    noteWrite(path, {.reason = failure.message(), .type = type, .isPutBack = true}, written);
    if (written) {
        noteOwnFile(path, type, bytes);
    } else {
        state().ownFiles.at(path).stamp.reset();
        state().writtenTexts.erase(getSaveFileName(type));  // so the next save writes, and tells, whatever it holds
    }
}

/// Writes again the terms, backups, kept files and put backs whose last write failed. A backup configuration goes
/// with the configurations that are due.
void tryFailedTermsBackUpsAndKeptFilesAgain(std::set<SaveDataType>& dueConfigurations) {
    for (const auto& [path, failure] : failingTermsBackUpsAndKeptFiles()) {
        if (isKeptFile(path)) {
            writeKeptFileAgain(path);
        } else if (failure.isPutBack && mayOnlyBePutBack(failure.type)) {
            putBack(path, failure.type);
        } else if (isConfiguration(failure.type)) {
            dueConfigurations.insert(failure.type);
        } else {
            saveToFile(getSaveFileName(failure.type), failure.type);
        }
    }
}

/// Nothing else writes a file that is not changing: a kind that the mode does not save, or a kept file, which changes
/// seldom or never. So one that somebody removes (a clean-up, a sync tool, a player who empties the folder) would stay
/// missing until a kill, a crash or a power cut loses it; and one put in its place (a backup restored, an emptied
/// device id) would win at the next start, the player's progress or account lost with it. So each frame, each wake of a
/// minimised window and each pass of several kinds looks at every file that the run holds, one `lstat` a file, and
/// writes again from what the run holds each whose name holds another file now, or none. One whose last write failed
/// is left to the passes that try the failed files again, unless `failingToo`: the hotel and the stroll have no timed
/// pass of several kinds, so a frame now and then tries them too. A configuration comes after every other kind, so that
/// it waits for one that fails here; and one that must wait has what the run last had at its name put back meanwhile
/// (see `putBack`), whatever became of its own last write, as a quit may come first, and a kill would otherwise cost
/// the player every change of the configuration's, not only those of the run. During the start-up lock, which may last
/// as long as the server's copy takes to come, a kind's file is put back so too, as the game may hold its defaults yet.
/// A put back that failed is tried again with the failing files.
void writeAgainWhatIsNoLongerTheRunsOwn(bool failingToo, std::set<SaveDataType>& dueConfigurations) {
    std::vector<std::pair<std::string, SaveDataType>> strays;  // the paths, as the writes change the map
    for (auto& [path, own] : state().ownFiles) {
        if (state().pass.foundOwn.contains(path)) continue;
        const auto failing = state().failingFiles.find(path);
        const bool isFailing = failing != state().failingFiles.end();
        const bool waits = state().waitingConfigurations.contains(own.type);
        // A configuration that waits is looked at whatever became of its own last write, as the quit may come first,
        // and put back only where its name no longer holds what the run last had there; but one whose put back failed
        // is tried again at the pace of the failing files.
        const bool isTriedBlind = isFailing && (!waits || failing->second.isPutBack);
        if (isTriedBlind && !failingToo) continue;  // left to the tries of the failed files
        if (isTriedBlind || needsWritingAgain(path, own)) strays.emplace_back(path, own.type);
    }
    for (const auto& [path, type] : strays) {
        if (type == SaveDataType::None) {
            writeKeptFileAgain(path);
        } else if (isConfiguration(type)) {
            continue;  // after every other kind
        } else if (mayOnlyBePutBack(type)) {
            putBack(path, type);
        } else {
            save(type);
        }
    }
    for (const auto& [path, type] : strays) {
        if (!isConfiguration(type)) continue;
        if (!mayOnlyBePutBack(type)) {
            dueConfigurations.insert(type);
            continue;
        }
        if (!state().saveLock) state().waitingConfigurations.insert(type);
        putBack(path, type);
    }
}

/// The failed terms, backups and kept files first, if the pass tries them again, and, if it looks, the files that are
/// no longer the run's own; then the configurations that are due and may go now.
void endPass() {
    SaveStoreState& store = state();
    store.pass.isEnding = true;
    std::set<SaveDataType> due = std::exchange(store.pass.dueConfigurations, {});
    due.insert(store.waitingConfigurations.begin(), store.waitingConfigurations.end());
    if (std::exchange(store.pass.retriesFailedFiles, false)) tryFailedTermsBackUpsAndKeptFilesAgain(due);
    const bool looksAtFailingFiles = std::exchange(store.pass.looksAtFailingFiles, false);
    if (std::exchange(store.pass.looksAtFiles, false)) writeAgainWhatIsNoLongerTheRunsOwn(looksAtFailingFiles, due);
    for (const SaveDataType type : due) {
        if (mustWait(type)) {
            store.waitingConfigurations.insert(type);
        } else {
            saveToFile(getSaveFileName(type), type);
        }
    }
    // Whatever waits is still news: a change of the failures since would have replaced it or undone it.
    if (std::optional<std::string> untold = std::exchange(store.untoldNotice, std::nullopt)) tell(*untold, true);
    store.pass.foundOwn.clear();  // the next pass looks afresh
    store.pass.isEnding = false;
}

Outcome loadCipher(const Bytes& cipher, SaveDataType type, Outcome onSuccess) {
    const auto record = createSaveByType(type);
    if (const std::optional<Outcome> failure = whyNoRecord(cipher, *record)) return *failure;
    record->load();
    return onSuccess;
}

/// Loads the file's current copy, or else the older one under the bare name, and leaves the bytes read in `cipher`.
Outcome loadEitherCopy(const std::string& fileName, SaveDataType type, Bytes& cipher) {
    if (fileName.empty()) return Outcome::Missing;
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
    state().waitingConfigurations.erase(type);    // tried now, whatever comes of it
    const SavePass pass(SavePass::For::AnEvent);  // whose end writes a configuration that waited for this kind
    std::string text = record->toString();
    std::string& written = state().writtenTexts[fileName];
    const std::string path = engine::getWritablePath() + fileName + kCurrentSuffix;
    if (text == written && isTheRunsOwnThisPass(path)) return true;
    Bytes cipher = encipher(text);
    vell_util::WriteFailure failure;
    const bool replaced = vell_util::writeTempAndReplace(fileName + kCurrentSuffix, cipher, failure);
    noteWrite(path, {.reason = failure.message(), .type = type}, replaced);
    if (!replaced) {
        // The file may hold the old text or, when only the flush after the rename failed, the new one; so the next
        // save writes whatever text it has, the old one included.
        state().writtenTexts.erase(fileName);
        SaveStoreState::OwnFile& own = state().ownFiles[path];
        own.stamp.reset();
        own.type = type;
        return false;
    }
    written = std::move(text);
    noteOwnFile(path, type, std::move(cipher));
    state().pass.foundOwn.insert(path);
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

SavePass::SavePass(For what) {
    SaveStoreState::Pass& pass = state().pass;
    ++pass.depth;
    if (what == For::SeveralKinds) pass.retriesFailedFiles = pass.looksAtFiles = true;
    if (what == For::AWake) pass.looksAtFiles = pass.looksAtFailingFiles = true;
    if (what == For::AFrame) {
        pass.looksAtFiles = true;
        if (++state().framesSinceTheFailingWereTried >= kFramesBetweenTriesOfTheFailing) {
            state().framesSinceTheFailingWereTried = 0;
            pass.looksAtFailingFiles = true;
        }
    }
}

SavePass::~SavePass() {
    SaveStoreState::Pass& pass = state().pass;
    if (--pass.depth == 0 && !pass.isEnding) endPass();
}

void saveAllClient() {
    const engine::DirectoryFlushes run;
    const SavePass pass(SavePass::For::SeveralKinds);
    for (const SaveDataType type : integrationList) save(type);
}

void noteKeptFileWrite(const std::string& path, bool written, const std::string& reason, KeptFileWriter writeAgain) {
    if (written) {
        rememberKeptFile(path, std::move(writeAgain));
    } else {
        // Tried again as a failing file, without a look: whatever lies there now is not what the run holds.
        state().keptFiles.insert_or_assign(path, std::move(writeAgain));
        state().ownFiles.insert_or_assign(path, SaveStoreState::OwnFile{});
    }
    noteWrite(path, {.reason = reason}, written);
}

void rememberKeptFile(const std::string& path, KeptFileWriter writeAgain) {
    state().keptFiles.insert_or_assign(path, std::move(writeAgain));
    noteKeptFile(path);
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
        // A waiting configuration has not been tried since, and the kind that it waits for is named anyway; but one
        // whose file could not be put back holds neither its last text nor its newer one.
        const bool mayBeMended = state().waitingConfigurations.contains(failure.type) && !failure.isPutBack;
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
    const std::string path = engine::getWritablePath() + fileName + kCurrentSuffix;
    state().ownFiles.erase(path);
    Bytes cipher;
    switch (loadEitherCopy(fileName, type, cipher)) {
        case Outcome::LoadedCurrent:
            // The file that was read, unless it was the temporary copy, which the next frame gives its name.
            noteOwnFile(path, type, std::move(cipher));
            return;
        case Outcome::LoadedOlder:
            state().ownFiles.insert_or_assign(path, SaveStoreState::OwnFile{.type = type});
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
    Bytes cipher;
    switch (loadEitherCopy(fileName, type, cipher)) {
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
