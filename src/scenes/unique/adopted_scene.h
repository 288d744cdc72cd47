#pragma once

#include "scenes/unique/unique_dog_scene.h"

class UniqueDogSkillBundle;
class UniqueDogSkillLevelUpBundle;

/// An adopted dog: its two skills, the training of the basic one, and the button that lets it out into the yard.
class VLUiSceneGaevolutionComplete : public UniqueDogScene {
public:
    static constexpr char kKeycode[] = "scene_gaevolution_complete";

    void refresh() override;

private:
    using Skill = UniqueDogSkillBundle;
    using SkillLevel = UniqueDogSkillLevelUpBundle;

    void drawDetails(const UniqueDogPtr& dog) override;
    void drawGaevolutionSkillExplanGroup(const Skill& skill, UiRef panel, bool withLevel);
    void drawGaevolutionSkillUpgradeGroup(const Skill& skill, UiRef panel);
    void drawNextLevel(const Skill& skill, const SkillLevel& next, UiRef panel);
    void drawEquipButton(const UniqueDogBundle& dog);

    void upgrade(const Skill& skill, const SkillLevel& next);
    static void equip(const std::string& keycode, const std::string& announcement);
};
