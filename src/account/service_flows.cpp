/*
 * Sends the requests for saves, posts, coupons, logs and the server's time. Most flows take the
 * session first and stop there if it is missing; some then clear the table that belongs to the
 * request, and the request goes out with a reply handler wrapped around the callback. The wrapper
 * decides whether the loading screen is held meanwhile. Takes of posts get a second wrapper, which
 * keeps a shared count of those still unanswered.
 */
#include <utility>

#include "account/account_service_manager.h"
#include "account/flow_steps.h"
#include "account/flows.h"
#include "core/singleton.h"
#include "net/http_client.h"
#include "net/service_requests.h"

using namespace JsonRequest;
using flow::behindLoadingScreen;
using flow::inBackground;
using flow::requireSession;

namespace {

using SessionRequest = void (*)(const std::string& userKey, std::int64_t userID, NetworkCallback);

/// The whole of a blocking flow whose request carries nothing but the session.
void runBlocking(SessionRequest send, FlowCallback callback) {
    // `requireSession` gets the callback by reference and may have to call it, so it must not be
    // moved from before this test has passed.
    if (const auto session = requireSession(callback)) {
        // `behindLoadingScreen` opens its wait as soon as it is called, and only its handler
        // closes it. It therefore belongs on the path that sends; a handler made and then dropped
        // would leave the wait open.
        send(session->userKey, session->userID, behindLoadingScreen(std::move(callback)));
    }
}

/// See `PostFlowManager::getUnansweredPostCount`.
struct PostTakes : Singleton<PostTakes> {
    std::size_t unanswered = 0;
};

/// Counts the take until its reply is delivered, if it passes the gate.
NetworkCallback countedTake(NetworkCallback handler) {
    // Once the run is ending, the take is refused unsent (`HttpClientAdvance::closeGate`), and nothing can be lost.
    if (!vell_network::HttpClientAdvance::getInstance()->passesGate()) return handler;
    // Runs while the arguments of the request are being built, so the take is counted before the
    // request can be answered. A handler returned above without the wrapper skips both the
    // increment and the decrement, which keeps the unsigned count from passing below zero.
    ++PostTakes::getInstance()->unanswered;
    return [handler = std::move(handler)](const NetworkCallbackParameter& reply) {
        // Comes before the handler, so that a callback which asks for the count no longer finds
        // its own take in it. With two takes out, the callback of the first to be answered sees 1.
        --PostTakes::getInstance()->unanswered;
        handler(reply);
    };
}

}  // namespace

void DataSaveFlowManager::saveUserData(const std::string& saveText, FlowCallback callback) {
    if (const auto session = requireSession(callback)) {
        // Clearing waits until a session is certain, so a call that sends nothing leaves the table
        // as it was.
        AccountServiceManager::getInstance()->clearAccountUserSave();
        SaveServiceRequest::saveUserData(session->userKey, session->userID, saveText,
                                         behindLoadingScreen(std::move(callback)));
    }
}

void DataSaveFlowManager::loadUserData(FlowCallback callback) {
    runBlocking(SaveServiceRequest::loadUserData, std::move(callback));
}

void DataSaveFlowManager::loadUserDataModify(FlowCallback callback) {
    runBlocking(SaveServiceRequest::loadUserDataModify, std::move(callback));
}

void DataSaveFlowManager::deleteUserData(FlowCallback callback) {
    runBlocking(SaveServiceRequest::deleteUserData, std::move(callback));
}

void PostFlowManager::getUserPostList(FlowCallback callback) {
    if (const auto session = requireSession(callback)) {
        // Records are filed by ID and filing removes none, so without this a post that has left
        // the server would stay in the table beside the new ones.
        AccountServiceManager::getInstance()->clearAccountUserPost();
        PostServiceRequest::getUserPostList(session->userKey, session->userID,
                                            behindLoadingScreen(std::move(callback)));
    }
}

void PostFlowManager::receiveUserPost(std::int64_t postID, FlowCallback callback, bool showLoading) {
    if (const auto session = requireSession(callback)) {
        AccountServiceManager::getInstance()->clearAccountUserPost();
        // Both functions have the same signature, so the choice is a plain function pointer. The
        // loading screen's wait opens when it is called below, not here.
        const auto makeHandler = showLoading ? behindLoadingScreen : inBackground;
        PostServiceRequest::receiveUserPost(session->userKey, session->userID, postID,
                                            countedTake(makeHandler(std::move(callback))));
    }
}

std::size_t PostFlowManager::getUnansweredPostCount() {
    return PostTakes::getInstance()->unanswered;
}

void PostFlowManager::checkTimePost(FlowCallback callback) {
    if (const auto session = requireSession(callback)) {
        PostServiceRequest::checkTimePost(session->userKey, session->userID, inBackground(std::move(callback)));
    }
}

void PostFlowManager::registerCoupon(const std::string& couponCode, FlowCallback callback) {
    if (const auto session = requireSession(callback)) {
        // The post table is not cleared here, so the posts fetched earlier remain in it.
        CouponServiceRequest::registerCoupon(session->userKey, session->userID, couponCode,
                                             behindLoadingScreen(std::move(callback)));
    }
}

void ClientLogFlowManager::sendClientLog(const std::string& log, FlowCallback callback) {
    if (const auto session = requireSession(callback)) {
        ClientLogServiceRequest::sendClientLog(session->userKey, session->userID, log,
                                               inBackground(std::move(callback)));
    }
}

void ClientLogFlowManager::sendMoneyLog(const std::string& reason, bool isUse, const std::string& moneyId,
                                        std::int64_t amount, FlowCallback callback) {
    if (const auto session = requireSession(callback)) {
        ClientLogServiceRequest::sendMoneyLog(session->userKey, session->userID, reason, isUse, moneyId, amount,
                                              inBackground(std::move(callback)));
    }
}

void CashFlowManager::getTime(FlowCallback callback) {
    // No session step can stop this flow, so the wait opens straight away.
    CashServiceRequest::getTime(behindLoadingScreen(std::move(callback)));
}
