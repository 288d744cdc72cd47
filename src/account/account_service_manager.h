#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/singleton.h"

/// The session that the server handed out, and the game's window onto the record store. Nothing here is saved.
class AccountServiceManager : public Singleton<AccountServiceManager> {
public:
    /// 0 until a session has succeeded.
    std::int64_t getUserID() const { return userID_; }
    void setUserID(std::int64_t userID) { userID_ = userID; }
    const std::string& getUserKey() const { return userKey_; }
    void setUserKey(std::string userKey) { userKey_ = std::move(userKey); }

    /// The save text that the server last sent for that player (the current one if none is named), or an empty text.
    std::string getAccountUserSaveData(std::int64_t userID) const;
    std::string getAccountUserSaveData() const { return getAccountUserSaveData(userID_); }

    /// Likewise for the save that the server wants to put in place of the player's.
    std::string getAccountUserSaveDataModify(std::int64_t userID) const;
    std::string getAccountUserSaveDataModify() const { return getAccountUserSaveDataModify(userID_); }

    // A size and a clear for each table of the store, such as `getAccountUserPostSize` and `clearAccountUserPost`.
#define RECORD(name, Name, fields) \
    int get##Name##Size() const;   \
    void clear##Name();
#include "account/record_list.inc"

private:
    std::int64_t userID_ = 0;
    std::string userKey_;
};
