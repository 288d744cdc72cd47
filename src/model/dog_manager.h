#pragma once

#include <memory>
#include <string>

#include "core/singleton.h"
#include "model/dog_list.h"

class DogBundle;

/// The screen on which a merge shows the card of a kind of dog that the player never had before.
class DogCardPresenter {
public:
    virtual void createInfoPopup(const DogBundle& dog, bool isNewDog) = 0;

protected:
    ~DogCardPresenter() = default;
};

/// Holds the dogs of the play field and of the hotel. It enforces no capacity and saves neither list: callers do.
/// An id or keycode that matches nothing gives an empty pointer, 0 or no change.
class DogManager : public Singleton<DogManager> {
public:
    /// Copies, so that a caller may add and remove dogs while it walks them.
    DogList getDogList() const { return dogList_; }
    DogList getHotelDogList() const { return hotelDogList_; }

    int getDogCount() const { return static_cast<int>(dogList_.size()); }
    int getHotelDogCount() const { return static_cast<int>(hotelDogList_.size()); }
    int getDogCount(const std::string& keycode) const;
    int getHotelDogCount(const std::string& keycode) const;

    std::shared_ptr<Dog> findDog(DogId id) const;
    std::shared_ptr<Dog> findHotelDog(DogId id) const;
    std::shared_ptr<Dog> findDog(const std::string& decimalId) const;
    std::shared_ptr<Dog> findHotelDog(const std::string& decimalId) const;

    /// The lowest id among the dogs of that kind.
    DogId getFieldDogId(const std::string& keycode) const;
    DogId getHotelDogId(const std::string& keycode) const;

    /// One above the largest id of field and hotel, so the id of a removed dog can come again.
    DogId getNewId() const;

    /// A new field dog enters the collection book; a new hotel dog does not.
    DogId addDog(const std::string& keycode, engine::Vec2 position);
    DogId addHotelDog(const std::string& keycode, engine::Vec2 position);
    DogId registDog(const std::shared_ptr<Dog>& dog);
    DogId registHotelDog(const std::shared_ptr<Dog>& dog);

    /// Stores under a given id, replacing its holder. The collection book is left alone.
    void registDog(const std::shared_ptr<Dog>& dog, DogId id);
    void registHotelDog(const std::shared_ptr<Dog>& dog, DogId id);

    void removeDog(DogId id);
    void removeHotelDog(DogId id);

    /// Empties the field only.
    void clearList() { dogList_.clear(); }
    void clearHotelList() { hotelDogList_.clear(); }

    /// Move a dog between field and hotel; it keeps its id and its position.
    void checkInDog(DogId id);
    void checkOutDog(DogId id);

    /// Store a dog read from a save under a fresh id, at a random place if it has none.
    void addDogToSaveFile(Dog dog);
    void addHotelDogToSaveFile(Dog dog);

    /// The highest level on the field, in the hotel or inside the copy machine; 0 without any dog.
    int getMaxLevel() const;

    /// The top level of the dog table.
    int getMaxLevelInBundle() const;

    /// Merges two different field dogs of one kind into the next level; any other pair changes nothing.
    /// The answer is "a level was skipped", not "merged". The caller saves the dogs and the collection book.
    /// `scene` may be null.
    bool fusionDog(DogCardPresenter* scene, DogId firstId, DogId secondId);

    /// The two oldest field dogs of the lowest level that can merge; 0 and 0 when there is no such pair.
    void getAutoFusionDog(DogId& firstId, DogId& secondId) const;

    bool isTwoCountDog(int level) const;

private:
    void restoreSavedDog(DogList& dogs, Dog dog);

    DogList dogList_;
    DogList hotelDogList_;
};
