/*
 * Holds the foods, one step of the ladder per level, filled at construction and found by keycode
 * or by level.
 */
#include "data/food_loader.h"

#include "data/table.h"

FoodLoader::FoodLoader() {
    loadDogData();
}

void FoodLoader::loadDogData() {
    parseDogData(table::File("_item_foodinfo.json").rows());
}

void FoodLoader::parseDogData(const Json& rows) {
    table::parse(rows, foods_);
}

std::shared_ptr<FoodBundle> FoodLoader::getFoodBundle(const std::string& keycode) const {
    return table::find(foods_, keycode);
}

// The level is a field of the row, not the map's key, so it is matched there.
std::shared_ptr<FoodBundle> FoodLoader::getFoodBundle(int level) const {
    return table::findBy(foods_, &FoodBundle::getLevel, level);
}
