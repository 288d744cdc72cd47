/*
 * Fills a list with one row per unique dog and wires the buttons around it to the yard below.
 * initialize looks for new unlocks, binds the bar if a yard is on the stack, and then draws the
 * rows; refresh runs all of it again, so each step has to bear repetition. A row is drawn by its
 * dog's adoption state: a table shows and hides the objects of the stages, then one function per
 * stage fills in the rest and sets the tap.
 */
#include "scenes/unique/unique_list_scene.h"

#include "progress/gaevolution_progress.h"
#include "progress/game_config_progress.h"
#include "save/save_sync.h"
#include "scenes/play/play_scene.h"
#include "scenes/shared/burn_in.h"
#include "scenes/unique/adopted_scene.h"
#include "scenes/unique/adoption_guide.h"
#include "scenes/unique/adoption_scene.h"
#include "scenes/unique/preview_scene.h"

namespace {

/// The objects of a row that belong to one stage alone.
constexpr std::pair<AdoptState, const char*> kStageObjects[] = {
    {AdoptState::Locked, "name_previous_state_text"},
    {AdoptState::Unlocked, "name_doing_gauge_bg"},
    {AdoptState::Unlocked, "name_doing_gauge_active"},
    {AdoptState::Unlocked, "name_doing_gauge_full"},
    {AdoptState::Unlocked, "name_doing_gauge_value"},
    {AdoptState::Adopted, "name_level_plate"},
    {AdoptState::Adopted, "name_complete_icon"},
    {AdoptState::Adopted, "name_complete_text"},
    {AdoptState::Adopted, "name_equip"},
};

// Locked and unlocked dogs both go without their name; just the icon tells these rows apart.
void drawStranger(UiRef row, const std::string& icon) {
    row["name_bg_able"].picture(row_picture::kPlain);
    row["name_text"].textKey("Unique_UnknownName");
    row["name_icon"].picture(icon);
}

void drawLockedRow(const UniqueDogBundle& dog, UiRef row) {
    drawStranger(row, "icon/ui_icon_unique_locked");
    drawUnlockCondition(dog, row["name_state_text"], row["name_previous_state_text"]);
    row["name_button"].onTap([keycode = dog.getKeycode()] {
        // The check in initialize dates from the drawing of the list, so the tap checks again
        // before the screen opens.
        GaevolutionProgress::getInstance()->checkUnlockDog(keycode);
        openUniqueDog<VLUiSceneGaevolutionPrevious>(keycode);
    });
}

void drawUnlockedRow(const UniqueDogBundle& dog, UiRef row) {
    drawStranger(row, dog.getIconImageOff());
    row["name_state_text"].textKey("AdoptDoing");
    drawAdoptGauge(dog, row["name_doing_gauge_active"], row["name_doing_gauge_full"], row["name_doing_gauge_value"]);
    row["name_button"].onTap([keycode = dog.getKeycode()] { openUniqueDog<VLUiSceneGaevolutionDoing>(keycode); });
}

void drawAdoptedRow(const UniqueDogBundle& dog, UiRef row) {
    row["name_bg_able"].picture(row_picture::kOwned);
    row["name_text"].text(shownNameOf(dog));
    row["name_icon"].picture(dog.getIconImageOn());
    row["name_state_text"].textKey("AdoptComplete");
    // The stage table has just shown this mark for every adopted dog, and here it stays on the
    // equipped one alone. This must therefore run after the table's pass.
    row["name_equip"].show(GaevolutionProgress::getInstance()->getEquipUniqueDog() == dog.getKeycode());
    row["name_complete_level"].text(skillLevelText(dog.getBasicSkill()));
    drawPatReward(dog, row["name_complete_icon"], row["name_complete_text"]);
    row["name_button"].onTap([keycode = dog.getKeycode()] { openUniqueDog<VLUiSceneGaevolutionComplete>(keycode); });
}

void showMenuCaption(VLUiSceneBase& yard, bool isShown) {
    yard.setMenu2ButtonTextOn(isShown);
    yard.closeMenu2Text();
}

/// A refusal would float up behind the list, so the yard borrows the list's place for floating texts.
void pushFood(VLUiSceneBase& yard, UiRef effectParent) {
    // The yard's own place is kept and put back around this one call. Left swapped, the yard would
    // go on holding an object of the list.
    const UiRef yardsOwn = yard.getEffectParent2();
    yard.setEffectParent2(effectParent);
    yard.pushFood(false, randomFieldPoint());
    yard.setEffectParent2(yardsOwn);
}

// update calls this every frame, so the flag in the configuration is what limits the guide to one
// showing. It is saved at once, so that the next start of the game knows of it too.
void showGuideOnce() {
    GameConfigProgress* config = GameConfigProgress::getInstance();
    if (config->getGaevolutionGuide()) return;
    pushScene<VLUiSceneGaevolutionGuide>();
    config->setGaevolutionGuide(true);
    ::save(SaveDataType::Configuration);
}

}  // namespace

