// The desk at the foot of the hotel: choosing a kind of dog, and moving one between the yard and the hotel.

#include "data/dog_loader.h"
#include "data/hotel_upgrade_loader.h"
#include "data/text_loader.h"
#include "data/upgrade_loader.h"
#include "model/dog_collection.h"
#include "model/dog_manager.h"
#include "progress/hotel_progress.h"
#include "save/save_sync.h"
#include "scenes/hotel/hotel_scene.h"
#include "scenes/shared/dog_names.h"
#include "ui/ui_helper.h"

namespace {

constexpr int kGridColumns = 5;
constexpr std::uint8_t kOwnedOpacity = 255;
// About 30 percent of full opacity, 77 / 255.
constexpr std::uint8_t kAbsentOpacity = 77;

std::string iconOf(const std::string& keycode) {
    return "icon/ui_icon_" + keycode;
}

std::string dogCountText(int count) {
    return std::to_string(count) + " " + textOf("DogCountType");
}

// Having collected a kind once is not enough: with no dog of it in the yard or the hotel now, it
// counts as absent.
bool isOwned(const std::string& keycode) {
    const auto* dogs = DogManager::getInstance();
    return DogCollection::getInstance()->isCollectDog(keycode) &&
           (dogs->getDogCount(keycode) > 0 || dogs->getHotelDogCount(keycode) > 0);
}

// Compares the capacity with the table's last entry; with an empty table the hotel can't grow.
bool canHotelGrow() {
    const auto last = HotelUpgradeLoader::getInstance()->getLastHotelUpgradeBundle();
    return last && HotelProgress::getInstance()->getMaxHotelDog() < last->getUpgradeValue();
}

}  // namespace

void VLUiSceneHotel::createSelectGroupButton() {
    for (const char* name : {"name_select_open_button", "name_select_open_button2"}) {
        ui(name).onTap([this] { setSelectMode(true); });
    }
    ui("name_select_close_button").onTap([this] { setSelectMode(false); });
}

void VLUiSceneHotel::setSelectMode(bool isOpen) {
    isSelectMode_ = isOpen;
    ui("name_select_parent").show(!isOpen);
    ui("name_select_dog_parent").show(isOpen);
    // The grid is drawn when it opens, so it shows the counts of that moment; closing needs no
    // drawing.
    if (isOpen) redrawSelectDogList();
}

void VLUiSceneHotel::redrawSelectDogList() {
    const DogCollection::List& book = DogCollection::getInstance()->getDogCollection();
    // One cell for each entry of the book, in the same order, so that one index serves both in the
    // loop below.
    const auto cells =
        makeRows("name_select_scrollview", "name_select_dog_group", static_cast<int>(book.size()), kGridColumns);
    // An empty cell ends the loop, because nothing after the check tests the reference again.
    for (std::size_t index = 0; index < cells.size() && cells[index]; ++index) {
        const UiRef& cell = cells[index];
        const std::string& keycode = book[index].keycode;
        // One shared highlight is moved behind the chosen kind's cell, instead of each cell having
        // its own.
        if (keycode == selectDogKeycode) ui("name_select_bg").position(cell.get()->getPosition());
        // A save may name a kind that the table no longer has.
        const auto dog = DogLoader::getInstance()->getDogBundle(keycode);
        cell.show(dog != nullptr);
        if (dog) drawDogGroupObject(*dog, cell);
    }
    for (const char* name : {"name_select_small_icon", "name_select_dog_icon"}) {
        ui(name).picture(iconOf(selectDogKeycode));
    }
    drawSelectDogCount();
}

void VLUiSceneHotel::drawDogGroupObject(const DogBundle& dog, UiRef cell) {
    const std::string& keycode = dog.getKeycode();
    const bool owned = isOwned(keycode);
    cell["name_icon"].picture(iconOf(keycode)).opacity(owned ? kOwnedOpacity : kAbsentOpacity);
    // The handler holds its own copy of the keycode. Kinds that the player doesn't own can be
    // chosen too; their counts are then zero.
    cell["name_icon"].onTap([this, keycode] { selectKind(keycode); });
    cell["name_text_bg"].show(owned);
    cell["name_text_bg_off"].show(!owned);
    cell["name_text"].number(DogManager::getInstance()->getHotelDogCount(keycode));
}

