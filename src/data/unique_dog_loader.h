#pragma once

#include "core/singleton.h"
#include "data/bundle.h"

#define UNIQUE_DOG_FIELDS(FIELD, MEMBER)                                                                           \
    FIELD(std::string, Keycode, "keycode")                                                                         \
    FIELD(std::string, IconA, "iconA") /* the three pictures lie in "dog_unique/" */                               \
    FIELD(std::string, IconB, "iconB")                                                                             \
    FIELD(std::string, IconC, "iconC")                                                                             \
    FIELD(std::string, IconImageOff, "icon_image_off") /* icon before the adoption */                              \
    FIELD(std::string, IconImageOn, "icon_image_on")                                                               \
    FIELD(std::string, Name, "name")                                                                               \
    FIELD(std::string, NameSecret, "name_secret") /* shown until the player has seen the dog */                    \
    FIELD(std::string, DogDate, "dog_date")                                                                        \
    FIELD(int, StarCode, "star_code")                                                                              \
    FIELD(std::string, DogCm, "dog_cm")                                                                            \
    FIELD(std::string, DogKg, "dog_kg", TextForm::OrInteger)                                                       \
    FIELD(std::string, DogNo, "dog_no")                                                                            \
    FIELD(std::string, Text, "text")                                                                               \
    FIELD(std::string, OpenQuest, "open_quest")                        /* keycode of its unlock condition */       \
    FIELD(int, TakePoint, "take_point")                                /* adoption points needed */                \
    MEMBER(std::vector<std::string>, TakeConditions, "take_condition") /* ways to earn them, in the order shown */ \
    FIELD(std::string, BasicSkill, "basic_skill")                                                                  \
    FIELD(std::string, PassiveSkill, "passive_skill")

/// A dog that is unlocked and adopted instead of merged.
class UniqueDogBundle : public Bundle {
    RECORD_FIELDS(UNIQUE_DOG_FIELDS)

    /// The dog's place in the table, from 1: its slot in the collection.
    PROPERTY(int, Level)
};

/// The unique dogs. A lookup that misses answers null.
class UniqueDogLoader : public Singleton<UniqueDogLoader> {
public:
    UniqueDogLoader();

    void loadUniqueDogData();
    void parseUniqueDogData(const Json& rows);

    const RowsByPosition<UniqueDogBundle>& getBundles() const { return dogs_; }
    std::shared_ptr<UniqueDogBundle> getBundle(const std::string& keycode) const;

private:
    RowsByPosition<UniqueDogBundle> dogs_;
};
