/*
 * Draws the mission list and pays out the missions that have reached their target. The list makes
 * one row per mission; drawing a row brings its gauge up to date, works out the mission's state
 * and lets that state decide which parts show. A tap on a reached row pays the reward, moves the
 * mission up a level and draws the same row again. Level and value are kept in MissionProgress and
 * targets in MissionLoader, so a row can be redrawn from them at any time.
 */
#include "data/mission_loader.h"
#include "data/text_loader.h"
#include "model/dog_collection.h"
#include "model/game_money.h"
#include "progress/log_progress.h"
#include "progress/mission_progress.h"
#include "save/save_sync.h"
#include "scenes/play/mission_state.h"
#include "scenes/play/play_scene.h"
#include "scenes/shared/coupon_foot.h"
#include "scenes/shared/feedback.h"
#include "ui/ui_helper.h"

namespace {

void drawProgress(UiRef row, const ProgressGauge& progress, MissionState state) {
    const VLUiObject* bar = row["name_gauge_active"].show(state == MissionState::Running);
    const VLUiObject* label = row["name_gauge_value"].show(state != MissionState::AllDone);
    row["name_gauge_full"].show(state == MissionState::Reached);
    row["name_gauge_done"].show(state == MissionState::AllDone);
    // A finished mission has no further target to measure against, and the gauge needs both of its
    // nodes, so nothing is set up if either is missing.
    if (state == MissionState::AllDone || !bar || !label) return;
    TUiSimpleGauge().setBase(TUiSimpleGauge::TEXT_VALUE_MAX, progress.value, progress.maxValue,
                             bar->getDynamicSpriteAdvance(), label->getTextAdvance());
}

void drawReward(UiRef reward, const MissionInfoBundle& mission, bool isOffered) {
    reward.show(isOffered);
    reward["name_reward_icon"].show(isOffered).picture(GameMoneyController::getGameMoneyImagePath(mission.getReward()));
    reward["name_reward_value"].text(isOffered ? std::to_string(mission.getValue()) : "-");
}

}  // namespace

MissionState missionStateOf(MissionType type) {
    const auto* progress = MissionProgress::getInstance();
    const auto* level = MissionLoader::getInstance()->getMissionDataBundle(type, progress->getLevel(type));
    // Having no data for the current level means that the last level has been passed. Otherwise a
    // value equal to the target is enough: 10 of 10 is Reached, 9 of 10 is Running.
    if (!level) return MissionState::AllDone;
    return progress->getValue(type) >= level->getMaxValue() ? MissionState::Reached : MissionState::Running;
}

void VLUiSceneBase::redrawMissionList() {
    const auto& missions = MissionLoader::getInstance()->getMissionInfoBundles();
    const auto rows = makeRows("name_mission_scrollview", "name_mission_group", std::ssize(missions));
    auto row = rows.begin();
    for (const auto& [keycode, mission] : missions) drawMissionGroup(*mission, *row++);
    bindCouponFoot(ui("name_mission_foot"), "coupon06");
}

void VLUiSceneBase::drawMissionGroup(const MissionInfoBundle& mission, UiRef row) {
    const auto data = MissionProgress::getInstance()->getData(mission.Type);
    if (!data) return;
    // Nothing counts new dogs: level n of that series is met by having met the dog of level n.
    const bool hasMetDog = DogCollection::getInstance()->getMaxCollectDogLevel() >= data->level;
    // This must come before the call to missionStateOf, which reads the mission's value from
    // MissionProgress and not from the row.
    if (mission.Type == MissionType::newdog && hasMetDog) data->gauge.value = 1;
    data->gauge.maxValue = MissionLoader::getInstance()->getMaxValue(mission.Type, data->level);

    const MissionState state = missionStateOf(mission.Type);
    row["name_bg_able"].show(state != MissionState::AllDone);
    row["name_bg_disable"].show(state == MissionState::AllDone);
    row["name_icon"].picture(mission.getIcon());
    row["name_text"].text(mission.getText());
    drawReward(row["name_reward_parent"], mission, state != MissionState::AllDone);
    drawProgress(row, data->gauge, state);
    // The handler keeps a reference to the mission, so the loader's bundle has to outlive the row.
    // Redrawing after the payment shows the next level and hides the button again if that level is
    // not reached yet.
    row["name_button"].show(state == MissionState::Reached).onTap([this, &mission, row] {
        takeMissionReward(mission);
        drawMissionGroup(mission, row);
    });
}

void VLUiSceneBase::takeMissionReward(const MissionInfoBundle& mission) {
    // The state is checked again at the tap, so a button that is still on screen cannot pay for a
    // level that is not reached.
    if (missionStateOf(mission.Type) != MissionState::Reached) return;
    MissionData& data = *MissionProgress::getInstance()->getData(mission.Type);
    // Only the target is taken off, so a surplus counts towards the next level: 130 against a
    // target of 100 leaves 30. The subtraction must precede the level step, or the next level's
    // target would be taken instead.
    data.gauge.value -= MissionLoader::getInstance()->getMaxValue(mission.Type, data.level);
    ++data.level;
    GameMoneyController::getInstance()->addGameMoney(mission.getReward(), mission.getValue());
    LogProgress::getInstance()->addMoneyGetLog("Mission", mission.getReward(), mission.getValue());
    UiHelper::runTextReaction(getEffectParent2(), textOf("MissionRewardMsg"), kSuccessColor);
    sound::play(sound::kPurchase);
    redrawTopMoney();
    ::save(SaveDataType::GameMoney);
    ::save(SaveDataType::Mission);
}
