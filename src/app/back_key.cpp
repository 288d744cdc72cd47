/*
 * Decides what a press of the back key means, from the keycode of the top scene. Scenes whose
 * answer depends on their state, or that must act first, have a function in a table of rules; the
 * others are looked up in a plain list of scenes to close. The functions may change a scene
 * themselves, but popping the top scene and showing the quit prompt are left to the caller through
 * the answer.
 */
#include "app/back_key.h"

#include <algorithm>
#include <string_view>

#include "scenes/hotel/hotel_scene.h"
#include "scenes/play/play_scene.h"
#include "scenes/popups/episode_popup.h"
#include "scenes/stroll/costume_shop.h"
#include "scenes/stroll/stroll_reward.h"
#include "ui/ui_manager.h"

namespace ui_backbutton {
namespace {

Answer getBackButtonProcessingByCurrentUIWithSceneBase(VLUiScene* top) {
    auto* yard = dynamic_cast<VLUiSceneBase*>(top);
    if (!yard) return Answer::Nothing;
    // The press that finds a menu open closes it, and the next one, with no menu left, asks about
    // quitting.
    if (yard->getMenuState() == VLUiSceneBase::Menu::None) return Answer::QuitPrompt;
    yard->closeMenu();
    return Answer::MenuClosed;
}

Answer getBackButtonProcessingByCurrentUIWithSceneEpisode(VLUiScene* top) {
    const auto* episodes = dynamic_cast<VLUiSceneEpisode*>(top);
    // `&&` binds tighter than `?:`, so the key is ignored only if the cast succeeds and
    // `getIsShowAd` is true. A failed cast still pops, unlike in the rules for the yard, the
    // stroll and the hotel.
    return episodes && episodes->getIsShowAd() ? Answer::Nothing : Answer::Pop;
}

Answer getBackButtonProcessingByCurrentUIWithSceneStroll(VLUiScene* top) {
    auto* stroll = dynamic_cast<VLUiSceneStroll*>(top);
    if (!stroll) return Answer::Nothing;
    if (stroll->getIsMenuState()) return Answer::QuitPrompt;
    // The scene handles the rest of the stop itself. Answering `Pop` here would close it without
    // waiting for that.
    stroll->askToStop();
    return Answer::Nothing;
}

Answer getBackButtonProcessingByCurrentUIWithSceneCommonPopup(VLUiScene*) {
    return Answer::Pop;
}

Answer getBackButtonProcessingByCurrentUIWithSceneStrollResultPopup(VLUiScene* top) {
    auto* popup = dynamic_cast<VLUiSceneStrollReward*>(top);
    // A popup with no stroll scene behind it has nothing to lead on to, so it closes like an
    // ordinary one.
    if (!popup || !popup->getStrollScene()) return Answer::Pop;
    // Only the buttons of a result or a box lead on to the next box, and in the end back to the menu.
    if (popup->getType() == ResultType::AddTimeOffer) popup->declineAddTime();
    return Answer::Nothing;
}

Answer getBackButtonProcessingByCurrentUIWithSceneStrollCostumeShopPopup(VLUiScene* top) {
    const auto* shop = dynamic_cast<VLUiSceneCostumeShop*>(top);
    // As with the episodes, the popup stays while `getIsShowAd` is true and is popped otherwise.
    return shop && shop->getIsShowAd() ? Answer::Nothing : Answer::Pop;
}

Answer getBackButtonProcessingByCurrentUIWithSceneHotel(VLUiScene* top) {
    auto* hotel = dynamic_cast<VLUiSceneHotel*>(top);
    if (!hotel) return Answer::Nothing;
    // Select mode takes one press to leave; the press after that brings the quit prompt.
    if (!hotel->isSelectMode()) return Answer::QuitPrompt;
    hotel->setSelectMode(false);
    return Answer::Nothing;
}

Answer getBackButtonProcessingByCurrentUIWithSceneGaevolution(VLUiScene*) {
    // The yard is not the top scene here, so it is searched for by type. Its menu texts are set
    // before the caller pops the top scene, and without a yard the key still pops.
    if (auto* yard = findScene<VLUiSceneBase>()) {
        yard->setMenu2ButtonTextOn(true);
        yard->closeMenu2Text();
    }
    return Answer::Pop;
}

// `decide` gets the top scene, which is not null, but has to check its class itself, as the
// keycode is just text.
struct Rule {
    std::string_view keycode;
    Answer (*decide)(VLUiScene* top);
};

// This table is searched before the list below, so a keycode entered in both would follow its rule
// here and the other entry would have no effect.
constexpr Rule kRules[] = {
    {"scene_base", getBackButtonProcessingByCurrentUIWithSceneBase},
    {"scene_episode_popup", getBackButtonProcessingByCurrentUIWithSceneEpisode},
    {"scene_stroll", getBackButtonProcessingByCurrentUIWithSceneStroll},
    {"scene_common_popup", getBackButtonProcessingByCurrentUIWithSceneCommonPopup},
    {"scene_stroll_result_popup", getBackButtonProcessingByCurrentUIWithSceneStrollResultPopup},
    {"scene_costume_shop", getBackButtonProcessingByCurrentUIWithSceneStrollCostumeShopPopup},
    {"scene_hotel", getBackButtonProcessingByCurrentUIWithSceneHotel},
    {"scene_gaevolution", getBackButtonProcessingByCurrentUIWithSceneGaevolution},
};

/// The scenes that the key simply closes. One in neither list must be left by its own buttons.
constexpr std::string_view kClosedByBackKey[] = {
    "scene_option_popup",
    "scene_stroll_upgrade",
    "scene_stroll_costume",
    "scene_exit_popup",
    "scene_coupon_popup",
    "scene_guide_popup",
    "scene_post_popup",
    "scene_strollguide_popup",
    "scene_offline_popup",
    "scene_star_info_popup",
    "scene_collection_info_popup",
    "scene_stroll_select_popup",
    "scene_notice_popup",
    "scene_hotel_extend_popup",
    "scene_copy_machine_popup",
    "scene_copy_result_popup",
    "scene_photo_popup",
    "scene_maskdogking_popup",
    "scene_photo_reward_result",
    "scene_quest_popup",
    "scene_quest_result_popup",
    "scene_gaevolution_previous",
    "scene_gaevolution_doing",
    "scene_gaevolution_complete",
    "scene_contentinfo_popup",
    "scene_package_popup",
    "scene_sns_select_popup",
    "scene_gaevolutionguide_popup",
    "scene_limited_package_popup",
};

}  // namespace

Answer getBackButtonProcessingByCurrentUI() {
    VLUiScene* top = uiManager().getTopScene();
    if (!top) return Answer::Nothing;
    const std::string_view keycode = top->getKeycode();
    const Rule* rule = std::ranges::find(kRules, keycode, &Rule::keycode);
    if (rule != std::end(kRules)) return rule->decide(top);
    // A keycode found in neither place leaves the key without effect, so a new scene that should
    // close on it has to be added to one of them.
    return std::ranges::count(kClosedByBackKey, keycode) > 0 ? Answer::Pop : Answer::Nothing;
}

}  // namespace ui_backbutton