bool VLUiSceneGaevolution::initialize() {
    applyBurnInOption(*this);
    // Unlocks come before the drawing, which picks each row's look by the adoption state.
    for (const auto& [position, dog] : UniqueDogLoader::getInstance()->getBundles()) {
        GaevolutionProgress::getInstance()->checkUnlockDog(dog->getKeycode());
    }
    // Without a yard on the stack the bar's buttons get no commands, but the list is still drawn.
    if (auto* yard = findScene<VLUiSceneBase>()) {
        yard->closeMenu();
        showMenuCaption(*yard, false);
        createCloseButton(*yard);
    }
    redrawGaevolutionList();
    return true;
}

void VLUiSceneGaevolution::refresh() {
    VLUiScene::refresh();
    initialize();
}

void VLUiSceneGaevolution::update(float dt) {
    VLUiScene::update(dt);
    showGuideOnce();
}

// The yard lies below the list on the stack, and so outlives these commands.
void VLUiSceneGaevolution::createCloseButton(VLUiSceneBase& yard) {
    // Binds a button to a step on the yard, after which the list closes. The command owns its
    // step, because the parameter is gone by the time of a tap; the yard is held by reference.
    const auto leaveBy = [&](const char* button, std::function<void()> step) {
        ui(button).onTap([step = std::move(step)] {
            step();
            uiManager().popScene();
        });
    };
    // Feeding is the one command here that leaves the list open.
    ui("name_push_button").onTap([this, &yard] { pushFood(yard, ui("name_effect_parent2")); });
    leaveBy("name_menu_1", [&yard] { yard.openUpgrade(); });
    // The store and the two closing buttons bring back the caption that initialize hid; the
    // upgrade and mission buttons do not touch it.
    leaveBy("name_menu_store", [&yard] {
        yard.openStore();
        showMenuCaption(yard, true);
    });
    leaveBy("name_menu_3", [&yard] { yard.openMission(); });
    leaveBy("name_menu_3_close", [&yard] { showMenuCaption(yard, true); });
    leaveBy("name_menu_3_exit", [&yard] { showMenuCaption(yard, true); });
}

void VLUiSceneGaevolution::redrawGaevolutionList() {
    const auto& dogs = UniqueDogLoader::getInstance()->getBundles();
    // One row is asked for per dog, and the loop below walks both in step, so the rows follow the
    // loader's order.
    const std::vector<UiRef> rows = makeRows("name_scrollview", "name_group", static_cast<int>(dogs.size()));
    auto row = rows.begin();
    for (const auto& [position, dog] : dogs) drawGaevolutionGroup(*dog, *row++);
}

void VLUiSceneGaevolution::drawGaevolutionGroup(const UniqueDogBundle& dog, UiRef row) {
    const AdoptState state = GaevolutionProgress::getInstance()->getAdoptState(dog.getKeycode());
    // A row may be drawn again at a later stage, so the command of the earlier one is dropped
    // first.
    row["name_button"].clearTap();
    // For an unlocked dog, say, the four gauge objects show and the other five hide.
    for (const auto& [stage, name] : kStageObjects) row[name].show(stage == state);
    switch (state) {
        case AdoptState::Locked: return drawLockedRow(dog, row);
        case AdoptState::Unlocked: return drawUnlockedRow(dog, row);
        case AdoptState::Adopted: return drawAdoptedRow(dog, row);
    }
}
