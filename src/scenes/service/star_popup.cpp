/*
 * Fills a card for one star, looked up by its key, and draws the dogs that the dog table files
 * under that star's index. A single key also gets a coupon at the card's foot. The share button
 * takes the key with it and looks up the post only when it is tapped, so the scene stores nothing
 * about the star.
 */
#include "scenes/service/star_popup.h"

#include "data/dog_loader.h"
#include "data/facebook_share_loader.h"
#include "data/star_loader.h"
#include "data/text_loader.h"
#include "model/dog_collection.h"
#include "progress/log_progress.h"
#include "scenes/shared/burn_in.h"
#include "scenes/shared/coupon_foot.h"
#include "scenes/shared/feedback.h"
#include "scenes/shared/picture_share.h"
#include "ui/ui_helper.h"

namespace {

constexpr char kStarWithCoupon[] = "star06";

}  // namespace

bool VLUiSceneStar::initialize() {
    applyBurnInOption(*this);
    return true;
}

void VLUiSceneStar::setPopup(const std::string& starKey) {
    const auto star = StarLoader::getInstance()->getStarBundle(starKey);
    if (!star) return;
    ui("name_title").text(star->getName());
    ui("name_icon").picture(star->getIcon());
    ui("name_text").text(star->getText());
    drawDogs(star->getIndex());
    ui("name_button_right").onTap([this, starKey] { share(starKey); });
    if (starKey == kStarWithCoupon) bindCouponFoot(ui("name_foot"), "coupon21");
}

void VLUiSceneStar::drawDogs(int starCode) {
    // The number paired with a dog picks its slot: 2 fills "name_dog_icon_2". Slots are shown here
    // but not hidden, so one without a dog stays as it was.
    for (const auto& [number, dog] : DogLoader::getInstance()->getDogBundleByStar(starCode)) {
        const UiRef icon = ui("name_dog_icon_" + std::to_string(number));
        icon.show().picture("icon/ui_icon_" + dog->getKeycode());
        if (!DogCollection::getInstance()->isCollectDog(dog->getKeycode())) icon.color(engine::kBlack);
    }
}

void VLUiSceneStar::share(const std::string& starKey) {
    const auto post = FacebookShareLoader::getInstance()->getFacebookShareBundleByTarget(starKey);
    if (!post) return;
    // Handed over rather than run here, so that the share call decides when to log.
    const auto logShare = [starKey] { LogProgress::getInstance()->addLogBySNS("StarShare_" + starKey); };
    if (sharePictureOnWeibo(*this, post->getImageUrl(), logShare)) return;
    UiHelper::runTextReaction(ui("name_effect_parent2"), textOf("Photo_NeedTwitterApp"), kNoticeColor);
}
