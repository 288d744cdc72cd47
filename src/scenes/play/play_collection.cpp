/*
 * Fills the collection page with one cell per kind of dog, and the star page with the entries of
 * the star table. Collected dogs get a name, a picture and a tap that opens their card; the others
 * get an empty cell. Stars are matched to their places by a running number.
 */
#include "data/star_loader.h"
#include "scenes/play/play_scene.h"
#include "scenes/service/star_popup.h"
#include "scenes/shared/collection_cell.h"
#include "scenes/shared/coupon_foot.h"
#include "scenes/shared/dog_names.h"
#include "ui/ui_manager.h"

namespace {

constexpr int kCellWithCoupon = 35;

}  // namespace

// The dog of level n has cell n.
void VLUiSceneBase::redrawCollectionList() {
    const auto* kinds = DogLoader::getInstance();
    const int count = static_cast<int>(kinds->getDogBundles().size());
    int level = 0;
    for (const UiRef& cell : makeCollectionCells(*this, count)) {
        // The level is raised before use because levels start at 1: the first cell asks for level
        // 1. A level without a kind gives null and is drawn as an empty cell.
        ++level;
        drawCollectionGroup(kinds->getDogBundle(level).get(), cell, level);
    }
}

void VLUiSceneBase::drawCollectionGroup(const DogBundle* dog, UiRef cell, int number) {
    // The coupon is bound before the collected check, so cell 35 carries it even while its dog is
    // unknown.
    if (number == kCellWithCoupon) bindCouponFoot(cell["name_foot"], "coupon07");
    if (!dog || !DogCollection::getInstance()->isCollectDog(dog->getKeycode())) return drawEmptyCell(cell);
    // The tap keeps a bare pointer, so the loader must hold the kind for as long as the cell can
    // be tapped.
    drawCollectedCell(cell, shownNameOf(*dog), "dog/" + dog->getImageA(),
                      [this, dog] { createInfoPopup(*dog, false); });
}

void VLUiSceneBase::redrawStarList() {
    int number = 0;
    for (const auto& [keycode, star] : StarLoader::getInstance()->getStarBundles()) {
        // The number rises before the places are checked, so the third star goes to place 3 even
        // if place 2 is absent.
        const std::string suffix = std::to_string(++number);
        const UiRef name = getUiObjectByName("name_star_name_" + suffix);
        const UiRef image = getUiObjectByName("name_star_image_" + suffix);
        // The page has a place for each star of the table; a star beyond them is left out.
        if (!name || !image) continue;
        name.text(star->getName());
        image.picture(star->getIcon()).onTap([keycode = keycode] {
            if (auto* popup = pushScene<VLUiSceneStar>()) popup->setPopup(keycode);
        });
    }
}