// The choice is kept twice: here for drawing and moving dogs, and in HotelProgress, which outlives
// the scene. Both must change together.
void VLUiSceneHotel::selectKind(const std::string& keycode) {
    selectDogKeycode = keycode;
    HotelProgress::getInstance()->setSelectMenuDog(keycode);
    setRefreshDogSelectList(true);
}

// The keycode is ignored, since the desk shows the counts of the chosen kind whichever kind has
// changed.
void VLUiSceneHotel::redrawSelectDogCount(const std::string&) {
    drawSelectDogCount();
    // The copy machine can be opened over the grid, whose cells count the dogs of their kinds too.
    if (isSelectMode()) setRefreshDogSelectList(true);
}

void VLUiSceneHotel::drawSelectDogCount() {
    const auto* dogs = DogManager::getInstance();
    const auto dog = DogLoader::getInstance()->getDogBundle(selectDogKeycode);
    // A kind that the table lacks shows zero in both places, and the name label keeps its last
    // text.
    ui("name_dog_count_hotel").text(dogCountText(dog ? dogs->getHotelDogCount(selectDogKeycode) : 0));
    ui("name_dog_count_field").text(dogCountText(dog ? dogs->getDogCount(selectDogKeycode) : 0));
    if (dog) ui("name_select_dog_name").text(shownNameOf(*dog));
}

void VLUiSceneHotel::createCheckInButton() {
    ui("name_check_in_button").onTap([this] { checkIn(); });
}

void VLUiSceneHotel::createCheckOutButton() {
    ui("name_check_out_button").onTap([this] { checkOut(); });
}

void VLUiSceneHotel::checkIn() {
    auto* dogs = DogManager::getInstance();
    // Must come before getFieldDogId, which is asked for a dog of this kind and needs one to be in
    // the yard.
    if (dogs->getDogCount(selectDogKeycode) == 0) return;
    // The limit applies to dogs of all kinds together, so this count takes no keycode, unlike the
    // one above.
    if (dogs->getHotelDogCount() >= HotelProgress::getInstance()->getMaxHotelDog()) {
        // Tells a full hotel that can still be extended from one that has reached the table's last
        // capacity.
        refuseMove(canHotelGrow() ? "Hotel_HotelFull_Msg" : "Hotel_ExtendMax_Msg");
        return;
    }
    const DogId id = dogs->getFieldDogId(selectDogKeycode);
    dogs->checkInDog(id);
    // The dog is looked up among the hotel's dogs, so this works only after checkInDog has moved
    // it. The id fetched before the move identifies it on both sides.
    drawDog(dogs->findHotelDog(id));
    finishMove();
}

void VLUiSceneHotel::checkOut() {
    auto* dogs = DogManager::getInstance();
    if (dogs->getHotelDogCount(selectDogKeycode) == 0) return;
    // The yard's limit is the value of the maxdog upgrade and again counts all kinds: with 30 dogs
    // and a limit of 30 the move is refused.
    if (dogs->getDogCount() >= UpgradeLoader::getInstance()->getValue(UpgradeType::maxdog)) {
        refuseMove("Hotel_FieldFull_Msg");
        return;
    }
    const DogId id = dogs->getHotelDogId(selectDogKeycode);
    dogs->checkOutDog(id);
    // Takes out the picture of this one dog by its id; others of the same kind stay.
    UiHelper::removeDogImage(dogParent, id);
    finishMove();
}

// Ends a move in either direction. Both records are saved because a move changes the hotel and the
// yard at once.
void VLUiSceneHotel::finishMove() {
    setRefreshDogSelectList(true);
    redrawTopMoney();
    ::save(SaveDataType::Hotel);
    ::save(SaveDataType::Dog);
}

void VLUiSceneHotel::refuseMove(const std::string& textKey) {
    UiHelper::runTextReaction(effectParent2, textOf(textKey), engine::kWhite);
}
