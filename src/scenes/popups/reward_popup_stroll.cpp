// The stroll's video offers, and the question whether to give up a walk.

#include "data/text_loader.h"
#include "model/money_ids.h"
#include "progress/common_progress.h"
#include "progress/log_progress.h"
#include "progress/upgrade_progress.h"
#include "save/save_sync.h"
#include "scenes/popups/reward_popup.h"
#include "scenes/stroll/stroll_upgrade.h"
#include "ui/ui_manager.h"

namespace {

// The list may be closed by the time a video pays; there is then nothing to refresh.
void refreshUpgradeList() {
    if (auto* upgrades = findScene<VLUiSceneStrollUpgrade>()) upgrades->setRefreshUpgradeGroup(true);
}

// Shared by the plain offer and the one made before a walk. The stroll is looked up at payment
// time, and if it is gone its doubling flag is not set, while the timer reset, the log and the
// save still happen.
void payDoubleFootPrints() {
    StrollUpgradeProgress::getInstance()->resetDt(StrollUpgradeType::aditem3);
    if (auto* stroll = findScene<VLUiSceneStroll>()) stroll->setFootDoubleOnce(true);
    refreshUpgradeList();
    LogProgress::getInstance()->addLogByAdsView("Upgrade2Ad1");
    ::save(SaveDataType::Upgrade2);
}

// Used by the paid path, which cannot count on the stroll still being open. Without it no walk
// starts.
void startWalk(BgType stage) {
    if (auto* stroll = findScene<VLUiSceneStroll>()) stroll->startStroll(stage);
}

}  // namespace

void VLUiSceneRewardPopup::setAd3Popup(VLUiSceneStroll* /*stroll*/, VLUiSceneStrollUpgrade* /*upgrades*/) {
    setType(CommonType::DoubleFootPrintsOffer);
    fill(videoOffer(money::kFootPrints, textOf("DoubleRateBuff2"), payDoubleFootPrints));
}

void VLUiSceneRewardPopup::setAd4Popup(VLUiSceneStroll* /*stroll*/, VLUiSceneStrollUpgrade* /*upgrades*/) {
    setType(CommonType::StrollPoopOffer);
    // Follows the yard's poop offer step by step, but with the stroll's own upgrade, counter and
    // save. The balance changes before the counter is redrawn and before the reward popup opens.
    fill(poopOffer([] {
        addVideoPoop();
        StrollUpgradeProgress::getInstance()->resetDt(StrollUpgradeType::aditem4);
        if (auto* stroll = findScene<VLUiSceneStroll>()) {
            stroll->setAdGoldShit(true);
            stroll->redrawTopMoney();
        }
        refreshUpgradeList();
        LogProgress::getInstance()->addLogByAdsView("Upgrade2Ad2");
        pushRewardPopup(money::kPoop, kVideoPoop);
        ::save(SaveDataType::Upgrade2);
        ::save(SaveDataType::GameMoney);
    }));
}

void VLUiSceneRewardPopup::setStrollBuffPopup(VLUiSceneStroll* stroll, BgType stage) {
    setType(CommonType::DoubleFootPrintsOffer);
    // The doubling is set before the walk starts, so the walk begins with it in place. The stage
    // is copied, as the video ends long after this call.
    Content offer = videoOffer(money::kFootPrints, textOf("DoubleRateBuff2"), [stage] {
        payDoubleFootPrints();
        startWalk(stage);
        CommonProgress::getInstance()->setShowAd(false);
    });
    // Walking without the video uses the stroll directly at the tap, so the command is wrapped by
    // the stroll's guarded. The stroll must not be null here, unlike in the two offers above,
    // which ignore it.
    const Command walkWithout = stroll->guarded([stroll, stage] {
        dismiss();
        stroll->startStroll(stage);
    });
    // Only the left button and the right caption are replaced. The right command from videoOffer
    // stays, so accepting still asks for an account and plays the video.
    offer.left = {"StrollBuff_Cancel", walkWithout};
    offer.right.captionKey = "StrollBuff_Confirm";
    fill(offer);
}

void VLUiSceneRewardPopup::setStrollEndPopup(VLUiSceneStroll* stroll) {
    setType(CommonType::StrollEnd);
    // The dogs stop as soon as the question is set up, before the player has answered.
    stroll->setIsDogMove(false);
    // Only the right button ends the walk. The left one has no command of its own and just closes
    // the question.
    const Command giveUp = stroll->guarded([stroll] {
        stroll->endStroll();
        dismiss();
    });
    fill({
        .titleKey = "StrollCancelTitle",
        .body = textOf("StrollCancelText"),
        .left = {"StrollCancelLeftText"},
        .right = {"StrollCancelRightText", giveUp},
    });
}
