/*
 * Runs the popup in which a dog is copied. A running copy lives in CopyMachineProgress, while the
 * popup itself holds just the dog chosen for the next one. Taps change either of them and raise
 * refreshPopup, and the next update then redraws everything. Apart from that, a check once a
 * second moves the gauge and the video's waiting time, or replaces the popup with the result when
 * the copy is due.
 */
#include "scenes/hotel/copy_machine_popup.h"

#include <algorithm>
#include <utility>

#include "core/random.h"
#include "core/text.h"
#include "core/time_text.h"
#include "data/copy_machine_loader.h"
#include "data/text_loader.h"
#include "model/dog_manager.h"
#include "progress/hotel_progress.h"
#include "scenes/hotel/copy_result_popup.h"
#include "scenes/hotel/copy_status.h"
#include "scenes/hotel/hotel_scene.h"
#include "scenes/popups/reward_popup.h"
#include "scenes/shared/burn_in.h"
#include "scenes/shared/tick.h"
#include "ui/ui_manager.h"

namespace {

CopyMachineProgress& machine() {
    return *CopyMachineProgress::getInstance();
}

std::string durationText(std::int64_t seconds) {
    // The time left falls below zero once a copy is over, so -1 is shown as zero seconds.
    return vell_util::getTimeTextWithDayHour(std::max<std::int64_t>(seconds, 0), textOf("Day"), textOf("HourTime"),
                                             textOf("Minute"), textOf("Second"));
}

}  // namespace

bool VLUiSceneCopyMachinePopup::initialize() {
    applyBurnInOption(*this);
    createCancelButton();
    createStartButton();
    createCopyCancelButton();
    createCloseButton();
    redraw();
    return true;
}

void VLUiSceneCopyMachinePopup::setSelectDog(DogId id, const std::string& keycode) {
    if (isCopyRunning()) return;
    selectDogId = id;
    selectDogKeycode = keycode;
    refreshPopup = true;
}

void VLUiSceneCopyMachinePopup::update(float dt) {
    VLUiScene::update(dt);
    // The flag is cleared before the drawing, so a request raised during redraw is kept for the
    // next update.
    if (std::exchange(refreshPopup, false)) redraw();
    // Called before the test for a running copy and not inside it, so the shared clock gets its
    // time while the machine is idle too.
    const bool isCheckDue = tickOnTime(CopyClocks::getInstance()->copyCheckTime, CopyClocks::kCheckSeconds, dt);
    if (isCheckDue && isCopyRunning()) checkCopy();
}

void VLUiSceneCopyMachinePopup::checkCopy() {
    // A pop closes whatever is on top, so a finished copy waits while another popup is open, coming or going.
    const bool isAloneOnTop = uiManager().getTopScene() == this && !uiManager().isRunningAction();
    if (isCopyResultDue() && isAloneOnTop) {
        uiManager().popScene();
        pushScene<VLUiSceneCopyResultPopup>();
        // This popup has just been popped, so its gauge and video row aren't drawn again.
        return;
    }
    drawGaugeStatus();
    drawAdCooltime();
}

void VLUiSceneCopyMachinePopup::createCancelButton() {
    ui("name_button_left").onTap([] { uiManager().popScene(); });
}

void VLUiSceneCopyMachinePopup::createStartButton() {
    ui("name_button_right").onTap([this] { startCopy(); });
}

void VLUiSceneCopyMachinePopup::createCopyCancelButton() {
    ui("name_button_copycancel").onTap([this] { askToCancelCopy(); });
}

void VLUiSceneCopyMachinePopup::createCloseButton() {
    ui("name_button_center").onTap([] { uiManager().popScene(); });
}

void VLUiSceneCopyMachinePopup::startCopy() {
    // The missing dog is tested first, so that the player gets the message that fits; the other
    // refusal covers whatever canStartCopyDog rejects.
    if (selectDogKeycode.empty()) {
        showCopyMessage(*this, "CopyMachine_EmptyDogMsg");
    } else if (machine().canStartCopyDog()) {
        machine().startCopyDog(selectDogId, selectDogKeycode);
        refreshPopup = true;
    } else {
        showCopyMessage(*this, "CopyMachine_CannotStartCopyDog");
    }
}

