/*
 * Lets the player pick up, drag and drop dogs in the yard. touchesBegan sets touchDog or
 * touchUDog, touchesMoved moves what they hold, and touchesEnded lets go and may merge a field dog
 * with a partner. Meanwhile updateHold counts the time of the hold and, once it is long, dims the
 * dogs that don't match. endHold resets this shared state and the dimming.
 */
#include "model/game_money.h"
#include "progress/gaevolution_progress.h"
#include "progress/game_config_progress.h"
#include "scenes/play/play_scene.h"
#include "scenes/shared/feedback.h"
#include "ui/ui_helper.h"

namespace {

constexpr float kLongHoldSeconds = 1;
constexpr std::uint8_t kDimmedOpacity = 75;
constexpr std::uint8_t kFullOpacity = 255;

/// Dogs that are told to stay can still be posed: a touch turns them round.
bool turnIfStaying(DogMotion& dog) {
    if (!GameConfigProgress::getInstance()->getStopDog()) return false;
    dog.setIsViewLeft(!dog.getIsViewLeft());
    return true;
}

void fade(engine::Node* picture, std::uint8_t opacity) {
    if (picture) picture->setOpacity(opacity);
}

}  // namespace

bool VLUiSceneBase::touchesBegan(const engine::Touch& touch) {
    VLUiScene::touchesBegan(touch);
    // The picture lookups dereference dogParent unchecked, so it is tested here. The unique dog
    // comes second because its pick lets go of a field dog under the same finger.
    if (menuState == Menu::None && dogParent) {
        pickDog(touch.location);
        pickUniqueDog(touch.location);
    }
    return true;
}

// Of several dogs under the finger, the one in front comes last and is held.
void VLUiSceneBase::pickDog(engine::Vec2 point) {
    for (const Node* picture : dogParent.get()->getChildren()) {
        if (!isPictureTouched(*picture, point)) continue;
        // A picture's name is the unique ID of its dog as text, which pictureOf relies on too.
        const DogPtr dog = DogManager::getInstance()->findDog(picture->getName());
        if (!dog || isPaired(*dog)) continue;
        touchDog = dog;
        if (turnIfStaying(*dog)) UiHelper::drawDogImage(dogParent, dog);
        if (dog->getKeycode() == "dog19") {
            GaevolutionProgress::getInstance()->addUDogOpenCondition(UnlockCounter::Dog19Selected, 1);
        }
    }
}

void VLUiSceneBase::pickUniqueDog(engine::Vec2 point) {
    const Node* picture = uniqueDogPicture();
    if (!picture || !isPictureTouched(*picture, point)) return;
    touchDog.reset();
    // The picture has to stand for an equipped unique dog, as touchUDog is used from here on
    // without a null check, by payPat too.
    touchUDog = GaevolutionProgress::getInstance()->getEquipDog();
    if (turnIfStaying(*touchUDog)) UiHelper::drawUDogImage(dogParent, touchUDog);
    payPat();
}

void VLUiSceneBase::payPat() {
    const int reward = GaevolutionProgress::getInstance()->getEquipDogSkillMoneyReward();
    const std::string moneyId = GaevolutionProgress::getInstance()->getEquipDogSkillMoneyType();
    if (reward == 0 || moneyId.empty()) return;
    UiHelper::runMoneyReaction(effectParent, positionOf(*touchUDog), std::to_string(reward), moneyId);
    GameMoneyController::getInstance()->addGameMoney(moneyId, reward);
    redrawTopMoney();
    sound::play(sound::kPat);
}

void VLUiSceneBase::touchesMoved(const engine::Touch& touch) {
    VLUiScene::touchesMoved(touch);
    if (touchDog) {
        placeDog(*touchDog, touch.location);
        UiHelper::drawDogImage(dogParent, touchDog);
    }
    if (touchUDog) {
        placeDog(*touchUDog, touch.location);
        UiHelper::drawUDogImage(dogParent, touchUDog);
    }
}

bool VLUiSceneBase::touchesEnded(const engine::Touch& touch) {
    VLUiScene::touchesEnded(touch);
    // endHold clears touchDog, so a copy keeps the dog for the partner search at the point of
    // release. When only a unique dog was held, the copy is empty and nothing merges.
    const DogPtr held = touchDog;
    if (touchDog || touchUDog) endHold();
    if (const DogPtr partner = held ? findPartner(*held, touch.location) : nullptr) mergeByHand(*held, *partner);
    return true;
}

void VLUiSceneBase::updateHold(float dt) {
    if (!touchDog && !touchUDog) return;
    // A popup that opens during a drag gets the release.
    if (!isOnTop()) {
        endHold();
        return;
    }
    // The limit must be passed, not just reached. With a dt of 0.25 the fifth call brings the time
    // to 1.25, and the sixth starts the dimming. From then on the time stands still, and
    // dimStrangers runs on each call, so a picture that appears during the hold is dimmed too.
    touchHoldLong = touchHoldTime > kLongHoldSeconds;
    if (touchHoldLong) {
        dimStrangers();
    } else {
        touchHoldTime += dt;
    }
}

// Helps a player who is looking for the held dog's twin. The unique dog has no twin, so it stays bright, and
// while it is held every field dog fades.
void VLUiSceneBase::dimStrangers() {
    for (const auto& [id, dog] : DogManager::getInstance()->getDogList()) {
        if (!touchDog || dog->getKeycode() != touchDog->getKeycode()) fade(pictureOf(*dog), kDimmedOpacity);
    }
}

void VLUiSceneBase::endHold() {
    touchDog.reset();
    touchUDog.reset();
    touchHoldTime = 0;
    touchHoldLong = false;
    fade(uniqueDogPicture(), kFullOpacity);
    for (const auto& [id, dog] : DogManager::getInstance()->getDogList()) fade(pictureOf(*dog), kFullOpacity);
}

engine::Node* VLUiSceneBase::pictureOf(const Dog& dog) const {
    return dogParent.get()->getChildByName(std::to_string(dog.getUniqueID()));
}

engine::Node* VLUiSceneBase::uniqueDogPicture() const {
    return dogParent.get()->getChildByName("UniqueDog");
}
