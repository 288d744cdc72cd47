#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "account/flow_result.h"

// The exchanges that the game has with its server.
//
// Every flow calls its callback exactly once, on the main thread, with the reply's records already in
// `AccountService`. A flow that needs a user id and has none sends nothing and answers `ResultCode::kNoUserId` at once;
// every other answer comes in a later frame. A flow that "blocks" holds the loading screen (`NetworkFlowProgress`)
// while it waits and, unless it says otherwise, lets go of it before the callback runs.

namespace AccountFlowManager {

/// Asks for a fresh session and stores its user key (an empty one on failure) and user id. Needs no user id.
void getUserSession(FlowCallback callback);
/// Needs no user id, only the key of a session that was answered with `ResultCode::kNoAccountYet`.
void createUserAccount(FlowCallback callback);
void getUserAccount(FlowCallback callback);

/// Gets a session, creates the account if there is none, and fetches it. Blocks until after the callback, so that a
/// flow started there keeps the loading screen up without a gap.
void login(FlowCallback callback);

/// Fetches the coupon menu's switch and the advertising rates into `CommonProgress`. Blocks until after the callback.
void ShowCouponMenu(FlowCallback callback);

}  // namespace AccountFlowManager

/// All four block. What they fetch is read through `AccountServiceManager`.
namespace DataSaveFlowManager {

void saveUserData(const std::string& saveText, FlowCallback callback);
void loadUserData(FlowCallback callback);
/// Asks for a save that the server wants to put in place of the player's; fails when none waits.
void loadUserDataModify(FlowCallback callback);
void deleteUserData(FlowCallback callback);

}  // namespace DataSaveFlowManager

namespace PostFlowManager {

/// Blocks. Empties the post table, which then holds exactly what the reply carries.
void getUserPostList(FlowCallback callback);
/// Takes one post off the server; paying its reward is up to the caller. Refills the post table like the list.
void receiveUserPost(std::int64_t postID, FlowCallback callback, bool showLoading);
/// The takes that were sent, and not refused, and whose answer has not been delivered. The server forgets a post as it
/// answers, so each may have been paid there and never in the game; one still waiting its turn to leave counts too, as
/// nobody can tell from here.
std::size_t getUnansweredPostCount();
/// Adds the waiting posts to the post table, in the background.
void checkTimePost(FlowCallback callback);
/// Blocks. The reward of a good code arrives as a post.
void registerCoupon(const std::string& couponCode, FlowCallback callback);

}  // namespace PostFlowManager

/// Both run in the background, and neither keeps what it could not send.
namespace ClientLogFlowManager {

void sendClientLog(const std::string& log, FlowCallback callback);
void sendMoneyLog(const std::string& reason, bool isUse, const std::string& moneyId, std::int64_t amount,
                  FlowCallback callback);

}  // namespace ClientLogFlowManager

namespace CashFlowManager {

/// Blocks. Sets the game's clock, as every readable reply does. Needs no user id.
void getTime(FlowCallback callback);

}  // namespace CashFlowManager
