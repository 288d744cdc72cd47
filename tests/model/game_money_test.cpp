/*
 * Checks the wallet: when a spend is refused, what earning and spending set off elsewhere, and
 * where balances stop growing. Currencies are named by text ids, and some of them share one pool.
 * A spend passes the checks on balance and cool time first, and a refusal must leave no trace.
 * Quests, unique dogs and the user interface are watched through their own singletons.
 */
#include "model/game_money.h"
#include "progress/gaevolution_progress.h"
#include "progress/quest_progress.h"
#include "progress/rule_hooks.h"
#include "support/rules_fixture.h"

using namespace testing;

namespace {

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

class GameMoneyTest : public RulesTest {
protected:
    static void startQuest(QuestType type) {
        // The maximum lies far above the amounts used here, so the gauge does not fill up. Setting
        // the quest anew also starts its gauge from zero.
        QuestProgress::getInstance()->setCurrentQuest({"quest", type, 1, {.maxValue = 1000}});
        QuestProgress::getInstance()->setQuestActive(true);
    }

    static double questValue() { return QuestProgress::getInstance()->getCurrentQuest().gauge.value; }
};

TEST_F(GameMoneyTest, ARefusedSpendSaysWhyAndChangesNothing) {
    wallet().setCurrentValue(money::kBones, 10);
    // One more than the balance is refused, and so is a spend of 0 from a currency that the wallet
    // does not hold. The id NONE is refused without giving a reason.
    const std::tuple<const char*, int, const char*> cases[] = {
        {money::kBones, 11, "not_enough_count"}, {"unseen", 0, "not_enough_count"}, {"NONE", 1, ""}};
    for (const auto& [id, amount, why] : cases) {
        std::string reason;
        EXPECT_FALSE(wallet().checkGameMoneyUse(id, amount, reason));
        EXPECT_EQ(reason, why);
        EXPECT_FALSE(wallet().useGameMoneyWithTotal(id, amount));
    }
    EXPECT_FALSE(wallet().addGameMoney("unseen", -5));
    // Neither the checks nor the refused spends and the negative earning may create an entry, not
    // even for the total spent.
    EXPECT_FALSE(wallet().isExist("unseen") || wallet().isExist("NONE") || wallet().isExist(money::kBonesSpent));

    EXPECT_TRUE(wallet().useGameMoneyWithTotal(money::kBones, 10));
    // Spending the exact balance is allowed and leaves 0.
    EXPECT_EQ(wallet().getCurrentValue(money::kBones), 0);
    EXPECT_EQ(wallet().getCurrentValue("totaluse03"), 10);
}

TEST_F(GameMoneyTest, EachCurrencyFeedsItsQuestsAndItsUniqueDog) {
    const std::tuple<const char*, int, int, const char*> cases[] = {{"gamemoney03", 1, 8, "unique_dog_type4"},
                                                                    {"gamemoney04", 2, 9, "unique_dog_type6"},
                                                                    {"gamemoney06", 3, 10, "unique_dog_type24"},
                                                                    {"gamemoney07", 4, 11, "unique_dog_type13"}};
    for (const auto& [id, earnQuest, spendQuest, uniqueDog] : cases) {
        startQuest(QuestType{earnQuest});
        wallet().addGameMoney(id, 10);
        EXPECT_EQ(questValue(), 10) << id;
        // A new quest replaces the earning one, so the 7 on its gauge comes from the spend alone.
        // The unique dog's condition is also 7 and not 17, as it ignores earnings.
        startQuest(QuestType{spendQuest});
        wallet().useGameMoney(id, 7);
        EXPECT_EQ(questValue(), 7) << id;
        EXPECT_EQ(GaevolutionProgress::getInstance()->getUDogOpenCondition(uniqueDog), 7) << id;
    }
}

TEST_F(GameMoneyTest, TheUiHearsOfSpendsAndSetsButNotOfEarnings) {
    std::vector<std::int64_t> notices;
    RuleHooks::getInstance()->moneyModified = [&](const std::string&, std::int64_t n) { notices.push_back(n); };
    wallet().addGameMoney(money::kBones, 17);
    wallet().useGameMoney(money::kBones, 7);
    wallet().setCurrentValue(money::kBones, 4);
    // A spend reports its amount as a positive number. Setting reports the signed change: 17 less
    // 7 leaves 10, and going from 10 to 4 is -6. The earning of 17 reports nothing.
    EXPECT_THAT(notices, ElementsAre(7, -6));
}

TEST_F(GameMoneyTest, EarningSaturatesAndNeverLowersABalance) {
    wallet().addGameMoney(money::kBones, 5);
    // Adding this to 5 would overflow 64 bits; the balance stops at a fixed ceiling of eighteen
    // nines instead.
    wallet().addGameMoney(money::kBones, kLargest);
    EXPECT_EQ(wallet().getCurrentValue(money::kBones), 999'999'999'999'999'999);

    wallet().setCurrentValue(money::kBones, kLargest);
    // Setting a balance can pass that ceiling. An earning must then leave the balance as it is and
    // not pull it down to the ceiling.
    wallet().addGameMoney(money::kBones, 1);
    EXPECT_EQ(wallet().getCurrentValue(money::kBones), kLargest);
}

TEST_F(GameMoneyTest, APoolSharesItsFirstMembersMaximum) {
    wallet().addGameMoney("draupnir_1_thin", 70);
    EXPECT_EQ(wallet().getCurrentValue("draupnir_1_thin"), 70);

    // Until now the pool had no maximum. The one set on its first member holds for the pool as a
    // whole: 70 is in it, so 30 of the next 70 fit, and the last 1 finds no room.
    wallet().setMaxValue("draupnir_0_original", 100);
    wallet().addGameMoney("draupnir_2_golden", 70);
    wallet().addGameMoney("draupnir_3_brilliant", 1);
    EXPECT_EQ(wallet().getCurrentValue("draupnir_2_golden"), 30);
    EXPECT_EQ(wallet().getSharedKeyCurrentValue("gamemoney_draupnir_shared"), 100);
}

TEST_F(GameMoneyTest, ACoolTimeBlocksTheNextSpend) {
    wallet().setCurrentValue("ticket", 9);
    // The cool time is in milliseconds and runs from the spend below: after 4 seconds it still
    // blocks, after 5 it has ended. The balance of 9 rules out the other reason for a refusal.
    wallet().setCooltime("ticket", 5000);
    wallet().useGameMoney("ticket", 1);
    passSeconds(4);
    std::string reason;
    EXPECT_FALSE(wallet().checkGameMoneyUse("ticket", 1, reason));
    EXPECT_EQ(reason, "not_enough_cooltime");
    passSeconds(1);
    EXPECT_TRUE(wallet().useGameMoney("ticket", 1));
}

}  // namespace
