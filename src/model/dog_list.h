#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/geometry.h"
#include "model/dog.h"

/// Dogs in key order. A copy of a list shares its dogs with the original.
using DogList = std::map<DogId, std::shared_ptr<Dog>>;

/// The level of a kind of dog; 0 for a keycode that the dog table does not hold, as an old save may bring.
int getDogLevel(const std::string& keycode);

/// What the field, the hotel and the stroll do alike with their dogs.
/// Searches compare each dog's own id, since a stroll dog's key is not its id; the first match wins.
namespace dog_list {

std::shared_ptr<Dog> find(const DogList& dogs, DogId id);
std::shared_ptr<Dog> find(const DogList& dogs, const std::string& decimalId);
DogId firstIdOfKind(const DogList& dogs, const std::string& keycode);
int countOfKind(const DogList& dogs, const std::string& keycode);
DogId largestId(const DogList& dogs);
int maxLevel(const DogList& dogs);

std::shared_ptr<Dog> makeDog(const std::string& keycode, engine::Vec2 position);

/// Files the dog under the id, with its pose and timers reset.
void store(DogList& dogs, const std::shared_ptr<Dog>& dog, DogId id);

/// Files a dog read from a save under the id: standing still, but in the pose it was saved in.
void restore(DogList& dogs, Dog dog, DogId id);

void remove(DogList& dogs, DogId id);

}  // namespace dog_list
