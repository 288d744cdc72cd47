/*
 * Translates between JSON and three holders of dog data: the dogs on the field, the two lists of
 * the collection book and the two maps of unique dogs' progress. The first two records keep arrays
 * and leave the game alone when "array" is missing. The third has no array: its map entries are
 * themselves the members of the object. Reading and writing helpers come in pairs that must agree
 * on the key names.
 */
#include <cmath>

#include "model/dog_collection.h"
#include "model/dog_manager.h"
#include "progress/gaevolution_progress.h"
#include "save/record_values.h"
#include "save/records.h"

namespace {

constexpr double kFarthestPoints = 1e6;

/// An absurd one reads as 0, like a missing one, which gives the dog a new place on the field.
double readCoordinate(const Json& saved) {
    // The limit itself is already too far: -250.5 is kept, 1e6 gives 0. A NaN fails the comparison
    // and gives 0 as well.
    return std::abs(saved.asDouble()) < kFarthestPoints ? saved.asDouble() : 0;
}

Dog readFieldDog(const Json& saved) {
    Dog dog;
    dog.setKeycode(saved["Keycode"].asString());
    dog.setIsAction(saved["IsAction"].asBool());
    dog.setActionTime(saved["ActionTime"].asDouble());
    dog.setAnimationTime(saved["AnimationTime"].asDouble());
    dog.setPosX(readCoordinate(saved["PosX"]));
    dog.setPosY(readCoordinate(saved["PosY"]));
    return dog;
}

// These key names must stay the same as in readFieldDog.
Json writeFieldDog(const Dog& dog) {
    return Json::object({{"Keycode", dog.getKeycode()},
                         {"IsAction", dog.getIsAction()},
                         {"ActionTime", dog.getActionTime()},
                         {"AnimationTime", dog.getAnimationTime()},
                         {"PosX", dog.getPosX()},
                         {"PosY", dog.getPosY()}});
}

DogCollection::List readBookList(const Json& array) {
    DogCollection::List list;
    for (const Json& entry : objectsWithText(array, "Keycode")) {
        list.push_back({entry["Keycode"].asString(), entry["Count"].asInt(), entry["View"].asBool()});
    }
    return list;
}

Json writeBookList(const DogCollection::List& list) {
    Json array = Json::array();
    for (const DogCollect& entry : list) {
        array.push(Json::object({{"Keycode", entry.keycode}, {"Count", entry.count}, {"View", entry.isView}}));
    }
    return array;
}

std::string upToFirstNul(const std::string& text) {
    // Without a NUL, find gives npos and substr returns the whole text. Five characters "abc\0\0"
    // become "abc".
    return text.substr(0, text.find('\0'));
}

}  // namespace

void DogSaveData::initialize() {
    DogManager::getInstance()->clearList();
}

void DogSaveData::loadByParent(const Json& parent) {
    // Tested before the field is cleared: a record without an array keeps the present dogs, while
    // an empty array removes them.
    if (!parent["array"].isArray()) return;
    auto* dogs = DogManager::getInstance();
    // Without this, loading a second save on top of the first would add its dogs to those already
    // there.
    dogs->clearList();
    for (const Json& saved : objectsWithText(parent["array"], "Keycode")) dogs->addDogToSaveFile(readFieldDog(saved));
}

void DogSaveData::saveByParent(Json& parent) const {
    // `set` returns the stored member, so the pushes below go straight into the parent.
    Json& array = parent.set("array", Json::array());
    for (const auto& [id, dog] : DogManager::getInstance()->getDogList()) array.push(writeFieldDog(*dog));
}

void DogCollectionSaveData::loadByParent(const Json& parent) {
    // Without the first array the second is not read either.
    if (!parent["array"].isArray()) return;
    auto* book = DogCollection::getInstance();
    for (const DogCollect& entry : readBookList(parent["array"])) {
        book->registDog(entry.keycode, entry.count);
        book->setIsView(entry.keycode, entry.isView);
    }
    // Needs no test of its own, since readBookList gives an empty list for anything but an array.
    for (const DogCollect& entry : readBookList(parent["array2"])) {
        book->registUDog(entry.keycode, entry.count);
        book->setUDogIsView(entry.keycode, entry.isView);
    }
}

void DogCollectionSaveData::saveByParent(Json& parent) const {
    parent.set("array", writeBookList(DogCollection::getInstance()->getDogCollection()));
    parent.set("array2", writeBookList(DogCollection::getInstance()->getUDogCollection()));
}

void GaevolutionSaveData::loadByParent(const Json& parent) {
    if (!parent.isObject()) return;
    auto* progress = GaevolutionProgress::getInstance();
    // Walks the members instead of looking keys up, because the same key can occur twice, once
    // with a text and once with a count. The value's type picks the map, and other types are
    // skipped.
    for (const auto& [name, value] : parent.members()) {
        if (value.isString()) progress->getList()[upToFirstNul(name)] = upToFirstNul(value.asString());
        if (value.isInt64()) progress->setUDogOpenCondition(upToFirstNul(name), value.asInt64());
    }
    // Comes after the loop, when the saved texts are in the list.
    progress->loadEquipUniqueDogFromSaveData();
}

// Built as a plain list, because a key that both maps hold must appear twice.
void GaevolutionSaveData::saveByParent(Json& parent) const {
    auto* progress = GaevolutionProgress::getInstance();
    Json::Object entries;
    for (const auto& [key, text] : progress->getList()) entries.emplace_back(key, text);
    for (const auto& [key, count] : progress->getUnlockConditionList()) entries.emplace_back(key, count);
    // Replaces the parent as a whole, so anything set in it before is lost.
    parent = Json::object(std::move(entries));
}
