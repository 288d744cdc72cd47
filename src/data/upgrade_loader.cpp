/*
 * Implements the two upgrade loaders through one template, which reads a menu table and a level
 * table on construction. Rows are found by keycode in the tables themselves, or by kind and level
 * through an index built from the level rows.
 */
#include "data/upgrade_loader.h"

#include <limits>

#include "data/player_levels.h"
#include "data/table.h"

namespace {

// The two overloads let `getValue(Kind)` read the right player level by the type of its argument;
// a further kind needs its own.
int currentLevel(UpgradeType type) {
    return PlayerLevels::getInstance()->upgrade(type);
}

int currentLevel(StrollUpgradeType type) {
    return PlayerLevels::getInstance()->strollUpgrade(type);
}

}  // namespace

template <class Kind>
UpgradeTables<Kind>::UpgradeTables(const char* infoTable, const char* dataTable)
    : infoTable_(infoTable), dataTable_(dataTable) {
    loadUpgradeInfoData();
    loadUpgradeData();
}

template <class Kind>
void UpgradeTables<Kind>::loadUpgradeInfoData() {
    parseUpgradeInfoData(table::File(infoTable_).rows());
}

template <class Kind>
void UpgradeTables<Kind>::parseUpgradeInfoData(const Json& rows) {
    table::parse(rows, upgrades_);
}

template <class Kind>
void UpgradeTables<Kind>::loadUpgradeData() {
    parseUpgradeData(table::File(dataTable_).rows());
}

template <class Kind>
void UpgradeTables<Kind>::parseUpgradeData(const Json& rows) {
    table::parse(rows, levels_);
    // The index is built from the stored rows, so it must follow the parse, or lookups by level
    // would not reflect the new rows.
    index_.rebuild(levels_);
}

template <class Kind>
auto UpgradeTables<Kind>::getUpgradeInfoBundle(const std::string& keycode) const -> const Info* {
    return table::find(upgrades_, keycode).get();
}

template <class Kind>
auto UpgradeTables<Kind>::getUpgradeDataBundle(const std::string& keycode) const -> const Data* {
    return table::find(levels_, keycode).get();
}

template <class Kind>
auto UpgradeTables<Kind>::getUpgradeDataBundle(Kind type, int level) const -> const Data* {
    return index_.find(type, level);
}

template <class Kind>
auto UpgradeTables<Kind>::getNextUpgradeDataBundle(Kind type, int level) const -> const Data* {
    // Level 3 looks up level 4; the guard keeps the addition from overflowing at the largest int.
    return level < std::numeric_limits<int>::max() ? index_.find(type, level + 1) : nullptr;
}

template <class Kind>
double UpgradeTables<Kind>::getValue(Kind type, int level) const {
    const Data* row = index_.find(type, level);
    return row ? row->getValue() : 0.0;
}

template <class Kind>
double UpgradeTables<Kind>::getValue(Kind type) const {
    return getValue(type, currentLevel(type));
}

template <class Kind>
std::optional<Kind> UpgradeTables<Kind>::getTypeToString(std::string_view name) {
    return kindNamed<Kind>(name);
}

// The template's members are defined here and not in the header, so other sources can link only
// against the kinds instantiated here.
template class UpgradeTables<UpgradeType>;
template class UpgradeTables<StrollUpgradeType>;

UpgradeLoader::UpgradeLoader() : UpgradeTables("_item_info.json", "_item_upgrade.json") {}

StrollUpgradeLoader::StrollUpgradeLoader() : UpgradeTables("_item_info2.json", "_item_upgrade2.json") {}
