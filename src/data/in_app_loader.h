#pragma once

#include "core/singleton.h"
#include "data/bundle.h"

#define IN_APP_FIELDS(FIELD, MEMBER)                                 \
    FIELD(std::string, Keycode, "keycode")                           \
    FIELD(std::string, Icon, "icon")                                 \
    FIELD(std::string, Type, "type") /* "startkit" is shown apart */ \
    FIELD(std::string, Name, "name")                                 \
    FIELD(std::string, Text, "text")                                 \
    FIELD(long long, Cost, "store_cost")                             \
    FIELD(std::string, Reward, "exchange_item") /* money id */       \
    FIELD(long long, RewardValue, "exchange_item_amount")

/// A product of the shop.
class InAppBundle : public Bundle {
    RECORD_FIELDS(IN_APP_FIELDS)
};

/// The shop's products. A lookup that misses answers null.
class InAppLoader : public Singleton<InAppLoader> {
public:
    InAppLoader();

    void loadDogData();
    void parseDogData(const Json& rows);

    const RowsByKeycode<InAppBundle>& getInAppBundles() const { return products_; }
    std::shared_ptr<InAppBundle> getInAppBundle(const std::string& keycode) const;
    std::shared_ptr<InAppBundle> getInAppBundleByType(const std::string& type) const;

private:
    RowsByKeycode<InAppBundle> products_;
};
