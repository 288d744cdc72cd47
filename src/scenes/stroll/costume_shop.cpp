/*
 * Sells a draw in two ways that meet in playBuyEffect: a video, held back by a cool time, and a
 * payment in poop. Both first ask whether there is still a piece to win. isShowAd goes up when a
 * video starts or the poop is spent, and comes down in finishDraw or when the video goes unpaid;
 * while it is up, neither draw can start and the scene cannot be left. The end of the effect opens
 * the reward popup.
 */
#include "scenes/stroll/costume_shop.h"

#include "account/flows.h"
#include "core/date_time.h"
#include "data/text_loader.h"
#include "model/saturate.h"
#include "platform/upltv_bridge.h"
#include "progress/costume_progress.h"
#include "progress/log_progress.h"
#include "scenes/popups/reward_popup.h"
#include "scenes/shared/draw_shop.h"
#include "scenes/shared/feedback.h"
#include "scenes/shared/tick.h"
#include "scenes/shared/video_offer.h"
#include "scenes/stroll/stroll_reward.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

namespace {

constexpr float kDogFrameSeconds = 0.8f;
constexpr char kNothingToWinKey[] = "CostumeBuyFailMsg";

CostumeProgress& costumes() {
    return *CostumeProgress::getInstance();
}

// Comes out negative when the clock now stands before the stored time; createBuyAdButton deals
// with that case.
std::int64_t secondsSinceVideo() {
    return saturatedDifference(vell_util::DateTime().getTotalSeconds(), costumes().costumeAdTime);
}

void restartVideoCoolTime() {
    costumes().costumeAdTime = vell_util::DateTime().getTotalSeconds();
}

/// The key of the text that says why there can be no draw for poop; null when there can.
const char* poopDrawObstacle() {
    // The piece is checked first, so a player with nothing left to win hears that rather than a
    // complaint about poop.
    return costumes().checkGetCostumePiece() ? draw_shop::poopShortage() : kNothingToWinKey;
}

}  // namespace

bool VLUiSceneCostumeShop::isVideoDrawReady() {
    // The comparison is strict: at exactly kAdCoolTimeSeconds the draw is still not ready.
    return secondsSinceVideo() > CostumeProgress::kAdCoolTimeSeconds;
}

bool VLUiSceneCostumeShop::initialize() {
    StrollSideScene::initialize();
    // The reply sets the clock right, and the button's next refresh follows it.
    CashFlowManager::getTime({});
    createBuyAdButton();
    createBuyShitButton();
    return true;
}

void VLUiSceneCostumeShop::update(float dt) {
    VLUiScene::update(dt);
    updateShopDog(dt);
    if (tick(adButtonTime, kAdButtonRefreshSeconds, dt)) createBuyAdButton();
}

void VLUiSceneCostumeShop::updateShopDog(float dt) {
    if (!tick(dogFrameTime, kDogFrameSeconds, dt)) return;
    dogFrameToggle = !dogFrameToggle;
    draw_shop::drawKeeper(*this, isBuyEffect, dogFrameToggle);
}

void VLUiSceneCostumeShop::createBuyAdButton() {
    const std::int64_t elapsed = secondsSinceVideo();
    // Without this restart, a clock set back by two hours would add those two hours to the wait.
    // Now it costs one full cool time at most.
    if (elapsed < 0) restartVideoCoolTime();  // The clock was set back.
    draw_shop::drawVideoButton(*this, elapsed, CostumeProgress::kAdCoolTimeSeconds, [this] { startVideoDraw(); });
}

void VLUiSceneCostumeShop::createBuyShitButton() {
    ui("name_button_right").onTap([this] { askPoopDraw(); })["name_price"].number(draw_shop::kPoopPrice);
}

void VLUiSceneCostumeShop::startVideoDraw() {
    // The flag is tested first, so a tap during a draw does not bring up the account check.
    if (isShowAd || !requireAccount()) return;
    if (!costumes().checkGetCostumePiece()) return draw_shop::refuse(*this, kNothingToWinKey);
    if (!UpltvBridge::isRewardReady()) return draw_shop::refuse(*this, "NoAdsMsg");
    // Raised before the video is asked for, so that a second tap cannot start another. Once paid
    // it stays up through the effect until finishDraw; only the unpaid path lowers it here.
    isShowAd = true;
    playRewardVideo({.pay = payVideoDraw, .onUnpaid = guarded([this] { isShowAd = false; })});
}

// Static, and it looks the shop up afresh: the cool time and the log entry are written whether or
// not the scene is still there, and only the effect needs it.
void VLUiSceneCostumeShop::payVideoDraw() {
    restartVideoCoolTime();
    LogProgress::getInstance()->addLogByAdsView("CostumeAd");
    if (auto* shop = findScene<VLUiSceneCostumeShop>()) shop->playBuyEffect();
}

void VLUiSceneCostumeShop::askPoopDraw() {
    if (isShowAd) return;
    if (const char* obstacle = poopDrawObstacle()) return draw_shop::refuse(*this, obstacle);
    draw_shop::askToSpendPoop(guarded([this] { confirmPoopDraw(); }));
}

void VLUiSceneCostumeShop::confirmPoopDraw() {
    // Asked again because the question may have stood open for a while since askPoopDraw, and the
    // answer may have changed.
    if (const char* obstacle = poopDrawObstacle()) {
        UiHelper::runTextReactionTopEffect(textOf(obstacle), kNoticeColor);
        return;
    }
    // Raised before the poop is spent, so the shop cannot be left between the payment and the
    // popup that grants the piece.
    isShowAd = true;
    draw_shop::spendPoop("CostumeGacha");
    VLUiSceneRewardPopup::dismiss();
    playBuyEffect();
    redrawStrollMoney();
}

void VLUiSceneCostumeShop::playBuyEffect() {
    isBuyEffect = true;
    draw_shop::playEffect(*this, [this] { finishDraw(); });
}

void VLUiSceneCostumeShop::finishDraw() {
    // Both flags fall before the popup is pushed, so the shop can be left again even if no popup
    // opens.
    isShowAd = false;
    isBuyEffect = false;
    if (auto* result = pushScene<VLUiSceneStrollReward>()) result->setCostumeShopBuyPopup();
}
