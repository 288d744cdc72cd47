/*
 * Fills the unlock conditions from their JSON table while the loader is being constructed, so a
 * lookup by keycode needs no separate load call first.
 */
#include "data/unique_dog_open_loader.h"

#include "data/table.h"

UniqueDogOpenLoader::UniqueDogOpenLoader() {
    loadUniqueDogOpenData();
}

void UniqueDogOpenLoader::loadUniqueDogOpenData() {
    parseUniqueDogOpenData(table::File("_unique_dog_open.json").rows());
}

void UniqueDogOpenLoader::parseUniqueDogOpenData(const Json& rows) {
    table::parse(rows, conditions_);
}

std::shared_ptr<UniqueDogOpenBundle> UniqueDogOpenLoader::getBundle(const std::string& keycode) const {
    return table::find(conditions_, keycode);
}
