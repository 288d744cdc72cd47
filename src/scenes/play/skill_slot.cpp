/*
 * Runs the icons, glow and charge gauge of a skill. SkillSlots ties each skill to the number of
 * its layout objects, and a SkillSlot finds them by name. The slot keeps no progress of its own:
 * level and charged time live in UpgradeProgress under type_. bindGauge and showGauge prepare a
 * gauge that the caller passes in, then charge moves it step by step until it answers true.
 */
#include "scenes/play/skill_slot.h"

#include "data/upgrade_loader.h"
#include "nodes/spine_advance.h"
#include "progress/upgrade_progress.h"
#include "scenes/shared/feedback.h"
#include "scenes/shared/skill_effects.h"
#include "ui/simple_gauge.h"
#include "ui/ui_scene.h"

namespace {

float tableSeconds(UpgradeType type) {
    return saturatedCast<float>(UpgradeLoader::getInstance()->getValue(type));
}

/// With the help of the unique dog.
float chargeSeconds(UpgradeType type) {
    const float seconds = tableSeconds(type);
    switch (type) {
        case UpgradeType::giftsled: return shortenedSeconds(seconds, DogPassiveSkill::GiftInterval);
        case UpgradeType::fever: return shortenedSeconds(seconds, DogPassiveSkill::HowlingInterval);
        // The next two take the skill's value as plain seconds: 60 in the table and a value of 5
        // leave 55.
        case UpgradeType::relax: return seconds - equippedSkill(DogPassiveSkill::AutoFusionInterval);
        case UpgradeType::autofood: return seconds - equippedSkill(DogPassiveSkill::AutoFoodInterval);
        default: return seconds;
    }
}

/// The bars of howling and auto food keep their full length, so a unique dog's help shows as firing early.
float gaugeSeconds(UpgradeType type) {
    // With 60 seconds in the table and a charge time of 48, howling is ready when its bar stands
    // at 80 percent. For the other skills the bar's length is the charge time itself.
    return type == UpgradeType::fever || type == UpgradeType::autofood ? tableSeconds(type) : chargeSeconds(type);
}

}  // namespace

SkillSlots::SkillSlots(const VLUiScene& scene)
    : gift(scene, UpgradeType::giftsled, 6),
      howling(scene, UpgradeType::fever, 7),
      crossGod(scene, UpgradeType::crossgod, 3),
      autoFusion(scene, UpgradeType::relax, 5),
      autoFood(scene, UpgradeType::autofood, 4),
      stopFusion(scene, UpgradeType::stopfusion, 2),
      autoHowling(scene, UpgradeType::autofever, 8),
      stopDog(scene, UpgradeType::stopdog, 1) {}

SkillSlot::SkillSlot(const VLUiScene& scene, UpgradeType type, int number) : type_(type) {
    const auto part = [&](const char* stem) { return scene.getUiObjectByName(stem + std::to_string(number)); };
    on = part("name_left_menu_icon_on_");
    off = part("name_left_menu_icon_off_");
    active = part("name_left_menu_icon_active_");
    glow_ = part("name_left_menu_spine_");
    caption_ = part("name_left_menu_name_");
    gaugeFrame_ = part("name_left_menu_gauge_bg_");
    fullMark_ = gaugeFrame_.find("name_skill_gauge_full");
}

bool SkillSlot::isOwned() const {
    return UpgradeProgress::getInstance()->getLevel(type_) != 0;
}

void SkillSlot::show(Face face) const {
    on.show(face == Face::On);
    off.show(face == Face::Off);
    active.show(face == Face::Active);
}

void SkillSlot::showSwitch(bool isOn) const {
    show(isOn ? Face::On : Face::Off);
    caption_.show();
}

void SkillSlot::onSwitch(const std::function<void(bool on)>& change) const {
    // Each icon stands for the present state, so it asks for the opposite. The icons don't switch
    // here; that is left to the callback, which is copied because the taps come after this call.
    on.onTap([change] { change(false); });
    off.onTap([change] { change(true); });
}

void SkillSlot::bindGauge(TUiSimpleGauge& gauge) const {
    const VLUiObject* bar = gaugeFrame_["name_skill_gauge_active"];
    gauge.setDrawSetting(TUiSimpleGauge::TEXT_NONE);
    gauge.setGaugeNode(bar ? bar->getDynamicSpriteAdvance() : nullptr, nullptr);
}

void SkillSlot::showGauge(TUiSimpleGauge& gauge) const {
    gaugeFrame_.show();
    caption_.show();
    gauge.setMaxValue(gaugeSeconds(type_));
    gauge.setCurrentValue(UpgradeProgress::getInstance()->getDt(type_));
    gauge.redrawGauge();
}

bool SkillSlot::isCharged() const {
    return UpgradeProgress::getInstance()->getDt(type_) >= chargeSeconds(type_);
}

bool SkillSlot::charge(TUiSimpleGauge& gauge, float dt) const {
    // Tested before the time is added, so the step that completes the charge still answers false.
    // With 10 seconds needed and 9.5 stored, a dt of 0.5 gives false, and the next call gives true
    // without adding more. Nothing here sets the time back.
    const bool isFull = isCharged();
    fullMark_.show(isFull);
    if (isFull) return true;
    auto* progress = UpgradeProgress::getInstance();
    progress->addDt(type_, dt);
    gauge.setCurrentValue(progress->getDt(type_));
    gauge.redrawGauge();
    return false;
}

void SkillSlot::announce() const {
    glow_.animate("basic", true).show();
    sound::play(sound::kReady);
}

void SkillSlot::flash(int track) const {
    SpineAdvance* spine = glow_ ? glow_.get()->getSpineAdvance() : nullptr;
    // Without an animation no end would come to hide the glow, so it isn't shown at all.
    if (!spine) return;
    glow_.show();
    spine->setAnimation(track, "touch", false);
    // The listener outlives this call, so it holds its own copy of the handle and not the slot. It
    // compares tracks so that the end of another track's animation doesn't hide the glow.
    spine->setEndListener([glow = glow_, track](int endedTrack) {
        if (endedTrack == track) glow.hide();
    });
}
