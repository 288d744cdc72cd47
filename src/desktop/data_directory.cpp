#include "desktop/data_directory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "engine/files.h"

namespace fs = std::filesystem;

namespace desktop {
namespace {

/// The base directory that the variable names, or else its usual place in the home directory.
std::optional<fs::path> baseDirectory(const char* variable, const char* belowHome) {
    if (const char* named = std::getenv(variable); named && *named) return named;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / belowHome;
    return std::nullopt;
}

/// Permissions do not tell: the superuser passes every check, also where no file can be made.
bool acceptsFiles(const fs::path& directory) {
    std::string name = directory / ".probe-XXXXXX";
    const int probe = mkstemp(name.data());
    if (probe < 0) return false;
    close(probe);
    unlink(name.c_str());
    return true;
}

/// A directory that is meant to be shared, as its sticky bit says, is not ours to close.
void closeToOthers(const fs::path& directory) {
    std::error_code ignored;
    if ((fs::status(directory, ignored).permissions() & fs::perms::sticky_bit) != fs::perms::none) return;
    fs::permissions(directory, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, ignored);
}

}  // namespace

DataDirectory::DataDirectory(const fs::path& path) : path_(path) {
    // Every file is made private, as a directory that others may enter, like one with a sticky bit, stays open.
    umask(S_IRWXG | S_IRWXO);
    const bool isUsable = engine::setWritablePath(path) && acceptsFiles(path);
    if (isUsable) descriptor_ = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) throw std::runtime_error("cannot use " + path.string() + " as the data directory");
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw std::runtime_error("another Tessel is already running on the data directory " + path.string());
    }
    closeToOthers(path);
}

DataDirectory::~DataDirectory() {
    close(descriptor_);
}

fs::path defaultDataDirectory() {
    const std::optional<fs::path> base = baseDirectory("XDG_DATA_HOME", ".local/share");
    if (!base) throw std::runtime_error("there is no home directory to save in; name one with --data-dir");
    return *base / "tessel";
}

fs::path defaultSettingsFile() {
    const std::optional<fs::path> base = baseDirectory("XDG_CONFIG_HOME", ".config");
    if (!base) return {};
    const fs::path file = *base / "tessel" / "settings.json";
    // A link that leads nowhere is a settings file that cannot be read, not a missing one: the defaults would not
    // decipher the saves.
    std::error_code ignored;
    return fs::exists(fs::symlink_status(file, ignored)) ? file : fs::path();
}

}  // namespace desktop
