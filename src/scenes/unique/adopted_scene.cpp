/*
 * Shows an adopted dog's passive and basic skill, sells levels of the basic one and lets the dog
 * out or calls it back. The saved level picks the table entry for the present reward, and the
 * entry one level ahead gives the next reward and its price; where that entry is missing, the
 * skill is at its last level. A purchase pays, raises the level, saves and asks for a redraw,
 * which looks everything up again. The equip button instead stores its choice and closes the
 * screen.
 */
#include "scenes/unique/adopted_scene.h"

#include "data/text_loader.h"
#include "data/unique_dog_skill_level_up_loader.h"
#include "data/unique_dog_skill_loader.h"
#include "model/game_money.h"
#include "model/saturate.h"
#include "progress/gaevolution_progress.h"
#include "save/save_sync.h"
#include "scenes/play/play_scene.h"
#include "scenes/shared/feedback.h"

namespace {

using LevelPtr = std::shared_ptr<UniqueDogSkillLevelUpBundle>;

// Looks the level up in the table by the saved level plus `levelsAhead`: with 4 saved and 1 ahead,
// it asks for level 5. The sum saturates, so an extreme saved level cannot overflow.
LevelPtr levelOf(const UniqueDogSkillBundle& skill, int levelsAhead) {
    const int level = GaevolutionProgress::getInstance()->getSkillLevel(skill.getKeycode());
    return UniqueDogSkillLevelUpLoader::getInstance()->getBundle(skill.getKeycode(), saturatedSum(level, levelsAhead));
}

LevelPtr presentLevelOf(const UniqueDogSkillBundle& skill) {
    return levelOf(skill, 0);
}

/// Null at the last level.
LevelPtr nextLevelOf(const UniqueDogSkillBundle& skill) {
    return levelOf(skill, 1);
}

std::string rewardText(const UniqueDogSkillLevelUpBundle& level) {
    return std::to_string(level.getRewardCount()) + textOf("EA");
}

void drawSkillTitle(const UniqueDogSkillBundle& skill, UiRef panel, bool withLevel) {
    panel["name_name"].text(skill.getSkillName());
    panel["name_icon"].picture(skill.getIcon());
    panel["name_level_plate"].show(withLevel);
    if (!withLevel) return;
    const UiRef level = panel["name_level_text"];
    // The last level is told by the lack of a next entry, so a longer table needs no change here.
    if (nextLevelOf(skill)) {
        level.text(skillLevelText(skill.getKeycode())).textColor(kNoticeColor);
    } else {
        level.text("MAX").textColor(kRefusalColor);
    }
}

void drawLastLevel(const UniqueDogSkillLevelUpBundle& level, UiRef panel) {
    panel["name_price"].text("MAX");
    panel["name_button_bone"].picture(GameMoneyController::getGameMoneyImagePath(level.getCostType()));
    // Redraws reuse this panel, so the handler bound for the level just bought has to go, or a tap
    // would still run upgrade() with it.
    panel["name_button"].clearTap();
}

}  // namespace

// The card that opens over a newly adopted dog may have told its name.
void VLUiSceneGaevolutionComplete::refresh() {
    UniqueDogScene::refresh();
    redraw();
}

void VLUiSceneGaevolutionComplete::drawDetails(const UniqueDogPtr& dog) {
    const auto* skills = UniqueDogSkillLoader::getInstance();
    // A dog whose skill is not in the table leaves that skill's panel untouched, and the rest is
    // still drawn.
    if (const auto passive = skills->getBundle(dog->getPassiveSkill())) {
        drawGaevolutionSkillExplanGroup(*passive, ui("name_group_1"), false);
    }
    if (const auto basic = skills->getBundle(dog->getBasicSkill())) {
        drawGaevolutionSkillExplanGroup(*basic, ui("name_group_2"), true);
        drawGaevolutionSkillUpgradeGroup(*basic, ui("name_group_upgrade"));
    }
    drawEquipButton(*dog);
}

void VLUiSceneGaevolutionComplete::drawGaevolutionSkillExplanGroup(const Skill& skill, UiRef panel, bool withLevel) {
    drawSkillTitle(skill, panel, withLevel);
    panel["name_bg_bone"].picture(row_picture::kOwned);
    panel["name_text_1"].text("<d_color_black>" + skill.getDescription());
}

