/*
 * Points the game's network singletons at a test server and holds replies back until the test
 * steps. `run` starts a flow, steps until nothing is undelivered and hands back what the callback
 * received.
 */
#include "support/server_link.h"

#include <gtest/gtest.h>

#include "account/network_component.h"
#include "core/hooks.h"
#include "net/http_client.h"

using vell_network::HttpClientAdvance;

ServerLink::ServerLink(const std::string& url) : pacer_(std::in_place, 1) {
    NetworkManager::getInstance()->setEssentialComponent(std::make_shared<TslNetworkEssentialComponent>());
    NetworkManager::getInstance()->setGameServer(url);
    coreHooks().serverTime = [] { return NetworkManager::getInstance()->getServerTime(); };
}

ServerLink::~ServerLink() {
    pacer_.reset();
    HttpClientAdvance::destroyInstance();
    // A new `CoreHooks` supplies the default, so later tests do not ask this link's network
    // manager for the time.
    coreHooks().serverTime = CoreHooks().serverTime;
}

void ServerLink::settle() {
    while (HttpClientAdvance::getInstance()->getUndeliveredCount() > 0) step();
}

FlowResult ServerLink::run(const std::function<void(FlowCallback)>& flow) {
    // A list rather than one value, so that a second callback is noticed. `EXPECT_EQ` does not
    // stop the function, hence the substitute result for none.
    std::vector<FlowResult> results;
    flow([&results](FlowResult result) { results.push_back(std::move(result)); });
    settle();
    EXPECT_EQ(results.size(), 1u) << "a flow must call back exactly once";
    return results.empty() ? FlowResult{-1, "no result"} : results.front();
}
