// The share board's buttons. A share can outlast the board, so whatever follows one is a free function.

#include "account/network_flow_progress.h"
#include "core/log.h"
#include "data/text_loader.h"
#include "model/game_money.h"
#include "platform/platform.h"
#include "platform/social.h"
#include "progress/gaevolution_progress.h"
#include "progress/log_progress.h"
#include "progress/quest_progress.h"
#include "save/save_sync.h"
#include "scenes/service/photo_popup.h"
#include "scenes/service/share_board.h"
#include "scenes/shared/feedback.h"
#include "scenes/shared/open_counters.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

namespace {

using EffectParent = engine::Weak<engine::Node>;

constexpr int kChannelRewardPoop = 5;
// Paid on top of the channels, so a full day brings 3 × 5 + 10 = 25.
constexpr int kExtraRewardPoop = 10;
constexpr int kSharePermission = 1;

SharePhotoProgress& shares() {
    return *SharePhotoProgress::getInstance();
}

// Takes a weak reference, because the board that owns the node may have closed before the notice
// is due.
void showNotice(const EffectParent& parent, const std::string& text) {
    UiHelper::runTextReaction(parent.get(), text, kNoticeColor);
}

void countForQuest(QuestType type) {
    QuestProgress::getInstance()->addQuestValue(type, 1);
}

void countForUniqueDog(UnlockCounter counter) {
    GaevolutionProgress::getInstance()->addUDogOpenCondition(counter, 1);
}

// Does not check whether the slot has been paid today; each caller must do so first.
void payReward(SharePhotoType slot, int poop) {
    GameMoneyController::getInstance()->addGameMoney(money::kPoop, poop);
    LogProgress::getInstance()->addMoneyGetLog("PhotoShare", money::kPoop, poop);
    // This mark is what `isTodayShared` goes by, so without it the same slot would pay again. It
    // is set before the saves below, so that they write the money and the mark together.
    shares().setSharedPhotoData(slot, vell_util::DateTime());
    save(SaveDataType::GameMoney);
    save(SaveDataType::SharePhoto);
    redrawOpenCounters();
    // Looked up by type rather than kept as a pointer, since the board may have closed during the
    // share.
    if (auto* board = findScene<VLUiSceneMaskKingPopup>()) board->requestRedraw();
    if (auto* result = pushScene<VLUiScenePhotoRewardPopup>()) result->setRewardValue(poop);
    countForQuest(QuestType::takeShareBonus);
}

void finishNetworkShare(SharePhotoType slot) {
    // Only the first share of a day in this slot pays and counts for the unique dog; the quest
    // counts every one. Two shares in one slot on the same day give 5 once, but 2 for the quest.
    if (!shares().isTodayShared(slot)) {
        payReward(slot, kChannelRewardPoop);
        countForUniqueDog(UnlockCounter::SharedToNetwork);
    }
    countForQuest(QuestType::share);
}

void finishLocalShare() {
    // Unlike a network share, a repeated one here still counts for the unique dog; only the
    // payment is limited to once a day.
    if (!shares().isTodayShared(SharePhotoType::Album)) payReward(SharePhotoType::Album, kChannelRewardPoop);
    countForQuest(QuestType::savePhoto);
    countForUniqueDog(UnlockCounter::PhotoSaved);
}

void shareOnWeibo(SharePhotoType slot, const EffectParent& effectParent) {
    // Captures the slot and the weak parent, not the board, so the reward is paid even if the
    // board is gone by then.
    const auto finish = [slot, effectParent](ShareResult result) {
        // Ends what `start` below began, before the result is looked at, so that a failed share
        // ends it too.
        NetworkFlowProgress::getInstance()->end();
        if (result == ShareResult::Success) return finishNetworkShare(slot);
        vell_util::printAndroidLog("runWeibo WeiboManager startWeiboPhoto fail");
        showNotice(effectParent, textOf("Photo_FacebookWithError"));
    };
    NetworkFlowProgress::getInstance()->start();
    vell_util::printAndroidLog("runWeibo WeiboManager startWeiboPhoto() call");
    WeiboManager::getInstance()->startWeiboPhoto(textOf("sharp_Halvorine"), kScreenshotFile, kScreenshotAlbum, finish);
}

void shareOnTwitter(SharePhotoType slot) {
    const auto finish = [slot](ShareResult result) {
        NetworkFlowProgress::getInstance()->end();
        // A failure passes without a notice here, which is why no effect parent is needed.
        if (result == ShareResult::Success) finishNetworkShare(slot);
    };
    NetworkFlowProgress::getInstance()->start();
    TwitterManager::getInstance()->startTwitterPhoto(textOf("sharp_Halvorine"), kScreenshotFile, kScreenshotAlbum,
                                                     finish);
}

// Touches stay free meanwhile, so "busy" is only a second tap: the first one's answer is still to come.
void shareLocally(const EffectParent& effectParent) {
    const auto finish = [effectParent](ShareResult result) {
        if (result == ShareResult::Success) return finishLocalShare();
        if (result != ShareResult::Busy) showNotice(effectParent, textOf("Photo_FacebookWithError"));
    };
    InstagramManager::getInstance()->sendInstagramPhoto(kScreenshotFile, kScreenshotAlbum, finish);
}

}  // namespace

