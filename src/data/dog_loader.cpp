/*
 * Holds the kinds of dogs, loaded at construction, and answers questions about the ladder of
 * levels they form as well as plain keycode lookups and groups by star.
 */
#include "data/dog_loader.h"

#include "data/table.h"

DogLoader::DogLoader() {
    loadDogData();
}

void DogLoader::loadDogData() {
    parseDogData(table::File("_dog.json").rows());
}

void DogLoader::parseDogData(const Json& rows) {
    table::parse(rows, dogs_);
}

std::shared_ptr<DogBundle> DogLoader::getDogBundle(const std::string& keycode) const {
    return table::find(dogs_, keycode);
}

std::shared_ptr<DogBundle> DogLoader::getDogBundle(int level) const {
    return table::findBy(dogs_, &DogBundle::getLevel, level);
}

std::shared_ptr<DogBundle> DogLoader::getLastDogBundle() const {
    return table::findHighest(dogs_, &DogBundle::getLevel);
}

// The level decides which kind comes next, not the keycode order: from a dog of level 4 the search
// goes to level 5.
std::shared_ptr<DogBundle> DogLoader::getNextDogBundle(const std::string& keycode) const {
    return table::findNext(dogs_, &DogBundle::getLevel, keycode);
}

std::map<int, std::shared_ptr<DogBundle>> DogLoader::getDogBundleByStar(int starCode) const {
    std::map<int, std::shared_ptr<DogBundle>> group;
    int number = 1;
    for (const auto& [keycode, dog] : dogs_) {
        if (dog->getStarCode() == starCode) {
            // The number rises only on a match, so a group has no gaps: three matching dogs get 1,
            // 2 and 3 wherever they stand in the table. The records are shared with the table, not
            // copied.
            group[number++] = dog;
        }
    }
    return group;
}
