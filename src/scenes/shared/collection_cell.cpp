/*
 * Lays out a grid of three columns and draws its cells in one of two looks. `dress` shows one set
 * of child objects and hides the other, so a cell can change its look when it is drawn again.
 */
#include "scenes/shared/collection_cell.h"

#include "scenes/shared/feedback.h"

namespace {

constexpr int kColumns = 3;

void dress(UiRef cell, bool isCollected) {
    for (const char* name : {"name_bg_able", "name_bg", "name_name", "name_dog"}) cell[name].show(isCollected);
    for (const char* name : {"name_bg_disable", "name_question"}) cell[name].show(!isCollected);
}

}  // namespace

std::vector<UiRef> makeCollectionCells(VLUiScene& scene, int count) {
    return scene.makeRows("name_collection_scrollview", "name_collection_form", count, kColumns);
}

void drawEmptyCell(UiRef cell) {
    dress(cell, false);
}

void drawCollectedCell(UiRef cell, const std::string& name, const std::string& picture,
                       std::function<void()> openCard) {
    dress(cell, true);
    cell["name_name"].text(name);
    cell["name_dog"].picture(picture);
    // Bound to the background of the collected look, which `dress` hides in an empty cell.
    cell["name_bg_able"].onTap([openCard = std::move(openCard)] {
        openCard();
        sound::play(sound::kButton);
    });
}
