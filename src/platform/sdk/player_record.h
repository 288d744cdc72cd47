#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/json.h"
#include "platform/kept_file_hooks.h"

namespace gpg {

/// The local player's file. It is read at first use, and each change is written at once and reported
/// (`KeptFileHooks`); a file read whole is told as one to remember, so that it is written again should it vanish or
/// another file take its name. But a file that exists and cannot be read, or holds no record, is left as it is: the
/// changes are kept in memory only, and reported as writes that failed, until the file is gone. A write again needs the
/// record to be owned by a `std::shared_ptr`.
class PlayerRecord : public std::enable_shared_from_this<PlayerRecord> {
public:
    bool isSignedIn();
    void setSignedIn(bool signedIn);

    bool isUnlocked(const std::string& achievementId);
    void unlock(const std::string& achievementId);
    std::int64_t steps(const std::string& achievementId);
    void setSteps(const std::string& achievementId, std::int64_t steps);

    std::int64_t score(const std::string& leaderboardId);
    void setScore(const std::string& leaderboardId, std::int64_t score);

private:
    const Json& content();
    void store(const std::string& section, const std::string& key, Json value);
    /// Writes the content, reports how that went, and answers it.
    bool keep();
    /// Writes the latest content again, if the record still lives by then.
    KeptFileHooks::WriteAgain writeAgain();
    /// Whether nothing lies at the names that could not be read, so that a write loses nothing.
    static bool isGoneSinceItsRead();

    Json content_;
    std::string heldBackBy_;  ///< Why the file could not be read; empty once it can be written.
};

}  // namespace gpg
