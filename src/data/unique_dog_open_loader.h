#pragma once

#include "core/singleton.h"
#include "data/bundle.h"

#define UNIQUE_DOG_OPEN_FIELDS(FIELD, MEMBER)                      \
    FIELD(std::string, Keycode, "keycode")                         \
    FIELD(std::string, Description, "description")                 \
    FIELD(std::string, QuestType, "quest_type")                    \
    FIELD(int, QuestCount, "quest_count") /* the count to reach */ \
    FIELD(std::string, ActiveUniqueDog, "active_unique_dog")

/// What unlocks a unique dog. Its keycode is the dog's, followed by "_open".
class UniqueDogOpenBundle : public Bundle {
    RECORD_FIELDS(UNIQUE_DOG_OPEN_FIELDS)
};

/// The unlock conditions of the unique dogs. A lookup that misses answers null.
class UniqueDogOpenLoader : public Singleton<UniqueDogOpenLoader> {
public:
    UniqueDogOpenLoader();

    void loadUniqueDogOpenData();
    void parseUniqueDogOpenData(const Json& rows);

    const RowsByPosition<UniqueDogOpenBundle>& getBundles() const { return conditions_; }
    std::shared_ptr<UniqueDogOpenBundle> getBundle(const std::string& keycode) const;

private:
    RowsByPosition<UniqueDogOpenBundle> conditions_;
};
