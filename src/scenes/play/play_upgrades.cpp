/*
 * Shows the upgrade list, handles taps on its rows and ends the boosts of the two videos. A row's
 * command leads either to buyUpgrade, which pays, or to offerUpgradeVideo, which opens a popup.
 * updateAdCoolTime works alongside: it clears a boost whose cool time has run out and, once
 * upgradeListBuilt is set, keeps the waiting rows current.
 */
#include "model/money_ids.h"
#include "progress/common_progress.h"
#include "save/save_sync.h"
#include "scenes/play/play_scene.h"
#include "scenes/popups/reward_popup.h"
#include "scenes/shared/coupon_foot.h"
#include "scenes/shared/upgrade_row.h"
#include "ui/ui_manager.h"

namespace {

using Row = UpgradeRow<UpgradeType>;

constexpr std::pair<UpgradeType, const char*> kVideoRows[] = {
    {UpgradeType::aditem1, "name_upgrade_group_1"},
    {UpgradeType::aditem2, "name_upgrade_group_2"},
};

}  // namespace

void VLUiSceneBase::redrawUpgradeList() {
    const auto& upgrades = UpgradeLoader::getInstance()->getUpgradeInfoBundles();
    const auto rows = makeRows("name_upgrade_scrollview", "name_upgrade_group", std::ssize(upgrades));
    upgradeListBuilt = true;
    auto row = rows.begin();
    // The row iterator has no end check, as makeRows was asked for exactly one row per upgrade.
    for (const auto& [keycode, upgrade] : upgrades) drawUpgradeGroup(*upgrade, *row++);
    bindCouponFoot(ui("name_upgrade_foot"), "coupon05");
    ::save(SaveDataType::Upgrade);
}

void VLUiSceneBase::drawUpgradeGroup(const UpgradeInfoBundle& upgrade, UiRef row) {
    // The command keeps a reference, so the bundle has to outlive the row.
    const auto command = [this, &upgrade] {
        if (Row::isVideo(upgrade)) {
            offerUpgradeVideo(upgrade.Type);
        } else {
            buyUpgrade(upgrade);
        }
    };
    // Auto howling is of no use without the howling.
    const bool isLocked = upgrade.getKeycode() == "item11" && !skills_.howling.isOwned();
    // The lock is judged only while drawing, so a newly bought howling frees the row of item11 at
    // the next redraw.
    Row::draw(row, upgrade, command, isLocked);
}

void VLUiSceneBase::buyUpgrade(const UpgradeInfoBundle& upgrade) {
    if (!Row::buy(upgrade, getEffectParent2())) return;
    redrawTopMoney();
    redrawFoodValue();
    setRefreshUpgradeGroup(true);
    if (upgrade.getCostType() == money::kPoop) setAllSkillVisible(upgrade.Type, true);
    ::save(SaveDataType::GameMoney);
    ::save(SaveDataType::Upgrade);
}

void VLUiSceneBase::offerUpgradeVideo(UpgradeType type) {
    auto* offer = Row::canOfferVideo(type) ? pushScene<VLUiSceneRewardPopup>() : nullptr;
    // Null covers both a video that can't be offered now and a popup that failed to open.
    if (!offer) return;
    if (type == UpgradeType::aditem1) {
        offer->setAd1Popup(this);
    } else {
        offer->setAd2Popup(this);
    }
}

// The cool time of the first video is also the length of its double bones, which end whether or not anyone looks.
void VLUiSceneBase::updateAdCoolTime() {
    auto* common = CommonProgress::getInstance();
    // Both results are taken before the flags are cleared below. The cleared flag makes them false
    // on the next call, so the list is redrawn when a boost ends and not on each call.
    const bool hasBonesEnded = common->getAdDoubleBoneActive() && !Row::isCoolingDown(UpgradeType::aditem1);
    const bool hasPoopEnded = getAdGoldShit() && !Row::isCoolingDown(UpgradeType::aditem2);
    if (hasBonesEnded) common->setAdDoubleBoneActive(false);
    if (hasPoopEnded) setAdGoldShit(false);
    if (!upgradeListBuilt) return;

    if (hasBonesEnded || hasPoopEnded) redrawUpgradeList();
    for (const auto& [video, row] : kVideoRows) {
        if (Row::isCoolingDown(video)) Row::showCoolTime(ui(row), video);
    }
}
