#pragma once

#include <cstdint>
#include <string>

#include "net/network_result.h"

/// The game server's services. Each function sends one request and returns at once; its callback runs exactly once, on
/// the main thread, whatever the outcome. Nothing is checked or retried here: the game goes through `account/flows.h`.
namespace JsonRequest {

inline constexpr char kServicePath[] = "RunService.asmx/Run";

namespace AccountServiceRequest {
void getUserSession(NetworkCallback callback);
void createUserAccount(const std::string& userKey, NetworkCallback callback);
void getUserAccount(const std::string& userKey, std::int64_t userID, NetworkCallback callback);
/// Stores the menu switch and the advertising rates of the reply in `CommonProgress` before the callback runs.
void showCouponMenu(const std::string& userKey, std::int64_t userID, NetworkCallback callback);
}  // namespace AccountServiceRequest

namespace CashServiceRequest {
void getTime(NetworkCallback callback);
}  // namespace CashServiceRequest

namespace ClientLogServiceRequest {
void sendClientLog(const std::string& userKey, std::int64_t userID, const std::string& log, NetworkCallback callback);
void sendMoneyLog(const std::string& userKey, std::int64_t userID, const std::string& type, bool isUse,
                  const std::string& moneyType, std::int64_t moneyValue, NetworkCallback callback);
}  // namespace ClientLogServiceRequest

namespace PostServiceRequest {
void checkTimePost(const std::string& userKey, std::int64_t userID, NetworkCallback callback);
void getUserPostList(const std::string& userKey, std::int64_t userID, NetworkCallback callback);
void receiveUserPost(const std::string& userKey, std::int64_t userID, std::int64_t userPostID,
                     NetworkCallback callback);
}  // namespace PostServiceRequest

namespace CouponServiceRequest {
void registerCoupon(const std::string& userKey, std::int64_t userID, const std::string& couponCode,
                    NetworkCallback callback);
}  // namespace CouponServiceRequest

namespace SaveServiceRequest {
void loadUserData(const std::string& userKey, std::int64_t userID, NetworkCallback callback);
void loadUserDataModify(const std::string& userKey, std::int64_t userID, NetworkCallback callback);
void saveUserData(const std::string& userKey, std::int64_t userID, const std::string& data, NetworkCallback callback);
void deleteUserData(const std::string& userKey, std::int64_t userID, NetworkCallback callback);
}  // namespace SaveServiceRequest

}  // namespace JsonRequest
