/*
 * Hands out random session keys and checks the ones that come back. Players have a current and a
 * previous key each, while devices without an account share one short queue.
 */
#include "server/sessions.h"

#include <algorithm>
#include <random>
#include <string_view>
#include <utility>

namespace server {
namespace {

constexpr std::size_t kKeyDigits = 32;
constexpr std::size_t kMaxNewDevices = 64;

// From the system, not from the game's generator: a key must not be guessable, nor shift a seeded run.
std::string randomKey() {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::random_device entropy;
    std::string key(kKeyDigits, '0');
    std::ranges::generate(key, [&] { return kDigits[entropy() % kDigits.size()]; });
    return key;
}

}  // namespace

std::string Sessions::open(std::int64_t userID) {
    Keys& keys = keysByUser_[userID];
    // After keys A, B and C have been opened in turn, B and C are valid and A is not.
    keys.previous = std::exchange(keys.current, randomKey());
    return keys.current;
}

bool Sessions::isValid(std::int64_t userID, const std::string& key) const {
    const auto found = keysByUser_.find(userID);
    // After a player's first `open` the previous key is still empty, so an empty key would match
    // it without this check.
    if (key.empty() || found == keysByUser_.end()) return false;
    return key == found->second.current || key == found->second.previous;
}

std::string Sessions::openForNewDevice(const std::string& deviceID) {
    // The 65th key pushes out the oldest. A device that asks twice has two entries, both valid
    // until they are pushed out.
    if (newDevices_.size() == kMaxNewDevices) newDevices_.pop_front();
    newDevices_.push_back({deviceID, randomKey()});
    return newDevices_.back().key;
}

bool Sessions::isValidForNewDevice(const std::string& deviceID, const std::string& key) const {
    return std::ranges::find(newDevices_, NewDevice{deviceID, key}) != newDevices_.end();
}

}  // namespace server
