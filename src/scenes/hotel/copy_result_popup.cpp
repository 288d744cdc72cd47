/*
 * Shows the outcome of a finished copy and hands its dogs to the hotel. The result is settled
 * first, because the drawing and the later handover both read it from CopyMachineProgress.
 */
#include "scenes/hotel/copy_result_popup.h"

#include "progress/copy_machine_progress.h"
#include "progress/gaevolution_progress.h"
#include "progress/log_progress.h"
#include "progress/quest_progress.h"
#include "scenes/hotel/copy_status.h"
#include "scenes/shared/burn_in.h"
#include "ui/ui_manager.h"

bool VLUiSceneCopyResultPopup::initialize() {
    applyBurnInOption(*this);
    CopyMachineProgress::getInstance()->calculateCopyResult();
    drawStatus();
    createCloseButton();
    createAddButton();
    return true;
}

void VLUiSceneCopyResultPopup::drawStatus() {
    const auto* machine = CopyMachineProgress::getInstance();
    // The copy succeeded if the dog that came out has the same keycode as the one put in.
    const bool isTrueCopy = machine->getCopyDog() == machine->getResultDog();
    ui("name_success_parent").show(isTrueCopy);
    ui("name_fail_parent").show(!isTrueCopy);
    ui("name_dog_left").picture(copyPictureOf(machine->getCopyDog()));
    ui("name_dog_right").picture(copyPictureOf(machine->getResultDog()));
}

void VLUiSceneCopyResultPopup::createCloseButton() {
    ui("name_button_left").onTap([] { uiManager().popScene(); });
}

void VLUiSceneCopyResultPopup::createAddButton() {
    ui("name_button_right").onTap([this] { takeDogs(); });
}

void VLUiSceneCopyResultPopup::takeDogs() {
    auto* machine = CopyMachineProgress::getInstance();
    // Without room the popup stays open and the machine keeps its dogs, so the player can try
    // again.
    if (!machine->canAddDogToHotel()) {
        showCopyMessage(*this, "CopyDogCanNotAdd");
        return;
    }
    // Logged before addDogToHotel, since the machine names its dogs only until they are taken out.
    LogProgress::getInstance()->addLogByCopyMachine(machine->getCopyDog(), machine->getResultDog(),
                                                    machine->getShowAd());
    machine->addDogToHotel();
    uiManager().popScene();
    QuestProgress::getInstance()->addQuestValue(QuestType::copyDog, 1);
    GaevolutionProgress::getInstance()->addUDogOpenCondition(UnlockCounter::CopyCollected, 1);
}
