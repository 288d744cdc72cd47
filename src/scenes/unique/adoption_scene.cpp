/*
 * Takes an unlocked dog from its first adoption point to its adoption. Payments and videos both
 * end in addAdoptPoint(), which caps the total, saves points and money together and asks for a
 * redraw if the screen is still open. That redraw lights the adopt button once the points are
 * complete, and adopt() then changes the dog's state and replaces this screen with the adopted
 * dog's.
 */
#include "scenes/unique/adoption_scene.h"

#include "data/text_loader.h"
#include "data/unique_dog_take_condition_loader.h"
#include "progress/gaevolution_progress.h"
#include "progress/log_progress.h"
#include "save/save_sync.h"
#include "scenes/shared/video_offer.h"
#include "scenes/unique/adopted_scene.h"
#include "scenes/unique/unique_dog_card.h"
#include "ui/ui_manager.h"

void VLUiSceneGaevolutionDoing::update(float dt) {
    UniqueDogScene::update(dt);
    // Comes after the base update, which may redraw the list, so the countdown is written to the
    // row now shown.
    updateCoolTime();
}

void VLUiSceneGaevolutionDoing::drawDetails(const UniqueDogPtr& dog) {
    if (GaevolutionProgress::getInstance()->getAdoptState(dog->getKeycode()) == AdoptState::Unlocked) drawProgress(dog);
    drawConditionList(dog);
}

void VLUiSceneGaevolutionDoing::drawProgress(const UniqueDogPtr& dog) {
    drawAdoptGauge(*dog, ui("name_doing_gauge_active"), ui("name_doing_gauge_full"), ui("name_doing_gauge_value"));
    const UiRef button = ui("name_button_adopt");
    if (hasAllAdoptPoints(*dog)) {
        button.picture("common/ui_common_button_orange_square").onTap([dog] { adopt(dog); });
    } else {
        button.picture("common/ui_common_button_gray_square");
    }
}

void VLUiSceneGaevolutionDoing::offerVideo(const UniqueDogPtr& dog, int points) {
    // Tested again at the tap, because the button stays bound while the video cools down.
    if (isVideoCoolingDown() || !requireAccount(this)) return;
    playRewardVideo({.pay = [dog, points] { payVideo(*dog, points); }});
}

void VLUiSceneGaevolutionDoing::payVideo(const UniqueDogBundle& dog, int points) {
    // The cool time starts first, so that it is saved along with the points.
    GaevolutionProgress::getInstance()->initializeDt();
    addAdoptPoint(dog, points);
    LogProgress::getInstance()->addLogByAdsView("GaevolutionDoingAd_" + dog.getKeycode());
}

void VLUiSceneGaevolutionDoing::buyPoints(const UniqueDogBundle& dog, const Condition& condition) {
    // The rows are redrawn only in the next frame, so a second tap can still arrive with the
    // points already complete. Testing them before spend() keeps that tap from costing money.
    if (hasAllAdoptPoints(dog) || !spend(condition.getConditionType(), condition.getCostCount(), "UDogOpen")) return;
    addAdoptPoint(dog, condition.getRewardPoint());
}

void VLUiSceneGaevolutionDoing::addAdoptPoint(const UniqueDogBundle& dog, int points) {
    GaevolutionProgress* progress = GaevolutionProgress::getInstance();
    // Counted in 64 bits, so the difference cannot overflow. With 100 points needed and 95 held, 5
    // are lacking: a gain of 3 makes 98, while 5 or 10 takes the other branch and sets exactly
    // 100.
    const std::int64_t lacking = std::int64_t{dog.getTakePoint()} - progress->getAdoptPoint(dog.getKeycode());
    if (points < lacking) {
        announce(std::to_string(points) + textOf("AddPoint"));
        progress->addAdoptPoint(dog.getKeycode(), points);
    } else {
        announce(shownNameOf(dog) + textOf("AdoptPointFull"));
        progress->setAdoptPoint(dog.getKeycode(), dog.getTakePoint());
    }
    ::save(SaveDataType::Gaevolution);
    ::save(SaveDataType::GameMoney);
    // Looked up afresh, since this is static and the screen may be closed by now; the points are
    // saved either way.
    if (auto* scene = findScene<VLUiSceneGaevolutionDoing>()) scene->requestRedraw();
}

// The two pushes wait for the pop, so the card ends up over the dog's own screen, and that over the list.
void VLUiSceneGaevolutionDoing::adopt(const UniqueDogPtr& dog) {
    // Set before the adopted dog's screen opens, because its header reads this state to choose the
    // name and picture.
    GaevolutionProgress::getInstance()->setAdoptState(dog->getKeycode(), AdoptState::Adopted);
    uiManager().popScene();
    ::save(SaveDataType::Gaevolution);
    announce(shownNameOf(*dog) + textOf("AdoptCompleteMessage"));
    openUniqueDog<VLUiSceneGaevolutionComplete>(dog->getKeycode());
    createUDogInfoPopup(dog, true);
}
