#pragma once

#include <filesystem>

namespace desktop {

/// The player's directory, held for this process alone: two games would overwrite each other's saves.
class DataDirectory {
public:
    /// Creates it if need be, closes it to other users and makes it the engine's writable directory. From then on the
    /// process makes every file private to its user. Throws
    /// `std::runtime_error`, with one line for the player, when it is unusable or another game holds it.
    explicit DataDirectory(const std::filesystem::path& path);
    ~DataDirectory();
    DataDirectory(const DataDirectory&) = delete;
    DataDirectory& operator=(const DataDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    int descriptor_ = -1;  ///< Carries the lock, which therefore cannot outlive a crash.
};

/// "$XDG_DATA_HOME/tessel". Throws `std::runtime_error` when the environment names no home at all.
std::filesystem::path defaultDataDirectory();

/// "$XDG_CONFIG_HOME/tessel/settings.json" if there is such a file, else the empty path.
std::filesystem::path defaultSettingsFile();

}  // namespace desktop
