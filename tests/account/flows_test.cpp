#include <gmock/gmock.h>

#include "account/account_service_manager.h"
#include "account/flows.h"
#include "account/network_flow_progress.h"
#include "net/http_client.h"
#include "net/network_manager.h"
#include "support/scripted_server_fixture.h"

using namespace std::chrono_literals;
using namespace ResultCode;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Flow = std::function<void(FlowCallback)>;

const std::vector<Flow> kBlockingFlows{
    [](FlowCallback done) { DataSaveFlowManager::saveUserData("{}", done); },
    DataSaveFlowManager::loadUserData,
    DataSaveFlowManager::loadUserDataModify,
    DataSaveFlowManager::deleteUserData,
    PostFlowManager::getUserPostList,
    [](FlowCallback done) { PostFlowManager::receiveUserPost(1, done, true); },
    [](FlowCallback done) { PostFlowManager::registerCoupon("CODE", done); },
};

const std::vector<Flow> kBackgroundFlows{
    AccountFlowManager::getUserAccount,
    PostFlowManager::checkTimePost,
    [](FlowCallback done) { PostFlowManager::receiveUserPost(1, done, false); },
    [](FlowCallback done) { ClientLogFlowManager::sendClientLog("[]", done); },
    [](FlowCallback done) { ClientLogFlowManager::sendMoneyLog("Post", false, "gamemoney04", 1, done); },
};

std::string code(NetworkResult result) {
    return Json::object({{"ResultCode", result}, {"Exception", "why"}}).toString();
}

std::string session(NetworkResult result, const std::string& userID = "") {
    const Json pairs = Json::array({Json::object({{"Item1", "userSession"}, {"Item2", "key"}}),
                                    Json::object({{"Item1", "userID"}, {"Item2", userID}})});
    return Json::object({{"ResultCode", result}, {"ResultDictionary", pairs}}).toString();
}

const std::string kAccount = R"({"ResultCode": 0, "AccountObjects": [{"ClassType": "account_user_account", "ID": 1}]})";

class FlowsTest : public ScriptedServerTest {
protected:
    FlowsTest() {
        waits.setUiHooks({.setTouchLock = [this](bool locked) { touchesLocked = locked; },
                          .isScene = [this](auto&) { return !events.empty() && events.back() == "show"; },
                          .pushSceneOnce = [this](auto&) { events.push_back("show"); },
                          .popSceneOnce = [this](auto&) { events.push_back("hide"); }});
    }

    /// What happens to the loading scene, and when the callback runs.
    std::vector<std::string> eventsOf(const Flow& flow) {
        events.clear();
        flow([this](FlowResult) { events.push_back("callback"); });
        link.settle();
        return events;
    }

    NetworkFlowProgress& waits = *NetworkFlowProgress::getInstance();
    AccountServiceManager& account = *AccountServiceManager::getInstance();
    std::vector<std::string> events;
    bool touchesLocked = false;
};

TEST_F(FlowsTest, LoginCreatesTheAccountUnderOneLoadingScreen) {
    for (const auto& json : {session(kNoAccountYet), code(0), session(0, " 5000000000x"), kAccount}) reply(json);
    EXPECT_THAT(eventsOf(AccountFlowManager::login), ElementsAre("show", "callback", "hide"));
    EXPECT_EQ(server.forms().back(), "userKey=key&userID=5000000000&service=AccountService&function=GetUserAccount");
}

TEST_F(FlowsTest, EveryEndOfTheLoginReportsOnceAndFreesTheScreen) {
    const std::string unknown = session(kNoAccountYet);
    const std::vector<std::pair<std::vector<std::string>, FlowResult>> cases{
        {{code(12503)}, {12503, "why"}},
        {{code(kNoAccountYet)}, {kNoSession}},
        {{"<html>"}, {kNoSession}},
        {{session(0, "0")}, {kNoSession}},
        {{session(77)}, {77}},
        {{unknown, code(12501)}, {12501, "why"}},
        {{unknown, code(0), unknown, code(5), unknown, code(0), unknown}, {kNoAccountYet}},
        {{session(0, "-7"), code(0)}, {kNoAccountRecord, "why"}},
        {{session(0, "42"), kAccount}, {kSuccess}},
    };
    for (const auto& [replies, expected] : cases) {
        SCOPED_TRACE(replies.back());
        const std::size_t requestsBefore = server.requests().size();
        for (const std::string& json : replies) reply(json);

        EXPECT_EQ(link.run(AccountFlowManager::login), expected);
        EXPECT_EQ(server.requests().size() - requestsBefore, replies.size());
        EXPECT_EQ(waits.getNetworkCount(), 0);
        EXPECT_FALSE(touchesLocked);
    }
}

