// The two ways to pay for a story, and how the new story is presented.

#include "core/date_time.h"
#include "data/episode_loader.h"
#include "data/text_loader.h"
#include "model/saturate.h"
#include "progress/episode_progress.h"
#include "progress/log_progress.h"
#include "save/save_sync.h"
#include "scenes/popups/episode_popup.h"
#include "scenes/popups/reward_popup.h"
#include "scenes/popups/story_kinds.h"
#include "scenes/shared/draw_shop.h"
#include "scenes/shared/feedback.h"
#include "scenes/shared/video_offer.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

namespace {

constexpr float kStoryIconScale = 0.7f;
constexpr char kNothingLeftKey[] = "EpisodeBuyFailMsg";

EpisodeProgress& episodes() {
    return *EpisodeProgress::getInstance();
}

std::int64_t nowSeconds() {
    return vell_util::DateTime().getTotalSeconds();
}

/// The text key that says why poop buys no story now; null when it does.
const char* poopRefusal() {
    // Having no story left is reported ahead of a shortage of poop, since more poop would not help
    // then.
    return episodes().checkGetEpisode() ? draw_shop::poopShortage() : kNothingLeftKey;
}

/// Null when there is none left to open.
const EpisodeDataBundle* openRandomStory() {
    // buyEpisode() opens the story as it picks it, so this call is the purchase itself and belongs
    // after the checks.
    return EpisodeLoader::getInstance()->getEpisodeDataBundle(episodes().buyEpisode());
}

}  // namespace

void VLUiSceneEpisode::createBuyAdButton() {
    // Negative when the stored time lies ahead of the clock: stored 1000 and now 400 give -600.
    // Storing 400 makes the wait start over from now, where it would otherwise last 600 seconds
    // longer.
    const std::int64_t elapsed = saturatedDifference(nowSeconds(), episodes().getAdCoolTimeSecond());
    if (elapsed < 0) episodes().setAdCoolTimeSecond(nowSeconds());  // The clock was set back.
    draw_shop::drawVideoButton(*this, elapsed, EpisodeProgress::kAdCoolTimeSeconds, [this] { watchVideo(); });
}

void VLUiSceneEpisode::watchVideo() {
    if (isShowAd || !requireAccount()) return;
    if (!episodes().checkGetEpisode()) return draw_shop::refuse(*this, kNothingLeftKey);
    // Set before the video is asked for, so that neither a second tap nor a purchase with poop can
    // start meanwhile. An unpaid video clears it through the callback; a paid one through
    // endBuyEffect(), or in payForVideo() when no story is left.
    isShowAd = true;
    playRewardVideo({.pay = payForVideo, .onUnpaid = guarded([this] { isShowAd = false; })});
}

// Static, because the popup may have closed during the video. The story is opened first, and the
// popup is looked up only to present it; without one, saving is all that remains.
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
        draw_shop::refuse(*popup, kNothingLeftKey);
    }
}

void VLUiSceneEpisode::createBuyShitButton() {
    ui("name_button_right/name_price").number(draw_shop::kPoopPrice);
    ui("name_button_right").onTap([this] { askToSpendPoop(); });
}

void VLUiSceneEpisode::askToSpendPoop() {
    if (isShowAd) return;
    if (const char* reason = poopRefusal()) return draw_shop::refuse(*this, reason);
    draw_shop::askToSpendPoop(guarded([this] { spendPoop(); }));
}

void VLUiSceneEpisode::spendPoop() {
    // Asked again because the answer may have changed while the question was open. The story is
    // opened before the poop is spent, so a purchase that yields no story costs nothing.
    const char* reason = poopRefusal();
    const EpisodeDataBundle* story = reason ? nullptr : openRandomStory();
    if (!story) return UiHelper::runTextReactionTopEffect(textOf(reason ? reason : kNothingLeftKey), kNoticeColor);

    draw_shop::spendPoop("Episode");
    VLUiSceneRewardPopup::dismiss();
    playBuyEffect(*story);
}

void VLUiSceneEpisode::playBuyEffect(const EpisodeDataBundle& story) {
    saveAllClient();  // The game may be closed before the effect ends.
    isShowAd = true;
    buyEffectRunning = true;
    draw_shop::drawKeeper(*this, buyEffectRunning, walkFrame);  // Its speech bubble would lie under the effect.
    // The story is captured by reference, so the loader's bundle has to outlive the effect.
    draw_shop::playEffect(*this, [this, &story] { endBuyEffect(story); });
}

void VLUiSceneEpisode::endBuyEffect(const EpisodeDataBundle& story) {
    // Both flags go down before the keeper is drawn, which brings back its look outside a purchase
    // and frees the buttons again.
    isShowAd = false;
    buyEffectRunning = false;
    draw_shop::drawKeeper(*this, buyEffectRunning, walkFrame);
    saveAll();
    // A type without a known kind still gets its popup, only with an empty picture path. The list
    // is redrawn below even if the popup cannot be pushed.
    const StoryKind* kind = findStoryKind(story.getType());
    if (auto* popup = pushScene<VLUiSceneRewardPopup>()) {
        popup->setEpisodeGetPopup(this, kind ? kind->icon : "", story.getTitle());
    }
    redrawEpisodeList();
}

void VLUiSceneRewardPopup::setEpisodeGetPopup(VLUiSceneEpisode* episodes, const std::string& imagePath,
                                              const std::string& name) {
    // The reward popup may outlast the story popup, hence the weak reference: the right button
    // then only closes the reward. The left button is given a text and no action of its own.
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
