/*
 * Reads the costume table once, at construction, and finds costumes by keycode, by set and level,
 * or by the item that pays for them.
 */
#include "data/costume_loader.h"

#include "data/table.h"

CostumeLoader::CostumeLoader() {
    loadDogData();
}

void CostumeLoader::loadDogData() {
    parseDogData(table::File("_costume.json").rows());
}

void CostumeLoader::parseDogData(const Json& rows) {
    table::parse(rows, costumes_);
}

std::shared_ptr<CostumeBundle> CostumeLoader::getCostumeBundleKey(const std::string& keycode) const {
    return table::find(costumes_, keycode);
}

// Neither the set nor the level is enough alone, so both must match in one row. The set is a
// public member without a getter, hence the lambda.
std::shared_ptr<CostumeBundle> CostumeLoader::getCostumeBundle(CostumeType type, int level) const {
    return table::findIf(
        costumes_, [&](const CostumeBundle& costume) { return costume.Type == type && costume.getLevel() == level; });
}

// `plain` is ambiguous to the caller: it may be the set of a costume that was found, or mean that
// nothing costs this item.
CostumeType CostumeLoader::getCostumeType(const std::string& itemId) const {
    const auto costume = table::findBy(costumes_, &CostumeBundle::getCostItem, itemId);
    return costume ? costume->Type : CostumeType::plain;
}
