// The offer of more time for a video.

#include "platform/ads.h"
#include "progress/common_progress.h"
#include "progress/log_progress.h"
#include "scenes/shared/video_offer.h"
#include "scenes/stroll/stroll_reward.h"
#include "ui/ui_manager.h"

namespace {

constexpr int kAddedSeconds = 10;

void removeOfferPopup() {
    auto* popup = findScene<VLUiSceneStrollReward>();
    if (popup && popup->getType() == ResultType::AddTimeOffer) uiManager().popSceneOnceNextByObject(popup);
}

}  // namespace

/// Two video networks are asked at once, and either may answer long after the popup has gone. They share this, so that
/// only the first answer counts, and none once the player has declined.
class VLUiSceneStrollReward::AddTimeOffer {
public:
    void withdraw() { isOpen_ = false; }

    void grant() {
        if (!std::exchange(isOpen_, false)) return;
        if (auto* stroll = findScene<VLUiSceneStroll>()) stroll->addStrollTime(kAddedSeconds);
        LogProgress::getInstance()->addLogByAdsView("StrollAddTimeAD");
        removeOfferPopup();
        CommonProgress::getInstance()->setShowAd(false);
    }

private:
    bool isOpen_ = true;
};

void VLUiSceneStrollReward::setAdPopup(VLUiSceneStroll* stroll) {
    const UiRef page = openPage(ResultType::AddTimeOffer, stroll, "name_ad_parent");
    offer_ = std::make_shared<AddTimeOffer>();
    page["name_close_button"].onTap([this] { declineAddTime(); });
    page["name_button_left"].onTap([this] { declineAddTime(); });
    page["name_button_right"].onTap([this] { watchAddTimeVideos(); });
}

void VLUiSceneStrollReward::declineAddTime() {
    if (offer_) offer_->withdraw();
    uiManager().popScene();
    if (scene_) scene_->createStrollEndPopup();
}

void VLUiSceneStrollReward::watchAddTimeVideos() {
    if (!requireAccount()) return;
    playRewardVideo({.pay = [offer = offer_] { offer->grant(); }, .onOpened = removeOfferPopup});
    OVMobi::getInstance()->showMobiVideo();
    OVMobi::getInstance()->setMobiVideoCallback([offer = offer_](bool completed) {
        if (completed) offer->grant();
    });
}
