/*
 * Draws the share board from the day's stored shares. Nothing here changes that record: a payment
 * elsewhere calls `requestRedraw`, and the next `update` redraws slots, gauge and extra reward
 * together.
 */
#include "scenes/service/share_board.h"

#include <utility>

#include "scenes/shared/burn_in.h"

namespace {

constexpr int kEffectZOrder = 4999;

bool isSharedToday(SharePhotoType slot) {
    return SharePhotoProgress::getInstance()->isTodayShared(slot);
}

}  // namespace

bool VLUiSceneMaskKingPopup::initialize() {
    applyBurnInOption(*this);
    createEffectParent();
    createButtons();
    redraw();
    return true;
}

void VLUiSceneMaskKingPopup::createEffectParent() {
    effectParent_ = getUiObjectByName("name_effect_parent2");
    // A layout without this node gets one in the middle of the view, with a high z-order to put
    // notices above the rest.
    if (effectParent_) return;
    auto* node = engine::make<engine::Node>();
    node->setPosition({engine::kViewSize.width / 2, engine::kViewSize.height / 2});
    addChild(node, kEffectZOrder);
    effectParent_ = node;
}

void VLUiSceneMaskKingPopup::update(float dt) {
    VLUiScene::update(dt);
    // Clears the flag as it reads it, so several requests within a frame cost one redraw.
    if (std::exchange(needsRedraw_, false)) redraw();

    // The time is renewed every frame, so this holds just once after midnight: last seen at
    // 23:59:59, now 00:00:00. The redraw follows a frame later and shows the slots as open again.
    if (!vell_util::isToday(lastSeenTime_)) requestRedraw();
    lastSeenTime_ = vell_util::DateTime();
}

void VLUiSceneMaskKingPopup::redraw() {
    drawSlotStatus(SharePhotoType::Facebook, "left");
    drawSlotStatus(SharePhotoType::Twitter, "center");
    drawSlotStatus(SharePhotoType::Album, "right");
    drawExtraRewardStatus();
}

void VLUiSceneMaskKingPopup::drawSlotStatus(SharePhotoType slot, const std::string& side) {
    const bool shared = isSharedToday(slot);
    ui("name_" + side + "_ready").show(!shared);
    ui("name_" + side + "_received").show(shared);
}

void VLUiSceneMaskKingPopup::drawExtraRewardStatus() {
    const int shareCount = SharePhotoProgress::getInstance()->getTodaySharedCount();
    const bool taken = isSharedToday(SharePhotoType::ExtraReward);
    const bool available = !taken && shareCount >= kChannelCount;
    ui("name_button_extra").show(available);
    ui("name_button_extra_disabled").show(!available);
    ui("name_extra_received").show(taken);
    drawGauge(shareCount);
}

void VLUiSceneMaskKingPopup::drawGauge(int shareCount) {
    const bool full = shareCount >= kChannelCount;
    ui("name_gauge_full").show(full);
    ui("name_gauge_active").show(!full);
    // The cast prevents an integer division: two shares of three fill about 0.67, not 0.
    if (!full) ui("name_gauge_active").gauge(static_cast<float>(shareCount) / kChannelCount);

    for (int dog = 1; dog <= kChannelCount; ++dog) {
        ui("name_gauge_dog_on_" + std::to_string(dog)).show(shareCount >= dog);
        ui("name_gauge_dog_off_" + std::to_string(dog)).show(shareCount < dog);
    }
}
