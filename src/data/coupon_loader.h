#pragma once

#include "core/singleton.h"
#include "data/bundle.h"

#define COUPON_FIELDS(FIELD, MEMBER)                                                       \
    FIELD(std::string, Keycode, "keycode")                                                 \
    FIELD(std::string, CouponCode, "coupon_code") /* what the player types, in capitals */ \
    FIELD(std::string, RewardType, "reward_item")                                          \
    FIELD(long long, RewardValue, "reward_item_amount")

/// A coupon that the game grants without asking the server.
class CouponBundle : public Bundle {
    RECORD_FIELDS(COUPON_FIELDS)
};

/// The coupon table. A lookup that misses answers null.
class CouponLoader : public Singleton<CouponLoader> {
public:
    CouponLoader();

    void loadDogData();
    void parseDogData(const Json& rows);

    const RowsByKeycode<CouponBundle>& getCouponBundles() const { return coupons_; }
    std::shared_ptr<CouponBundle> getCouponBundleKey(const std::string& keycode) const;
    std::shared_ptr<CouponBundle> getCouponBundle(const std::string& code) const;

private:
    RowsByKeycode<CouponBundle> coupons_;
};
