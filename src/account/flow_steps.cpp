/*
 * The steps that the server flows share: reporting a result, checking for a session before a
 * request, and wrapping a flow's callback to take a network reply.
 */
#include "account/flow_steps.h"

#include <utility>

#include "account/account_service_manager.h"
#include "account/network_flow_progress.h"

namespace flow {

void report(const FlowCallback& callback, FlowResult result) {
    if (callback) callback(std::move(result));
}

// An empty answer means that the failure has already been reported, so the caller just returns.
std::optional<Session> requireSession(const FlowCallback& callback) {
    const AccountServiceManager& account = *AccountServiceManager::getInstance();
    if (account.getUserID() == 0) {
        report(callback, {ResultCode::kNoUserId, "userId is ZERO"});
        return std::nullopt;
    }
    return Session{account.getUserKey(), account.getUserID()};
}

NetworkCallback inBackground(FlowCallback callback) {
    return [callback = std::move(callback)](const NetworkCallbackParameter& reply) {
        runFlowCallbackWithNetworkCallbackParameter(callback, reply);
    };
}

NetworkCallback behindLoadingScreen(FlowCallback callback) {
    // The wait starts as the wrapper is made, not when it is called, so the returned callback must
    // run exactly once to end it.
    NetworkFlowProgress::getInstance()->start();
    return [callback = std::move(callback)](const NetworkCallbackParameter& reply) {
        NetworkFlowProgress::getInstance()->end();
        runFlowCallbackWithNetworkCallbackParameter(callback, reply);
    };
}

}  // namespace flow
