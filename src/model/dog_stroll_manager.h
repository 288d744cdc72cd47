#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/property.h"
#include "core/singleton.h"
#include "model/dog_list.h"

/// The hop of one stroll dog; heights are points.
class DogJump {
public:
    PROPERTY(::DogId, DogId);
    PROPERTY(float, JumpY);       ///< Current lift above the ground.
    PROPERTY(float, JumpHeight);  ///< Peak of the current hop.
    PROPERTY(bool, JumpUp);       ///< Still rising.
};

using DogJumpList = std::map<DogId, std::shared_ptr<DogJump>>;

/// Holds the copies of field dogs that go for a stroll. Nothing done to a copy reaches its field dog.
///
/// A copy keeps its field dog's `UniqueID`, which need not be its key in the list: every id below is a `UniqueID`.
class DogStrollManager : public Singleton<DogStrollManager> {
public:
    /// Chooses the dogs anew, the highest levels first when the field holds more than the stroll allows.
    void setDogList();

    /// Lines every dog up to walk in from the left, with a fresh `DogJump`.
    void setDogState();

    int getDogCount() const { return static_cast<int>(dogList_.size()); }
    DogList getDogList() const { return dogList_; }
    DogJumpList getDogJumpList() const { return dogJumpList_; }

    std::shared_ptr<DogJump> getDogJump(DogId id) const;
    std::shared_ptr<Dog> findDog(DogId id) const;
    std::shared_ptr<Dog> findDog(const std::string& decimalId) const;

    DogId getNewId() const;
    DogId registDog(const std::shared_ptr<Dog>& dog);
    DogId addDog(const std::string& keycode, engine::Vec2 position);

    /// Stores a saved dog under a new id, at a random place.
    void addDogToSaveFile(Dog dog);

    void removeDog(DogId id);
    void clearList() { dogList_.clear(); }
    void clearJumpList() { dogJumpList_.clear(); }

    int getMaxLevel() const;

    /// The foot prints that one automatic stroll of these dogs earns.
    std::int64_t getRewardAutoStrollFootPrint() const;

    /// Where a random dog stands; far off the screen when there is none.
    engine::Vec2 getRandDogPosition() const;

    /// A random whole point of the square in which the dogs wander.
    static void getRandPosition(engine::Vec2& position);

    /// A random point at least `min` and less than `max` from the screen's centre; (0, 0) for an empty ring.
    static engine::Vec2 getRandPosition(float min, float max);

    static float getDistance(engine::Vec2 a, engine::Vec2 b);

private:
    void takeHighestLevels(const DogList& fieldDogs, std::size_t limit);

    DogList dogList_;
    DogJumpList dogJumpList_;
};
