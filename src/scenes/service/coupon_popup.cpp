/*
 * Handles coupon codes in two modes that share one layout. In input mode a code is looked up in
 * the local table first: a hit is paid, saved and closes the popup, while a miss goes to the
 * server and the popup stays open for the answer. In display mode it shows the code of one coupon
 * and copies it on request.
 */
#include "scenes/service/coupon_popup.h"

#include "account/flows.h"
#include "data/coupon_loader.h"
#include "data/text_loader.h"
#include "model/game_money.h"
#include "net/network_result.h"
#include "platform/platform.h"
#include "progress/common_progress.h"
#include "progress/log_progress.h"
#include "save/save_sync.h"
#include "scenes/popups/reward_popup.h"
#include "scenes/shared/coupon_foot.h"
#include "scenes/shared/feedback.h"
#include "scenes/shared/open_counters.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

void VLUiSceneCoupon::setPopup(bool input, const std::string& key) {
    setInputMode(input);
    for (const char* name : {"name_title1", "name_text1"}) ui(name).show(!input);
    for (const char* name : {"name_title2", "name_text2"}) ui(name).show(input);
    for (const char* name : {"name_button_left", "name_button_right"}) ui(name).show();
    if (input) {
        setUpInput();
    } else {
        setUpDisplay(key);
    }
    bindCouponFoot(ui("name_foot"), "coupon09");
    ui("name_foot").show(input);
}

void VLUiSceneCoupon::setUpInput() {
    // Pasted text replaces what was typed and goes through the same capitals as typing.
    ui("name_button_left").onTap([this] { setInputText(pasteToClipboard()); })["name_text"].textKey("CouponPaste");
    ui("name_button_right").onTap([this] { submitInput(); })["name_text"].textKey("GetIt");
}

void VLUiSceneCoupon::setUpDisplay(const std::string& key) {
    const auto coupon = CouponLoader::getInstance()->getCouponBundleKey(key);
    const std::string code = coupon ? coupon->getCouponCode() : "";
    ui("name_input_text").text(code);
    // The lambda keeps its own copy of the code, because the local string is gone by the time of
    // the tap.
    ui("name_button_left").onTap([this, code] { copyCode(code); })["name_text"].textKey("CouponCopy");
    ui("name_button_right").onTap([] { uiManager().popScene(); })["name_text"].textKey("Thanks");
}

void VLUiSceneCoupon::copyCode(const std::string& code) {
    if (!copyToClipboard(code)) return;
    UiHelper::runTextReaction(ui("name_effect_parent"), textOf("CouponCopyMsg"), kSuccessColor);
}

void VLUiSceneCoupon::submitInput() {
    // The Enter key leads here in display mode too, where there is nothing to submit.
    if (isInputMode()) registCoupon(getInputText());
}

void VLUiSceneCoupon::registCoupon(const std::string& code) {
    // Hides the message of the previous attempt, so that it can't be taken for the answer to this
    // one.
    showFailure(Failure::None);
    const auto coupon = CouponLoader::getInstance()->getCouponBundle(code);
    if (!coupon) return registCouponByServer(code);
    // Must come before `grant`, which marks the coupon as used and pays it without any check of
    // its own.
    if (CommonProgress::getInstance()->isCouponUsed(code)) return showFailure(Failure::Used);

    grant(*coupon);
    pushRewardPopup(coupon->getRewardType(), coupon->getRewardValue());
    refresh();
    // The reward is only queued so far, so it is this popup that goes.
    uiManager().popScene();
}

void VLUiSceneCoupon::grant(const CouponBundle& coupon) {
    auto* log = LogProgress::getInstance();
    CommonProgress::getInstance()->addUsedCoupon(coupon.getKeycode());
    GameMoneyController::getInstance()->addGameMoney(coupon.getRewardType(), coupon.getRewardValue());
    log->addMoneyGetLogIfPoop("Coupon", coupon.getRewardType(), coupon.getRewardValue());
    log->addLogByCoupon(coupon.getKeycode());
    ::save(SaveDataType::GameMoney);
    redrawOpenCounters();
}

void VLUiSceneCoupon::registCouponByServer(const std::string& code) {
    // The answer may come after the popup has closed, and it uses `this`, so it is passed on
    // through `guarded`.
    const auto showAnswer = [this](const FlowResult& result) {
        if (result.code == ResultCode::kSuccess) pushTextPopup(textOf("RegistCouponMsg"));
        showFailure(failureOf(result.code));
    };
    PostFlowManager::registerCoupon(code, guarded(showAnswer));
}

// Success and every code not listed give `None`, so `showFailure` then hides both texts.
VLUiSceneCoupon::Failure VLUiSceneCoupon::failureOf(int resultCode) {
    switch (resultCode) {
        case ResultCode::kCouponAlreadyUsed:
        case ResultCode::kCouponUsedUp: return Failure::Used;
        case ResultCode::kCouponUnknown: return Failure::Unknown;
        default: return Failure::None;
    }
}

void VLUiSceneCoupon::showFailure(Failure failure) {
    ui("name_fail_text").show(failure == Failure::Unknown);
    ui("name_fail_text2").show(failure == Failure::Used);
}
