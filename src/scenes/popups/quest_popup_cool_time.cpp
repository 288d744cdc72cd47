// Giving a quest up, the wait that follows, and the two ways to cut it short.

#include "data/text_loader.h"
#include "model/game_money.h"
#include "model/saturate.h"
#include "progress/log_progress.h"
#include "progress/quest_progress.h"
#include "save/save_store.h"
#include "scenes/popups/quest_popup.h"
#include "scenes/popups/reward_popup.h"
#include "scenes/shared/feedback.h"
#include "scenes/shared/open_counters.h"
#include "scenes/shared/video_offer.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

namespace {

// The check, the charge and the log all use this one price, so they cannot drift apart.
constexpr int kResetPricePoop = 50;

// Converting a float that is too large for the integer type is undefined in C++, hence the
// saturating cast.
std::string countdownText(float seconds) {
    return UiHelper::timeToString(saturatedCast<std::int64_t>(seconds));
}

// Shared by both ways out of the wait. It neither saves nor redraws, which is left to its callers
// and to the next update.
void endCoolTime() {
    QuestProgress::getInstance()->setQuest();
    QuestProgress::getInstance()->setCoolTime(0);
}

// Runs when the video pays, and uses no popup, so it does not matter whether one is still open. It
// also starts the video's own wait, during which the next reset costs poop.
void payResetVideo() {
    endCoolTime();
    QuestProgress::getInstance()->setAdCoolTime();
    LogProgress::getInstance()->addLogByAdsView("QuestResetAd");
    save(SaveDataType::Quest);
}

}  // namespace

void VLUiSceneRewardPopup::setQuestRejectPopup(VLUiSceneQuestPopup* quest) {
    // The question holds the quest popup weakly. If that popup is gone, the quest is still given
    // up and the wait still starts; only the redraw is skipped. The redraw has to be asked for
    // here, since update does not switch to the wait view by itself.
    const auto giveUp = [questPopup = engine::Weak(quest)] {
        QuestProgress::getInstance()->giveUpQuest();
        QuestProgress::getInstance()->setCoolTime();
        if (questPopup) questPopup->setCoolTimePopup();
        dismiss();
    };
    setType(CommonType::QuestReject);
    fill({
        .titleKey = "Quest_RejectTitle",
        .body = textOf("Quest_RejectMsg"),
        .left = {"Quest_RejectCancel"},
        .right = {"Quest_RejectAccept", giveUp},
    });
}

void VLUiSceneQuestPopup::setCoolTimePopup() {
    ui("name_quest_parent").hide();
    ui("name_ready_parent").show();
    bindButton("name_button_left", "Quest_CancelButton", [] { uiManager().popScene(); });
    // The way to pay is chosen at the tap, not when the button is bound, because both waits run on
    // meanwhile. With 120 seconds left for the quest and 30 for the video it costs poop; with 120
    // and 0 it plays the video.
    bindButton("name_button_right", "Quest_ResetButton", [this] {
        const QuestProgress* progress = QuestProgress::getInstance();
        if (progress->getQuestCoolTime() > 0 && progress->getQuestAdCoolTime() > 0) {
            resetForPoop();
        } else {
            resetForVideo();
        }
    });
    ::save(SaveDataType::Quest);
}

void VLUiSceneQuestPopup::redrawQuestCoolTime() {
    const float seconds = QuestProgress::getInstance()->getQuestCoolTime();
    ui("name_quest_cooltime").text(countdownText(seconds));
    // Covers a wait that has run out or was cut short by a video. With no wait it runs each frame,
    // which is also how progress from elsewhere reaches an open popup.
    if (seconds <= 0) setPopup();
}

// While the video's own wait runs, the reset is paid for; once it is over the video is offered, but only while
// there is a wait to cut short. With neither wait the marks are left as they were.
void VLUiSceneQuestPopup::redrawAdCoolTime() {
    const QuestProgress* progress = QuestProgress::getInstance();
    const float seconds = progress->getQuestAdCoolTime();
    if (seconds > 0) {
        ui("name_reset_ad").hide();
        ui("name_reset_shit").show();
        ui("name_ad_cooltime").text(countdownText(seconds));
    } else if (progress->getQuestCoolTime() > 0) {
        ui("name_reset_ad").show();
        ui("name_reset_shit").hide();
    }
}

void VLUiSceneQuestPopup::resetForPoop() {
    GameMoneyController* purse = GameMoneyController::getInstance();
    // A refusal only shows a message over the popup; money and wait are untouched.
    if (!purse->checkGameMoneyUse(money::kPoop, kResetPricePoop)) {
        UiHelper::runTextReaction(ui("name_effect_parent2"), textOf("EpisodeBuyRequireShitMsg"), kRefusalColor);
        return;
    }
    purse->useGameMoney(money::kPoop, kResetPricePoop);
    LogProgress::getInstance()->addMoneyUseLog("QuestReset", money::kPoop, kResetPricePoop);
    redrawOpenCounters();
    // The wait has to be over before setPopup, which saves the quest state. The video's own wait
    // is left running.
    endCoolTime();
    setPopup();
    ::save(SaveDataType::GameMoney);
    ::save(SaveDataType::Quest);
}

void VLUiSceneQuestPopup::resetForVideo() {
    if (!requireAccount(this)) return;
    // The wait ends only when the video pays; until then the popup goes on counting down.
    playRewardVideo({.pay = payResetVideo});
    ::save(SaveDataType::Quest);
}
