/*
 * Binds the settings, the links to other popups and the game services to the option layout. Each
 * setting is described by a `Switch`, which one shared routine binds and redraws. The post count
 * comes from a request made on opening, and is passed on to the opener so that its own red dot
 * agrees. Whatever needs an account asks for one before it starts.
 */
#include "scenes/service/option_scene.h"

#include <utility>

#include "account/account_service_manager.h"
#include "account/flows.h"
#include "core/settings.h"
#include "core/version.h"
#include "data/text_loader.h"
#include "platform/google_play_manager.h"
#include "platform/social.h"
#include "progress/game_config_progress.h"
#include "progress/quest_progress.h"
#include "scenes/popups/guide_popup.h"
#include "scenes/popups/post_box.h"
#include "scenes/service/coupon_popup.h"
#include "scenes/service/notice_popup.h"
#include "scenes/service/terms_popup.h"
#include "scenes/shared/burn_in.h"
#include "scenes/shared/coupon_foot.h"
#include "scenes/shared/feedback.h"
#include "scenes/shared/video_offer.h"
#include "ui/content_common.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

/// A setting with two buttons, of which the one for its present state shows and turns it over.
struct VLUiSceneOption::Switch {
    // Shows while the setting is on, so a tap on it turns the setting off; `offButton` is the
    // reverse.
    const char* onButton;
    const char* offButton;
    // Plain function pointers, so the lambdas given for these two can't capture anything and reach
    // the settings through `config()`.
    bool (*isOn)();
    void (*turn)(bool on);
};

namespace {

GameConfigProgress& config() {
    return *GameConfigProgress::getInstance();
}

// Uses nothing of the scene, so a share that completes after the options have closed still counts
// for the quest.
void countShare(ShareResult result) {
    if (result == ShareResult::Success) QuestProgress::getInstance()->addQuestValue(QuestType::share, 1);
}

}  // namespace

bool VLUiSceneOption::initialize() {
    applyBurnInOption(*this);
    setButtons();
    ui("name_version_text").text(getAndroidVersion());
    drawUserId();
    if (hasAccount()) redrawRedDot();
    // Both sign-in marks start hidden. The first tap on the rank or achievement button shows the
    // one that fits.
    ui("name_googleplay_on").hide();
    ui("name_googleplay_off").hide();
    return true;
}

void VLUiSceneOption::setButtons() {
    bindSwitch({"name_music_on_button", "name_music_off_button", [] { return config().getSoundBgm(); },
                [](bool on) { config().setSoundBgm(on, /*save=*/true); }});
    bindSwitch({"name_effect_on_button", "name_effect_off_button", [] { return config().getSoundEffect(); },
                [](bool on) { config().setSoundEffect(on, /*save=*/true); }});
    bindSwitch({"name_fillrect_on_button", "name_fillrect_off_button", [] { return config().getBurnIn(); },
                [](bool on) { config().setBurnIn(on); }});
    bindPopupButtons();
    bindGameServiceButtons();
    ui("name_facebook_button").onTap([this] { shareGame(); });
    ui("name_browser_button").onTap([] { VLUiContentCommon::openURL(settings().helpUrl); });
}

void VLUiSceneOption::bindSwitch(const Switch& option) {
    // Copies the `Switch`, since the caller passes a temporary that is gone long before a tap.
    const auto turn = [this, option](bool on) {
        option.turn(on);
        redrawSwitch(option);
        // One of the switches is the burn-in setting itself, so it is applied again to make the
        // change show on this open scene.
        applyBurnInOption(*this);
    };
    ui(option.onButton).onTap([turn] { turn(false); });
    ui(option.offButton).onTap([turn] { turn(true); });
    redrawSwitch(option);
}

void VLUiSceneOption::redrawSwitch(const Switch& option) {
    ui(option.onButton).show(option.isOn());
    ui(option.offButton).show(!option.isOn());
}

void VLUiSceneOption::bindPopupButtons() {
    bindCouponFoot(ui("name_foot"), "coupon01");
    ui("name_coupon_button").show(areCouponsOffered()).onTap([] {
        // The key is read only in display mode, so an empty one will do here.
        if (auto* popup = pushScene<VLUiSceneCoupon>()) popup->setPopup(/*input=*/true, "");
    });
    ui("name_notice_button").onTap([] {
        if (auto* popup = pushScene<VLUiSceneNoticePopup>()) popup->setNoticeBase();
    });
    ui("name_terms_button").onTap([] {
        if (auto* popup = pushScene<VLUiSceneTermsPopup>()) popup->setOptionView();
    });
    ui("name_guide_button").onTap([this] { openGuide(); });
    ui("name_post_button").onTap([this] { openPostBox(); });
}

