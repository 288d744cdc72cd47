/*
 * Keeps the field and hotel lists and hands out ids that are unique across both, so that a dog can
 * change lists without a new id. The list work itself is done by dog_list; this code chooses the
 * list, the id and whether the collection book is told. Only a dog registered in the field under a
 * fresh id enters the book, while moves and restores leave it alone.
 */
#include "model/dog_manager.h"

#include <algorithm>

#include "data/dog_loader.h"
#include "model/dog_collection.h"
#include "progress/copy_machine_progress.h"

namespace {

void moveDog(DogId id, DogList& from, DogList& to) {
    const auto dog = dog_list::find(from, id);
    if (!dog) return;
    // Files the same dog object, with its pose and timers reset. An id from getNewId is free in
    // the other list, so no dog is replaced there.
    dog_list::store(to, dog, id);
    dog_list::remove(from, id);
}

}  // namespace

int DogManager::getDogCount(const std::string& keycode) const {
    return dog_list::countOfKind(dogList_, keycode);
}

int DogManager::getHotelDogCount(const std::string& keycode) const {
    return dog_list::countOfKind(hotelDogList_, keycode);
}

std::shared_ptr<Dog> DogManager::findDog(DogId id) const {
    return dog_list::find(dogList_, id);
}

std::shared_ptr<Dog> DogManager::findHotelDog(DogId id) const {
    return dog_list::find(hotelDogList_, id);
}

std::shared_ptr<Dog> DogManager::findDog(const std::string& decimalId) const {
    return dog_list::find(dogList_, decimalId);
}

std::shared_ptr<Dog> DogManager::findHotelDog(const std::string& decimalId) const {
    return dog_list::find(hotelDogList_, decimalId);
}

DogId DogManager::getFieldDogId(const std::string& keycode) const {
    return dog_list::firstIdOfKind(dogList_, keycode);
}

DogId DogManager::getHotelDogId(const std::string& keycode) const {
    return dog_list::firstIdOfKind(hotelDogList_, keycode);
}

DogId DogManager::getNewId() const {
    // Ids 3 and 8 in the field and 5 in the hotel give 9; once dog 8 is gone, the next id is 6.
    // Looking at one list alone could repeat an id of the other, and a later move would then
    // overwrite a dog.
    return std::max(dog_list::largestId(dogList_), dog_list::largestId(hotelDogList_)) + 1;
}

DogId DogManager::addDog(const std::string& keycode, engine::Vec2 position) {
    return registDog(dog_list::makeDog(keycode, position));
}

DogId DogManager::addHotelDog(const std::string& keycode, engine::Vec2 position) {
    return registHotelDog(dog_list::makeDog(keycode, position));
}

DogId DogManager::registDog(const std::shared_ptr<Dog>& dog) {
    // Any id the dog had before is replaced. The overload with an id does the storing, and the
    // book is told only here.
    registDog(dog, getNewId());
    DogCollection::getInstance()->registDog(dog->getKeycode());
    return dog->getUniqueID();
}

DogId DogManager::registHotelDog(const std::shared_ptr<Dog>& dog) {
    registHotelDog(dog, getNewId());
    return dog->getUniqueID();
}

void DogManager::registDog(const std::shared_ptr<Dog>& dog, DogId id) {
    dog_list::store(dogList_, dog, id);
}

void DogManager::registHotelDog(const std::shared_ptr<Dog>& dog, DogId id) {
    dog_list::store(hotelDogList_, dog, id);
}

void DogManager::removeDog(DogId id) {
    dog_list::remove(dogList_, id);
}

void DogManager::removeHotelDog(DogId id) {
    dog_list::remove(hotelDogList_, id);
}

void DogManager::checkInDog(DogId id) {
    moveDog(id, dogList_, hotelDogList_);
}

void DogManager::checkOutDog(DogId id) {
    moveDog(id, hotelDogList_, dogList_);
}

void DogManager::addDogToSaveFile(Dog dog) {
    restoreSavedDog(dogList_, std::move(dog));
}

void DogManager::addHotelDogToSaveFile(Dog dog) {
    restoreSavedDog(hotelDogList_, std::move(dog));
}

void DogManager::restoreSavedDog(DogList& dogs, Dog dog) {
    // One coordinate at or below zero is enough to count as having no place: a dog saved at (0,
    // 300) is placed anew.
    if (dog.getPosX() <= 0 || dog.getPosY() <= 0) dog.placeAtRandom();
    // The saved id is dropped. Dogs loaded into two empty lists are numbered 1, 2, 3 in the order
    // they arrive.
    dog_list::restore(dogs, std::move(dog), getNewId());
}

int DogManager::getMaxLevel() const {
    // The dog in the copy machine is looked up apart from the two lists. Its level also raises the
    // limit up to which fusionDog may skip.
    const int inMachine = getDogLevel(CopyMachineProgress::getInstance()->getCopyDog());
    return std::max({dog_list::maxLevel(dogList_), dog_list::maxLevel(hotelDogList_), inMachine});
}

int DogManager::getMaxLevelInBundle() const {
    const auto last = DogLoader::getInstance()->getLastDogBundle();
    // Levels found by getAutoFusionDog start at 1, so a 0 from an empty table excludes none of
    // them.
    return last ? static_cast<int>(last->getLevel()) : 0;
}
