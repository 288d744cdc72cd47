/*
 * Reads the post box from the account, and refreshes it in two chained steps; the first step's
 * result is ignored, so the list is fetched either way.
 */
#include "scenes/shared/post_check.h"

#include "account/account_service_manager.h"
#include "account/flows.h"

bool isPostWaiting() {
    const auto* account = AccountServiceManager::getInstance();
    return account->getUserID() != 0 && account->getAccountUserPostSize() > 0;
}

void fetchPost(FlowCallback done) {
    PostFlowManager::checkTimePost([done](const FlowResult&) { PostFlowManager::getUserPostList(done); });
}
