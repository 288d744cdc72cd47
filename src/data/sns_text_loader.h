#pragma once

#include "core/singleton.h"
#include "data/bundle.h"

#define SNS_TEXT_FIELDS(FIELD, MEMBER)     \
    FIELD(std::string, Keycode, "keycode") \
    FIELD(std::string, Text, "text")

/// A caption for a post on a social network.
class SnsTextBundle : public Bundle {
    RECORD_FIELDS(SNS_TEXT_FIELDS)
};

/// The captions for social networks. A lookup that misses answers null.
class SnsTextLoader : public Singleton<SnsTextLoader> {
public:
    SnsTextLoader();

    void loadDogData();
    void parseDogData(const Json& rows);

    const RowsByKeycode<SnsTextBundle>& getSnsTextBundles() const { return captions_; }
    std::shared_ptr<SnsTextBundle> getSnsTextBundleKey(const std::string& keycode) const;
    /// The caption at that place in keycode order, counted from 1.
    std::shared_ptr<SnsTextBundle> getSnsTextBundle(int place) const;
    int getSnsTextCount() const;

private:
    RowsByKeycode<SnsTextBundle> captions_;
};
