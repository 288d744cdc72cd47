/*
 * Binds the yard screen's menu buttons and decides when they may act. The side menus are driven by
 * saved flags: a tap writes a flag, and one redraw derives all visibility from them. Post runs
 * through requests whose answers arrive later, so a busy flag and a checked flag keep taps and the
 * automatic opening in step with them. Leaving for the stroll or the hotel goes through a single
 * gate that can refuse.
 */
#include "account/flows.h"
#include "data/text_loader.h"
#include "progress/common_progress.h"
#include "progress/game_config_progress.h"
#include "scenes/play/play_scene.h"
#include "scenes/popups/episode_popup.h"
#include "scenes/popups/post_box.h"
#include "scenes/service/option_scene.h"
#include "scenes/service/package_popups.h"
#include "scenes/service/photo_popup.h"
#include "scenes/shared/feedback.h"
#include "scenes/shared/post_check.h"
#include "scenes/shared/screen_capture.h"
#include "scenes/shared/video_offer.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

namespace {

// One row ties a button to the setter it calls and the value it writes, so a new hide or show
// button needs only a row in the table.
struct SideMenuButton {
    const char* name;
    void (GameConfigProgress::*setHidden)(bool);
    bool hides;
};

constexpr SideMenuButton kSideMenuButtons[] = {
    {"name_left_menu_open_button", &GameConfigProgress::setLeftUiHide, false},
    {"name_left_menu_close_button", &GameConfigProgress::setLeftUiHide, true},
    {"name_right_menu_open_button", &GameConfigProgress::setRightUiHide, false},
    {"name_right_menu_close_button", &GameConfigProgress::setRightUiHide, true},
    {"name_all_button_show", &GameConfigProgress::setAllUiHide, false},
    {"name_right_menu_icon_1", &GameConfigProgress::setAllUiHide, true},
};

}  // namespace

void VLUiSceneBase::createSideMenuButton() {
    for (const SideMenuButton& button : kSideMenuButtons) {
        ui(button.name).onTap([this, button] {
            (GameConfigProgress::getInstance()->*button.setHidden)(button.hides);
            redrawSideMenu();
        });
    }
}

void VLUiSceneBase::redrawSideMenu() {
    const auto* config = GameConfigProgress::getInstance();
    // Hiding everything overrides the two side flags without changing them. If the left menu was
    // closed before, showing everything again brings back its open button, not the menu.
    const bool isShown = !config->getAllUiHide();
    ui("name_left_menu_parent").show(isShown && !config->getLeftUiHide());
    ui("name_left_menu_open_button").show(isShown && config->getLeftUiHide());
    ui("name_right_menu_parent").show(isShown && !config->getRightUiHide());
    ui("name_right_menu_open_button").show(isShown && config->getRightUiHide());
    ui("name_bigpicture_parent_1").show(isShown);
    ui("name_bigpicture_parent_2").show(isShown);
    ui("name_all_button_show").show(!isShown);
}

void VLUiSceneBase::createPostButton() {
    ui("name_topmenu_post_icon").onTap([this] {
        // The account is asked for first, so a refusal does not leave the busy flag set. The
        // exchange then drops further taps until the answer has come.
        if (!requireAccount() || std::exchange(postRequestBusy, true)) return;
        PostFlowManager::checkTimePost(guarded([this](const FlowResult&) {
            // The flag is released and the box opened whatever the result was; an error must not
            // leave the button dead.
            postRequestBusy = false;
            openPostBox();
        }));
    });
}

void VLUiSceneBase::openPostBox() {
    if (auto* box = pushScene<VLUiScenePost>()) box->setBaseParent(this);
}

void VLUiSceneBase::redrawOptionRedDot() {
    // The earlier answer stops counting as soon as a new one is asked for. After a failure the
    // flag stays false, which holds back updateFirstPost, and the red dot keeps its last state.
    postChecked = false;
    fetchPost(guarded([this](const FlowResult& result) {
        if (result.code != ResultCode::kSuccess) return;
        postChecked = true;
        ui("name_post_reddot").show(isPostWaiting());
    }));
}

// Once in a run, waiting post opens by itself, as soon as nothing else has the player's attention.
void VLUiSceneBase::updateFirstPost() {
    auto* common = CommonProgress::getInstance();
    if (common->getFirstPostPopupOpen() || !postChecked || uiManager().isRunningAction() || !isOnTop()) return;
    // The chance is used up even when no post is waiting, so post found by a later check does not
    // open by itself.
    common->setFirstPostPopupOpen(true);
    if (isPostWaiting()) openPostBox();
}

// No package is on sale, so the button stays hidden.
void VLUiSceneBase::createPackageButton() {
    ui("name_package_button").hide().onTap([] { pushScene<VLUiScenePackagePopup>(); });
    ui("name_package_text1").hide();
    ui("name_package_text2").hide();
}

void VLUiSceneBase::createEpisodePopupButton() {
    ui("name_right_menu_icon_3").onTap([] { pushScene<VLUiSceneEpisode>(); });
}

void VLUiSceneBase::createOptionButton() {
    ui("name_right_menu_icon_6").onTap([this] {
        if (auto* options = pushScene<VLUiSceneOption>()) options->setState(VLUiSceneOption::Opener::Field, this);
    });
}

void VLUiSceneBase::createPhotoPopupButton() {
    const auto develop = [this](bool succeeded) {
        // The menus come back before the result is looked at, so a failed capture does not leave
        // the screen posed.
        poseForPhoto(false);
        if (succeeded) {
            pushScene<VLUiScenePhotoPopup>();
        } else {
            UiHelper::runTextReaction(getEffectParent2(), "CAPTURE SCREEN FAILED", kNoticeColor);
        }
    };
    ui("name_topmenu_maskdogking_icon").onTap([this, develop] {
        // The pose has to be in place before the capture starts, and lasts until the callback ends
        // it.
        poseForPhoto(true);
        captureScreen(kScreenshotFile, guarded(develop));
    });
}

void VLUiSceneBase::poseForPhoto(bool isPosing) {
    for (const char* name : {"name_top_menu_parent", "name_bottom_menu_parent", "name_notice_parent"}) {
        // The menus and the stamp take opposite values from one flag, so the picture shows the
        // stamp without the menus.
        ui(name).show(!isPosing);
    }
    ui("name_screenshot_stamp").show(isPosing);
    checkBurnInOption();
}

void VLUiSceneBase::createStrollButton() {
    ui("name_stroll_button").show(hasAnyDog()).onTap([this] { leaveFor(MainState::Stroll); });
}

void VLUiSceneBase::createHotelButton() {
    ui("name_hotel_button").show(hasAnyDog()).onTap([this] { moveHotel(); });
}

void VLUiSceneBase::moveHotel() {
    leaveFor(MainState::Hotel);
}

// Food in the yard refuses the change with a message. An active gift or howling refuses it
// silently, and only with none of the three does the mode change.
void VLUiSceneBase::leaveFor(MainState state) {
    if (!foods.empty()) {
        UiHelper::runTextReaction(getEffectParent2(), textOf("DogEatFoodMsg"), kRefusalColor);
    } else if (!giftShitActive && !howlingActive) {
        setMainStateNext(state);
        sound::play(sound::kButton);
    }
}

// Dogs in the hotel count too. Otherwise a player whose dogs are all there would have no button to
// go and fetch them.
bool VLUiSceneBase::hasAnyDog() {
    return DogManager::getInstance()->getDogCount() > 0 || DogManager::getInstance()->getHotelDogCount() > 0;
}
