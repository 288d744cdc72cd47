/*
 * Links the side screens through one table of tabs. A tap closes the present screen, opens the one
 * the tab names and hands it the same stroll scene, so the link to the stroll passes from screen
 * to screen. Each tap asks canLeave() anew, so a screen can hold the player for a while.
 */
#include "scenes/stroll/stroll_side_scene.h"

#include "scenes/shared/burn_in.h"
#include "scenes/stroll/costume_room.h"
#include "scenes/stroll/costume_shop.h"
#include "scenes/stroll/stroll_upgrade.h"
#include "ui/ui_manager.h"

std::span<const StrollSideScene::Tab> StrollSideScene::tabs() {
    static constexpr Tab kTabs[] = {
        {"name_menu_1", VLUiSceneStrollUpgrade::kKeycode},
        {"name_menu_2", VLUiSceneCostume::kKeycode},
        {"name_menu_3", VLUiSceneCostumeShop::kKeycode},
    };
    return kTabs;
}

void StrollSideScene::open(const Tab& tab, VLUiScene* stroll) {
    if (auto* side = dynamic_cast<StrollSideScene*>(uiManager().pushScene(tab.keycode))) side->setStrollScene(stroll);
}

bool StrollSideScene::initialize() {
    applyBurnInOption(*this);
    setButtons();
    return true;
}

void StrollSideScene::setButtons() {
    for (const Tab& tab : tabs()) {
        ui(tab.button).onTap([this, tab] {
            if (!canLeave()) return;
            // Popped before the push, so that one side screen takes the other's place instead of
            // lying on top of it.
            uiManager().popScene();
            if (tab.keycode != getKeycode()) open(tab, strollScene());
        });
    }
    ui("name_button_close").onTap([this] {
        if (canLeave()) uiManager().popScene();
    });
}

void StrollSideScene::redrawStrollMoney() const {
    if (strollScene_) strollScene_->redrawTopMoney();
}
