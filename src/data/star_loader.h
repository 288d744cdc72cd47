#pragma once

#include "core/singleton.h"
#include "data/bundle.h"

#define STAR_FIELDS(FIELD, MEMBER)         \
    FIELD(std::string, Keycode, "keycode") \
    FIELD(std::string, Icon, "icon")       \
    FIELD(std::string, Name, "name")       \
    FIELD(std::string, Date, "date")       \
    FIELD(std::string, Text, "text")       \
    FIELD(int, Index, "number") /* the star code of its dogs */

/// A star: the home of a group of dogs.
class StarBundle : public Bundle {
    RECORD_FIELDS(STAR_FIELDS)
};

/// The star table. A lookup that misses answers null.
class StarLoader : public Singleton<StarLoader> {
public:
    StarLoader();

    void loadDogData();
    void parseDogData(const Json& rows);

    const RowsByKeycode<StarBundle>& getStarBundles() const { return stars_; }
    std::shared_ptr<StarBundle> getStarBundle(const std::string& keycode) const;

private:
    RowsByKeycode<StarBundle> stars_;
};
