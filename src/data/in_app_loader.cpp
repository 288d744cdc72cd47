/*
 * Holds the store's products, read from their file when the loader is made, and finds them by
 * keycode or by type.
 */
#include "data/in_app_loader.h"

#include "data/table.h"

InAppLoader::InAppLoader() {
    loadDogData();
}

void InAppLoader::loadDogData() {
    parseDogData(table::File("_store.json").rows());
}

void InAppLoader::parseDogData(const Json& rows) {
    table::parse(rows, products_);
}

std::shared_ptr<InAppBundle> InAppLoader::getInAppBundle(const std::string& keycode) const {
    return table::find(products_, keycode);
}

// Gives a single product even if several share the type; use the keycode to name an exact one.
std::shared_ptr<InAppBundle> InAppLoader::getInAppBundleByType(const std::string& type) const {
    return table::findBy(products_, &InAppBundle::getType, type);
}
