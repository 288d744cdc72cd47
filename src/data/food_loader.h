#pragma once

#include "core/singleton.h"
#include "data/bundle.h"

#define FOOD_FIELDS(FIELD, MEMBER)         \
    FIELD(std::string, Keycode, "keycode") \
    FIELD(std::string, Icon, "icon")       \
    FIELD(std::string, Name, "name")       \
    FIELD(long long, Level, "item_level")

/// The food that calls a dog of its level.
class FoodBundle : public Bundle {
    RECORD_FIELDS(FOOD_FIELDS)
};

/// The food table. A lookup that misses answers null.
class FoodLoader : public Singleton<FoodLoader> {
public:
    FoodLoader();

    void loadDogData();
    void parseDogData(const Json& rows);

    const RowsByKeycode<FoodBundle>& getFoodBundles() const { return foods_; }
    std::shared_ptr<FoodBundle> getFoodBundle(const std::string& keycode) const;
    std::shared_ptr<FoodBundle> getFoodBundle(int level) const;

private:
    RowsByKeycode<FoodBundle> foods_;
};
