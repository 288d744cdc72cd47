#include "data/unique_dog_loader.h"

#include "data/table.h"

UniqueDogLoader::UniqueDogLoader() {
    loadUniqueDogData();
}

void UniqueDogLoader::loadUniqueDogData() {
    parseUniqueDogData(table::File("_unique_dog.json").rows());
}

void UniqueDogLoader::parseUniqueDogData(const Json& rows) {
    table::parse(rows, dogs_, [](UniqueDogBundle& dog, int position) { dog.setLevel(position + 1); });
}

std::shared_ptr<UniqueDogBundle> UniqueDogLoader::getBundle(const std::string& keycode) const {
    return table::find(dogs_, keycode);
}
