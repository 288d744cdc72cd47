/*
 * Builds the rows through which adoption points are earned, one for each of the dog's conditions
 * found in the table. A condition is either a video or a payment, and the row's look and tap
 * follow from that and from whether it can be used now. A video row that is cooling down is
 * remembered in coolingRow_, so updateCoolTime() can rewrite its countdown each frame without
 * drawing the whole screen, until the time is up and one full redraw frees it.
 */
#include "data/text_loader.h"
#include "data/unique_dog_take_condition_loader.h"
#include "model/game_money.h"
#include "model/saturate.h"
#include "progress/gaevolution_progress.h"
#include "scenes/unique/adoption_scene.h"
#include "ui/ui_helper.h"

namespace {

constexpr char kVideoCondition[] = "movie";

std::string nameOf(const UniqueDogTakeConditionBundle& condition) {
    return textOf("Name_" + condition.getConditionType());
}

/// Sets everything that tells a video from a payment, and a row that can be used from one that cannot.
void dress(UiRef row, bool isVideo, bool isUsable) {
    // Only a video counts down. A payment out of reach, with both flags false, shows the disabled
    // background and the off button, but keeps its title, its points and its money button.
    const bool isCountingDown = isVideo && !isUsable;
    row["name_bg_ad"].show(isVideo && isUsable);
    row["name_bg_bone"].show(!isVideo && isUsable);
    row["name_bg_disable"].show(!isUsable);
    row["name_button_off"].show(!isUsable);
    row["name_button_ad"].show(isVideo);
    row["name_button_bone"].show(!isVideo);
    row["name_title_2"].show(!isVideo);
    row["name_text_1"].show(!isCountingDown);
    row["name_ad_parent"].show(isCountingDown);
}

void drawCountdown(UiRef row) {
    // The cast clamps a time too long for an int instead of letting it wrap.
    const int seconds = saturatedCast<int>(GaevolutionProgress::getInstance()->getDt());
    row["name_cooltime_text"].text(textOf("CoolTime") + " " + UiHelper::timeToString(seconds));
}

}  // namespace

void VLUiSceneGaevolutionDoing::drawConditionList(const UniqueDogPtr& dog) {
    std::vector<std::shared_ptr<Condition>> conditions;
    for (const std::string& keycode : dog->TakeConditions) {
        // Conditions missing from the table are dropped before the rows are made, so row i and
        // condition i belong together.
        if (auto condition = UniqueDogTakeConditionLoader::getInstance()->getBundle(keycode)) {
            conditions.push_back(std::move(condition));
        }
    }
    // Forgets the row of the last drawing; drawVideoRow() sets it again only if the video is still
    // cooling down. If it stayed set after the time ran out, updateCoolTime() would redraw the
    // screen in every frame.
    coolingRow_ = {};
    const auto rows = makeRows("name_scrollview", "name_group", static_cast<int>(conditions.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) drawGaevolutionTakeConditionGroup(dog, *conditions[i], rows[i]);
}

void VLUiSceneGaevolutionDoing::drawGaevolutionTakeConditionGroup(const UniqueDogPtr& dog, const Condition& condition,
                                                                  UiRef row) {
    row["name_name"].text(nameOf(condition));
    row["name_icon"].picture(condition.getIcon());
    row["name_text_1"].text("<d_color_red>+" + std::to_string(condition.getRewardPoint()) + textOf("AdoptPoint"));
    row["name_text_2"].text(condition.getDescription());
    if (condition.getConditionType() == kVideoCondition) {
        drawVideoRow(dog, condition, row);
    } else {
        drawMoneyRow(dog, condition, row);
    }
}

void VLUiSceneGaevolutionDoing::drawMoneyRow(const UniqueDogPtr& dog, const Condition& condition, UiRef row) {
    // For a payment, the condition's type is itself the id of the money it costs.
    const std::string& moneyId = condition.getConditionType();
    const bool isAffordable = GameMoneyController::getInstance()->checkGameMoneyUse(moneyId, condition.getCostCount());
    // Once the points are complete, payments close even if the player could afford them.
    const bool isUsable = isAffordable && !hasAllAdoptPoints(*dog);
    dress(row, false, isUsable);
    row["name_button_bone"].picture(GameMoneyController::getGameMoneyImagePath(moneyId));
    row["name_price"].amount(condition.getCostCount());
    const UiRef button = row["name_button"].clearTap();
    if (isUsable) button.onTap([dog, condition] { buyPoints(*dog, condition); });
}

void VLUiSceneGaevolutionDoing::drawVideoRow(const UniqueDogPtr& dog, const Condition& condition, UiRef row) {
    const bool isUsable = !isVideoCoolingDown();
    dress(row, true, isUsable);
    row["name_price"].text(isUsable ? nameOf(condition) : textOf("FreePrice_Wait"));
    // Bound in both states, since offerVideo() tests the cool time itself and ignores a tap during
    // the countdown.
    row["name_button"].onTap([this, dog, points = condition.getRewardPoint()] { offerVideo(dog, points); });
    if (isUsable) return;
    coolingRow_ = row;
    drawCountdown(row);
}

void VLUiSceneGaevolutionDoing::updateCoolTime() {
    if (!coolingRow_) return;
    if (isVideoCoolingDown()) {
        drawCountdown(coolingRow_);
    } else {
        // Gives the row back its usable look and empties coolingRow_, so this branch runs once for
        // each cool time.
        redraw();
    }
}

bool VLUiSceneGaevolutionDoing::isVideoCoolingDown() {
    return GaevolutionProgress::getInstance()->getDt() > 0;
}
