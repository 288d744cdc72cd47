/*
 * Answers what state the copy machine is in, from two values of CopyMachineProgress: a dog in it
 * means that a copy runs, and the seconds left tell whether it is over.
 */
#include "scenes/hotel/copy_status.h"

#include <algorithm>

#include "data/text_loader.h"
#include "progress/copy_machine_progress.h"
#include "scenes/shared/feedback.h"
#include "ui/ui_helper.h"
#include "ui/ui_scene.h"

bool isCopyRunning() {
    return !CopyMachineProgress::getInstance()->getCopyDog().empty();
}

bool isCopyDone() {
    return isCopyRunning() && CopyMachineProgress::getInstance()->getCopyRemainSecond() <= 0;
}

bool isCopyResultDue() {
    return isCopyRunning() && CopyMachineProgress::getInstance()->getCopyRemainSecond() < 0;
}

float copyProgressRate() {
    if (!isCopyRunning()) return 0;
    const auto* machine = CopyMachineProgress::getInstance();
    const std::int64_t required = machine->getCopyRequireSecond(machine->getCopyDog());
    // Keeps the division below from a zero divisor.
    if (required <= 0) return 1;
    // With 200 seconds required and 50 left the rate is 150 / 200 = 0.75; an overdue -3 counts as
    // 0 left and gives 1.
    const auto remain = std::clamp<std::int64_t>(machine->getCopyRemainSecond(), 0, required);
    return static_cast<float>(required - remain) / static_cast<float>(required);
}

std::string copyPictureOf(const std::string& dogKeycode) {
    return "dog/" + dogKeycode + "c";
}

void showCopyMessage(const VLUiScene& popup, const std::string& textKey) {
    UiHelper::runTextReaction(popup.ui("name_effect_parent2"), textOf(textKey), kNoticeColor);
}