void VLUiSceneCopyMachinePopup::askToCancelCopy() {
    if (!isCopyRunning()) return;
    // Cancelling needs a free place in the hotel: with 10 dogs and room for 10 it is refused, with
    // 9 the question opens.
    if (DogManager::getInstance()->getHotelDogCount() >= HotelProgress::getInstance()->getMaxHotelDog()) {
        showCopyMessage(*this, "CopyDogCanNotAdd");
    } else if (auto* question = pushScene<VLUiSceneRewardPopup>()) {
        question->setCopyCancelPopup(guarded([this](bool isConfirmed) {
            if (isConfirmed) cancelCopy();
        }));
    }
}

void VLUiSceneCopyMachinePopup::cancelCopy() {
    showCopyMessage(*this, "CopyCancelMsg");
    machine().cancelDog();
    // Without this the cancelled dog would still count as the chosen one, and the popup would show
    // it as ready to copy.
    selectDogKeycode.clear();
    refreshPopup = true;
}

// drawUpgrades has to run before drawAdCooltime, because it sets the videoRow that the latter
// draws into.
void VLUiSceneCopyMachinePopup::redraw() {
    drawDogStatus();
    drawGaugeStatus();
    drawUpgrades();
    drawAdCooltime();
    drawButtonStatus();
    if (auto* hotel = findScene<VLUiSceneHotel>()) hotel->redrawTopMoney();
}

void VLUiSceneCopyMachinePopup::drawDogStatus() {
    // The dog in the machine takes precedence over the chosen one, which stays set after a start.
    const std::string& keycode = isCopyRunning() ? machine().getCopyDog() : selectDogKeycode;
    ui("name_empty_parent").show(keycode.empty());
    ui("name_ready_parent").show(!keycode.empty());
    if (keycode.empty()) return;
    ui("name_dog_image").picture(copyPictureOf(keycode));
    setDogText(keycode);
    ui("name_dog_waiting").show(!isCopyRunning());
    ui("name_dog_copying").show(isCopyRunning());
}

void VLUiSceneCopyMachinePopup::setDogText(const std::string& keycode) {
    const auto* copy = CopyMachineLoader::getInstance()->getCopyMachine(keycode);
    // An empty list would make the upper bound of the random index -1.
    if (!copy || copy->Description.empty()) return;
    // A copy, because replaceNewLine changes its argument and the loader's table has to stay as it
    // is. Each redraw picks a remark anew.
    std::string remark = copy->Description[vell_util::getRandomInt(0, static_cast<int>(copy->Description.size()) - 1)];
    vell_util::replaceNewLine(remark);
    ui("name_dog_text").text(remark);
}

// A running copy shows its progress and the time left; a dog that is only chosen shows the full
// gauge and the time that its copy would take.
void VLUiSceneCopyMachinePopup::drawGaugeStatus() {
    if (isCopyRunning()) {
        ui("name_gauge").show().gauge(copyProgressRate());
        ui("name_gauge_full").hide();
        ui("name_gauge_text").text(durationText(machine().getCopyRemainSecond()));
    } else if (!selectDogKeycode.empty()) {
        ui("name_gauge").hide();
        ui("name_gauge_full").show();
        ui("name_gauge_text").text(durationText(machine().getCopyRequireSecond(selectDogKeycode)));
    }
}

// The two pairs exclude each other: cancel and start while idle, stop copying and close while a
// copy runs.
void VLUiSceneCopyMachinePopup::drawButtonStatus() {
    for (const char* name : {"name_button_left", "name_button_right"}) ui(name).show(!isCopyRunning());
    for (const char* name : {"name_button_copycancel", "name_button_center"}) ui(name).show(isCopyRunning());
}
