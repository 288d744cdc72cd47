// The frame that the common popup's video offers share, and the three offers of the yard.

#include "data/text_loader.h"
#include "model/game_money.h"
#include "progress/common_progress.h"
#include "progress/log_progress.h"
#include "progress/upgrade_progress.h"
#include "save/save_sync.h"
#include "scenes/play/play_scene.h"
#include "scenes/popups/reward_popup.h"
#include "scenes/shared/video_offer.h"
#include "ui/ui_manager.h"

namespace {

// The offer stays until its video has opened, so that the player can still decline one that never does.
void playOfferedVideo(VLUiSceneRewardPopup::Command pay) {
    // The popup is looked up when the video opens instead of being captured now. The payment is
    // separate from this, and does not need the popup.
    playRewardVideo({
        .pay = std::move(pay),
        .onOpened = [] { uiManager().popSceneOnceNextByObject(findScene<VLUiSceneRewardPopup>()); },
    });
}

void payDoubleBones() {
    UpgradeProgress::getInstance()->resetDt(UpgradeType::aditem1);
    CommonProgress::getInstance()->setAdDoubleBoneActive(true);
    // The yard is looked up at payment time. If it is gone, the buff is still switched on and
    // logged, and only the refresh is skipped.
    if (auto* yard = findScene<VLUiSceneBase>()) yard->setRefreshUpgradeGroup(true);
    LogProgress::getInstance()->addLogByAdsView("UpgradeAd1");
    ::save(SaveDataType::Upgrade);
}

void payInfiniteFood() {
    CommonProgress::getInstance()->setInfinityFood(true);
    LogProgress::getInstance()->addLogByAdsView("InfinityFood");
    CommonProgress::getInstance()->setShowAd(false);
}

void declineInfiniteFood() {
    // Accepting and declining both set this back to 0, so the count starts afresh whichever button
    // is tapped.
    CommonProgress::getInstance()->setInfiFoodDt(0);
    VLUiSceneRewardPopup::dismiss();
}

// The one offer that is open to a player without an account.
void acceptInfiniteFood() {
    CommonProgress::getInstance()->setInfiFoodDt(0);
    playOfferedVideo(payInfiniteFood);
}

}  // namespace

VLUiSceneRewardPopup::Content VLUiSceneRewardPopup::videoOffer(const std::string& moneyId,
                                                               const std::string& rewardText, Command pay) {
    // Without an account the tap plays nothing and the offer stays open. The payment is copied
    // into the command, which outlives this call.
    const auto accept = [this, pay] {
        if (requireAccount(this)) playOfferedVideo(pay);
    };
    // The left button names only its caption, and so keeps the default command, which closes the
    // popup. Callers may change the returned content before they pass it to fill.
    return {
        .titleKey = "AdTitle",
        .body = textOf("AdText"),
        .picture = GameMoneyController::getGameMoneyImagePath(moneyId),
        .pictureText = rewardText,
        .left = {"AdCancelButtonText"},
        .right = {"AdAcceptButtonText", accept},
    };
}

VLUiSceneRewardPopup::Content VLUiSceneRewardPopup::poopOffer(Command pay) {
    // With 4 poop the text is "+4" followed by the unit from the text table.
    return videoOffer(money::kPoop, "+" + std::to_string(kVideoPoop) + textOf("EA"), std::move(pay));
}

// Changes the balance and the log only. Redrawing the counters and saving are up to the payment
// that calls it.
void VLUiSceneRewardPopup::addVideoPoop() {
    GameMoneyController::getInstance()->addGameMoney(money::kPoop, kVideoPoop);
    LogProgress::getInstance()->addMoneyGetLog("Ad", money::kPoop, kVideoPoop);
}

void VLUiSceneRewardPopup::setAd1Popup(VLUiScene* /*opener*/) {
    setType(CommonType::DoubleBonesOffer);
    fill(videoOffer(money::kBones, textOf("DoubleRateBuff"), payDoubleBones));
}

void VLUiSceneRewardPopup::setAd2Popup(VLUiScene* /*opener*/) {
    setType(CommonType::PoopOffer);
    // The payment captures nothing, so it can run after the popup and its opener are gone. The
    // poop is added first, because the yard's counter and the reward popup that follow both show
    // the result.
    fill(poopOffer([] {
        addVideoPoop();
        UpgradeProgress::getInstance()->resetDt(UpgradeType::aditem2);
        if (auto* yard = findScene<VLUiSceneBase>()) {
            yard->setAdGoldShit(true);
            yard->setRefreshUpgradeGroup(true);
            yard->redrawTopMoney();
        }
        LogProgress::getInstance()->addLogByAdsView("UpgradeAd2");
        pushRewardPopup(money::kPoop, kVideoPoop);
        ::save(SaveDataType::Upgrade);
        ::save(SaveDataType::GameMoney);
    }));
}

void VLUiSceneRewardPopup::setInfinifyFoodPopup(int seconds) {
    setType(CommonType::InfiniteFoodOffer);
    // The close button would skip both commands, and with them the reset of the count that each
    // one makes.
    ui("name_close_button").hide();
    fill({
        .titleKey = "InfinityFood_Title",
        .body = textOf("InfinityFood_Text") + "\n" + std::to_string(seconds) + textOf("Second"),
        .left = {"Close", declineInfiniteFood},
        .right = {"Confirm", acceptInfiniteFood},
    });
}
