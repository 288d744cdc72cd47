/*
 * Searches, measures and fills a keyed list of dogs on behalf of the managers that own such lists.
 * Filing a dog stamps the id on it and also uses that id as the key, while searches and removal go
 * by the id on the dog itself. Levels are looked up in the dog table by keycode each time, not
 * kept with the dog.
 */
#include "model/dog_list.h"

#include <algorithm>

#include "data/dog_loader.h"

int getDogLevel(const std::string& keycode) {
    const auto bundle = DogLoader::getInstance()->getDogBundle(keycode);
    return bundle ? static_cast<int>(bundle->getLevel()) : 0;
}

namespace dog_list {
namespace {

std::shared_ptr<Dog> findFirst(const DogList& dogs, const auto& matches) {
    for (const auto& [key, dog] : dogs) {
        if (matches(*dog)) return dog;
    }
    return nullptr;
}

void resetWalkTimers(Dog& dog) {
    dog.setIsFieldOut(false);
    dog.setToggleImg(false);
    dog.setNextFrameMove(0);
    dog.setMovePeriod(0);
}

}  // namespace

std::shared_ptr<Dog> find(const DogList& dogs, DogId id) {
    // A dog's key is its id in every list but the stroll's, so a search is seldom needed.
    const auto filed = dogs.find(id);
    // A hit on the key counts only if the dog agrees: when the dog with id 7 is filed under key 1,
    // key 7 is missing or holds another dog, and the search below finds the right one.
    if (filed != dogs.end() && filed->second->getUniqueID() == id) return filed->second;
    return findFirst(dogs, [&](const Dog& dog) { return dog.getUniqueID() == id; });
}

std::shared_ptr<Dog> find(const DogList& dogs, const std::string& decimalId) {
    // Compares texts instead of parsing, so "7" finds dog 7, "07" finds none, and a text that is
    // no number does no harm.
    return findFirst(dogs, [&](const Dog& dog) { return std::to_string(dog.getUniqueID()) == decimalId; });
}

DogId firstIdOfKind(const DogList& dogs, const std::string& keycode) {
    const auto first = findFirst(dogs, [&](const Dog& dog) { return dog.getKeycode() == keycode; });
    return first ? first->getUniqueID() : 0;
}

int countOfKind(const DogList& dogs, const std::string& keycode) {
    const auto isOfKind = [&](const auto& entry) { return entry.second->getKeycode() == keycode; };
    return static_cast<int>(std::ranges::count_if(dogs, isOfKind));
}

DogId largestId(const DogList& dogs) {
    // Starting from 0 makes the first id handed out for an empty list 1.
    DogId largest = 0;
    for (const auto& [key, dog] : dogs) largest = std::max(largest, dog->getUniqueID());
    return largest;
}

int maxLevel(const DogList& dogs) {
    int level = 0;
    for (const auto& [key, dog] : dogs) level = std::max(level, getDogLevel(dog->getKeycode()));
    return level;
}

std::shared_ptr<Dog> makeDog(const std::string& keycode, engine::Vec2 position) {
    auto dog = std::make_shared<Dog>();
    dog->setKeycode(keycode);
    dog->setPosX(position.x);
    dog->setPosY(position.y);
    return dog;
}

// Changes and shares the caller's dog, not a copy. Its position and walking target are left as
// they were.
void store(DogList& dogs, const std::shared_ptr<Dog>& dog, DogId id) {
    resetWalkTimers(*dog);
    dog->setIsAction(false);
    dog->setActionTime(0);
    dog->setAnimationTime(0);
    dog->setUniqueID(id);
    dogs[id] = dog;
}

// Works on its own copy of the dog. The action and animation values are not reset, which keeps the
// saved pose.
void restore(DogList& dogs, Dog dog, DogId id) {
    resetWalkTimers(dog);
    dog.setIsMove(false);
    dog.setMovePosX(0);
    dog.setMovePosY(0);
    dog.setUniqueID(id);
    dogs[id] = std::make_shared<Dog>(std::move(dog));
}

void remove(DogList& dogs, DogId id) {
    // Erasing by key would take the wrong dog, or none, in a list whose keys are not the dogs'
    // ids.
    const auto found = std::ranges::find(dogs, id, [](const auto& entry) { return entry.second->getUniqueID(); });
    if (found != dogs.end()) dogs.erase(found);
}

}  // namespace dog_list
