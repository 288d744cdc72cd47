/*
 * Keeps two separate lists, one for kinds of dog and one for unique dogs, and searches them from
 * the front by keycode. Registering goes through findOrAppend(), which keeps a keycode from
 * entering the same list twice; reading and changing go through find() and leave the lists' length
 * alone.
 */
#include "model/dog_collection.h"

#include <algorithm>

#include "model/dog_list.h"
#include "model/saturate.h"

namespace {

/// Null when the list lacks the keycode; const if the list is.
auto* find(auto& list, const std::string& keycode) {
    const auto found = std::ranges::find(list, keycode, &DogCollect::keycode);
    return found == list.end() ? nullptr : &*found;
}

DogCollect& findOrAppend(DogCollection::List& list, const std::string& keycode) {
    if (DogCollect* entry = find(list, keycode)) return *entry;
    // A new entry goes to the end, which keeps the order of arrival, and starts with count 0 and
    // its card unseen.
    return list.emplace_back(DogCollect{.keycode = keycode});
}

}  // namespace

// Registering a keycode again changes nothing: its count, its seen mark and its place in the order
// stay.
void DogCollection::registDog(const std::string& keycode) {
    findOrAppend(dogCollection_, keycode);
}

void DogCollection::registUDog(const std::string& keycode) {
    findOrAppend(uDogCollection_, keycode);
}

// Overwrites the count and does not add to it: 3 followed by 5 leaves 5. The seen mark of an
// existing entry stays.
void DogCollection::registDog(const std::string& keycode, int count) {
    findOrAppend(dogCollection_, keycode).count = count;
}

void DogCollection::registUDog(const std::string& keycode, int count) {
    findOrAppend(uDogCollection_, keycode).count = count;
}

bool DogCollection::isCollectDog(const std::string& keycode) const {
    return find(dogCollection_, keycode) != nullptr;
}

bool DogCollection::isCollectUDog(const std::string& keycode) const {
    return find(uDogCollection_, keycode) != nullptr;
}

bool DogCollection::getIsView(const std::string& keycode) const {
    const DogCollect* entry = find(dogCollection_, keycode);
    return entry && entry->isView;
}

bool DogCollection::getUDogIsView(const std::string& keycode) const {
    const DogCollect* entry = find(uDogCollection_, keycode);
    return entry && entry->isView;
}

// A keycode that is not in the book is ignored, so it has to be registered first for the mark to
// stick.
void DogCollection::setIsView(const std::string& keycode, bool isView) {
    if (DogCollect* entry = find(dogCollection_, keycode)) entry->isView = isView;
}

void DogCollection::setUDogIsView(const std::string& keycode, bool isView) {
    if (DogCollect* entry = find(uDogCollection_, keycode)) entry->isView = isView;
}

int DogCollection::getStoreBuyCount(const std::string& keycode) const {
    const DogCollect* entry = find(dogCollection_, keycode);
    return entry ? entry->count : 0;
}

void DogCollection::addStoreCount(const std::string& keycode) {
    if (DogCollect* entry = find(dogCollection_, keycode)) entry->count = saturatedSum(entry->count, 1);
}

// Looks up each level anew, since entries hold only the keycode. Unique dogs do not count toward
// it.
int DogCollection::getMaxCollectDogLevel() const {
    int level = 0;
    for (const DogCollect& entry : dogCollection_) level = std::max(level, getDogLevel(entry.keycode));
    return level;
}
