/*
 * Greets the player with one popup, chosen in the order missing account, load from the server,
 * notice of another day, and brings the account popup back every 300 seconds while there is no
 * account.
 */
#include "data/text_loader.h"
#include "progress/common_progress.h"
#include "save/save_sync.h"
#include "scenes/play/play_scene.h"
#include "scenes/popups/reward_popup.h"
#include "scenes/service/notice_popup.h"
#include "scenes/shared/video_offer.h"
#include "ui/ui_manager.h"

namespace {

constexpr char kOfflinePopup[] = "scene_offline_popup";
constexpr float kOfflineReminderSeconds = 300;

void openNoticeIf(bool isDue) {
    if (!isDue) return;
    if (auto* notice = pushScene<VLUiSceneNoticePopup>()) notice->setNoticeBase();
}

void announceServerSave(bool isNoticeDue) {
    auto* popup = pushScene<VLUiSceneRewardPopup>();
    if (!popup) return;
    // The notice waits for the close button, so it does not open together with this popup.
    // isNoticeDue is copied because the tap comes after this function has returned.
    const auto close = [isNoticeDue] {
        VLUiSceneRewardPopup::dismiss();
        openNoticeIf(isNoticeDue);
    };
    popup->fill({.titleKey = "Infomation", .body = textOf("Infomation_SaveLoadToServer"), .right = {"Close", close}});
}

}  // namespace

void VLUiSceneBase::createOfflinePopup() {
    auto* common = CommonProgress::getInstance();
    const bool isNoticeDue = vell_util::DateTime().getDay() != common->getNoticeTime().getDay();
    if (!hasAccount()) {
        uiManager().pushScene(kOfflinePopup);
    } else if (common->getLoadServer()) {
        announceServerSave(isNoticeDue);
        common->setLoadServer(false);
        saveAll();
    } else {
        openNoticeIf(isNoticeDue);
    }
}

void VLUiSceneBase::updateOfflineReminder(float dt) {
    if (hasAccount()) return;
    auto* common = CommonProgress::getInstance();
    float waited = common->getOfflinePopupDelay() + dt;
    if (waited > kOfflineReminderSeconds) {
        // Subtracting keeps the overshoot: 300.2 seconds become 0.2. The period restarts even when
        // the popup is already on top and is not pushed again.
        waited -= kOfflineReminderSeconds;
        if (!uiManager().isTopScene(kOfflinePopup)) uiManager().pushScene(kOfflinePopup);
    }
    common->setOfflinePopupDelay(waited);
}
