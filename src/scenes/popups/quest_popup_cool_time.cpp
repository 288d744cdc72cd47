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

constexpr int kResetPricePoop = 50;

std::string countdownText(float seconds) {
    return UiHelper::timeToString(saturatedCast<std::int64_t>(seconds));
}

void endCoolTime() {
    QuestProgress::getInstance()->setQuest();
    QuestProgress::getInstance()->setCoolTime(0);
}

void payResetVideo() {
    endCoolTime();
    QuestProgress::getInstance()->setAdCoolTime();
    LogProgress::getInstance()->addLogByAdsView("QuestResetAd");
    save(SaveDataType::Quest);
}

}  // namespace

void VLUiSceneRewardPopup::setQuestRejectPopup(VLUiSceneQuestPopup* quest) {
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
    if (seconds <= 0) setPopup();
}

void VLUiSceneQuestPopup::redrawAdCoolTime() {
    const float seconds = QuestProgress::getInstance()->getQuestAdCoolTime();
    ui("name_reset_ad").show(seconds <= 0);
    ui("name_reset_shit").show(seconds > 0);
    if (seconds > 0) ui("name_ad_cooltime").text(countdownText(seconds));
}

void VLUiSceneQuestPopup::resetForPoop() {
    GameMoneyController* purse = GameMoneyController::getInstance();
    if (!purse->checkGameMoneyUse(money::kPoop, kResetPricePoop)) {
        UiHelper::runTextReaction(ui("name_effect_parent2"), textOf("EpisodeBuyRequireShitMsg"), kRefusalColor);
        return;
    }
    purse->useGameMoney(money::kPoop, kResetPricePoop);
    LogProgress::getInstance()->addMoneyUseLog("QuestReset", money::kPoop, kResetPricePoop);
    redrawOpenCounters();
    endCoolTime();
    setPopup();
    ::save(SaveDataType::GameMoney);
    ::save(SaveDataType::Quest);
}

void VLUiSceneQuestPopup::resetForVideo() {
    if (!requireAccount(this)) return;
    playRewardVideo({.pay = payResetVideo});
    ::save(SaveDataType::Quest);
}
