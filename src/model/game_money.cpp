/*
 * Keeps a balance for each money id and controls how it grows and shrinks. Earning is limited by
 * the record's maximum and, for moneys with a shared key, by the room left in their pool. Spending
 * must first pass a check of cooldown and balance, after which it lowers the balance and reports
 * to the hooks. A small table names the moneys whose earning and spending also feed quests and
 * unlock counters; other ids only change their balance.
 */
#include "model/game_money.h"

#include <algorithm>

#include "core/clock.h"
#include "core/text.h"
#include "model/saturate.h"
#include "progress/gaevolution_progress.h"
#include "progress/quest_progress.h"
#include "progress/rule_hooks.h"

namespace {

constexpr char kDraupnirPool[] = "gamemoney_draupnir_shared";
constexpr const char* kDraupnirMoneys[] = {"draupnir_0_original", "draupnir_1_thin", "draupnir_2_golden",
                                           "draupnir_3_brilliant"};

/// A money whose comings and goings are counted.
struct Currency {
    const char* id;
    QuestType earnQuest;
    QuestType spendQuest;
    UnlockCounter spendCounter;
    // Null for a money without a running total of what was spent.
    const char* totalSpentId;
};

constexpr Currency kCurrencies[] = {
    {money::kBones, QuestType::earnBones, QuestType::spendBones, UnlockCounter::BonesSpent, money::kBonesSpent},
    {money::kPoop, QuestType::earnPoop, QuestType::spendPoop, UnlockCounter::PoopSpent, money::kPoopSpent},
    {money::kFootPrints, QuestType::earnFootPrints, QuestType::spendFootPrints, UnlockCounter::FootPrintsSpent,
     money::kFootPrintsSpent},
    {money::kTins, QuestType::earnTins, QuestType::spendTins, UnlockCounter::TinsSpent, nullptr},
};

const Currency* findCurrency(const std::string& id) {
    for (const Currency& currency : kCurrencies) {
        if (id == currency.id) return &currency;
    }
    return nullptr;
}

}  // namespace

bool GameMoney::isCooltime() const {
    // A cooldown of 0 means none. With 5000, a use 4999 milliseconds ago still blocks and one 5000
    // milliseconds ago does not.
    return getCooltime() != 0 && vell_util::getCurrentMillisecond() - getLastUsedTime() < getCooltime();
}

GameMoneyController::GameMoneyController() {
    // The shared key makes the four moneys draw on one common limit, which addGameMoney applies
    // through roomInPool.
    for (const char* id : kDraupnirMoneys) setSharedKey(id, kDraupnirPool);
}

// Creates the record on first use, so even asking for an unknown id adds one.
const std::shared_ptr<GameMoney>& GameMoneyController::getGameMoney(Id id) {
    auto& record = gameMoneyList_[id];
    if (!record) record = std::make_shared<GameMoney>();
    return record;
}

bool GameMoneyController::isCooltime(Id id) const {
    // The test for existence comes first because `at` throws for an absent id; asking this way
    // also creates no record.
    return isExist(id) && gameMoneyList_.at(id)->isCooltime();
}

bool GameMoneyController::addGameMoney(Id id, std::int64_t amount) {
    if (amount < 1) return false;
    GameMoney& record = *getGameMoney(id);
    // If the pool's maximum is 100 and its members hold 60 and 30, an amount of 25 is cut to 10.
    if (!record.getSharedKey().empty()) amount = std::min(amount, roomInPool(record.getSharedKey()));

    // A balance that was set above the maximum stays there: earning never costs anything.
    const std::int64_t balance = record.getCurrentValue();
    // With a maximum of 100, adding 10 to 95 gives 100, while a balance of 120 stays 120.
    record.setCurrentValue(std::max(balance, std::min(saturatedSum(balance, amount), record.getMaxValue())));

    if (const Currency* currency = findCurrency(id)) {
        QuestProgress::getInstance()->addQuestValue(currency->earnQuest, amount);
    }
    // True means that the amount was valid, even if a full pool or balance let nothing in.
    return true;
}

// Appends to `reason` without clearing it. An empty id is refused without a reason, and an amount
// below 1 is reported as a lack of money, not as a cooldown.
bool GameMoneyController::checkGameMoneyUse(Id id, std::int64_t amount, std::string& reason) {
    if (vell_util::isEmptyText(id)) return false;
    if (amount >= 1 && getGameMoney(id)->isCooltime()) {
        reason += "not_enough_cooltime";
        return false;
    }
    if (amount < 1 || getCurrentValue(id) < amount) {
        reason += "not_enough_count";
        return false;
    }
    return true;
}

bool GameMoneyController::checkGameMoneyUse(Id id, std::int64_t amount) {
    std::string reason;
    return checkGameMoneyUse(id, amount, reason);
}

bool GameMoneyController::useGameMoney(Id id, std::int64_t amount) {
    if (!checkGameMoneyUse(id, amount)) return false;
    GameMoney& record = *getGameMoney(id);
    // The check has made sure that the amount is at least 1 and no more than the balance, so the
    // result cannot fall below zero.
    record.setCurrentValue(record.getCurrentValue() - amount);
    if (record.getCooltime() > 0) record.setLastUsedTime(vell_util::getCurrentMillisecond());

    RuleHooks::getInstance()->moneyModified(id, amount);
    if (const Currency* currency = findCurrency(id)) {
        QuestProgress::getInstance()->addQuestValue(currency->spendQuest, amount);
        GaevolutionProgress::getInstance()->addUDogOpenCondition(currency->spendCounter, amount);
    }
    return true;
}

bool GameMoneyController::useGameMoneyWithTotal(Id id, std::int64_t amount) {
    if (!useGameMoney(id, amount)) return false;
    const Currency* currency = findCurrency(id);
    // The total is a money of its own, so its own maximum applies to it.
    if (currency && currency->totalSpentId) addGameMoney(currency->totalSpentId, amount);
    return true;
}

void GameMoneyController::setCurrentValue(Id id, std::int64_t value) {
    // The difference must be taken before the new value is stored, or it would be 0: going from
    // 100 to 70 reports -30.
    RuleHooks::getInstance()->moneyModified(id, saturatedDifference(value, getCurrentValue(id)));
    getGameMoney(id)->setCurrentValue(value);
}

void GameMoneyController::setCurrentToMaxValue(Id id) {
    // Also brings a balance above the maximum down to it.
    getGameMoney(id)->setCurrentValue(getMaxValue(id));
}

// The first record found with the key speaks for the whole pool, so its members need equal
// maximums. A key without records gives 0 and thus no room.
std::int64_t GameMoneyController::getSharedKeyMaxValue(const std::string& key) const {
    for (const auto& [id, record] : gameMoneyList_) {
        if (record->getSharedKey() == key) return record->getMaxValue();
    }
    return 0;
}

std::int64_t GameMoneyController::getSharedKeyCurrentValue(const std::string& key) const {
    std::int64_t total = 0;
    for (const auto& [id, record] : gameMoneyList_) {
        if (record->getSharedKey() == key) total = saturatedSum(total, record->getCurrentValue());
    }
    return total;
}

std::int64_t GameMoneyController::roomInPool(const std::string& key) const {
    // A pool holding 130 of 100 has room 0, not -30; a negative room would make addGameMoney work
    // with a negative amount.
    return std::max<std::int64_t>(0, saturatedDifference(getSharedKeyMaxValue(key), getSharedKeyCurrentValue(key)));
}

void GameMoneyController::updateGameMoney(float dt) {
    updateTime_ += dt;
    if (updateTime_ >= 1) updateTime_ -= 1;
}
