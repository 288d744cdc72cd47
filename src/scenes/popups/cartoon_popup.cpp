/*
 * Leads the player from the choice of a cartoon through its texts to a picture of the result. A
 * menu tap sets currentToon_ and binds the entries, each of which opens the input popup for its
 * label. finish starts a screen capture, and onCaptured later either builds the result page or
 * returns to the texts. The pages are parents that get shown and hidden, so each step has to leave
 * them as the next one expects.
 */
#include "scenes/popups/cartoon_popup.h"

#include <algorithm>

#include "data/text_loader.h"
#include "engine/files.h"
#include "nodes/sprite_advance.h"
#include "scenes/popups/cartoon_input_popup.h"
#include "scenes/shared/burn_in.h"
#include "scenes/shared/feedback.h"
#include "scenes/shared/screen_capture.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

namespace {

constexpr int kToonCount = 3;
constexpr float kCaptureLiftPoints = 60;
constexpr float kPictureShareOfScreen = 0.75f;
constexpr engine::Color3B kLabelBackColor{92, 79, 74};

std::string textIn(UiRef label) {
    return label ? label.get()->getString() : "";
}

}  // namespace

bool VLUiSceneCartoon::initialize() {
    applyBurnInOption(*this);
    effectParent_ = ui("name_effect_parent2");
    menuParent_ = ui("name_menu_parent");
    inputParent_ = ui("name_input_parent");
    finishParent_ = ui("name_finish_parent");
    finishButtonParent_ = ui("name_finish_button_parent");
    initMainMenu();
    return true;
}

void VLUiSceneCartoon::initMainMenu() {
    for (int number = 1; number <= kToonCount; ++number) {
        const UiRef toon = ui("name_toon_" + std::to_string(number) + "_parent");
        menuParent_["name_menu_scrollview/name_button_" + std::to_string(number)].onTap([this, toon] {
            menuParent_.hide();
            inputParent_.show();
            // initInputMenu looks up the panel lines inside currentToon_, so this has to be set
            // first.
            currentToon_ = toon.show();
            initInputMenu();
        });
    }
}

void VLUiSceneCartoon::initInputMenu() {
    inputParent_["name_label_bg"].color(kLabelBackColor);
    title_ = inputParent_["name_text_title"];
    writer_ = inputParent_["name_text_writer"];
    bindEntry("name_input_title", title_, false);
    bindEntry("name_input_writer", writer_, false);
    for (int index = 0; index < kPanelCount; ++index) {
        const std::string number = std::to_string(index + 1);
        lines_[index] = currentToon_["name_text_" + number];
        bindEntry("name_cut_" + number, lines_[index], true);
    }
    inputParent_["name_confirm_button"].onTap([this] { finish(); });
}

void VLUiSceneCartoon::bindEntry(const std::string& buttonName, UiRef label, bool isPanelLine) {
    // Removes any text that the layout brings along, which isEveryTextWritten would take for the
    // player's.
    label.text("");
    inputParent_[buttonName].onTap([this, label, isPanelLine] { openInputPopup(label, isPanelLine); });
}

void VLUiSceneCartoon::openInputPopup(VLUiObject* label, bool isPanelLine) {
    if (auto* popup = pushScene<VLUiSceneCartoonInputPopup>()) popup->setTextObjectParent(label, isPanelLine);
}

bool VLUiSceneCartoon::isEveryTextWritten() const {
    // textIn gives an empty text for a missing label, so a label that the layout lacks counts as
    // unwritten and holds up finish.
    const auto isWritten = [](UiRef label) { return !textIn(label).empty(); };
    return isWritten(title_) && isWritten(writer_) && std::ranges::all_of(lines_, isWritten);
}

void VLUiSceneCartoon::finish() {
    if (!isEveryTextWritten()) {
        return UiHelper::runTextReaction(effectParent_, textOf("CartoonEmptyTextMsg"), engine::kWhite);
    }
    showCaptureView(true);
    finishParent_["name_text_title"].text(textOf("CartoonTitle_Colon") + textIn(title_));
    finishParent_["name_text_writer"].text(textOf("CartoonWriter_Colon") + textIn(writer_));
    captureScreen(CARTOONFILE, guarded([this](bool succeeded) { onCaptured(succeeded); }));
}

void VLUiSceneCartoon::showCaptureView(bool shown) {
    if (VLUiObject* toon = currentToon_) {
        // The move is relative, so the calls have to alternate, true and then false; a second true
        // in a row would lift the cartoon by 120 in all.
        toon->setPositionY(toon->getPositionY() + (shown ? kCaptureLiftPoints : -kCaptureLiftPoints));
    }
    inputParent_.show(!shown);
    finishParent_.show(shown);
    effectParent_.show(!shown);
    ui("name_burnin_object").hide();
}

void VLUiSceneCartoon::onCaptured(bool succeeded) {
    // This comes first, as it brings back effectParent_, in which the failure message appears. It
    // also hides the burn-in object, so applyBurnInOption has to follow it.
    showCaptureView(false);
    applyBurnInOption(*this);
    if (succeeded) {
        drawScreenshot();
    } else {
        UiHelper::runTextReaction(effectParent_, "CAPTURE SCREEN FAILED", kNoticeColor);
    }
}

void VLUiSceneCartoon::drawScreenshot() {
    VLUiObject* holder = finishButtonParent_["name_screenshot"];
    SpriteAdvance* picture = SpriteAdvance::create(engine::getWritablePath() + CARTOONFILE);
    // Nothing has been hidden yet, so without a holder or a picture the player stays at the texts.
    if (!holder || !picture) return;
    // Makes the picture three quarters as high as the view: a view of 1280 and a picture of 2560
    // give 0.5 * 0.75 = 0.375, thus a height of 960.
    picture->setScale(engine::kViewSize.height / picture->getContentSize().height * kPictureShareOfScreen);
    holder->addChild(picture);

    inputParent_.hide();
    currentToon_.hide();
    finishButtonParent_.show();
    createSaveButton();
    createShareButton();
}
