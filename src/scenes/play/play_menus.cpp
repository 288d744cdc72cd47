/*
 * Opens and closes the menus of the main screen and tracks the one opened last in menuState.
 * Buttons lead to the open methods, which show a group through openMenu and then redraw its list;
 * close buttons lead to hideMenu. The upgrade, store and mission menus close everything else
 * first, while the collection and the stars do not.
 */
#include "scenes/play/play_scene.h"
#include "scenes/shared/feedback.h"
#include "scenes/unique/unique_book_scene.h"
#include "ui/ui_manager.h"

namespace {

using Menu = VLUiSceneBase::Menu;

// showGroup finds its nodes only here, so a menu without a row cannot be shown, and closeMenu,
// which walks the same table, would pass it by.
constexpr std::pair<Menu, const char*> kGroups[] = {
    {Menu::Upgrade, "name_menu_upgrade_group"},
    {Menu::Store, "name_menu_store_group"},
    {Menu::Mission, "name_menu_mission_group"},
    {Menu::Collection, "name_collection_group"},
    {Menu::Star, "name_star_group"},
};

/// The menus of the bottom bar take each other's place; the album and the stars lie over whatever is open.
bool isOfBottomBar(Menu menu) {
    return menu == Menu::Upgrade || menu == Menu::Store || menu == Menu::Mission;
}

}  // namespace

void VLUiSceneBase::createUpgradeOpenButton() {
    ui("name_menu_1").onTap([this] { openUpgrade(); });
    bindCloseButton("name_menu_1_exit", Menu::Upgrade);
    bindCloseButton("name_menu_1_close", Menu::Upgrade);
}

void VLUiSceneBase::createStoreOpenButton() {
    ui("name_right_menu_icon_2").onTap([this] { openStore(); });
    bindCloseButton("name_menu_2_exit", Menu::Store);
    bindCloseButton("name_menu_2_close", Menu::Store);
}

void VLUiSceneBase::createMissionOpenButton() {
    ui("name_menu_3").onTap([this] { openMission(); });
    bindCloseButton("name_menu_3_exit", Menu::Mission);
    bindCloseButton("name_menu_3_close", Menu::Mission);
}

void VLUiSceneBase::createCollectionOpenButton() {
    ui("name_right_menu_icon_5").onTap([this] { openCollection(); });
    bindCloseButton("name_collection_close", Menu::Collection);
    ui("name_collection_group/name_button_right").onTap([this] {
        // The album goes first, so that it is not still open when the player comes back from the
        // book.
        hideMenu(Menu::Collection);
        if (auto* book = pushScene<VLUiSceneUDogCollection>()) book->createBaseCollectionButton(*this);
    });
}

void VLUiSceneBase::createInAppOpenButton() {
    ui("name_topmenu_shop_icon").picture("common/ui_common_icon_menu_store_off");
}

void VLUiSceneBase::createStarOpenButton() {
    ui("name_right_menu_icon_4").onTap([this] {
        openMenu(Menu::Star);
        redrawStarList();
    });
    bindCloseButton("name_star_close", Menu::Star);
}

void VLUiSceneBase::bindCloseButton(const char* button, Menu menu) {
    // The menu is captured by value, as the tap comes after this function has returned.
    ui(button).onTap([this, menu] {
        hideMenu(menu);
        sound::play(sound::kClose);
    });
}

void VLUiSceneBase::openUpgrade() {
    openMenu(Menu::Upgrade);
    redrawUpgradeList();
}

void VLUiSceneBase::openStore() {
    openMenu(Menu::Store);
    redrawStoreList();
}

void VLUiSceneBase::openMission() {
    openMenu(Menu::Mission);
    redrawMissionList();
}

void VLUiSceneBase::openCollection() {
    openMenu(Menu::Collection);
    redrawCollectionList();
}

void VLUiSceneBase::openMenu(Menu menu) {
    if (isOfBottomBar(menu)) {
        // Closing everything brings both captions back, so hiding the caption of the opened menu
        // has to come after it.
        closeMenu();
        showMenuCaptions(menu);
    }
    // The unique dogs' screens open these two from their own menu, which brings back the caption of their button.
    if (menu == Menu::Upgrade || menu == Menu::Mission) {
        setMenu2ButtonTextOn(true);
        closeMenu2Text();
    }
    showGroup(menu, true);
    // Has to follow closeMenu, whose hideMenu calls leave None behind. updateRedDot reads this to
    // hide its dot while a menu is open.
    menuState = menu;
    // Reactions still playing on this layer, such as the message of a full yard, are cut short.
    clearEffectLayer();
}

void VLUiSceneBase::hideMenu(Menu menu) {
    showGroup(menu, false);
    if (isOfBottomBar(menu)) showMenuCaptions(Menu::None);
    menuState = Menu::None;
}

void VLUiSceneBase::closeMenu() {
    for (const auto& [menu, group] : kGroups) hideMenu(menu);
    ui("name_inapp_group").hide();
}

void VLUiSceneBase::showGroup(Menu menu, bool isShown) {
    for (const auto& [owner, group] : kGroups) {
        if (owner == menu) ui(group).show(isShown);
    }
}

void VLUiSceneBase::showMenuCaptions(Menu open) {
    // Only the upgrade and mission menus have a caption to hide here, so with the store open both
    // stay visible.
    ui("name_menu_text_1").show(open != Menu::Upgrade);
    ui("name_menu_text_3").show(open != Menu::Mission);
}

void VLUiSceneBase::closeMenu2Text() {
    // Despite the name, this shows the caption when the flag is on, as it is when openMenu calls
    // it.
    ui("name_menu_text_2_gaevolution").show(getMenu2ButtonTextOn());
}

void VLUiSceneBase::clearEffectLayer() {
    if (Node* layer = getEffectParent2()) layer->removeAllChildren();
}
