// The two ways to pay for a story, and how the new story is presented.

#include "core/date_time.h"
#include "data/episode_loader.h"
#include "data/text_loader.h"
#include "model/game_money.h"
#include "model/saturate.h"
#include "nodes/spine_advance.h"
#include "progress/episode_progress.h"
#include "progress/log_progress.h"
#include "save/save_sync.h"
#include "scenes/popups/episode_popup.h"
#include "scenes/popups/reward_popup.h"
#include "scenes/popups/story_kinds.h"
#include "scenes/shared/feedback.h"
#include "scenes/shared/video_offer.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

namespace {

constexpr int kPoopPrice = 50;
constexpr int kCoolSeconds = EpisodeProgress::kAdCoolTimeSeconds;
constexpr engine::Color3B kCoolingTint{150, 150, 150};
constexpr float kStoryIconScale = 0.7f;
constexpr char kBuySound[] = "fx10.wav";
constexpr char kNothingLeftKey[] = "EpisodeBuyFailMsg";

EpisodeProgress& episodes() {
    return *EpisodeProgress::getInstance();
}

std::int64_t nowSeconds() {
    return vell_util::DateTime().getTotalSeconds();
}

/// The text key that says why poop buys no story now; null when it does.
const char* poopRefusal() {
    if (!episodes().checkGetEpisode()) return kNothingLeftKey;
    const bool canPay = GameMoneyController::getInstance()->checkGameMoneyUse(money::kPoop, kPoopPrice);
    return canPay ? nullptr : "EpisodeBuyRequireShitMsg";
}

/// Null when there is none left to open.
const EpisodeDataBundle* openRandomStory() {
    return EpisodeLoader::getInstance()->getEpisodeDataBundle(episodes().buyEpisode());
}

}  // namespace

void VLUiSceneEpisode::refuse(const char* textKey) const {
    UiHelper::runTextReaction(ui("name_effect_parent"), textOf(textKey), kNoticeColor);
}

void VLUiSceneEpisode::createBuyAdButton() {
    const std::int64_t elapsed = saturatedDifference(nowSeconds(), episodes().getAdCoolTimeSecond());
    const bool isReady = elapsed > kCoolSeconds;
    const UiRef button = ui("name_button_left");
    button["name_button_on"].show(isReady);
    button["name_text_on"].show(isReady);
    button["name_button_off"].show(!isReady).color(kCoolingTint);
    button["name_text_off"].show(!isReady);
    ui("name_cooltime_parent").show(!isReady);

    if (elapsed < 0) {
        episodes().setAdCoolTimeSecond(nowSeconds());  // The clock was set back, so the wait starts afresh.
    } else if (!isReady) {
        ui("name_cooltime").text(UiHelper::timeToString(kCoolSeconds - elapsed));
    }
    button.onTap([this, isReady] {
        if (isReady) watchVideo();
    });
}

void VLUiSceneEpisode::watchVideo() {
    if (isShowAd || !requireAccount()) return;
    if (!episodes().checkGetEpisode()) return refuse(kNothingLeftKey);
    isShowAd = true;
    playRewardVideo({.pay = payForVideo, .onUnpaid = guarded([this] { isShowAd = false; })});
}

void VLUiSceneEpisode::payForVideo() {
    // The top dog may have changed during the video. A video that finds no story left starts no wait.
    const EpisodeDataBundle* story = openRandomStory();
    if (story) episodes().setAdCoolTimeSecond(nowSeconds());
    LogProgress::getInstance()->addLogByAdsView("EpisodeAd");

    auto* popup = findScene<VLUiSceneEpisode>();
    if (!popup) {
        saveAll();
    } else if (story) {
        popup->playBuyEffect(*story);
    } else {
        popup->isShowAd = false;
        popup->refuse(kNothingLeftKey);
    }
}

void VLUiSceneEpisode::createBuyShitButton() {
    ui("name_button_right/name_price").number(kPoopPrice);
    ui("name_button_right").onTap([this] { askToSpendPoop(); });
}

void VLUiSceneEpisode::askToSpendPoop() {
    if (isShowAd) return;
    if (const char* reason = poopRefusal()) return refuse(reason);
    if (auto* question = pushScene<VLUiSceneRewardPopup>()) {
        question->fill({
            .titleKey = "ReallyShitUseTitle",
            .body = textOf("ReallyShitUse"),
            .left = {"DoNotIt"},
            .right = {"DoIt", guarded([this] { spendPoop(); })},
        });
    }
}

void VLUiSceneEpisode::spendPoop() {
    const char* reason = poopRefusal();
    const EpisodeDataBundle* story = reason ? nullptr : openRandomStory();
    if (!story) return UiHelper::runTextReactionTopEffect(textOf(reason ? reason : kNothingLeftKey), kNoticeColor);

    isShowAd = true;
    GameMoneyController::getInstance()->useGameMoneyWithTotal(money::kPoop, kPoopPrice);
    LogProgress::getInstance()->addMoneyUseLog("Episode", money::kPoop, kPoopPrice);
    VLUiSceneRewardPopup::dismiss();
    playBuyEffect(*story);
}

void VLUiSceneEpisode::playBuyEffect(const EpisodeDataBundle& story) {
    saveAllClient();  // The game may be closed before the effect ends.
    sound::play(kBuySound);
    buyEffectRunning = true;

    const VLUiObject* effect = ui("name_spine").show().animate("action", false);
    SpineAdvance* spine = effect ? effect->getSpineAdvance() : nullptr;
    if (!spine) return endBuyEffect(story);
    spine->setEndListener(guarded([this, &story](int) { endBuyEffect(story); }));
}

void VLUiSceneEpisode::endBuyEffect(const EpisodeDataBundle& story) {
    isShowAd = false;
    buyEffectRunning = false;
    ui("name_spine").hide();
    saveAll();
    const StoryKind* kind = findStoryKind(story.getType());
    if (auto* popup = pushScene<VLUiSceneRewardPopup>()) {
        popup->setEpisodeGetPopup(this, kind ? kind->icon : "", story.getTitle());
    }
    redrawEpisodeList();
}

void VLUiSceneRewardPopup::setEpisodeGetPopup(VLUiSceneEpisode* episodes, const std::string& imagePath,
                                              const std::string& name) {
    const auto showList = [episodes = engine::Weak(episodes)] {
        if (episodes) episodes->viewListState();
        dismiss();
    };
    setType(CommonType::EpisodeGet);
    fill({
        .titleKey = "EpisodeRewardTitle",
        .body = textOf("EpisodeRewardText"),
        .picture = imagePath,
        .pictureText = name,
        .left = {"EpisodeRewardLeftText"},
        .right = {"EpisodeRewardRightText", showList},
    });
    ui("name_reward_icon").scale(kStoryIconScale);
}
