/*
 * Checks the queue that carries event logs to the server. A log is written into the queue with a
 * snapshot of the player, waits for a user id, and goes out alone; the answer decides whether it
 * leaves the queue or is sent again. The fixture plays the server: it keeps the sent texts and the
 * answer callback, and a test calls reply when it wants the server to respond. Time passes only in
 * step.
 */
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
        // The id is read through the fixture at the time of the call, so a test can log the player
        // in later by setting userId.
        hooks.userId = [this] { return userId; };
        hooks.clientVersionName = [] { return "v1"; };
        hooks.sendClientLog = [this](const std::string& json, std::function<void(bool)> done) {
            sent.push_back(json);
            // Kept instead of called, which leaves the upload open until the test answers it.
            reply = std::move(done);
        };
    }

    // A quarter of a second is exact in binary, so the steps add up without rounding error.
    void step(int quarterSeconds) {
        for (int i = 0; i < quarterSeconds; ++i) log.updateLog(0.25f);
    }

    /// Lets the server take every log, and answers the ads that they name, in the order sent.
    std::vector<std::string> takeAll() {
        std::vector<std::string> ads;
        for (std::size_t taken = 0;; ++taken) {
            // Five steps are just over the one-second pause between uploads, so a waiting log is
            // sent in this time. If none came, the queue is empty.
            step(5);
            if (taken == sent.size()) return ads;
            ads.push_back(Json::parse(sent[taken])[0]["List"][0]["Data"]["AdsView"].asString());
            reply(true);
        }
    }

    /// The ads "ad" + first to "ad" + last.
    static std::vector<std::string> ads(std::size_t first, std::size_t last) {
        std::vector<std::string> names;
        for (std::size_t number = first; number <= last; ++number) names.push_back("ad" + std::to_string(number));
        return names;
    }

    void logAds(const std::vector<std::string>& names) {
        for (const std::string& name : names) log.addLogByAdsView(name);
    }

    LogProgress& log = *LogProgress::getInstance();
    std::int64_t userId = 0;
    std::vector<std::string> sent;
    // Holds the callback of the latest upload and is empty before the first one.
    std::function<void(bool)> reply;
};

TEST_F(LogProgressTest, AGroupWaitsForTheLoginAndKeepsItsSnapshot) {
    CommonProgress::getInstance()->setPlayTime(60);
    wallet().addGameMoney(money::kBones, 10);
    wallet().useGameMoneyWithTotal(money::kBones, 3);
    addDogs({4});
    // Logged while the id is still 0, and the text below keeps that 0 although it is sent as user
    // 42.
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
    // Five seconds without an answer, and the second log still waits for the first.
    step(20);
    ASSERT_EQ(sent.size(), 1u);

    reply(false);
    // Four steps are exactly one second, which is not enough. The fifth brings the refused log
    // again.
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

constexpr std::size_t kMost = LogProgress::kMostQueuedLogs;

TEST_F(LogProgressTest, LogsTheServerDoesNotTakeKeepTheNewestInOrderAndTheDropsLeaveOneLine) {
    const auto linesOfTheQueue = [this] {
        return std::ranges::count_if(logLines, [](const std::string& line) { return line.starts_with("LogProgress"); });
    };
    logAds(ads(1, kMost + 3));
    // Three logs were dropped, but just the first drop writes a line. The second line, with the
    // count, follows once the server takes logs again.
    EXPECT_EQ(linesOfTheQueue(), 1);

    userId = 42;
    // The oldest three gave way, so the list starts at ad4.
    EXPECT_EQ(takeAll(), ads(4, kMost + 3));
    EXPECT_EQ(linesOfTheQueue(), 2);
    EXPECT_THAT(logLines.back(), HasSubstr("3 were dropped"));
}

TEST_F(LogProgressTest, TheLogOnItsWayIsNeitherDroppedNorMistakenForAnother) {
    userId = 42;
    logAds({"ad0"});
    step(1);
    logAds(ads(1, kMost + 1));
    // The refusal comes after the queue overflowed, and ad0 must still be there to be sent again.
    reply(false);
    // takeAll counts from the first entry, so the upload already answered has to go.
    sent.clear();

    // The log on its way fills one of the kMost places. That leaves room for kMost - 1 others, so
    // ad1 and ad2 are dropped and ad0 still goes first.
    std::vector<std::string> expected = ads(3, kMost + 1);
    expected.insert(expected.begin(), "ad0");
    EXPECT_EQ(takeAll(), expected);
}

}  // namespace
