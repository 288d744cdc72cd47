#include "progress/common_progress.h"
#include "progress/log_progress.h"
#include "progress/rule_hooks.h"
#include "progress/upgrade_progress.h"
#include "support/rules_fixture.h"

using namespace testing;

namespace {

class LogProgressTest : public RulesTest {
protected:
    LogProgressTest() {
        RuleHooks& hooks = *RuleHooks::getInstance();
        hooks.userId = [this] { return userId; };
        hooks.clientVersionName = [] { return "v1"; };
        hooks.sendClientLog = [this](const std::string& json, std::function<void(bool)> done) {
            sent.push_back(json);
            reply = std::move(done);
        };
    }

    void step(int quarterSeconds) {
        for (int i = 0; i < quarterSeconds; ++i) log.updateLog(0.25f);
    }

    LogProgress& log = *LogProgress::getInstance();
    std::int64_t userId = 0;
    std::vector<std::string> sent;
    std::function<void(bool)> reply;
};

TEST_F(LogProgressTest, AGroupWaitsForTheLoginAndKeepsItsSnapshot) {
    CommonProgress::getInstance()->setPlayTime(60);
    wallet().addGameMoney(money::kBones, 10);
    wallet().useGameMoneyWithTotal(money::kBones, 3);
    addDogs({4});
    log.addLogByLogIn("2030-1-2T3:4:5");
    step(10);
    ASSERT_THAT(sent, IsEmpty());

    userId = 42;
    step(1);
    EXPECT_THAT(sent, ElementsAre(R"([{"ClientVersion":"v1","UserAccountID":0,"PlayTime":60,"HaveBone":7,"HaveShit":0,)"
                                  R"("TotalUseBone":3,"TotalUseShit":0,"MaxDogLevel":4,"List":[{"Category":"action",)"
                                  R"("Type":"LogIn","Data":{"DateTime":"2030-1-2T3:4:5"}}]}])"));
}

TEST_F(LogProgressTest, OtherEventsCarryTheUpgradeLevels) {
    userId = 42;
    UpgradeProgress::getInstance()->setCurrent(UpgradeType::maxdog, 3);
    log.addLogByCopyMachine("dog05", "dog04", true);
    step(1);
    EXPECT_THAT(sent.at(0), HasSubstr(R"("Type":"CopyMachine","Data":{"CopyMachine":)"
                                      R"("Source:dog05,Result:dog04,showAd:true","Upgrade_item01":3,)"));
}

TEST_F(LogProgressTest, OneAtATimeWithAPauseAndARefusedOneAgain) {
    userId = 42;
    log.addLogByAdsView("first");
    log.addLogByAdsView("second");
    step(20);
    ASSERT_EQ(sent.size(), 1u);

    reply(false);
    step(4);
    ASSERT_EQ(sent.size(), 1u);
    step(1);
    reply(true);
    step(5);
    reply(true);
    step(20);
    EXPECT_THAT(sent, ElementsAre(HasSubstr("first"), HasSubstr("first"), HasSubstr("second")));
    EXPECT_THAT(sent.back(), Not(HasSubstr("first"))) << "each upload holds one group";
}

}  // namespace
