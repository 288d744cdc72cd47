// The stroll's menu: its buttons, the choice of a stage, and the waits that it shows.

#include "data/text_loader.h"
#include "model/dog_stroll_manager.h"
#include "progress/common_progress.h"
#include "scenes/main_state.h"
#include "scenes/service/option_scene.h"
#include "scenes/shared/burn_in.h"
#include "scenes/shared/coupon_foot.h"
#include "scenes/stroll/costume_shop.h"
#include "scenes/stroll/stroll_common.h"
#include "scenes/stroll/stroll_scene.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

namespace {

/// By stage.
constexpr int kPageOfStage[kStageCount] = {1, 2, 2, 1};

UiRef stageCard(const VLUiScene& popup, int stage) {
    return popup.ui("name_parent_" + std::to_string(stage));
}

// Page 1 holds stages 1 and 4, page 2 holds stages 2 and 3. Only the arrow that leads to the other
// page is shown.
void showStagePage(const VLUiScene& popup, int selectPage) {
    popup.ui("name_next_button").show(selectPage == 1);
    popup.ui("name_back_button").show(selectPage == 2);
    for (int stage = 1; stage <= kStageCount; ++stage) {
        stageCard(popup, stage).show(kPageOfStage[stage - 1] == selectPage);
    }
}

std::string waitText(float seconds) {
    return UiHelper::timeToString(saturatedCast<std::int64_t>(seconds));
}

// The jump list belongs to the shared manager, not to this scene, so it is cleared by hand on the
// way out.
void returnToField() {
    DogStrollManager::getInstance()->clearJumpList();
    setMainStateNext(MainState::GamePlay);
}

}  // namespace

void VLUiSceneStroll::bindMenuButtons() {
    ui("name_base_button").onTap(returnToField);
    for (const StrollSideScene::Tab& tab : StrollSideScene::tabs()) {
        // The tab is captured by copy, since the tap comes long after the loop variable is gone.
        ui(tab.button).onTap([this, tab] { StrollSideScene::open(tab, this); });
    }
    ui("name_push_button").onTap([this] { createStrollSelectPopup(); });
    ui("name_auto_stroll_button").onTap([this] { createAutoStrollPopup(); });
    ui("name_topmenu_config_icon").onTap([this] {
        if (auto* options = pushScene<VLUiSceneOption>()) options->setState(VLUiSceneOption::Opener::Stroll, this);
    });
}

void VLUiSceneStroll::createStrollSelectPopup() {
    // This button stays in view during the cool time, so a tap that comes too early gets a message
    // in place of the popup.
    if (!strollReady) {
        UiHelper::runTextReaction(effectParent2, textOf("StrollCoolTimeMsg"), kStrollMessageColor);
        return;
    }
    const VLUiScene* popup = pushStagePopup([this](BgType stage) {
        // The ground is laid as soon as the stage is chosen, before the buff offer is checked. An
        // auto stroll leaves the ground as it is.
        ground_.setBgTile(stage);
        checkStrollBuffAd(stage);
    });
    if (popup) bindCouponFoot(stageCard(*popup, 1)["name_foot"], "coupon28");
}

void VLUiSceneStroll::createAutoStrollPopup() {
    // No message is needed here: the button is hidden while the wait runs.
    if (!autoStrollReady) return;
    const VLUiScene* popup = pushStagePopup([this](BgType stage) { startAutoStroll(stage); });
    if (!popup) return;

    // The popup is the one for a normal stroll, so its title, foot and start pictures are changed
    // over to the auto stroll.
    popup->ui("name_title").textKey("Stroll_AutoStroll");
    stageCard(*popup, 1)["name_foot"].hide();
    for (int stage = 1; stage <= kStageCount; ++stage) {
        stageCard(*popup, stage)["name_start_button"].picture("common/ui_common_button_autowalk");
    }
}

// Shared by both kinds of stroll; they differ in the command they pass as start. Returns null if
// the popup could not be pushed, which callers must check.
VLUiScene* VLUiSceneStroll::pushStagePopup(const std::function<void(BgType)>& start) {
    VLUiScene* popup = uiManager().pushScene("scene_stroll_select_popup");
    if (!popup) return nullptr;

    applyBurnInOption(*popup);
    for (int stage = 1; stage <= kStageCount; ++stage) {
        // Both start and the stage number are copied into the handler, because the caller's
        // function object may be gone by the time of the tap.
        stageCard(*popup, stage)["name_start_button"].onTap(guarded([start, stage] {
            // The popup goes first, so that whatever start pushes is not the scene that gets
            // popped.
            uiManager().popScene();
            start(static_cast<BgType>(stage));
        }));
    }
    popup->ui("name_next_button").onTap([popup] { showStagePage(*popup, 2); });
    popup->ui("name_back_button").onTap([popup] { showStagePage(*popup, 1); });
    return popup;
}

void VLUiSceneStroll::updateStrollCoolTime() {
    const float seconds = CommonProgress::getInstance()->getStrollCoolTime();
    // Runs each frame in the menu and during a walk, so the flag that the stroll button reads is
    // at most a frame old.
    strollReady = seconds <= 0;
    ui("name_menu_parent/name_cooltime").text(strollReady ? textOf("StrollCoolTimeDone") : waitText(seconds));
}

// Until the auto stroll is bought its controls stay hidden and its readiness keeps what it was.
void VLUiSceneStroll::updateAutoStrollCoolTime() {
    const UiRef button = ui("name_menu_parent/name_auto_stroll_button");
    const UiRef wait = ui("name_menu_parent/name_auto_cooltime");
    if (strollLevel(StrollUpgradeType::walk_relax) <= 0) {
        button.hide();
        wait.hide();
        return;
    }
    const float seconds = CommonProgress::getInstance()->getAutoStrollCoolTime();
    // Button and wait text take turns: exactly one of them shows once the upgrade is owned.
    autoStrollReady = seconds <= 0;
    button.show(autoStrollReady);
    wait.show(!autoStrollReady);
    if (!autoStrollReady) wait.text(textOf("Stroll_AutoStroll") + " : " + waitText(seconds));
}

void VLUiSceneStroll::updateRedDot() {
    ui("name_menu3_reddot").show(VLUiSceneCostumeShop::isVideoDrawReady());
}
