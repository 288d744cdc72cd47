#pragma once

#include <string>

#include "scenes/service/code_prompt.h"

class CouponBundle;

/// Takes a coupon's code from the player, or gives one away. Its opener calls `setPopup` right after the push.
class VLUiSceneCoupon : public CodePrompt {
public:
    static constexpr char kKeycode[] = "scene_coupon_popup";

    /// Without `input` it shows the code of the table's coupon `key`, or an empty box if there is no such coupon.
    void setPopup(bool input, const std::string& key);

    /// A code of the coupon table pays at once, and only once. The server judges any other, and pays by post.
    void registCoupon(const std::string& code);

private:
    enum class Failure { None, Unknown, Used };

    void submitInput() override;
    void setUpInput();
    void setUpDisplay(const std::string& key);
    void copyCode(const std::string& code);
    void grant(const CouponBundle& coupon);
    void registCouponByServer(const std::string& code);
    static Failure failureOf(int resultCode);
    void showFailure(Failure failure);
};
