#include "platform/sdk/player_record.h"

#include "core/files.h"
#include "engine/files.h"
#include "engine/log.h"

namespace gpg {
namespace {

constexpr char kFileName[] = "game_services.json";

std::string path() {
    return engine::getWritablePath() + kFileName;
}

void report(bool written, const std::string& reason, KeptFileHooks::WriteAgain writeAgain) {
    const KeptFileHooks& hooks = *KeptFileHooks::getInstance();
    if (hooks.reportWrite) hooks.reportWrite(path(), written, reason, std::move(writeAgain));
}

}  // namespace

bool PlayerRecord::isSignedIn() {
    // The game reports scores only while signed in, and there is no account to ask for, so a newcomer starts that way.
    return content()["player"]["signedIn"].asBool(true);
}

void PlayerRecord::setSignedIn(bool signedIn) {
    store("player", "signedIn", signedIn);
}

bool PlayerRecord::isUnlocked(const std::string& achievementId) {
    return content()["unlocked"][achievementId].asBool();
}

void PlayerRecord::unlock(const std::string& achievementId) {
    store("unlocked", achievementId, true);
}

std::int64_t PlayerRecord::steps(const std::string& achievementId) {
    return content()["steps"][achievementId].asInt64();
}

void PlayerRecord::setSteps(const std::string& achievementId, std::int64_t steps) {
    store("steps", achievementId, steps);
}

std::int64_t PlayerRecord::score(const std::string& leaderboardId) {
    return content()["scores"][leaderboardId].asInt64();
}

void PlayerRecord::setScore(const std::string& leaderboardId, std::int64_t score) {
    store("scores", leaderboardId, score);
}

const Json& PlayerRecord::content() {
    if (content_.isNull()) {
        Bytes bytes;
        const vell_util::ReadResult read = vell_util::loadOriginOrTempFile(kFileName, bytes);
        // It still holds what the player earned, so this run's changes stay in memory rather than replace it.
        if (read.isUnreadable()) {
            heldBackBy_ = read.unreadablePath + " cannot be read: " + read.error.message();
            engine::log("cannot read %s: %s; this run's records are not kept", read.unreadablePath.c_str(),
                        read.error.message().c_str());
        }
        const Json parsed = Json::parse(asText(bytes));
        // A record that cannot be made out holds the player's achievements no less.
        if (!bytes.empty() && !parsed.isObject() && heldBackBy_.empty()) {
            heldBackBy_ = engine::getWritablePath() + kFileName + " holds no record that can be read";
            engine::log("%s; this run's records are not kept", heldBackBy_.c_str());
        }
        content_ = Json::object(parsed.members());
        // Only what the file held is the player's to keep: a record that could not be read holds none of it, with no
        // file there is nothing to bring back yet, and a record that nobody shares cannot be written again.
        const KeptFileHooks& hooks = *KeptFileHooks::getInstance();
        const bool isKept = !bytes.empty() && heldBackBy_.empty() && !weak_from_this().expired();
        if (isKept && hooks.remember) hooks.remember(path(), writeAgain());
    }
    return content_;
}

void PlayerRecord::store(const std::string& section, const std::string& key, Json value) {
    Json entries = content()[section];
    if (entries[key] == value) return;

    entries.set(key, std::move(value));
    content_.set(section, std::move(entries));
    keep();
}

bool PlayerRecord::keep() {
    if (!heldBackBy_.empty() && !isGoneSinceItsRead()) {
        report(false, heldBackBy_, writeAgain());
        return false;
    }
    heldBackBy_.clear();
    vell_util::WriteFailure failure;
    const bool written = vell_util::writeTempAndReplace(kFileName, toBytes(content_.toPrettyString()), failure);
    report(written, failure.message(), writeAgain());
    return written;
}

KeptFileHooks::WriteAgain PlayerRecord::writeAgain() {
    // The latest content, whenever the store asks: a record that is gone by then has nothing more to keep.
    return [record = weak_from_this()] {
        const auto alive = record.lock();
        return alive && alive->keep();
    };
}

bool PlayerRecord::isGoneSinceItsRead() {
    Bytes bytes;
    const vell_util::ReadResult read = vell_util::loadOriginOrTempFile(kFileName, bytes);
    return !read && !read.isUnreadable();
}

}  // namespace gpg
