#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/singleton.h"
#include "engine/bytes.h"
#include "engine/zip_file.h"

// Finding resources and keeping the player's files. Main thread only; failure is a false result and nothing else.
// A read that finds data replaces `out`. An existing empty file answers true and leaves `out` as it was.
namespace vell_util {

/// What a read found: true for data or an empty file. A file that exists but cannot be read, a link whose target is
/// gone among them, is never taken for a missing one: the search ends there, and the result names the file with the
/// system's reason.
struct ReadResult {
    bool found = false;
    std::string unreadablePath;  ///< Absolute; empty unless the search ended at a file that could not be read.
    std::error_code error;       ///< Why it could not be read.

    explicit operator bool() const { return found; }
    bool isUnreadable() const { return !unreadablePath.empty(); }
};

/// The content packs, which are searched before the packaged assets in the order of their registration.
class ZipManager : public Singleton<ZipManager> {
public:
    std::vector<std::shared_ptr<engine::ZipFile>> packs;
};

void addZipFile(std::shared_ptr<engine::ZipFile> pack);
/// Leaves `out` empty when the pack cannot give the entry.
void getFileDataFromZip(const std::shared_ptr<engine::ZipFile>& pack, const std::string& entry, Bytes& out);

/// Tries "a.png", then "a_ko_KR.png", "a_ko.png" and "a_en.png". `found` changes only on success.
bool isExistFileWithLanguage(const std::function<bool(const std::string&)>& exists, const std::string& name,
                             std::string& found);

/// A packaged file as it is: no packs, language variants or writable directory. Nothing when it cannot be read.
std::optional<Bytes> AssetRead(const std::string& path);
/// The same, with the number of bytes read, which is 0 on failure.
std::optional<Bytes> AssetRead(const std::string& path, int& size);

/// Reads a packaged asset, or an absolute path.
ReadResult readFromPath(const std::string& name, Bytes& out);
ReadResult readFromPathWithLanguage(const std::string& name, Bytes& out);
ReadResult readFromWritablePath(const std::string& name, Bytes& out);

/// Searches the packs (with language variants), the assets, then the writable directory.
ReadResult read(const std::string& name, Bytes& out);
/// Searches the packs, the assets (with language variants), then the writable directory.
ReadResult readWithLanguage(const std::string& name, Bytes& out);
/// Reads the file or, when there is no such file, the temporary copy that an interrupted writeTempAndReplace left.
ReadResult loadOriginOrTempFile(const std::string& name, Bytes& out);

/// What a look at a path finds: something at its name (a file, a folder, a link even to nothing), nothing at all, or
/// an error of the system's other than that there is no such file, which tells neither.
enum class Presence { There, Gone, Unknown };

/// Which file lies at a name, as far as a look can tell without opening it: its identity, type, size and modification
/// time. A write, a copy put back, a file emptied or a link put in its place each give another, as does a touch; a
/// change of its permissions or of its other attributes, which a sync tool may make to every new file, does not. Within
/// one tick of the system's clock, a file rewritten in place with the same size keeps its stamp.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint32_t type = 0;  ///< A regular file, a folder, a link and so on (`S_IFMT` of the mode).
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;

    bool isRegularFile() const;
    bool operator==(const FileStamp&) const = default;
};

/// A look at a path: what lies there, and which it is.
struct Look {
    Presence presence = Presence::Unknown;
    FileStamp stamp;  ///< Of what lies there; all zero unless `presence` is `There`.
};

/// Looks at the path itself, without following a link there and without opening anything.
Look lookAt(const std::string& path);

// These three name files of the writable directory.
bool write(const std::string& name, const Bytes& bytes);
bool removeFile(const std::string& name);
bool renameFile(const std::string& oldName, const std::string& newName);

/// Why a write failed.
struct WriteFailure {
    std::error_code error;  ///< The system's reason.
    std::string inTheWay;   ///< Absolute; the file at the temporary name that would not give it up, if that was why.

    /// The reason, after the name of what was in the way.
    std::string message() const;
};

/// Replaces a file of the writable directory so that an interrupted write, or a power cut, leaves the old content
/// or the new one whole. Answers false when any step fails, with the reason in `failure`; the old file is then
/// untouched, unless only the flush of the directory after the rename failed: the new content is in place, but a
/// power cut may still bring the old one back. Within an engine::DirectoryFlushes that flush waits for its end.
bool writeTempAndReplace(const std::string& name, const Bytes& bytes);
bool writeTempAndReplace(const std::string& name, const Bytes& bytes, WriteFailure& failure);

/// The size in bytes of a packaged asset or an absolute path, or -1.
int getFileSizeFromPath(const std::string& name);

/// "a/b.c.png" gives "a/b.c".
std::string getBaseName(const std::string& name);
/// "a/b.c.png" gives "png"; a name without a dot gives itself.
std::string getExtensionName(const std::string& name);
/// "a/b.c.png" gives "b.c.png".
std::string getBasename(const std::string& path);

}  // namespace vell_util
