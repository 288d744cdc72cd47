/*
 * Shows the skills that the player owns and keeps their switches in step with the saved
 * configuration. Player taps, purchases and the start of play all end in the same switch
 * functions, which draw the switch and store its setting, and for some skills also set a flag in
 * the scene. Auto fusion and stop fusion oppose each other, so a tap that turns one on turns the
 * other off first. The slots must be filled before any of this runs.
 */
#include "progress/game_config_progress.h"
#include "save/save_sync.h"
#include "scenes/play/play_scene.h"

namespace {

GameConfigProgress& config() {
    return *GameConfigProgress::getInstance();
}

}  // namespace

void VLUiSceneBase::setAllSkillGauge() {
    skills_.gift.bindGauge(skill1Gauge);
    skills_.howling.bindGauge(skill2Gauge);
    skills_.autoFusion.bindGauge(skill4Gauge);
    skills_.autoFood.bindGauge(skill5Gauge);
}

// A switch that has just been bought, or bought up, comes on.
void VLUiSceneBase::setAllSkillVisible(UpgradeType type, bool bought) {
    // This is true for the one skill just bought; the others fall back to their saved setting, so
    // a purchase does not disturb them.
    const auto isNew = [&](UpgradeType skill) { return bought && type == skill; };
    if (skills_.gift.isOwned()) skills_.gift.showGauge(skill1Gauge);
    if (skills_.howling.isOwned()) skills_.howling.showGauge(skill2Gauge);
    if (skills_.autoFusion.isOwned()) skills_.autoFusion.showGauge(skill4Gauge);
    if (skills_.autoFood.isOwned()) skills_.autoFood.showGauge(skill5Gauge);

    switchCrossGod(isNew(UpgradeType::crossgod) || config().getCrossGod());
    switchAutoFusion(isNew(UpgradeType::relax) || config().getAutoFusion());
    switchAutoFood(isNew(UpgradeType::autofood) || config().getAutoFood());
    // Buying stop fusion has to undo the line above, which may just have turned auto fusion on
    // from its saved setting.
    if (isNew(UpgradeType::stopfusion)) switchAutoFusion(false);
    switchStopFusion(isNew(UpgradeType::stopfusion) || config().getStopFusion());
    switchAutoHowling(isNew(UpgradeType::autofever) || config().getAutoHowling());
    switchStopDog(isNew(UpgradeType::stopdog) || config().getStopDog());
}

// The switches that do not save here are written by the ticker within seconds.
void VLUiSceneBase::bindSkillSwitches() {
    skills_.crossGod.onSwitch([this](bool on) { switchCrossGod(on); });
    skills_.autoFood.onSwitch([this](bool on) { switchAutoFood(on); });
    skills_.autoFusion.onSwitch([this](bool on) {
        // The opposite switch goes off first. If it is not owned, that call does nothing.
        if (on) switchStopFusion(false);
        switchAutoFusion(on);
        ::save(SaveDataType::Configuration);
    });
    skills_.stopFusion.onSwitch([this](bool on) {
        if (on) switchAutoFusion(false);
        switchStopFusion(on);
        // Called for both directions. It also covers a player without auto fusion, for whom
        // switchAutoFusion returns before it can drop the pair.
        dropPair();
    });
    skills_.autoHowling.onSwitch([this](bool on) {
        switchAutoHowling(on);
        ::save(SaveDataType::Configuration);
    });
    skills_.stopDog.onSwitch([this](bool on) {
        switchStopDog(on);
        ::save(SaveDataType::Configuration);
    });
}

void VLUiSceneBase::switchCrossGod(bool on) {
    // An unowned skill returns before anything changes, so neither the scene's flag nor the
    // configuration can be on for it through this path. The other switches begin with the same
    // check.
    if (!skills_.crossGod.isOwned()) return;
    skills_.crossGod.showSwitch(on);
    crossGodOn = on;
    config().setCrossGod(on);
}

void VLUiSceneBase::switchAutoFusion(bool on) {
    if (!skills_.autoFusion.isOwned()) return;
    skills_.autoFusion.showSwitch(on);
    autoFusionOn = on;
    config().setAutoFusion(on);
    // A pair already walking together would otherwise outlive the skill that matched it.
    if (!on) dropPair();
}

void VLUiSceneBase::switchAutoFood(bool on) {
    if (!skills_.autoFood.isOwned()) return;
    skills_.autoFood.showSwitch(on);
    autoFoodOn = on;
    config().setAutoFood(on);
}

void VLUiSceneBase::switchStopFusion(bool on) {
    if (!skills_.stopFusion.isOwned()) return;
    skills_.stopFusion.showSwitch(on);
    stopFusionOn = on;
    config().setStopFusion(on);
}

void VLUiSceneBase::switchAutoHowling(bool on) {
    if (!skills_.autoHowling.isOwned()) return;
    skills_.autoHowling.showSwitch(on);
    // There is no flag in the scene for this switch: the configuration holds its only setting
    // here, as it does for stop dog.
    config().setAutoHowling(on);
}

void VLUiSceneBase::switchStopDog(bool on) {
    if (!skills_.stopDog.isOwned()) return;
    skills_.stopDog.showSwitch(on);
    config().setStopDog(on);
}
