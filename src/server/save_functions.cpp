#include <string>

#include "server/functions.h"

namespace server {
namespace {

/// The record's ID is the player's, so that in the game each new copy replaces the one before.
Reply replyWithSave(const char* classType, std::int64_t userID, const std::string& data) {
    const Json record =
        Json::object({{"ClassType", classType}, {"ID", userID}, {"UserAccountID", userID}, {"SaveData", data}});
    return {.records = {record}};
}

}  // namespace

Reply loadUserData(const Call& call) {
    const auto rows = call.database.run("SELECT data FROM saves WHERE user = ?", {call.userID});
    // Having no save is no failure: the game uploads its first one only after a successful load.
    return replyWithSave("account_user_save", call.userID, rows.empty() ? "" : rows.front().text(0));
}

Reply loadUserDataModify(const Call& call) {
    const auto rows =
        call.database.run("UPDATE modified_saves SET handed_out = 1 WHERE user = ? RETURNING data", {call.userID});
    if (rows.empty()) return {kNoModifiedSave, "no modified save is waiting"};
    return replyWithSave("account_user_save_modify", call.userID, rows.front().text(0));
}

Reply saveUserData(const Call& call) {
    call.database.run("REPLACE INTO saves (user, data) VALUES (?, ?)", {call.userID, call.form.json("data")});
    // The game confirms a modified save by uploading it.
    call.database.run("DELETE FROM modified_saves WHERE user = ? AND handed_out", {call.userID});
    return {};
}

Reply deleteUserData(const Call& call) {
    call.database.run("DELETE FROM saves WHERE user = ?", {call.userID});
    return {};
}

}  // namespace server
