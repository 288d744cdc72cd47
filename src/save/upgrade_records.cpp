/*
 * Moves upgrade levels and cooldown counters between two progress singletons and their JSON
 * records. Both records share the same templates and differ only in the singleton that they pass,
 * so a change to the format affects both.
 */
#include "progress/upgrade_progress.h"
#include "save/record_values.h"
#include "save/records.h"

namespace {

template <typename Type>
void setCounter(UpgradeLevels<Type>& upgrades, Type type, float seconds) {
    // The reset makes the value replace the counter instead of adding to it: with 20 counted and
    // 50 saved, the result is 50, not 70.
    upgrades.resetDt(type);
    upgrades.addDt(type, seconds);
}

template <typename Type>
void makeAdItemsReady(UpgradeLevels<Type>& upgrades) {
    for (const Type item : UpgradeLevels<Type>::kAdItems) setCounter(upgrades, item, kAdItemCoolTimeSeconds);
}

template <typename Type>
void readUpgrades(UpgradeLevels<Type>& upgrades, const Json& parent) {
    // Upgrades that the array doesn't list keep their present level and counter.
    for (const Json& saved : objectsOf(parent["array"])) {
        const Type type{saved["Type"].asInt()};
        upgrades.setCurrent(type, saved["Level"].asInt());
        setCounter(upgrades, type, saved["CoolTime"].asFloat());
    }
}

template <typename Type>
void writeUpgrades(const UpgradeLevels<Type>& upgrades, Json& parent) {
    Json& array = parent.set("array", Json::array());
    for (const auto& [type, data] : upgrades.getList()) {
        // The enum's number goes into the file, so renumbering the types would assign old levels
        // to other upgrades.
        array.push(Json::object({{"Type", static_cast<int>(type)}, {"Level", data.level}, {"CoolTime", data.counter}}));
    }
}

}  // namespace

void UpgradeSaveData::initialize() {
    makeAdItemsReady(*UpgradeProgress::getInstance());
}

void UpgradeSaveData::loadByParent(const Json& parent) {
    readUpgrades(*UpgradeProgress::getInstance(), parent);
}

void UpgradeSaveData::saveByParent(Json& parent) const {
    writeUpgrades(*UpgradeProgress::getInstance(), parent);
}

void Upgrade2SaveData::initialize() {
    makeAdItemsReady(*StrollUpgradeProgress::getInstance());
}

void Upgrade2SaveData::loadByParent(const Json& parent) {
    readUpgrades(*StrollUpgradeProgress::getInstance(), parent);
}

void Upgrade2SaveData::saveByParent(Json& parent) const {
    writeUpgrades(*StrollUpgradeProgress::getInstance(), parent);
}
