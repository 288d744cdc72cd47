#pragma once

#include <string>

#include "data/dog_loader.h"
#include "model/dog_collection.h"

/// A kind of dog goes by a teaser until the player has asked its name.
inline const std::string& shownNameOf(const DogBundle& dog) {
    return DogCollection::getInstance()->getIsView(dog.getKeycode()) ? dog.getName() : dog.getName2();
}

/// "3. Dumpling".
inline std::string numberedNameOf(const DogBundle& dog) {
    return std::to_string(dog.getLevel()) + ". " + shownNameOf(dog);
}
