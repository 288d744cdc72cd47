#pragma once

#include <string>

#include "ui/ui_ref.h"

/// Whether the server's switch lets screens offer coupons.
bool areCouponsOffered();

/// Makes a paw print tucked away on a screen give away a coupon's code. It shows only while coupons are offered.
void bindCouponFoot(UiRef foot, const std::string& couponKey);
