#pragma once

#include "core/singleton.h"
#include "data/bundle.h"

#define FACEBOOK_SHARE_FIELDS(FIELD, MEMBER)                                     \
    FIELD(std::string, Keycode, "keycode")                                       \
    FIELD(std::string, Type, "type")                                             \
    FIELD(std::string, TargetKey, "target") /* keycode of the dog or the star */ \
    FIELD(std::string, Title, "title")                                           \
    FIELD(std::string, Text, "text")                                             \
    FIELD(std::string, ImageUrl, "image_url")

/// What is posted when the player shares a dog or a star.
class FacebookShareBundle : public Bundle {
    RECORD_FIELDS(FACEBOOK_SHARE_FIELDS)
};

/// The share texts. A lookup that misses answers null.
class FacebookShareLoader : public Singleton<FacebookShareLoader> {
public:
    FacebookShareLoader();

    void loadDogData();
    void parseDogData(const Json& rows);

    const RowsByKeycode<FacebookShareBundle>& getFacebookShareBundles() const { return shares_; }
    std::shared_ptr<FacebookShareBundle> getFacebookShareBundleKey(const std::string& keycode) const;
    std::shared_ptr<FacebookShareBundle> getFacebookShareBundleByTarget(const std::string& targetKey) const;

private:
    RowsByKeycode<FacebookShareBundle> shares_;
};
