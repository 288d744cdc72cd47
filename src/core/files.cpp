#include "core/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "core/device_locale.h"
#include "engine/files.h"

namespace vell_util {
namespace {

constexpr char kTempSuffix[] = ".temp";

/// Empty, and so no file at all, while there is no writable directory: a save must never land beside the program.
std::string writablePath(const std::string& name) {
    const std::string& directory = engine::getWritablePath();
    return directory.empty() ? std::string() : directory + name;
}

/// Whether nothing at all, not even a directory or a broken link, has that name.
bool isAbsent(const std::string& path) {
    return lookAt(path).presence == Presence::Gone;
}

/// A file that exists ends a search, whether or not it could be read.
bool endsSearch(const ReadResult& result) {
    return result || result.isUnreadable();
}

enum class Variants { Tried, Ignored };

bool readFromPacks(const std::string& name, Variants variants, Bytes& out) {
    for (const auto& pack : ZipManager::getInstance()->packs) {
        const auto holds = [&pack](const std::string& entry) { return pack->fileExists(entry); };
        std::string entry = name;
        if (variants == Variants::Tried ? isExistFileWithLanguage(holds, name, entry) : holds(name)) {
            getFileDataFromZip(pack, entry, out);
            if (!out.empty()) {
                return true;
            }
        }
    }
    return false;
}

/// The packs, the assets, then the writable directory. The two searches differ in where they try language variants.
ReadResult search(const std::string& name, Variants packVariants, ReadResult (*readAsset)(const std::string&, Bytes&),
                  Bytes& out) {
    if (readFromPacks(name, packVariants, out)) {
        return {.found = true};
    }
    if (ReadResult asset = readAsset(name, out); endsSearch(asset)) {
        return asset;
    }
    return readFromWritablePath(name, out);
}

std::vector<std::string> languageVariants(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        return {};
    }
    const auto variant = [&](const std::string& suffix) { return std::string(name).insert(dot, suffix); };
    const std::string language = "_" + getPlatformLanguage();
    return {variant(language + "_" + getPlatformCountry()), variant(language), variant("_en")};
}

}  // namespace

bool FileStamp::isRegularFile() const {
    return S_ISREG(type);
}

Look lookAt(const std::string& path) {
    struct stat found {};
    if (::lstat(path.c_str(), &found) != 0) {
        // A file where a folder should be leaves no room for anything at the name.
        return {errno == ENOENT || errno == ENOTDIR ? Presence::Gone : Presence::Unknown};
    }
    const auto nanoseconds = [](const timespec& time) {
        return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
    };
    return {Presence::There,
            {.device = found.st_dev,
             .inode = found.st_ino,
             .type = found.st_mode & S_IFMT,
             .size = found.st_size,
             .modifiedNs = nanoseconds(found.st_mtim)}};
}

void addZipFile(std::shared_ptr<engine::ZipFile> pack) {
    ZipManager::getInstance()->packs.push_back(std::move(pack));
}

void getFileDataFromZip(const std::shared_ptr<engine::ZipFile>& pack, const std::string& entry, Bytes& out) {
    out = pack->getFileData(entry).value_or(Bytes());
}

bool isExistFileWithLanguage(const std::function<bool(const std::string&)>& exists, const std::string& name,
                             std::string& found) {
    if (exists(name)) {
        found = name;
        return true;
    }
    for (const std::string& variant : languageVariants(name)) {
        if (exists(variant)) {
            found = variant;
            return true;
        }
    }
    return false;
}

std::optional<Bytes> AssetRead(const std::string& path) {
    return engine::readFile(path);
}

std::optional<Bytes> AssetRead(const std::string& path, int& size) {
    auto bytes = AssetRead(path);
    size = bytes ? static_cast<int>(bytes->size()) : 0;
    return bytes;
}

ReadResult readFromPath(const std::string& name, Bytes& out) {
    std::error_code error;
    auto bytes = engine::readFile(name, error);
    if (bytes && !bytes->empty()) {
        out = std::move(*bytes);
    }
    // A link to a disk that is not mounted now fails as a missing file does, but it is the player's all the same.
    const std::string path = engine::fullPathForFilename(name);
    if (bytes || isAbsent(path)) {
        return {.found = bytes.has_value()};
    }
    return {.unreadablePath = path, .error = error};
}

