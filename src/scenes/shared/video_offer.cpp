/*
 * Starts reward videos and turns their events into the offer's callbacks, and guards actions that
 * need an account. A flag in `CommonProgress` joins the two events that matter: opening sets it,
 * closing reads and clears it, and its value picks `pay` or `onUnpaid`. The offer moves into the
 * bridge's callback, so it outlives the call that started the video.
 */
#include "scenes/shared/video_offer.h"

#include "account/account_service_manager.h"
#include "core/log.h"
#include "data/text_loader.h"
#include "platform/pending_request.h"
#include "platform/upltv_bridge.h"
#include "progress/common_progress.h"
#include "scenes/popups/reward_popup.h"
#include "ui/ui_manager.h"

namespace {

// Only a video that has opened pays, and only at its first close.
void handleVideoEvent(const VideoOffer& offer, UpltvAdEventEnum::AdEventType event) {
    vell_util::printAndroidLog("setRewardVideoShowCallback type : " + std::to_string(event));
    CommonProgress* common = CommonProgress::getInstance();
    if (event == UpltvAdEventEnum::Opened) {
        callIfSet(offer.onOpened);
        common->setAdsViewSuccess(true);
    } else if (event == UpltvAdEventEnum::Closed) {
        const bool isEarned = common->getAdsViewSuccess();
        // Cleared before the callback runs, so a repeated close finds it false and does not pay
        // twice.
        common->setAdsViewSuccess(false);
        callIfSet(isEarned ? offer.pay : offer.onUnpaid);
    }
}

}  // namespace

void playRewardVideo(VideoOffer offer) {
    UpltvBridge::showRewardVideo("video");
    UpltvBridge::setRewardVideoShowCallback(
        [offer = std::move(offer)](auto event, const std::string&) { handleVideoEvent(offer, event); });
}

bool hasAccount() {
    return AccountServiceManager::getInstance()->getUserID() != 0;
}

bool requireAccount(VLUiScene* replaced) {
    if (hasAccount()) return true;
    pushTextPopup(textOf("Offline_Msg"));
    // Removed by object and not from the top, where the offline message has just been put.
    if (replaced) uiManager().popSceneOnceNextByObject(replaced);
    return false;
}