void VLUiSceneOption::bindGameServiceButtons() {
    for (const char* name : {"name_rank_icon_1", "name_achieve_icon_1"}) ui(name).hide();
    for (const char* name : {"name_rank_icon_2", "name_achieve_icon_2"}) ui(name).show();
    ui("name_rank_button").onTap([this] { showGameServiceSheet(GooglePlayManager::ShowLeaderboards); });
    ui("name_achieve_button").onTap([this] { showGameServiceSheet(GooglePlayManager::ShowAchievements); });
    ui("name_googleplay_off").onTap([] {
        // Asked again at the tap, because a sign-in may have completed since the button was shown.
        if (!GooglePlayManager::isAuth()) GooglePlayManager::BeginUserInitiatedSignIn();
    });
}

// Without a sign-in the tap only starts one. The sheet does not follow by itself; the player has
// to tap again.
void VLUiSceneOption::showGameServiceSheet(void (*show)(gpg::UICallback)) {
    const bool signedIn = GooglePlayManager::isAuth();
    ui("name_googleplay_on").show(signedIn);
    ui("name_googleplay_off").show(!signedIn);
    if (signedIn) {
        show([](const auto&) {});
    } else {
        GooglePlayManager::BeginUserInitiatedSignIn();
    }
}

void VLUiSceneOption::drawUserId() {
    const UiRef label = ui("name_id_text").show(hasAccount());
    if (hasAccount()) label.text("ID : " + std::to_string(AccountServiceManager::getInstance()->getUserID()));
}

void VLUiSceneOption::redrawRedDot() {
    // The result is ignored: whether or not the request succeeded, the count held by the account
    // manager is drawn.
    PostFlowManager::getUserPostList(guarded([this](const FlowResult&) { drawPostCount(); }));
}

void VLUiSceneOption::drawPostCount() {
    const auto count = AccountServiceManager::getInstance()->getAccountUserPostSize();
    ui("name_reddot").show(count != 0);
    ui("name_reddot_text").number(count);
    // Empty until the opener has called `setState`.
    if (redrawOpener_) redrawOpener_();
}

void VLUiSceneOption::openGuide() {
    // Closes the options before the guide is pushed, so that the guide takes their place instead
    // of lying on top of them.
    uiManager().popScene();
    switch (opener_) {
        case Opener::Field:
            if (auto* guide = pushScene<VLUiSceneGuide>()) guide->setDefaultGuide();
            break;
        case Opener::Stroll: uiManager().pushScene("scene_strollguide_popup"); break;
        case Opener::Hotel: uiManager().pushScene("scene_hotelguide_popup"); break;
    }
}

// A failed request still opens the box, which fetches its own list and decides by that.
void VLUiSceneOption::openPostBox() {
    // The order matters: without an account the function returns before the flag is set. After
    // that, `exchange` sets the flag and tells whether it was set already, so a second tap during
    // the request does nothing and only one box opens.
    if (!requireAccount() || std::exchange(postRequestPending_, true)) return;
    PostFlowManager::checkTimePost(guarded([this](const FlowResult&) {
        // Cleared on failure too, or the button would stay dead after one failed request.
        postRequestPending_ = false;
        if (auto* box = pushScene<VLUiScenePost>()) box->setParent(this);
    }));
}

void VLUiSceneOption::shareGame() {
    if (!requireAccount()) return;
    auto* weibo = WeiboManager::getInstance();
    weibo->initializeWeibo();
    // Checked before the share starts, so that the player gets a notice when Weibo can't share.
    if (!weibo->canSharePhoto()) {
        UiHelper::runTextReaction(ui("name_effect_parent2"), textOf("Photo_NeedTwitterApp"), kNoticeColor);
        return;
    }
    const std::string text =
        textOf("sharp_Halvorine") + " " + settings().storeUrl + " " + textOf("FacebookShareImageText");
    weibo->startWeiboPhotoUrl(text, textOf("FacebookShareImageImage"), countShare);
}