ReadResult readFromPathWithLanguage(const std::string& name, Bytes& out) {
    std::string found;
    return isExistFileWithLanguage(engine::isFileExist, name, found) ? readFromPath(found, out) : ReadResult();
}

ReadResult readFromWritablePath(const std::string& name, Bytes& out) {
    // An empty path would name the assets folder itself.
    const std::string path = writablePath(name);
    return path.empty() ? ReadResult() : readFromPath(path, out);
}

ReadResult read(const std::string& name, Bytes& out) {
    return search(name, Variants::Tried, readFromPath, out);
}

ReadResult readWithLanguage(const std::string& name, Bytes& out) {
    return search(name, Variants::Ignored, readFromPathWithLanguage, out);
}

ReadResult loadOriginOrTempFile(const std::string& name, Bytes& out) {
    // A file that cannot be read may still be newer than its temporary copy, which must not stand in for it.
    if (ReadResult origin = read(name, out); endsSearch(origin)) {
        return origin;
    }
    return read(name + kTempSuffix, out);
}

// Through a fresh file and a rename, as anything else under the name, such as another user's file in a shared
// directory, must neither take the bytes nor keep its owner.
bool write(const std::string& name, const Bytes& bytes) {
    return writeTempAndReplace(name, bytes);
}

bool removeFile(const std::string& name) {
    return std::remove(writablePath(name).c_str()) == 0;
}

bool renameFile(const std::string& oldName, const std::string& newName) {
    std::error_code ignored;
    return engine::renameFile(writablePath(oldName), writablePath(newName), ignored);
}

std::string WriteFailure::message() const {
    return inTheWay.empty() ? error.message() : inTheWay + " is in the way: " + error.message();
}

bool writeTempAndReplace(const std::string& name, const Bytes& bytes) {
    WriteFailure ignored;
    return writeTempAndReplace(name, bytes, ignored);
}

bool writeTempAndReplace(const std::string& name, const Bytes& bytes, WriteFailure& failure) {
    failure = {};
    std::error_code& error = failure.error;
    const std::string path = writablePath(name);
    const std::string temp = writablePath(name + kTempSuffix);
    // An interrupted first write can leave the temporary file as the only copy, which must not be truncated.
    const bool tempIsOnlyCopy = isAbsent(path) && engine::isFileExist(temp);
    if (tempIsOnlyCopy && !engine::renameFile(temp, path, error)) {
        return false;
    }
    // Whatever else has the temporary name is an interrupted write's remnant, or a link or a pipe in the way. Its name
    // goes, which changes no file that it leads to or shares its content with; a directory, or a file of somebody
    // else's in a shared directory, the system keeps, and the save fails with its name, as only the player can move it.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
        error = {errno, std::generic_category()};
        // Only these are about the file itself; the others (a directory that cannot be written, a failing disk) would
        // fail with any name.
        if (const int why = error.value(); why == EISDIR || why == EPERM || why == EBUSY) failure.inTheWay = temp;
        return false;
    }
    // Made afresh, so that nobody else's file, nor a second name of one, can take the bytes.
    if (!engine::writeNewFile(temp, bytes, error)) {
        if (error == std::errc::file_exists) {
            failure.inTheWay = temp;  // somebody else's, made since
        } else {
            std::remove(temp.c_str());
        }
        return false;
    }
    return engine::renameFile(temp, path, error);
}

int getFileSizeFromPath(const std::string& name) {
    std::error_code error;
    const auto size = std::filesystem::file_size(engine::fullPathForFilename(name), error);
    return error ? -1 : static_cast<int>(size);
}

std::string getBaseName(const std::string& name) {
    return name.substr(0, name.rfind('.'));
}

// In these two, a missing separator gives npos + 1, which is the start.
std::string getExtensionName(const std::string& name) {
    return name.substr(name.rfind('.') + 1);
}

std::string getBasename(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace vell_util
