/*
 * Holds the coupons that are known to the game itself, read from their file when the loader is
 * made, and finds them by row keycode or by coupon code.
 */
#include "data/coupon_loader.h"

#include "data/table.h"

CouponLoader::CouponLoader() {
    loadDogData();
}

void CouponLoader::loadDogData() {
    parseDogData(table::File("_coupon.json").rows());
}

void CouponLoader::parseDogData(const Json& rows) {
    table::parse(rows, coupons_);
}

std::shared_ptr<CouponBundle> CouponLoader::getCouponBundleKey(const std::string& keycode) const {
    return table::find(coupons_, keycode);
}

// Searches by the typed code, which is a different column from the keycode that the map is ordered
// by.
std::shared_ptr<CouponBundle> CouponLoader::getCouponBundle(const std::string& code) const {
    return table::findBy(coupons_, &CouponBundle::getCouponCode, code);
}
