#include "data/star_loader.h"
#include "scenes/shared/dog_names.h"
#include "scenes/play/play_scene.h"
#include "scenes/service/star_popup.h"
#include "scenes/shared/coupon_foot.h"
#include "scenes/shared/feedback.h"
#include "ui/ui_manager.h"

namespace {

constexpr int kCollectionColumns = 3;
constexpr int kCellWithCoupon = 35;

}  // namespace

// The dog of level n has cell n.
void VLUiSceneBase::redrawCollectionList() {
    const auto* kinds = DogLoader::getInstance();
    const int count = static_cast<int>(kinds->getDogBundles().size());
    int level = 0;
    for (const UiRef& cell :
         makeRows("name_collection_scrollview", "name_collection_form", count, kCollectionColumns)) {
        ++level;
        drawCollectionGroup(kinds->getDogBundle(level).get(), cell, level);
    }
}

void VLUiSceneBase::drawCollectionGroup(const DogBundle* dog, UiRef cell, int number) {
    if (number == kCellWithCoupon) bindCouponFoot(cell["name_foot"], "coupon07");
    const bool isCollected = dog && DogCollection::getInstance()->isCollectDog(dog->getKeycode());
    for (const char* name : {"name_bg_able", "name_bg", "name_name", "name_dog"}) cell[name].show(isCollected);
    for (const char* name : {"name_bg_disable", "name_question"}) cell[name].show(!isCollected);
    if (!isCollected) return;
    cell["name_name"].text(shownNameOf(*dog));
    cell["name_dog"].picture("dog/" + dog->getImageA());
    cell["name_bg_able"].onTap([this, dog] {
        createInfoPopup(*dog, false);
        sound::play(sound::kButton);
    });
}

void VLUiSceneBase::redrawStarList() {
    int number = 0;
    for (const auto& [keycode, star] : StarLoader::getInstance()->getStarBundles()) {
        const std::string suffix = std::to_string(++number);
        ui("name_star_name_" + suffix).text(star->getName());
        ui("name_star_image_" + suffix).picture(star->getIcon()).onTap([keycode = keycode] {
            if (auto* popup = pushScene<VLUiSceneStar>()) popup->setPopup(keycode);
        });
    }
}
