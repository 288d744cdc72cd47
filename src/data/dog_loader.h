#pragma once

#include "core/singleton.h"
#include "data/bundle.h"

#define DOG_FIELDS(FIELD, MEMBER)                                                           \
    FIELD(std::string, Keycode, "keycode")                                                  \
    FIELD(std::string, Name, "name")                                                        \
    FIELD(std::string, Name2, "name_secret") /* shown until the player has seen the kind */ \
    FIELD(long long, Level, "level")                                                        \
    FIELD(std::string, Number, "dog_no")                                                    \
    FIELD(std::string, ImageA, "iconA") /* the three pictures lie in "dog/" */              \
    FIELD(std::string, ImageB, "iconB")                                                     \
    FIELD(std::string, ImageC, "iconC")                                                     \
    FIELD(long long, Income, "gain_bone")     /* bones of one drop on the field */          \
    FIELD(long long, IncomeFoot, "gain_sole") /* foot prints on a stroll */                 \
    FIELD(std::string, Text, "text")                                                        \
    FIELD(long long, Cost, "cost_bone")                                                     \
    FIELD(long long, AddCost, "add_cost") /* rise of the price with each one bought */      \
    FIELD(std::string, DogDate, "dog_date")                                                 \
    FIELD(std::string, DogCm, "dog_cm")                                                     \
    FIELD(std::string, DogKg, "dog_kg")                                                     \
    FIELD(int, StarCode, "star_code")

/// One kind of dog. Two of a kind merge into the kind of the next level.
class DogBundle : public Bundle {
    RECORD_FIELDS(DOG_FIELDS)
};

/// The dog table. A lookup that misses answers null.
class DogLoader : public Singleton<DogLoader> {
public:
    DogLoader();

    void loadDogData();
    void parseDogData(const Json& rows);

    const RowsByKeycode<DogBundle>& getDogBundles() const { return dogs_; }
    std::shared_ptr<DogBundle> getDogBundle(const std::string& keycode) const;
    std::shared_ptr<DogBundle> getDogBundle(int level) const;
    /// The kind of the highest level.
    std::shared_ptr<DogBundle> getLastDogBundle() const;
    /// The kind one level above; the kind of level 1 for an unknown keycode.
    std::shared_ptr<DogBundle> getNextDogBundle(const std::string& keycode) const;
    /// The dogs of one star, numbered from 1 in keycode order.
    std::map<int, std::shared_ptr<DogBundle>> getDogBundleByStar(int starCode) const;

private:
    RowsByKeycode<DogBundle> dogs_;
};
