/*
 * Drives two pagers in one scene: the banners step through the sets, and the panel steps through
 * the looks of the chosen dog. A tap on a dog in the list stores its level and redraws the current
 * look; until then the panel's arrows do nothing. Both pages count from 1, and here they change
 * only inside the two turn methods, which check the range before they store.
 */
#include "scenes/stroll/costume_room.h"

#include "data/dog_loader.h"
#include "model/dog_manager.h"
#include "scenes/stroll/costume_looks.h"

namespace {

constexpr int kSetCount = 4;
// One more than the sets, because shownSet() takes 1 off the page: page 1 gives the value 0, and
// pages 2 to 5 give the sets 1 to 4.
constexpr int kLookCount = kSetCount + 1;
constexpr int kDogsPerRow = 5;

void showPageButtons(UiRef parent, int page, int pageCount) {
    parent["name_left_page_button"].show(page > 1);
    parent["name_right_page_button"].show(page < pageCount);
}

}  // namespace

bool VLUiSceneCostume::initialize() {
    StrollSideScene::initialize();
    banners_ = ui("name_set_parent");
    panel_ = ui("name_dog_parent");
    // Whole sets are not for sale, so there are no purchases to restore either.
    banners_["name_set_price"].hide();
    banners_["name_buy_button"].hide();
    ui("name_recovery").hide();

    turnSetPage(setPage);
    createSetPageButton();
    drawDogList();
    createCostumePageButton();
    return true;
}

void VLUiSceneCostume::createSetPageButton() {
    // The page is read at the moment of the tap, so one binding serves for the life of the scene.
    banners_["name_left_page_button"].onTap([this] { turnSetPage(setPage - 1); });
    banners_["name_right_page_button"].onTap([this] { turnSetPage(setPage + 1); });
}

void VLUiSceneCostume::turnSetPage(int page) {
    // An out-of-range page leaves everything as it was. The picture name below puts a 0 before the
    // number, so page 3 ends in "_03" and the scheme holds for one digit only.
    if (page < 1 || page > kSetCount) return;
    setPage = page;
    showPageButtons(banners_, page, kSetCount);
    banners_["name_set_bg"].picture("walk/ui_walk_banner_event_0" + std::to_string(page));
    banners_["name_set_name"].text(costumeSetName(static_cast<CostumeType>(page)));
}

void VLUiSceneCostume::createCostumePageButton() {
    panel_["name_left_page_button"].onTap([this] { turnCostumePage(costumePage - 1); });
    panel_["name_right_page_button"].onTap([this] { turnCostumePage(costumePage + 1); });
}

void VLUiSceneCostume::turnCostumePage(int page) {
    if (selectLevel == kNoDog || page < 1 || page > kLookCount) return;
    costumePage = page;
    showPageButtons(panel_, page, kLookCount);
    drawDogCostume();
}

void VLUiSceneCostume::drawDogList() {
    const auto& dogs = DogLoader::getInstance()->getDogBundles();
    // Capped at the number of dogs because the loop advances its own iterator without an end
    // check: a level of 30 with 25 dogs gives 25 icons.
    const int count = std::min(DogManager::getInstance()->getMaxLevel(), static_cast<int>(dogs.size()));
    auto dog = dogs.begin();
    for (const UiRef& icon : makeRows("name_dog_scrollview", "name_dog_icon", count, kDogsPerRow)) {
        const auto& [keycode, record] = *dog++;
        const auto level = static_cast<int>(record->getLevel());
        icon["name_portrait"].picture("icon/ui_icon_" + keycode);
        icon["name_level"].number(level);
        // Level and icon are captured by value, since the loop's own variables are gone by the
        // time of a tap.
        icon["name_button"].onTap([this, level, icon] { chooseDog(level, icon); });
    }
}

void VLUiSceneCostume::chooseDog(int level, UiRef icon) {
    ui("name_dog_select").show().position(icon.get()->getPosition());
    // Must precede the page turn, which returns early while no dog is chosen. The page is kept, so
    // a new dog picked on page 3 appears in that same look.
    selectLevel = level;
    turnCostumePage(costumePage);
}