void VLUiSceneGaevolutionComplete::drawGaevolutionSkillUpgradeGroup(const Skill& skill, UiRef panel) {
    drawSkillTitle(skill, panel, true);
    panel["name_text_2"].text(skill.getDescription());
    panel["name_title_2"].textKey("Upgrade");

    const LevelPtr present = presentLevelOf(skill);
    const LevelPtr next = nextLevelOf(skill);
    // Without an entry for the present level there is no reward to show, so only the title, the
    // description and the caption are drawn.
    if (!present) return;
    panel["name_bg_bone"].show(next != nullptr);
    panel["name_bg_disable"].show(!next);
    // With a reward of 3 now and 5 at the next level, the line shows 3 > 5, each with its unit and
    // the 5 in red. At the last level it ends after the 3.
    const std::string gain = next ? " > <d_color_red>" + rewardText(*next) : "";
    panel["name_text_1"].text("<d_color_black>" + rewardText(*present) + gain);
    if (next) {
        drawNextLevel(skill, *next, panel);
    } else {
        drawLastLevel(*present, panel);
    }
}

void VLUiSceneGaevolutionComplete::drawNextLevel(const Skill& skill, const SkillLevel& next, UiRef panel) {
    const bool isAffordable =
        GameMoneyController::getInstance()->checkGameMoneyUse(next.getCostType(), next.getCostCount());
    panel["name_price"].amount(next.getCostCount());
    panel["name_button_bone"].picture(GameMoneyController::getGameMoneyImagePath(next.getCostType()));
    panel["name_bg_bone"].picture(isAffordable ? row_picture::kAffordable : row_picture::kTooDear);
    // Cleared on each drawing and bound again only while the money suffices, so a level that has
    // become too dear does not keep its old handler.
    const UiRef button = panel["name_button"].clearTap();
    // Captures copies, because both references belong to the drawing and the tap comes later.
    if (isAffordable) button.onTap([this, skill, next] { upgrade(skill, next); });
}

void VLUiSceneGaevolutionComplete::upgrade(const Skill& skill, const SkillLevel& next) {
    // The payment decides: if it fails, the level stays as it is and nothing is saved, whatever
    // the button showed when it was drawn.
    if (!spend(next.getCostType(), next.getCostCount(), "UDogUpgrade")) return;
    GaevolutionProgress::getInstance()->addSkillLevel(skill.getKeycode(), 1);
    ::save(SaveDataType::Gaevolution);
    ::save(SaveDataType::GameMoney);
    // The redraw waits for the next update(), since drawing now would clear the handler that holds
    // `skill`, which the next line still reads.
    requestRedraw();
    announce(skill.getSkillName() + " " + textOf("UpgradeRun"));
}

void VLUiSceneGaevolutionComplete::drawEquipButton(const UniqueDogBundle& dog) {
    const bool isOut = GaevolutionProgress::getInstance()->getEquipUniqueDog() == dog.getKeycode();
    // The button toggles: for the dog that is out it stores kNoDog, for another dog that dog's
    // keycode. A single keycode is kept, so letting one dog out replaces the one before.
    const std::string keycode = isOut ? GaevolutionProgress::kNoDog : dog.getKeycode();
    const std::string announcement = shownNameOf(dog) + textOf(isOut ? "UnEquipRun" : "EquipRun");
    ui("name_button_right_text").textKey(isOut ? "GaevolutionHide" : "GaevolutionAdopt!");
    ui("name_menu_done").onTap([keycode, announcement] { equip(keycode, announcement); });
}

void VLUiSceneGaevolutionComplete::equip(const std::string& keycode, const std::string& announcement) {
    GaevolutionProgress::getInstance()->setEquipUniqueDog(keycode);
    // Told only after the new choice is stored. With no yard open, the choice is still saved.
    if (auto* yard = findScene<VLUiSceneBase>()) yard->redrawUDog();
    ::save(SaveDataType::Gaevolution);
    uiManager().popScene();
    announce(announcement);
}
