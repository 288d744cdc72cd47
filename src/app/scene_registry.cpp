/*
 * Tells the UI manager which C++ class to make for a scene, so that pushing the scene yields an
 * object with its own behaviour and not a plain `VLUiScene`. The registration takes no keycode as
 * an argument: the class alone stands for its scene. It runs once, during the game's start, and
 * the scenes themselves are made later, when a mode or another screen pushes them.
 */
#include "app/registries.h"
#include "scenes/hotel/copy_machine_popup.h"
#include "scenes/hotel/copy_result_popup.h"
#include "scenes/hotel/extend_popup.h"
#include "scenes/hotel/hotel_guide.h"
#include "scenes/hotel/hotel_scene.h"
#include "scenes/play/play_scene.h"
#include "scenes/popups/cartoon_input_popup.h"
#include "scenes/popups/cartoon_popup.h"
#include "scenes/popups/content_info_popup.h"
#include "scenes/popups/dig_popup.h"
#include "scenes/popups/episode_popup.h"
#include "scenes/popups/guide_popup.h"
#include "scenes/popups/post_box.h"
#include "scenes/popups/quest_popup.h"
#include "scenes/popups/reward_popup.h"
#include "scenes/service/coupon_popup.h"
#include "scenes/service/macro_popup.h"
#include "scenes/service/notice_popup.h"
#include "scenes/service/option_scene.h"
#include "scenes/service/package_popups.h"
#include "scenes/service/photo_popup.h"
#include "scenes/service/share_board.h"
#include "scenes/service/star_popup.h"
#include "scenes/service/terms_popup.h"
#include "scenes/service/title_scene.h"
#include "scenes/stroll/costume_room.h"
#include "scenes/stroll/costume_shop.h"
#include "scenes/stroll/stroll_guide.h"
#include "scenes/stroll/stroll_reward.h"
#include "scenes/stroll/stroll_scene.h"
#include "scenes/stroll/stroll_upgrade.h"
#include "scenes/unique/adopted_scene.h"
#include "scenes/unique/adoption_guide.h"
#include "scenes/unique/adoption_scene.h"
#include "scenes/unique/preview_scene.h"
#include "scenes/unique/unique_book_scene.h"
#include "scenes/unique/unique_list_scene.h"
#include "ui/ui_manager.h"

// Has to run before the first of these scenes is pushed, which happens when the state machine
// enters the title. A new scene class needs its header above and a line here; without the line,
// its keycode would open as a plain `VLUiScene` that lacks the class's methods.
void test_ui_creatores::initializeCreatores() {
    VLUiManager& manager = uiManager();

    // The title and the field.
    manager.addSceneClass<VLUiSceneTitle>();
    // The main screen of the GamePlay state. With the stroll and hotel scenes it is on the white
    // list that `protectModeScenes` fills.
    manager.addSceneClass<VLUiSceneBase>();

    // Offers, quests and guides.
    manager.addSceneClass<VLUiSceneRewardPopup>();
    // Pushed over the field when that mode starts and the guide flag in the game's configuration
    // is not set.
    manager.addSceneClass<VLUiSceneGuide>();
    manager.addSceneClass<VLUiSceneQuestPopup>();
    manager.addSceneClass<VLUiSceneContentInfoPopup>();
    manager.addSceneClass<VLUiSceneDigPopup>();

    // The stroll.
    manager.addSceneClass<VLUiSceneStroll>();
    manager.addSceneClass<VLUiSceneStrollReward>();
    manager.addSceneClass<VLUiSceneStrollUpgrade>();
    manager.addSceneClass<VLUiSceneCostume>();
    manager.addSceneClass<VLUiSceneCostumeShop>();
    // Pushed over the stroll scene on entering that mode while the stroll guide flag is not set.
    manager.addSceneClass<VLUiSceneStrollGuide>();

    // The hotel.
    manager.addSceneClass<VLUiSceneHotel>();
    // Plays the same part for the hotel, under a flag of its own.
    manager.addSceneClass<VLUiSceneHotelGuide>();
    manager.addSceneClass<VLUiSceneHotelExtendPopup>();
    manager.addSceneClass<VLUiSceneCopyMachinePopup>();
    manager.addSceneClass<VLUiSceneCopyResultPopup>();

    // The unique dogs.
    manager.addSceneClass<VLUiSceneGaevolution>();
    manager.addSceneClass<VLUiSceneGaevolutionPrevious>();
    manager.addSceneClass<VLUiSceneGaevolutionDoing>();
    manager.addSceneClass<VLUiSceneGaevolutionComplete>();
    manager.addSceneClass<VLUiSceneGaevolutionGuide>();
    manager.addSceneClass<VLUiSceneUDogCollection>();

    // Posts and stories.
    manager.addSceneClass<VLUiScenePost>();
    manager.addSceneClass<VLUiSceneEpisode>();
    manager.addSceneClass<VLUiSceneCartoon>();
    manager.addSceneClass<VLUiSceneCartoonInputPopup>();

    // Options, coupons, sharing and the shop.
    manager.addSceneClass<VLUiSceneOption>();
    manager.addSceneClass<VLUiSceneTermsPopup>();
    manager.addSceneClass<VLUiSceneNoticePopup>();
    manager.addSceneClass<VLUiSceneCoupon>();
    manager.addSceneClass<VLUiSceneMacro>();
    manager.addSceneClass<VLUiScenePhotoPopup>();
    manager.addSceneClass<VLUiSceneMaskKingPopup>();
    manager.addSceneClass<VLUiScenePhotoRewardPopup>();
    manager.addSceneClass<VLUiSceneStar>();
    manager.addSceneClass<VLUiScenePackagePopup>();
    manager.addSceneClass<VLUiSceneLimitedPackagePopup>();
}
