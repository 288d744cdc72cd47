/*
 * Fills the album of unique dogs, with a card behind each collected cell and an empty cell for the
 * others. When the player asks a dog's name on its card, the album is redrawn and the card opens
 * again.
 */
#include "scenes/unique/unique_book_scene.h"

#include "model/dog_collection.h"
#include "scenes/play/play_scene.h"
#include "scenes/shared/burn_in.h"
#include "scenes/shared/collection_cell.h"
#include "scenes/unique/unique_dog_card.h"
#include "ui/ui_manager.h"

bool VLUiSceneUDogCollection::initialize() {
    applyBurnInOption(*this);
    redrawCollectionList();
    return true;
}

void VLUiSceneUDogCollection::createBaseCollectionButton(VLUiSceneBase& yard) {
    // Holds the yard by reference, so the yard must outlive this screen.
    ui("name_button_left").onTap([&yard] {
        yard.setCollectionMenuOpen(true);
        uiManager().popScene();
    });
}

// A dog's cell is its place in the table, whenever it was adopted.
void VLUiSceneUDogCollection::redrawCollectionList() {
    const auto& dogs = UniqueDogLoader::getInstance()->getBundles();
    const std::vector<UiRef> cells = makeCollectionCells(*this, static_cast<int>(dogs.size()));
    auto cell = cells.begin();
    // Cells and dogs advance together, so there must be at least one cell for each dog in the
    // table.
    for (const auto& [position, dog] : dogs) drawCollectionGroup(dog, *cell++);
}

void VLUiSceneUDogCollection::drawCollectionGroup(const UniqueDogPtr& dog, UiRef cell) {
    if (!DogCollection::getInstance()->isCollectUDog(dog->getKeycode())) return drawEmptyCell(cell);
    drawCollectedCell(cell, shownNameOf(*dog), pictureOf(*dog), [this, dog] { createInfoPopup(dog); });
}

void VLUiSceneUDogCollection::createInfoPopup(const UniqueDogPtr& dog) {
    const auto reopen = [this, dog] {
        // Redrawn before the card covers it, as the cell shows the dog's name too.
        redrawCollectionList();
        createInfoPopup(dog);
    };
    pushUniqueDogCard(dog, false, guarded(reopen));
}
