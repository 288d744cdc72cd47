#include <optional>
#include <string>

#include "server/functions.h"

namespace server {
namespace {

std::optional<std::int64_t> findUser(Database& database, const std::string& deviceID) {
    const auto rows = database.run("SELECT id FROM users WHERE device = ?", {deviceID});
    if (rows.empty()) return std::nullopt;
    return rows.front().number(0);
}

}  // namespace

Reply getUserSession(const Call& call) {
    const std::string& deviceID = call.form.text("deviceID");
    if (const auto userID = findUser(call.database, deviceID)) {
        return {.dictionary = {{"userSession", call.sessions.open(*userID)}, {"userID", std::to_string(*userID)}}};
    }
    return {.code = ResultCode::kNoAccountYet,
            .exception = "this device has no account",
            .dictionary = {{"userSession", call.sessions.openForNewDevice(deviceID)}}};
}

Reply createUserAccount(const Call& call) {
    const std::string& deviceID = call.form.text("deviceID");
    if (!call.sessions.isValidForNewDevice(deviceID, call.form.text("userKey"))) {
        return {kInvalidSession, "the session is not valid"};
    }
    if (!findUser(call.database, deviceID)) {
        const auto created = call.database.run("INSERT INTO users (device, platform) VALUES (?, ?) RETURNING id",
                                               {deviceID, call.form.number("platformTypeID")});
        sendWelcomePost(call.database, created.front().number(0));
    }
    return {};
}

Reply getUserAccount(const Call& call) {
    Reply reply;
    for (const auto& user : call.database.run("SELECT device, platform FROM users WHERE id = ?", {call.userID})) {
        reply.records.push_back(Json::object({{"ClassType", "account_user_account"},
                                              {"ID", call.userID},
                                              {"DeviceID", user.text(0)},
                                              {"PlatformTypeID", user.number(1)},
                                              {"LoginState", true}}));
    }
    return reply;
}

Reply showCouponMenu(const Call&) {
    // Without advertising rates in the reply, the game keeps its own.
    return {.dictionary = {{"ShowCouponMenu", "1"}}};
}

Reply getTime(const Call&) {
    return {};  // every reply carries the time
}

}  // namespace server
