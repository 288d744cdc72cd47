/*
 * Ties an object to the coupon popup; the switch is read when the object is bound, not again at
 * the tap.
 */
#include "scenes/shared/coupon_foot.h"

#include "progress/common_progress.h"
#include "scenes/service/coupon_popup.h"
#include "ui/ui_manager.h"

bool areCouponsOffered() {
    return CommonProgress::getInstance()->getShowCouponMenu() == 1;
}

void bindCouponFoot(UiRef foot, const std::string& couponKey) {
    foot.show(areCouponsOffered()).onTap([couponKey] {
        if (auto* popup = pushScene<VLUiSceneCoupon>()) popup->setPopup(/*input=*/false, couponKey);
    });
}
