/*
 * Gives a test its own directory tree under the system's temporary folder and points the engine's
 * paths into it. The constructor makes the root and sets both paths, the put and read methods work
 * on files below that root, and the destructor resets the engine before it deletes the tree. The
 * engine's paths are shared by the whole process, so a second object alive at the same time would
 * take them from the first.
 */
#include "support/temp_game_dirs.h"

#include <sys/stat.h>

#include <cstdlib>
#include <stdexcept>

#include "core/codecs.h"
#include "core/settings.h"
#include "engine/files.h"

namespace {

namespace fs = std::filesystem;

// mkdtemp overwrites the six X's in place, so the string must be writable and holds the real name
// afterwards.
fs::path makeTempDirectory() {
    std::string pattern = fs::temp_directory_path() / "tessel-test-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary directory");
    return pattern;
}

// Throws on a failed write, so that a broken setup does not pass for a file that is absent.
void put(const fs::path& path, std::string_view content) {
    fs::create_directories(path.parent_path());
    if (!engine::writeFile(path, toBytes(content))) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

TempGameDirs::TempGameDirs(Assets assets) : root_(makeTempDirectory()) {
    engine::setWritablePath(writable());
    engine::setAssetsPath(assets == Assets::Built ? fs::path(TESSEL_ASSETS_DIR) : root_ / "assets");
}

TempGameDirs::~TempGameDirs() {
    engine::resetPaths();
    // With an error code remove_all reports a failure instead of throwing, which in a destructor
    // would end the process.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

// The engine sees such a file only if the object was made with Empty, since Built points it at
// another folder.
void TempGameDirs::putAsset(const std::string& name, std::string_view content) const {
    put(root_ / "assets" / name, content);
}

void TempGameDirs::putWritable(const std::string& name, std::string_view content) const {
    put(writable() / name, content);
}

std::string TempGameDirs::readWritable(const std::string& name) const {
    return std::string(asText(engine::readFile(writable() / name).value_or(Bytes())));
}

std::string TempGameDirs::readSave(const std::string& name) const {
    Bytes plain;
    xxtea_decrypt(settings().saveKey, toBytes(readWritable(name)), plain);
    return std::string(asText(plain));
}

std::error_code TempGameDirs::putUnreadable(const std::string& name, Unreadable how) const {
    const fs::path path = writable() / name;
    fs::create_directories(path.parent_path());
    switch (how) {
        case Unreadable::Directory:
            // The inner folder keeps the directory from being empty, so a plain remove of it fails
            // too.
            fs::create_directories(path / "inside");
            return std::make_error_code(std::errc::is_a_directory);
        // Unlike a file of another user, this one is closed to root too.
        case Unreadable::NoPermission:
            fs::create_symlink("/proc/sys/vm/drop_caches", path);
            return std::make_error_code(std::errc::permission_denied);
        // A read of a process's own memory from address 0 fails as a damaged disk does.
        case Unreadable::IoError:
            fs::create_symlink("/proc/self/mem", path);
            return std::make_error_code(std::errc::io_error);
        // As a link into a disk that is not mounted.
        case Unreadable::BrokenLink:
            fs::create_symlink(root_ / "unmounted" / name, path);
            return std::make_error_code(std::errc::no_such_file_or_directory);
        // Its open would wait for a writer, and its read would never end.
        case Unreadable::Pipe: mkfifo(path.c_str(), 0600); return engine::FileError::NotRegularFile;
        case Unreadable::Device: fs::create_symlink("/dev/zero", path); return engine::FileError::NotRegularFile;
    }
    throw std::logic_error("no such way");
}
