// The hotel's floor: its dogs wander, and can be carried to the copy machine.

#include <utility>

#include "model/dog_manager.h"
#include "scenes/hotel/hotel_scene.h"
#include "scenes/shared/dog_walker.h"
#include "scenes/shared/tick.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

namespace {

// The reach is compared with a strict less-than in isAtCopyMachine, so a dog exactly 140 points
// away is still out of reach.
constexpr float kDropReachPoints = 140;

}  // namespace

void VLUiSceneHotel::drawDog(const std::shared_ptr<Dog>& dog) {
    UiHelper::drawDogImage(dogParent, dog);
}

void VLUiSceneHotel::removeDog(DogId id) {
    UiHelper::removeHotelDogImage(dogParent, id);
}

void VLUiSceneHotel::updateDogs(float dt) {
    // A popup that opens during a drag gets the release.
    if (uiManager().getTopScene() != this) touchDog.reset();

    // The flag is set by the same expression that reads it, so the first call only draws the
    // hotel's dogs and walking starts with the second.
    if (std::exchange(isDogDrawn, true)) {
        walkDogs(dt);
    } else {
        for (const auto& [id, dog] : DogManager::getInstance()->getHotelDogList()) drawDog(dog);
    }
}

void VLUiSceneHotel::walkDogs(float dt) {
    const DogWalker walker(kHotelWalk, fieldObject, dogParent);
    for (const auto& [id, dog] : DogManager::getInstance()->getHotelDogList()) {
        // A held dog is passed over before the clock is touched: it takes no turn, and only
        // touchesMoved changes its place.
        if (dog == touchDog) {
            dog->setIsMove(false);
            continue;
        }
        // One clock serves the whole hotel and is handed dt once per walking dog, so the turn to
        // decide falls to whichever dog is being visited when it comes round.
        if (tick(moveCheckTime, kWalkTickSeconds, dt)) walker.decide(*dog, dt);
        walker.walk(dog, dt);
    }
}

bool VLUiSceneHotel::touchesBegan(const engine::Touch& touch) {
    touchDog = isSelectMode() ? nullptr : findDogAt(touch.location);
    // A machine that is pressed along with a dog in front of it would take the release, and open empty.
    const bool sparesMachine = touchDog && findTouchTarget(touch.location) == ui("name_copy_machine_off").get();
    if (!sparesMachine) VLUiScene::touchesBegan(touch);
    if (touchDog) {
        touchDog->setIsViewLeft(!touchDog->getIsViewLeft());
        // walkDogs skips the held dog, so its turn to the other side has to be drawn here.
        drawDog(touchDog);
    }
    return true;
}

std::shared_ptr<Dog> VLUiSceneHotel::findDogAt(engine::Vec2 point) const {
    if (!dogParent) return nullptr;
    // The first touched picture in child order wins, provided its name belongs to a hotel dog;
    // other touched children are passed over.
    for (const Node* picture : dogParent.get()->getChildren()) {
        if (!isPictureTouched(*picture, point)) continue;
        if (auto dog = DogManager::getInstance()->findHotelDog(picture->getName())) return dog;
    }
    return nullptr;
}

void VLUiSceneHotel::touchesMoved(const engine::Touch& touch) {
    VLUiScene::touchesMoved(touch);
    if (!touchDog) return;
    placeDog(*touchDog, touch.location);
    drawDog(touchDog);
}

bool VLUiSceneHotel::touchesEnded(const engine::Touch& touch) {
    const bool wasTaken = VLUiScene::touchesEnded(touch);
    // The hold ends whether or not the machine opens, so the dog walks again with the next update.
    // The local pointer keeps the dog alive while openCopyMachine reads it.
    const auto dropped = std::exchange(touchDog, nullptr);
    if (dropped && !wasTaken && isAtCopyMachine(*dropped)) openCopyMachine(dropped.get());
    return true;
}

bool VLUiSceneHotel::isAtCopyMachine(const Dog& dog) const {
    const VLUiObject* machine = ui("name_copy_machine");
    // The machine's origin is brought from world to scene coordinates before it is compared with
    // the dog. It is read from this one picture even while drawCopyMachineButton has it hidden.
    return machine && positionOf(dog).distance(toLocal(machine->toWorld({}))) < kDropReachPoints;
}
