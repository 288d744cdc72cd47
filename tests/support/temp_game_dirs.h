#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/bytes.h"

/// Points the engine at a fresh writable directory and at assets for as long as it lives, then removes what it made.
class TempGameDirs {
public:
    enum class Assets { Built, Empty };

    explicit TempGameDirs(Assets assets = Assets::Built);
    TempGameDirs(const TempGameDirs&) = delete;
    TempGameDirs& operator=(const TempGameDirs&) = delete;
    ~TempGameDirs();

    std::filesystem::path writable() const { return root_ / "data"; }

    /// Adds a file, with its folders, to assets that started Empty.
    void putAsset(const std::string& name, std::string_view content) const;
    void putWritable(const std::string& name, std::string_view content) const;
    /// The content of a file of the writable directory; empty when there is none.
    std::string readWritable(const std::string& name) const;
    /// The plain text of a save file of the writable directory, deciphered with the game's key; empty when there is
    /// none or it does not decipher.
    std::string readSave(const std::string& name) const;

    /// Ways in which a file can exist and still not be read, by root as by anyone.
    enum class Unreadable { Directory, NoPermission, IoError, BrokenLink, Pipe, Device };
    static constexpr Unreadable kEveryWay[] = {Unreadable::Directory,  Unreadable::NoPermission, Unreadable::IoError,
                                               Unreadable::BrokenLink, Unreadable::Pipe,         Unreadable::Device};
    /// Puts such a file in the writable directory, and answers the reason that a read of it gives.
    std::error_code putUnreadable(const std::string& name, Unreadable how) const;

private:
    std::filesystem::path root_;
};
