#pragma once

#include <functional>
#include <map>
#include <string>

/// The outcome of a server exchange. The server may answer codes that have no name here; they are passed on.
using NetworkResult = int;

namespace ResultCode {

constexpr NetworkResult kSuccess = 0;
constexpr NetworkResult kServerError = 1001;      ///< HTTP status 500.
constexpr NetworkResult kNoAccountRecord = 2001;  ///< The account fetch succeeded, yet no account arrived.
constexpr NetworkResult kNoAccountYet = 2003;
constexpr NetworkResult kCouponAlreadyUsed = 2901;
constexpr NetworkResult kCouponUsedUp = 2902;
constexpr NetworkResult kCouponUnknown = 2903;
constexpr NetworkResult kUnreadableReply = 8888;  ///< Also when the server cannot be reached.
constexpr NetworkResult kNoUserId = 9998;         ///< Nothing was sent.
constexpr NetworkResult kNoDataSet = 9999;
constexpr NetworkResult kNoSession = -12345;  ///< The session reply lacked the user key or the user id.

/// Whether the server refuses this version of the game.
constexpr bool isUpdateRequired(NetworkResult result) {
    return result >= 12501 && result <= 12506;
}

}  // namespace ResultCode

/// Equal names keep the order that they had in the reply.
using ResultDictionary = std::multimap<std::string, std::string>;

/// A parsed reply.
struct NetworkCallbackParameter {
    NetworkResult result = ResultCode::kSuccess;
    std::string exceptionText;
    ResultDictionary resultDictionary;

    /// The first value of that name, or an empty text.
    const std::string& findDictionaryFirst(const std::string& name) const;
};

using NetworkCallback = std::function<void(const NetworkCallbackParameter&)>;
