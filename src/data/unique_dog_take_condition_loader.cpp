/*
 * Loads the ways of earning adoption points from their JSON table when constructed: the load step
 * reads the file's rows, the parse step stores them, and lookups by keycode search what was
 * stored.
 */
#include "data/unique_dog_take_condition_loader.h"

#include "data/table.h"

UniqueDogTakeConditionLoader::UniqueDogTakeConditionLoader() {
    loadUniqueDogTakeConditionData();
}

void UniqueDogTakeConditionLoader::loadUniqueDogTakeConditionData() {
    parseUniqueDogTakeConditionData(table::File("_unique_dog_take_condition.json").rows());
}

void UniqueDogTakeConditionLoader::parseUniqueDogTakeConditionData(const Json& rows) {
    table::parse(rows, conditions_);
}

std::shared_ptr<UniqueDogTakeConditionBundle> UniqueDogTakeConditionLoader::getBundle(
    const std::string& keycode) const {
    return table::find(conditions_, keycode);
}
