#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace server {

/// The session keys handed out. They live in memory only: the game asks for a new one at every start.
class Sessions {
public:
    /// A new key for a player. The one before it stays valid, because the game's timed save uploads with the old key
    /// after it has asked for a new one.
    std::string open(std::int64_t userID);
    bool isValid(std::int64_t userID, const std::string& key) const;

    /// A key that is good only for creating that device's account.
    std::string openForNewDevice(const std::string& deviceID);
    bool isValidForNewDevice(const std::string& deviceID, const std::string& key) const;

private:
    struct Keys {
        std::string current;
        std::string previous;
    };

    struct NewDevice {
        std::string deviceID;
        std::string key;

        bool operator==(const NewDevice&) const = default;
    };

    std::map<std::int64_t, Keys> keysByUser_;
    std::deque<NewDevice> newDevices_;  ///< The latest few.
};

}  // namespace server
