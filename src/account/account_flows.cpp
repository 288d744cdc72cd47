/*
 * Takes the player through the login: ask for a session, create an account if there is none yet
 * and ask again, then fetch the account's records. Each step is a request whose reply starts the
 * next, and the steps share the key and user id kept in AccountServiceManager. The login starts
 * one wait, and each way out of the chain ends it once through reportThenEndWait.
 */
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "account/account_service_manager.h"
#include "account/flow_steps.h"
#include "account/flows.h"
#include "account/network_flow_progress.h"
#include "net/service_requests.h"

using namespace JsonRequest;

namespace {

/// A server that keeps denying the account it has just made must not hold the loading screen for ever.
constexpr int kMaxCreationsPerLogin = 3;

FlowResult storeSession(const NetworkCallbackParameter& reply) {
    AccountServiceManager& account = *AccountServiceManager::getInstance();
    // The key is stored whatever the result, because creating an account sends it although the
    // player has no user id yet.
    account.setUserKey(reply.findDictionaryFirst("userSession"));
    if (reply.result == ResultCode::kSuccess) {
        const std::string& userID = reply.findDictionaryFirst("userID");
        std::printf("!!!!!!!!!!!!!!!!!!!!!!!! AccountFlowManager::getUserSession %s\n", userID.c_str());
        // Text that does not begin with a number becomes 0, so a malformed id is treated like a
        // missing one and turns the success into kNoSession.
        account.setUserID(std::strtoll(userID.c_str(), nullptr, 10));
        if (account.getUserID() == 0 || account.getUserKey().empty()) return {ResultCode::kNoSession};
    }
    return {reply.result, reply.exceptionText};
}

/// Reports before it ends the wait, so that a blocking flow which the callback starts keeps the loading screen up.
void reportThenEndWait(const FlowCallback& callback, FlowResult result) {
    flow::report(callback, std::move(result));
    NetworkFlowProgress::getInstance()->end();
}

/// One run of the login. Each step hands a copy of the chain to the reply of the next.
struct LoginChain {
    FlowCallback callback;
    // Counts down with each creation. After the third, a fourth denial finds 0 left and is
    // reported to the caller as kNoAccountYet.
    int creationsLeft = kMaxCreationsPerLogin;

    void askForSession() const {
        // Captures a copy, since the chain may be a temporary that is gone when the reply arrives.
        AccountFlowManager::getUserSession([*this](FlowResult result) { onSession(result); });
    }

    void onSession(const FlowResult& result) const {
        const bool hasKey = !AccountServiceManager::getInstance()->getUserKey().empty();
        // Without a key no later step can work, so other codes give way to kNoSession. A demand
        // for an update keeps its own code, so that the caller can tell the player.
        if (!hasKey && !ResultCode::isUpdateRequired(result.code)) {
            reportThenEndWait(callback, {ResultCode::kNoSession});
        } else if (result.code == ResultCode::kNoAccountYet && creationsLeft > 0) {
            AccountFlowManager::createUserAccount([*this](FlowResult created) { onCreation(created); });
        } else if (result.code == ResultCode::kSuccess) {
            AccountFlowManager::getUserAccount([*this](FlowResult fetched) { onFetch(fetched); });
        } else {
            reportThenEndWait(callback, result);
        }
    }

    void onCreation(const FlowResult& result) const {
        if (ResultCode::isUpdateRequired(result.code)) {
            reportThenEndWait(callback, result);
        } else {
            // Also after a failure: the account may have been made although the reply was lost.
            LoginChain{callback, creationsLeft - 1}.askForSession();
        }
    }

    void onFetch(FlowResult result) const {
        const bool hasAccount = AccountServiceManager::getInstance()->getAccountUserAccountSize() > 0;
        // A fetch can succeed and still leave the table empty, so this check is what lets a caller
        // count on at least one record after kSuccess.
        if (result.code == ResultCode::kSuccess && !hasAccount) {
            result.code = ResultCode::kNoAccountRecord;
        }
        reportThenEndWait(callback, std::move(result));
    }
};

}  // namespace

void AccountFlowManager::getUserSession(FlowCallback callback) {
    AccountServiceRequest::getUserSession([callback = std::move(callback)](const NetworkCallbackParameter& reply) {
        flow::report(callback, storeSession(reply));
    });
}

void AccountFlowManager::createUserAccount(FlowCallback callback) {
    AccountServiceRequest::createUserAccount(AccountServiceManager::getInstance()->getUserKey(),
                                             flow::inBackground(std::move(callback)));
}

void AccountFlowManager::getUserAccount(FlowCallback callback) {
    if (const auto session = flow::requireSession(callback)) {
        AccountServiceRequest::getUserAccount(session->userKey, session->userID,
                                              flow::inBackground(std::move(callback)));
    }
}

void AccountFlowManager::login(FlowCallback callback) {
    NetworkFlowProgress::getInstance()->start();
    LoginChain{std::move(callback)}.askForSession();
}

void AccountFlowManager::ShowCouponMenu(FlowCallback callback) {
    if (const auto session = flow::requireSession(callback)) {
        // The wait starts only once the session is known to exist, because requireSession reports
        // a missing one without ending any wait. The reply is wrapped with inBackground since
        // onReply ends the wait itself, after the callback.
        NetworkFlowProgress::getInstance()->start();
        const auto onReply = [callback](FlowResult result) { reportThenEndWait(callback, std::move(result)); };
        AccountServiceRequest::showCouponMenu(session->userKey, session->userID, flow::inBackground(onReply));
    }
}
