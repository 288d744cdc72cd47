#pragma once

#include <functional>

#include "data/kinds.h"
#include "ui/ui_ref.h"

class TUiSimpleGauge;

/// One skill's controls at the left of the yard. A part that the skill lacks is an empty handle.
class SkillSlot {
public:
    enum class Face { On, Off, Active };

    SkillSlot() = default;
    /// `number` ends the names of its objects in the layout.
    SkillSlot(const VLUiScene& scene, UpgradeType type, int number);

    bool isOwned() const;
    /// Whether the skill has had the time that it needs between two uses.
    bool isCharged() const;

    void show(Face face) const;
    /// Shows a switch and its caption.
    void showSwitch(bool isOn) const;
    /// A tap on either icon of a switch asks for the other state.
    void onSwitch(const std::function<void(bool on)>& change) const;

    void bindGauge(TUiSimpleGauge& gauge) const;
    /// Shows the gauge and the caption.
    void showGauge(TUiSimpleGauge& gauge) const;
    /// One frame of charging. Answers whether the charge was complete already.
    bool charge(TUiSimpleGauge& gauge, float dt) const;

    /// Starts the glow of a skill that is ready, with its chime.
    void announce() const;
    /// Plays the flash of a skill in use on that track of the glow, which then goes out.
    void flash(int track = 1) const;

    UiRef on;
    UiRef off;
    UiRef active;

private:
    UpgradeType type_{};
    UiRef glow_;
    UiRef caption_;
    UiRef gaugeFrame_;
    UiRef fullMark_;
};

struct SkillSlots {
    SkillSlots() = default;
    explicit SkillSlots(const VLUiScene& scene);

    SkillSlot gift;
    SkillSlot howling;
    SkillSlot crossGod;
    SkillSlot autoFusion;
    SkillSlot autoFood;
    SkillSlot stopFusion;
    SkillSlot autoHowling;
    SkillSlot stopDog;
};