TEST_F(FlowsTest, AFailedSessionEmptiesTheKeyAndKeepsTheId) {
    account.setUserID(7);
    account.setUserKey("old");
    EXPECT_EQ(link.run(AccountFlowManager::getUserSession).code, kUnreadableReply);
    EXPECT_EQ(account.getUserKey(), "");
    EXPECT_EQ(account.getUserID(), 7);
}

TEST_F(FlowsTest, WithoutAUserIdNothingIsSent) {
    for (const auto& flows : {kBlockingFlows, kBackgroundFlows, {AccountFlowManager::ShowCouponMenu}}) {
        for (const Flow& flow : flows) EXPECT_EQ(link.run(flow), (FlowResult{kNoUserId, "userId is ZERO"}));
    }
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(FlowsTest, EachFlowHoldsTheLoadingScreenAsLongAsItShould) {
    account.setUserID(7);
    for (const Flow& flow : kBlockingFlows) EXPECT_THAT(eventsOf(flow), ElementsAre("show", "hide", "callback"));
    for (const Flow& flow : kBackgroundFlows) EXPECT_THAT(eventsOf(flow), ElementsAre("callback"));
    EXPECT_THAT(eventsOf(CashFlowManager::getTime), ElementsAre("show", "hide", "callback"));
    EXPECT_THAT(eventsOf(AccountFlowManager::ShowCouponMenu), ElementsAre("show", "callback", "hide"));
}

// The server forgets a post as it answers, so the end of a run must know of each take whose answer it has not had.
TEST_F(FlowsTest, ATakeIsUnansweredUntilItsReplyIsDeliveredAndARefusedOneNeverIs) {
    account.setUserID(7);
    const Flow take = [](FlowCallback done) { PostFlowManager::receiveUserPost(1, done, false); };
    take({});
    EXPECT_EQ(PostFlowManager::getUnansweredPostCount(), 1u);
    link.settle();
    EXPECT_EQ(PostFlowManager::getUnansweredPostCount(), 0u);

    vell_network::HttpClientAdvance::getInstance()->closeGate();
    take({});
    EXPECT_EQ(PostFlowManager::getUnansweredPostCount(), 0u);
    EXPECT_EQ(link.run(take).code, kUnreadableReply);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(FlowsTest, AResultIsReportedWhileAnotherWaitIsOpen) {
    account.setUserID(7);
    waits.start();
    for (const auto& flows : {kBlockingFlows, {CashFlowManager::getTime}}) {
        for (const Flow& flow : flows) {
            reply(code(31));
            EXPECT_EQ(link.run(flow), (FlowResult{31, "why"}));
        }
    }
    EXPECT_THAT(events, ElementsAre("show"));
    EXPECT_TRUE(touchesLocked);
}

TEST_F(FlowsTest, EveryBrokenExchangeEndsInItsCode) {
    const auto sealed = ScriptedServer::sealed;
    const std::string good = sealed(code(0)).body;
    const std::vector<std::pair<ScriptedServer::Answer, FlowResult>> cases{
        {{.status = 500, .body = "Database down"}, {kServerError, "Database down"}},
        {{.body = "<html>Sign in to this network</html>"}, {kUnreadableReply}},
        {{.body = good, .cutOff = true}, {kUnreadableReply}},
        {{.body = ""}, {kUnreadableReply}},
        {sealed("[1, 2]"), {kUnreadableReply}},
        {sealed("{\"ResultCode\": 0"), {kUnreadableReply}},
        {sealed(std::string(100000, '[')), {kUnreadableReply}},
        {sealed(R"({"ResultCode": 4294967296})"), {kUnreadableReply}},
        {sealed(R"({"ResultCode": 0, "Exception": 1, "AccountObjects": {"a": 1}, "ResultDictionary": "x"})"),
         {kSuccess}},
    };
    for (const auto& [answer, expected] : cases) {
        server.queue(answer);
        EXPECT_EQ(link.run(CashFlowManager::getTime), expected) << answer.body;
    }
    EXPECT_FALSE(touchesLocked);
}

TEST_F(FlowsTest, ATimeOutAndARefusedConnectionAreUnreadableReplies) {
    vell_network::HttpClientAdvance::getInstance()->setTimeouts(1, 1);
    server.queue({.body = ScriptedServer::sealed(code(0)).body, .delay = 2s});
    EXPECT_EQ(link.run(CashFlowManager::getTime), FlowResult{kUnreadableReply});

    NetworkManager::getInstance()->setGameServer("http://127.0.0.1:1/");
    EXPECT_EQ(link.run(CashFlowManager::getTime), FlowResult{kUnreadableReply});
    EXPECT_FALSE(touchesLocked);
}

}  // namespace
