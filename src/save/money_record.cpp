/*
 * Saves the balances under their money ids, together with the keycodes of used coupons. One table
 * drives reset, load and save, so a new row takes part in each of them.
 */
#include <optional>

#include "model/game_money.h"
#include "progress/common_progress.h"
#include "save/record_values.h"
#include "save/records.h"

namespace {

struct SavedMoney {
    const char* id;
    // Empty for a balance that a reset must leave alone, as with the tins.
    std::optional<std::int64_t> firstBalance;
};

constexpr SavedMoney kSavedMoneys[] = {
    {money::kFieldCapacity, 5}, {money::kFood, 5},       {money::kBones, 0},
    {money::kPoop, 0},          {money::kFootPrints, 0}, {money::kTins, std::nullopt},
    {money::kBonesSpent, 0},    {money::kPoopSpent, 0},  {money::kFootPrintsSpent, 0},
};

}  // namespace

void GameMoneySaveData::initialize() {
    for (const auto& [id, firstBalance] : kSavedMoneys) {
        // Tests whether a first balance exists, not its size: 0 is set like 5, and nullopt is
        // skipped.
        if (firstBalance) GameMoneyController::getInstance()->setCurrentValue(id, *firstBalance);
    }
}

void GameMoneySaveData::loadByParent(const Json& parent) {
    for (const SavedMoney& saved : kSavedMoneys) {
        const Json& balance = parent[saved.id];
        // A balance that is missing or no integer keeps its current amount instead of dropping to
        // 0.
        if (balance.isInt64()) GameMoneyController::getInstance()->setCurrentValue(saved.id, balance.asInt64());
    }
    for (const Json& coupon : objectsWithText(parent["array"], "Keycode")) {
        CommonProgress::getInstance()->addUsedCoupon(coupon["Keycode"].asString());
    }
}

void GameMoneySaveData::saveByParent(Json& parent) const {
    for (const SavedMoney& saved : kSavedMoneys) {
        parent.set(saved.id, GameMoneyController::getInstance()->getCurrentValue(saved.id));
    }
    Json& coupons = parent.set("array", Json::array());
    for (const auto& [keycode, isUsed] : CommonProgress::getInstance()->getCoupons()) {
        coupons.push(Json::object({{"Keycode", keycode}}));
    }
}
