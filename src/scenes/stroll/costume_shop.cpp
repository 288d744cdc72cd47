#include "scenes/stroll/costume_shop.h"

#include "account/flows.h"
#include "core/date_time.h"
#include "data/text_loader.h"
#include "model/game_money.h"
#include "nodes/spine_advance.h"
#include "platform/upltv_bridge.h"
#include "progress/costume_progress.h"
#include "progress/log_progress.h"
#include "scenes/popups/reward_popup.h"
#include "scenes/shared/feedback.h"
#include "scenes/shared/video_offer.h"
#include "scenes/stroll/stroll_common.h"
#include "scenes/stroll/stroll_reward.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

namespace {

constexpr int kDrawPoop = 50;
constexpr float kDogFrameSeconds = 0.8f;
constexpr engine::Color3B kCoolingTint{150, 150, 150};
constexpr char kDrawSound[] = "fx10.wav";
constexpr char kNothingToWinKey[] = "CostumeBuyFailMsg";

CostumeProgress& costumes() {
    return *CostumeProgress::getInstance();
}

std::int64_t secondsSinceVideo() {
    return saturatedDifference(vell_util::DateTime().getTotalSeconds(), costumes().costumeAdTime);
}

void restartVideoCoolTime() {
    costumes().costumeAdTime = vell_util::DateTime().getTotalSeconds();
}

/// The key of the text that says why there can be no draw for poop; null when there can.
const char* poopDrawObstacle() {
    if (!costumes().checkGetCostumePiece()) return kNothingToWinKey;
    if (!GameMoneyController::getInstance()->checkGameMoneyUse(money::kPoop, kDrawPoop)) {
        return "EpisodeBuyRequireShitMsg";
    }
    return nullptr;
}

}  // namespace

bool VLUiSceneCostumeShop::isVideoDrawReady() {
    return secondsSinceVideo() > CostumeProgress::kAdCoolTimeSeconds;
}

bool VLUiSceneCostumeShop::initialize() {
    StrollSideScene::initialize();
    // The reply sets the clock right, and the button's next refresh follows it.
    CashFlowManager::getTime({});
    createBuyAdButton();
    ui("name_button_right").onTap([this] { askPoopDraw(); });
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
    ui("name_bla_dog_left").show(!isBuyEffect && dogFrameToggle);
    ui("name_bla_dog_right").show(!isBuyEffect && !dogFrameToggle);
    ui("name_bla_dog_walk_a").show(isBuyEffect && dogFrameToggle);
    ui("name_bla_dog_walk_b").show(isBuyEffect && !dogFrameToggle);
}

void VLUiSceneCostumeShop::createBuyAdButton() {
    const bool isReady = isVideoDrawReady();
    const UiRef button = ui("name_button_left");
    button["name_button_on"].show(isReady);
    button["name_text_on"].show(isReady);
    button["name_button_off"].show(!isReady).color(kCoolingTint);
    button["name_text_off"].show(!isReady);
    ui("name_cooltime_parent").show(!isReady);
    button.onTap([this, isReady] {
        if (isReady) startVideoDraw();
    });

    if (const std::int64_t elapsed = secondsSinceVideo(); elapsed < 0) {
        restartVideoCoolTime();
    } else if (!isReady) {
        ui("name_cooltime").text(UiHelper::timeToString(CostumeProgress::kAdCoolTimeSeconds - elapsed));
    }
}

void VLUiSceneCostumeShop::startVideoDraw() {
    if (isShowAd || !requireAccount()) return;
    if (!costumes().checkGetCostumePiece()) return refuse(kNothingToWinKey);
    if (!UpltvBridge::isRewardReady()) return refuse("NoAdsMsg");
    isShowAd = true;
    playRewardVideo({.pay = payVideoDraw, .onUnpaid = guarded([this] { isShowAd = false; })});
}

void VLUiSceneCostumeShop::payVideoDraw() {
    restartVideoCoolTime();
    LogProgress::getInstance()->addLogByAdsView("CostumeAd");
    if (auto* shop = findScene<VLUiSceneCostumeShop>()) shop->playBuyEffect();
}

void VLUiSceneCostumeShop::askPoopDraw() {
    if (isShowAd) return;
    if (const char* obstacle = poopDrawObstacle()) return refuse(obstacle);
    auto* question = pushScene<VLUiSceneRewardPopup>();
    if (!question) return;
    question->fill({
        .titleKey = "ReallyShitUseTitle",
        .body = textOf("ReallyShitUse"),
        .left = {"DoNotIt"},
        .right = {"DoIt", guarded([this] { confirmPoopDraw(); })},
    });
}

void VLUiSceneCostumeShop::confirmPoopDraw() {
    if (const char* obstacle = poopDrawObstacle()) {
        UiHelper::runTextReactionTopEffect(textOf(obstacle), kNoticeColor);
        return;
    }
    isShowAd = true;
    GameMoneyController::getInstance()->useGameMoneyWithTotal(money::kPoop, kDrawPoop);
    LogProgress::getInstance()->addMoneyUseLog("CostumeGacha", money::kPoop, kDrawPoop);
    VLUiSceneRewardPopup::dismiss();
    playBuyEffect();
    redrawStrollMoney();
}

void VLUiSceneCostumeShop::refuse(const char* textKey) {
    UiHelper::runTextReaction(ui("name_effect_parent"), textOf(textKey), kNoticeColor);
}

void VLUiSceneCostumeShop::playBuyEffect() {
    sound::play(kDrawSound);
    isBuyEffect = true;
    const VLUiObject* holder = ui("name_spine").show().animate("action", false);
    SpineAdvance* skeleton = holder ? holder->getSpineAdvance() : nullptr;
    // The draw is paid for, so it must not depend on its show.
    if (!skeleton) return finishDraw();
    skeleton->setEndListener([this](int /*track*/) { finishDraw(); });
}

void VLUiSceneCostumeShop::finishDraw() {
    isShowAd = false;
    isBuyEffect = false;
    ui("name_spine").hide();
    if (auto* result = pushScene<VLUiSceneStrollReward>()) result->setCostumeShopBuyPopup();
}
