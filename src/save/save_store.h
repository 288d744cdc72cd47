#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/files.h"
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
/// run found unreadable is never written. The configuration, and its backup, waits for the end of the pass of saves
/// that is open, if any, and while the last save of another kind of the integrated save failed (see `SavePass`).
/// Answers whether the file now holds what the game holds of the kind; false for a configuration that waits.
bool save(SaveDataType type);

/// Several kinds saved in one go, such as the yard's timed save. The configuration holds the play time by which the
/// next start weighs the device's files against the server's copy, so a configuration, or its backup, that is saved
/// within the pass is written once, at its end, after every other kind has been tried, and only if no kind of the
/// integrated save is behind its file then. One that waited is written at the end of the pass that mends the last such
/// kind. Passes may nest; the outermost one's end writes. Each event of the host (a frame, a touch, a key; see
/// engine::EventScope) is a pass, so that a handler that saves several kinds, itself or through the rules, saves them
/// as one; and so is each lone save. What is written while a pass ends, by the end itself or by whatever it calls, goes
/// straight to its file, as no end comes after it. A text unchanged since this run wrote it is written again only if
/// the file at its name is no longer the run's own, which each pass looks at once: the very file that the run wrote, or
/// one whose stamp alone has changed, with the very bytes.
class SavePass {
public:
    /// What else the end of the pass does. That of several kinds tries again the terms, the backups and the kept files
    /// (`noteKeptFileWrite`) whose last write failed. It and that of a frame look at each file that the run holds, its
    /// kinds' and its kept files (`rememberKeptFile`), and write again from what the run holds each whose name holds
    /// another file now, or none, unless its last write failed; every `kFramesBetweenTriesOfTheFailing`th frame tries
    /// those too. A wake of a window that makes no frames, which comes about as often, looks and tries them each time.
    /// That of another event or of a lone save does neither, as some screens save a kind on every frame and every
    /// motion of the mouse is an event.
    enum class For { SeveralKinds, AFrame, AWake, AnEvent };
    /// About 2 s of the game's frames.
    static constexpr int kFramesBetweenTriesOfTheFailing = 120;

    explicit SavePass(For what);
    SavePass(const SavePass&) = delete;
    SavePass& operator=(const SavePass&) = delete;
    ~SavePass();
};

/// Saves every kind but the terms, with no server exchange, in one pass.
void saveAllClient();

/// Writes what the run holds of a kept file once more, and answers whether that worked.
using KeptFileWriter = std::function<bool()>;

/// Reports a write of a file of the player's that lies beside the save records, such as the device id; `path` is
/// absolute. A failed one is told and named as a failed save is, but holds no configuration back. The end of each later
/// pass of several kinds, and of every `SavePass::kFramesBetweenTriesOfTheFailing`th frame, calls `writeAgain`, which
/// writes the file and reports once more, until a write works. The file is remembered from then on, as
/// `rememberKeptFile` remembers one.
void noteKeptFileWrite(const std::string& path, bool written, const std::string& reason, KeptFileWriter writeAgain);

/// Remembers a file of the player's beside the save records that the run holds, as it lies at its name now, just read
/// or written; `path` is absolute. Should another file take its name (a copy put back, the file emptied, a link), or
/// none (a clean-up, a sync tool), the end of the next frame, or of the next pass of several kinds, calls
/// `writeAgain`, which writes what the run holds of it; but a look that cannot tell leaves it, and so does one that
/// finds the very bytes under a new stamp. A write again that fails, and that nobody is told of, ends the remembering,
/// so that it is not tried on every frame.
void rememberKeptFile(const std::string& path, KeptFileWriter writeAgain);

/// Whether some file of the player's data, backups, terms and kept files included, failed its last write.
bool hasFailedSaves();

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
        SaveDataType type = SaveDataType::None;  ///< None for the directory and for a kept file.
        /// Whether it was the write that puts back a waiting configuration's file as the run last had it there, which
        /// leaves the file holding neither that nor the newer text that waits.
        bool isPutBack = false;
    };

    /// The absolute paths of the current copies, the kept files and the directory whose last write or flush failed, so
    /// that the log tells when saving fails and when it works again.
    std::map<std::string, Failure> failingFiles;

    /// Told one line when the saves of the player's data start failing, naming the file and the reason, and one when
    /// every one of them works again. Answers whether the player could be told now: a notice that could not is told at
    /// the end of a later pass, unless its news is out of date by then.
    std::function<bool(const std::string& notice)> tellPlayer;
    std::optional<std::string> untoldNotice;

    /// The files beside the save records that the run keeps, by absolute path, each with the call that writes it again.
    std::map<std::string, KeptFileWriter> keptFiles;

    /// A file that the run holds, a kind's current copy or a kept file, as the run last wrote it or read it there.
    struct OwnFile {
        /// Which file lay at the name then: none when that was another name (a temporary copy), or its last write
        /// failed.
        std::optional<vell_util::FileStamp> stamp;
        /// The bytes of the regular file that lay there then, which a changed stamp alone does not undo. A kind whose
        /// write fails keeps those of the last file that the run knew to lie there.
        std::optional<Bytes> bytes;
        /// Another configuration that a look found at the name of a configuration that waits, and left, as it may be a
        /// copy put back with the other kinds' files.
        std::optional<vell_util::FileStamp> leftAlone;
        SaveDataType type = SaveDataType::None;  ///< None for a kept file.
    };
    /// By absolute path. A file at such a name is the run's own while it is that very file, or holds those very bytes.
    std::map<std::string, OwnFile> ownFiles;

    /// The configuration and its backup, whichever waited for the other kinds and are still due.
    std::set<SaveDataType> waitingConfigurations;

    /// The pass of saves that is open (see `SavePass`).
    struct Pass {
        int depth = 0;
        bool isEnding = false;
        bool retriesFailedFiles = false;  ///< Whether a pass of several kinds is among those open.
        bool looksAtFiles = false;        ///< Whether a frame's, a wake's or one of several kinds is among those open.
        bool looksAtFailingFiles =
            false;  ///< Whether a wake, or a frame that tries the failing files too, is among them.
        std::set<SaveDataType> dueConfigurations;  ///< Saved within the pass, and written at its end.
        std::set<std::string> foundOwn;            ///< The current copies that the pass found the run's own, or wrote.
    };
    Pass pass;
    int framesSinceTheFailingWereTried = 0;

    bool loadSuccess() const { return unreadTypes.empty(); }

    std::vector<SaveDataType> backUpTypeList;

    /// The text that each file is known to hold, as the last write put it there; none after a failed one. Some screens
    /// save on every frame, and an unchanged text is not rewritten while the file is the run's own (`ownFiles`).
    std::map<std::string, std::string> writtenTexts;
};
