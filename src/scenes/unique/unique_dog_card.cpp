/*
 * Opens a unique dog's card and lets the player ask for its name once. Whether the name is known
 * is read when the card is built, so learning it means saving the mark, closing the card and
 * building another.
 */
#include "scenes/unique/unique_dog_card.h"

#include "model/dog_collection.h"
#include "save/save_sync.h"
#include "scenes/shared/dog_card.h"
#include "ui/ui_manager.h"

namespace {

DogCardFacts factsOf(const UniqueDogBundle& dog, bool isNew) {
    return {
        .number = dog.getDogNo(),
        .picture = pictureOf(dog),
        .name = shownNameOf(dog),
        .birthday = dog.getDogDate(),
        .centimetres = dog.getDogCm(),
        .kilograms = dog.getDogKg(),
        .description = dog.getText(),
        .isSeen = DogCollection::getInstance()->getUDogIsView(dog.getKeycode()),
        .isNew = isNew,
    };
}

/// Unique dogs are not shared, so a known one's card has a single button.
void leaveCloseButtonAlone(const VLUiScene& card) {
    card.ui("name_button2").hide();
    if (VLUiObject* close = card.ui("name_button")) close->setPositionX(0);
}

}  // namespace

void pushUniqueDogCard(const UniqueDogPtr& dog, bool newlyAdopted, std::function<void()> reopen) {
    const DogCardFacts facts = factsOf(*dog, newlyAdopted);
    const VLUiScene* card = pushDogCard(facts);
    if (!card) return;
    for (const char* name : {"name_text_5", "name_text_6", "name_dog_chat_2"}) card->ui(name).hide();
    // Decided by the facts the card was drawn from, so its buttons match its text.
    if (facts.isSeen) return leaveCloseButtonAlone(*card);

    card->ui("name_button2").onTap([dog, reopen = std::move(reopen)] {
        // Marked before `reopen` runs, so the next card finds the dog seen and offers no second
        // question.
        DogCollection::getInstance()->setUDogIsView(dog->getKeycode(), true);
        ::save(SaveDataType::DogCollection);
        uiManager().popScene();
        reopen();
    });
}

void createUDogInfoPopup(const UniqueDogPtr& dog, bool newlyAdopted) {
    // The card that comes back is no longer that of a new dog, hence false.
    pushUniqueDogCard(dog, newlyAdopted, [dog] { createUDogInfoPopup(dog, false); });
}
