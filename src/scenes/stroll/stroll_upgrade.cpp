/*
 * Draws the stroll's upgrades as rows and answers a tap with a purchase or a video offer. Neither
 * a purchase nor the end of a cool time redraws the list at once: both set a flag, which the next
 * update() turns into redrawList(). In between, update() keeps the video rows current, and the
 * marks of watched videos are read and cleared in the stroll scene.
 */
#include "scenes/stroll/stroll_upgrade.h"

#include "model/money_ids.h"
#include "progress/game_config_progress.h"
#include "save/save_sync.h"
#include "scenes/popups/reward_popup.h"
#include "scenes/shared/upgrade_row.h"
#include "ui/ui_manager.h"

namespace {

using Row = UpgradeRow<StrollUpgradeType>;

/// Whichever list the table sells it in, buying Lucky Merge switches it on.
constexpr char kLuckyMergeKeycode[] = "item17";

}  // namespace

bool VLUiSceneStrollUpgrade::initialize() {
    StrollSideScene::initialize();
    redrawList();
    return true;
}

void VLUiSceneStrollUpgrade::update(float dt) {
    VLUiScene::update(dt);
    if (getRefreshUpgradeGroup()) {
        // Cleared before the drawing, so a request made while the list is drawn still counts for
        // the next frame.
        setRefreshUpgradeGroup(false);
        redrawList();
    }
    // Runs after the redraw, so a video row just drawn gets its cool time in the same frame.
    for (const auto& [type, row] : videoRows_) updateVideoRow(type, row);
}

void VLUiSceneStrollUpgrade::redrawList() {
    const auto& upgrades = StrollUpgradeLoader::getInstance()->getUpgradeInfoBundles();
    const auto rows = makeRows("name_upgrade_scrollview", "name_upgrade_group", static_cast<int>(upgrades.size()));
    auto upgrade = upgrades.begin();
    for (const UiRef& row : rows) drawUpgradeGroup(*(upgrade++)->second, row);
    ::save(SaveDataType::Upgrade2);
}

void VLUiSceneStrollUpgrade::drawUpgradeGroup(const StrollUpgradeInfoBundle& upgrade, UiRef row) {
    if (Row::isVideo(upgrade)) {
        // Storing by type replaces the handle of the last drawing, so update() works on the row
        // now in the list.
        videoRows_[upgrade.Type] = row;
        Row::draw(row, upgrade, [this, type = upgrade.Type] { offerVideo(type); });
    } else {
        Row::draw(row, upgrade, [this, upgrade] { buy(upgrade); });
    }
}

void VLUiSceneStrollUpgrade::buy(const StrollUpgradeInfoBundle& upgrade) {
    if (!Row::buy(upgrade, ui("name_effect_parent2"))) return;
    redrawStrollMoney();
    // Only marks the list, since `upgrade` is the copy held by the tap handler now running, and it
    // is read again below.
    setRefreshUpgradeGroup(true);
    if (upgrade.getKeycode() == kLuckyMergeKeycode && upgrade.getCostType() == money::kFootPrints) {
        GameConfigProgress::getInstance()->setCrossGod(true);
        ::save(SaveDataType::Configuration);
    }
    ::save(SaveDataType::GameMoney);
    ::save(SaveDataType::Upgrade2);
}

void VLUiSceneStrollUpgrade::offerVideo(StrollUpgradeType type) {
    if (!Row::canOfferVideo(type)) return;
    auto* offer = pushScene<VLUiSceneRewardPopup>();
    if (!offer) return;
    if (type == StrollUpgradeType::aditem3) {
        offer->setAd3Popup(strollScene(), this);
    } else {
        offer->setAd4Popup(strollScene(), this);
    }
}

void VLUiSceneStrollUpgrade::updateVideoRow(StrollUpgradeType type, UiRef row) {
    // The cool time is tested first because takeWatchedMark() clears the mark it reads: asked too
    // early, it would use the mark up while the row still counts down.
    if (Row::isCoolingDown(type)) {
        Row::showCoolTime(row, type);
    } else if (takeWatchedMark(type)) {
        Row::hideCoolTime(row);
        // Left to the next frame, as update() is still walking videoRows_, which a redraw writes
        // to.
        setRefreshUpgradeGroup(true);
    }
}

// A doubling that no walk has used lapses with this, since its video is on offer again.
bool VLUiSceneStrollUpgrade::takeWatchedMark(StrollUpgradeType type) const {
    VLUiSceneStroll* stroll = strollScene();
    if (!stroll) return false;
    // The same split as in offerVideo(): aditem3 has one mark, and any other video type has the
    // other.
    const bool isDoubling = type == StrollUpgradeType::aditem3;
    const bool wasWatched = isDoubling ? stroll->getFootDoubleOnce() : stroll->getAdGoldShit();
    if (isDoubling) {
        stroll->setFootDoubleOnce(false);
    } else {
        stroll->setAdGoldShit(false);
    }
    return wasWatched;
}
