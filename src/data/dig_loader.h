#pragma once

#include "core/singleton.h"
#include "data/bundle.h"

#define DIG_FIELDS(FIELD, MEMBER)          \
    FIELD(std::string, Keycode, "keycode") \
    FIELD(long long, Level, "level")       \
    FIELD(long long, BoneMin, "bone1")     \
    FIELD(long long, BoneMax, "bone2")     \
    FIELD(long long, ShitMin, "shit1")     \
    FIELD(long long, ShitMax, "shit2")     \
    FIELD(long long, TinMin, "can1")       \
    FIELD(long long, TinMax, "can2")

/// The bounds of the bones, poop or tins that a dig finds at one dog level.
class DigBundle : public Bundle {
    RECORD_FIELDS(DIG_FIELDS)
};

/// The dig table. A lookup that misses answers null.
class DigLoader : public Singleton<DigLoader> {
public:
    DigLoader();

    void loadDogData();
    void parseDogData(const Json& rows);

    const RowsByKeycode<DigBundle>& getDigBundles() const { return digs_; }
    std::shared_ptr<DigBundle> getDigBundle(const std::string& keycode) const;
    std::shared_ptr<DigBundle> getDigBundle(int level) const;

private:
    RowsByKeycode<DigBundle> digs_;
};
