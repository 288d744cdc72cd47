// The stroll's set-up, its frame, its touches and its counters.

#include "scenes/stroll/stroll_scene.h"

#include "core/random.h"
#include "engine/director.h"
#include "engine/particle_system.h"
#include "model/dog_stroll_manager.h"
#include "scenes/shared/burn_in.h"
#include "scenes/shared/counters.h"
#include "scenes/shared/post_check.h"
#include "scenes/shared/skill_effects.h"
#include "scenes/stroll/stroll_common.h"
#include "ui/ui_helper.h"

namespace {

constexpr int kMenuBackgroundCount = 3;
constexpr char kSnowName[] = "snow";

/// Points a second.
double walkSpeed() {
    const double speed = strollValue(StrollUpgradeType::walk_speed);
    const float rate = static_cast<float>(equippedSkill(DogPassiveSkill::StrollSpeed)) * kSkillRateUnit;
    return speed + std::trunc(speed * static_cast<double>(rate));
}

}  // namespace

bool VLUiSceneStroll::initialize() {
    applyBurnInOption(*this);
    // Comes before the steps that use the bound objects, such as drawing the dogs into their
    // parent.
    bindObjects();
    drawDogChatInterval();
    setStrollDogs();
    setNavigator();
    bindMenuButtons();
    limitCoolTimes();
    redrawTopMoney();
    // Runs the dogs once with no time passed, ahead of the first frame.
    updateDogAll(0);
    // The red dot is redrawn only when the answer comes; the rest of the set-up does not wait for
    // it.
    fetchPost(guarded([this](const FlowResult&) { redrawOptionRedDot(); }));
    return true;
}

void VLUiSceneStroll::bindObjects() {
    dogParent = ui("name_dog_parent");
    effectParent = ui("name_effect_parent");
    effectParent2 = ui("name_effect_parent2");
    objectParent = ui("name_object_parent");
    walkBg = ui("name_bg");
    finger = ui("name_finger");
    ground_.bind(*this);
    // The special dogs take the parents bound above, so these lines must stay below them.
    electroDog_.bind(objectParent, effectParent2);
    pipeDog_.bind(objectParent, effectParent2);
}

void VLUiSceneStroll::setStrollDogs() {
    DogStrollManager* pack = DogStrollManager::getInstance();
    // The list is built anew before it is read for drawing.
    pack->setDogList();
    for (const auto& [key, dog] : pack->getDogList()) UiHelper::drawDogImage(dogParent, dog);
}

void VLUiSceneStroll::setRandomBackground() {
    // Unused textures are dropped before the next picture is loaded, so the two loads need not add
    // up.
    engine::director().textures().removeUnused();
    const int number = vell_util::getRandomInt(1, kMenuBackgroundCount);
    walkBg.picture("common/ui_common_bg_walk_0" + std::to_string(number)).show();
}

void VLUiSceneStroll::refresh() {
    VLUiScene::refresh();
    applyBurnInOption(*this);
    redrawTopMoney();
}

void VLUiSceneStroll::redrawTopMoney() {
    const int count = DogStrollManager::getInstance()->getDogCount();
    // The upgrade value may have a fraction, while room for dogs is counted whole: 12.7 shows as
    // 12.
    drawOccupancy(ui("name_dog_money1"), count, std::trunc(strollValue(StrollUpgradeType::walk_maxdog)));
    drawBalance(ui("name_dog_money2"), money::kFootPrints);
    drawBalance(ui("name_dog_money3"), money::kPoop);
}

void VLUiSceneStroll::redrawOptionRedDot() {
    ui("name_option_reddot").show(isPostWaiting());
}

void VLUiSceneStroll::addSnowParticle() {
    if (VLUiObject* parent = effectParent2) {
        // The name is the only handle on the particles; removeParticle finds them by it.
        parent->addChild(engine::ParticleSystem::create("particle/particle_snow.plist"), 0, kSnowName);
    }
}

void VLUiSceneStroll::removeParticle() {
    if (VLUiObject* parent = effectParent2) parent->removeChildByName(kSnowName);
}

void VLUiSceneStroll::update(float dt) {
    VLUiScene::update(dt);
    // Only one of the two branches runs in a frame. What follows them runs in both states, so foot
    // prints still rise and cool times still count after a walk has ended.
    if (getIsMenuState()) {
        updateDogIdle(dt);
        updateRedDot();
    } else {
        updateWalk(dt);
    }
    updateFootPrintDrawMove(dt);
    updateStrollCoolTime();
    updateAutoStrollCoolTime();
    updateJump(dt);
}

// The order matters. The world moves first, so the box is checked at its new place, and the
// navigator comes after the check, so it points to a freshly laid box and not to the one just
// taken.
void VLUiSceneStroll::updateWalk(float dt) {
    if (getIsDogMove()) updateDogBgMove(dt);
    updateDogAll(dt);
    updateBoxGetCheck();
    updateRemainTime(dt);
    updateSpecialDogs(dt);
    updateFeverActive(dt);
    navigator.update(dt, boxPlace());
    updateDogChat(dt);
    updateFinger(dt);
}

// The finger gives only the direction: the world moves away from it at one speed, however near it is.
void VLUiSceneStroll::updateDogBgMove(float dt) {
    const engine::Vec2 heading = touchPos - kPackCenter;
    const float distance = heading.length();
    // A finger exactly on the pack's centre gives no direction, and the division below would fail.
    if (distance == 0) return;

    // With the finger 300 right and 400 above, the distance is 500. At a speed of 200 and a frame
    // of 0.1 seconds the factor is 0.04, and the step is (-12, -16), 20 points long.
    const engine::Vec2 step = -heading * static_cast<float>(walkSpeed() / distance * dt);
    // Ground, box and special dogs must all get the same step, or they would drift apart.
    ground_.scroll(step);
    boxMove(step);
    electroDog_.scroll(step);
    pipeDog_.scroll(step);
}

bool VLUiSceneStroll::touchesBegan(const engine::Touch& touch) {
    VLUiScene::touchesBegan(touch);
    // Another finger put down during the walk does not by itself change the heading.
    if (!getIsMenuState() && !getIsDogMove()) {
        setIsDogMove(true);
        touchPos = touch.location;
    }
    return true;
}

void VLUiSceneStroll::touchesMoved(const engine::Touch& touch) {
    VLUiScene::touchesMoved(touch);
    // The place is only stored here; the next frame's update turns it into a step.
    if (!getIsMenuState()) touchPos = touch.location;
}

bool VLUiSceneStroll::touchesEnded(const engine::Touch& touch) {
    VLUiScene::touchesEnded(touch);
    // In the menu nothing follows the finger, so there is nothing to stop.
    if (!getIsMenuState()) stopDogs();
    return true;
}
