/*
 * Moves the costume progress between the game and its record: the ad time, then one entry for each
 * costume, identified by type and level. The piece counts live in `GameMoneyController`, not in
 * the costume, so loading and saving an entry touch both singletons.
 */
#include "core/log.h"
#include "engine/format.h"
#include "model/game_money.h"
#include "model/saturate.h"
#include "progress/costume_progress.h"
#include "save/record_values.h"
#include "save/records.h"

using vell_util::printAndroidLog;

namespace {

/// The costumes of one level go into the log, as a sample of what was loaded.
constexpr int kLoggedLevel = 3;

void loadAdTime(const Json& saved) {
    printAndroidLog("############################# StrollSaveData StrollAdCoolTime start");
    // A value that is not a whole number leaves the ad time as it was.
    if (saved.isInt64()) {
        const std::int64_t adTime = videoTimeToLoad(saved.asInt64(), CostumeProgress::kAdCoolTimeSeconds);
        CostumeProgress::getInstance()->costumeAdTime = adTime;
        printAndroidLog(std::to_string(adTime));
    }
    printAndroidLog("############################# StrollSaveData StrollAdCoolTime end");
}

void loadCostume(const Json& saved) {
    auto* costumes = CostumeProgress::getInstance();
    const CostumeType type{saved["Type"].asInt()};
    const int level = saved["Level"].asInt();
    const bool isOpen = saved["IsOpen"].asBool();
    const bool isEquip = saved["IsEquip"].asBool();

    // Flags only switch things on: a false one makes no call, so a costume that is already open or
    // equipped is not undone by the record.
    if (isOpen) costumes->openCostume(type, level);
    if (isEquip) costumes->equipCostume(type, level);
    // A type and level that the game does not know gives null, and the entry's pieces are then
    // skipped. The count is set, not added, so loading twice does not double it.
    if (const CostumeData* costume = costumes->find(type, level); costume && costume->isMadeOfPieces()) {
        GameMoneyController::getInstance()->setCurrentValue(costume->getCostType(), saved["Piece"].asInt());
    }
    if (level == kLoggedLevel) {
        printAndroidLog(engine::format(
            "############################# Costume type : %d ## Level : %d ## isOpen : %s ## isEquip : %s",
            static_cast<int>(type), level, isOpen ? "T" : "F", isEquip ? "T" : "F"));
    }
}

Json writeCostume(const CostumeData& costume) {
    Json saved = Json::object({{"Type", static_cast<int>(costume.getType())},
                               {"Level", costume.getLevel()},
                               {"IsOpen", costume.getIsOpen()},
                               {"IsEquip", costume.getIsEquip()}});
    // The currencies have their own record, which a copy here would overwrite at the next load.
    if (costume.isMadeOfPieces()) {
        const std::int64_t pieces = GameMoneyController::getInstance()->getCurrentValue(costume.getCostType());
        // The record holds 32 bits, and posts can bring more: the count stops at the most it can hold.
        saved.set("Piece", saturatedCast<std::int32_t>(static_cast<double>(pieces)));
    }
    return saved;
}

}  // namespace

void StrollSaveData::loadByParent(const Json& parent) {
    loadAdTime(parent["StrollAdCoolTime"]);
    // Without a costume array the costumes and pieces stay untouched, though the ad time has been
    // loaded by then.
    if (!parent["Costume"].isArray()) {
        printAndroidLog("############################# StrollSaveData Costume Nothing");
        return;
    }
    printAndroidLog("############################# StrollSaveData Costume Start");
    for (const Json& saved : objectsOf(parent["Costume"])) loadCostume(saved);
    printAndroidLog("############################# StrollSaveData Costume End");
}

void StrollSaveData::saveByParent(Json& parent) const {
    const auto* costumes = CostumeProgress::getInstance();
    parent.set("StrollAdCoolTime", videoTimeToSave(costumes->costumeAdTime));
    // The reference is to the array inside `parent`; pushing to a copy would leave the saved list
    // empty.
    Json& array = parent.set("Costume", Json::array());
    // The position is not saved, so the list may be reordered without harm to old records.
    for (const auto& [position, costume] : costumes->getList()) array.push(writeCostume(*costume));
}
