/*
 * Signs devices in, creates their accounts and answers small questions about them. A device with a
 * user gets a session for that user at once. An unknown one gets kNoAccountYet with a session for
 * new devices, passes that as the userKey to createUserAccount, and then has to ask for a session
 * again, as the creation replies without one.
 */
#include <optional>
#include <string>

#include "core/digests.h"
#include "server/functions.h"

namespace server {
namespace {

/// A device's id is all that it takes to sign in, so the database holds only its digest.
std::string digestOf(const std::string& deviceID) {
    vell_util::SHA1 digest;
    digest.update(deviceID);
    return digest.final();
}

std::optional<std::int64_t> findUser(Database& database, const std::string& deviceID) {
    // The parameter only views the digest, a temporary that lives until run has returned.
    const auto rows = database.run("SELECT id FROM users WHERE device = ?", {digestOf(deviceID)});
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
    // A repeated request finds the user and changes nothing, so it succeeds as well and the
    // welcome post goes out once.
    if (!findUser(call.database, deviceID)) {
        const auto created = call.database.run("INSERT INTO users (device, platform) VALUES (?, ?) RETURNING id",
                                               {digestOf(deviceID), call.form.number("platformTypeID")});
        // The RETURNING clause gives the new id as the single row of the insert.
        sendWelcomePost(call.database, created.front().number(0));
    }
    return {};
}

Reply getUserAccount(const Call& call) {
    Reply reply;
    // The id is the primary key, so this runs once, or not at all when there is no such user,
    // which leaves the records empty.
    for (const auto& user : call.database.run("SELECT platform FROM users WHERE id = ?", {call.userID})) {
        reply.records.push_back(Json::object({{"ClassType", "account_user_account"},
                                              {"ID", call.userID},
                                              {"PlatformTypeID", user.number(0)},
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
