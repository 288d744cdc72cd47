/*
 * Builds the hotel screen, binds its buttons and keeps its counters and copy machine up to date.
 * Setup looks up the nodes for the field, the dogs and the effects once, binds the buttons, then
 * draws the counters, the desk and the machine. After that the frame update redraws the desk on
 * request, moves the dogs and looks at the machine from time to time. A tap on the machine and a
 * dog dropped on it meet in one method, which decides which popup opens.
 */
#include "scenes/hotel/hotel_scene.h"

#include "core/random.h"
#include "data/upgrade_loader.h"
#include "model/dog_manager.h"
#include "model/money_ids.h"
#include "progress/hotel_progress.h"
#include "scenes/hotel/copy_machine_popup.h"
#include "scenes/hotel/copy_result_popup.h"
#include "scenes/hotel/copy_status.h"
#include "scenes/hotel/extend_popup.h"
#include "scenes/main_state.h"
#include "scenes/service/option_scene.h"
#include "scenes/shared/burn_in.h"
#include "scenes/shared/counters.h"
#include "scenes/shared/feedback.h"
#include "scenes/shared/post_check.h"
#include "scenes/shared/tick.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

namespace {

constexpr engine::Color3B kGoodNewsColor{0, 255, 96};

}  // namespace

bool VLUiSceneHotel::initialize() {
    applyBurnInOption(*this);
    ui("name_bg").picture(vell_util::getRandomInt(0, 1) == 1 ? "hotel/ui_hotel_bg_1" : "hotel/ui_hotel_bg_2");
    selectDogKeycode = HotelProgress::getInstance()->getSelectMenuDog();
    fieldObject = ui("name_field");
    dogParent = ui("name_dog_parent");
    effectParent2 = ui("name_effect_parent2");

    createReturnBaseButton();
    createSelectGroupButton();
    createCheckInButton();
    createCheckOutButton();
    createExtendButton();
    createCopyMachineButton();
    createOptionButton();

    redrawTopMoney();
    redrawSelectDogList();
    drawCopyMachineButton();
    return true;
}

void VLUiSceneHotel::update(float dt) {
    VLUiScene::update(dt);
    if (getRefreshDogSelectList()) {
        // The request is cleared before the redraw, so one made while redrawing survives to the
        // next update.
        setRefreshDogSelectList(false);
        redrawSelectDogList();
    }
    updateDogs(dt);
    // The machine is looked at when its clock comes round, not on each frame. That clock lives in
    // CopyClocks, outside the scene.
    if (tickOnTime(CopyClocks::getInstance()->machineLookTime, CopyClocks::kCheckSeconds, dt)) drawCopyMachineButton();
}

void VLUiSceneHotel::refresh() {
    VLUiScene::refresh();
    applyBurnInOption(*this);
}

void VLUiSceneHotel::redrawTopMoney() {
    const auto* dogs = DogManager::getInstance();
    const double yardCapacity = UpgradeLoader::getInstance()->getValue(UpgradeType::maxdog);
    drawOccupancy(ui("name_dog_money1"), dogs->getDogCount(), yardCapacity);
    drawBalance(ui("name_dog_money2"), money::kBones);
    drawBalance(ui("name_dog_money3"), money::kPoop);
    // The yard's room comes from the maxdog upgrade, but the hotel's comes from HotelProgress, so
    // the two counters have separate limits.
    ui("name_dog_money4").text(occupancyText(dogs->getHotelDogCount(), HotelProgress::getInstance()->getMaxHotelDog()));
}

void VLUiSceneHotel::redrawOptionRedDot() {
    ui("name_option_reddot").show(isPostWaiting());
}

void VLUiSceneHotel::runMsg(const std::string& text) {
    UiHelper::runTextReaction(effectParent2, text, kGoodNewsColor);
}

void VLUiSceneHotel::createReturnBaseButton() {
    ui("name_base_button").onTap([] {
        setMainStateNext(MainState::GamePlay);
        sound::play(sound::kButton);
    });
}

void VLUiSceneHotel::createOptionButton() {
    ui("name_topmenu_config_icon").onTap([this] {
        if (auto* options = pushScene<VLUiSceneOption>()) options->setState(VLUiSceneOption::Opener::Hotel, this);
    });
}

void VLUiSceneHotel::createExtendButton() {
    const bool canExtend = HotelProgress::getInstance()->checkUpgrade();
    ui("name_hotel_extend_button").show(canExtend).onTap([this] { openExtension(); });
    ui("name_hotel_extend_button_off").show(!canExtend);
}

void VLUiSceneHotel::openExtension() {
    // The button's state dates from the last createExtendButton call, so the condition is asked
    // again at the tap.
    if (!HotelProgress::getInstance()->checkUpgrade()) return;
    if (auto* popup = pushScene<VLUiSceneHotelExtendPopup>()) popup->setParent(this);
}

void VLUiSceneHotel::createCopyMachineButton() {
    for (const char* name : {"name_copy_machine", "name_copy_machine_off"}) {
        // The machine has one picture for loaded and one for empty, with one shown at a time. Both
        // need the tap, and neither brings a dog along.
        ui(name).onTap([this] { openCopyMachine(nullptr); });
    }
}

void VLUiSceneHotel::openCopyMachine(const Dog* dropped) {
    // A finished copy has to be collected first. A dog dropped at that moment is not handed on and
    // simply stays in the hotel.
    if (isCopyResultDue()) {
        pushScene<VLUiSceneCopyResultPopup>();
        return;
    }
    auto* popup = pushScene<VLUiSceneCopyMachinePopup>();
    if (popup && dropped) popup->setSelectDog(dropped->getUniqueID(), dropped->getKeycode());
}

// An empty machine shows only its off picture. A running one shows the loaded picture, the gauge
// background and the moving gauge; once done, the full gauge and the spine replace the moving
// gauge.
void VLUiSceneHotel::drawCopyMachineButton() {
    const bool isLoaded = isCopyRunning();
    const bool isDone = isCopyDone();
    ui("name_copy_machine_spine").show(isDone);
    ui("name_copy_machine").show(isLoaded);
    ui("name_copy_machine_off").show(!isLoaded);
    ui("name_copy_gauge_bg").show(isLoaded);
    ui("name_copy_gauge_active").show(isLoaded && !isDone).gauge(copyProgressRate());
    ui("name_copy_gauge_full").show(isDone);

    // The sound belongs to the change from not done to done, so later looks at the same finished
    // copy stay quiet. The flag starts as false, so entering the hotel with a copy already
    // finished plays it once too.
    if (isDone && !isCopyDoneSound) sound::play(sound::kReady);
    isCopyDoneSound = isDone;
}