void VLUiSceneMaskKingPopup::createButtons() {
    // The left and centre buttons both share through Weibo. The slot only decides which of the
    // day's rewards is paid and marked.
    ui("name_button_left").onTap([this] { pressWeiboButton(SharePhotoType::Facebook); });
    ui("name_button_center").onTap([this] { pressWeiboButton(SharePhotoType::Twitter); });
    ui("name_button_right").onTap([this] { shareLocally(effectParent_); });
    ui("name_button_extra").onTap([this] { takeExtraReward(); });
}

void VLUiSceneMaskKingPopup::pressWeiboButton(SharePhotoType slot) {
    if (WeiboManager::getInstance()->canSharePhoto()) return runWeibo(slot);
    if (slot == SharePhotoType::Facebook) vell_util::printAndroidLog("WeiboManager::canSharePhoto() : false");
    showNotice(effectParent_, textOf("Photo_NeedTwitterApp"));
}

void VLUiSceneMaskKingPopup::runWeibo(SharePhotoType slot) {
    vell_util::printAndroidLog("VLUiSceneMaskKingPopup checkPermission() call");
    // The answer to the permission request may outlast the board, so the lambda holds a copy of
    // the weak parent instead of `this`.
    checkPermission(kSharePermission, [slot, effectParent = effectParent_](bool granted) {
        if (granted) return shareOnWeibo(slot, effectParent);
        vell_util::printAndroidLog("VLUiSceneMaskKingPopup checkPermission() false");
        showNotice(effectParent, "cancel");
    });
}

void VLUiSceneMaskKingPopup::runFacebook() {
    // The share goes through Twitter, yet it is the Facebook slot that is paid and marked.
    shareOnTwitter(SharePhotoType::Facebook);
}

void VLUiSceneMaskKingPopup::runTwitter() {
    shareOnTwitter(SharePhotoType::Twitter);
}

void VLUiSceneMaskKingPopup::takeExtraReward() {
    // Checked again at the tap, because the button may be a frame behind the record. Just after
    // midnight it can still show while the new day's count is 0, and the tap then gets the notice
    // about missing shares.
    if (shares().isTodayShared(SharePhotoType::ExtraReward)) {
        showNotice(effectParent_, textOf("Photo_AlreadyReceived"));
    } else if (shares().getTodaySharedCount() < kChannelCount) {
        showNotice(effectParent_, textOf("Photo_ShareCountRequire"));
    } else {
        payReward(SharePhotoType::ExtraReward, kExtraRewardPoop);
    }
}
