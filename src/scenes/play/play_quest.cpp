/*
 * Connects the quest progress to the play screen: the button, the cool time gauge, the red dot and
 * the banner for a completed quest. The gauge and the banner check are run each frame and read
 * QuestProgress afresh. Both the top button and the banner lead to the same popup.
 */
#include "progress/common_progress.h"
#include "progress/quest_progress.h"
#include "scenes/play/play_scene.h"
#include "scenes/popups/quest_popup.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

namespace {

constexpr float kBannerDropPoints = 340;

}  // namespace

void VLUiSceneBase::createQuestPopupButton() {
    ui("name_topmenu_quest_icon").onTap([this] { openQuestPopup(); });
}

void VLUiSceneBase::openQuestPopup() {
    if (auto* quest = pushScene<VLUiSceneQuestPopup>()) quest->setBase(this);
}

void VLUiSceneBase::setQuestGauge() {
    const VLUiObject* bar = ui("name_quest_gauge_bg/name_quest_gauge_active");
    questGauge.setDrawSetting(TUiSimpleGauge::TEXT_NONE);
    // A missing bar is passed on as null; the second node is null because this gauge shows no
    // text.
    questGauge.setGaugeNode(bar ? bar->getDynamicSpriteAdvance() : nullptr, nullptr);
}

void VLUiSceneBase::redrawQuestGauge() {
    const float left = QuestProgress::getInstance()->getQuestCoolTime();
    const float full = QuestProgress::getCoolTime();
    // A time left equal to the full time does not count as cooling down, so the gauge shows only
    // strictly between the two ends.
    const bool isCoolingDown = left > 0 && left < full;
    ui("name_quest_gauge_bg").show(isCoolingDown);
    if (!isCoolingDown) {
        redrawQuestRedDot();
        return;
    }
    // The gauge fills as the wait runs out: with 450 of 600 seconds left it stands at 150.
    questGauge.setCurrentValue(full - left);
    questGauge.setMaxValue(full);
    questGauge.redrawGauge();
}

void VLUiSceneBase::redrawQuestRedDot() {
    ui("name_quest_reddot").show(QuestProgress::getInstance()->checkCurrentQuestComplete());
}

void VLUiSceneBase::checkQuest() {
    const auto* quests = QuestProgress::getInstance();
    ui("name_quest_spine").show(!quests->getQuestActive() && quests->getQuestCoolTime() <= 0);
}

void VLUiSceneBase::checkQuestDone() {
    auto* common = CommonProgress::getInstance();
    if (common->getQuestDoneUi() || !QuestProgress::getInstance()->checkCurrentQuestComplete()) return;
    const UiRef banner = getUiObjectByName("name_quest_done_group");
    // Returning before the flag is set leaves the banner pending, so it can still appear in a
    // later frame once the popup is no longer on top.
    if (!banner || uiManager().isTopScene(VLUiSceneQuestPopup::kKeycode)) return;
    // From here on the check above ends early, which keeps the banner from starting again in each
    // frame.
    common->setQuestDoneUi(true);
    UiHelper::runQuestDoneUiShow(banner);
    banner["name_button"].onTap([this] {
        resetQuestDoneUi();
        openQuestPopup();
    });
}

void VLUiSceneBase::resetQuestDoneUi() {
    VLUiObject* banner = ui("name_quest_done_group");
    // The visibility check also protects the position: a second call would otherwise raise the
    // banner by another 340 points.
    if (!banner || !banner->isVisible()) return;
    banner->setPositionY(banner->getPositionY() + kBannerDropPoints);
    banner->setVisible(false);
}
