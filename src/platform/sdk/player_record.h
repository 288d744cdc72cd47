#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/json.h"
#include "core/singleton.h"

namespace gpg {

/// How the player's record tells of its writes, as it holds progress that the player would miss.
struct PlayerRecordHooks : Singleton<PlayerRecordHooks> {
    /// Told of each write of the file: its absolute path, whether the write worked, the system's reason when it did
    /// not, and a call that writes that content once more and reports again. Unconnected, nothing hears of it.
    std::function<void(const std::string& path, bool written, const std::string& reason,
                       std::function<void()> writeAgain)>
        reportWrite;
};

/// The local player's file. It is read at first use, and each change is written at once and reported
/// (`PlayerRecordHooks`); but a file that exists and cannot be read is left as it is, and the changes are kept in
/// memory only.
class PlayerRecord {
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

    Json content_;
    bool isHeldBack_ = false;
};

}  // namespace gpg
