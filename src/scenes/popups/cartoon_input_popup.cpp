/*
 * Takes one typed text and puts it into a label that the opener names. setTextObjectParent stores
 * the label and chooses the limits; confirm hands the text over and closes the popup.
 */
#include "scenes/popups/cartoon_input_popup.h"

#include "nodes/text_advance.h"
#include "ui/ui_manager.h"

namespace {

constexpr TextPrompt::Rules kNameRules{.maxLength = 10, .maxWidth = 20};
constexpr TextPrompt::Rules kPanelLineRules{.maxLength = 20, .maxWidth = 40};

}  // namespace

bool VLUiSceneCartoonInputPopup::initialize() {
    ui("name_button").onTap([this] { confirm(); });
    return true;
}

void VLUiSceneCartoonInputPopup::setTextObjectParent(VLUiObject* target, bool isPanelLine) {
    target_ = target;
    createTextField(isPanelLine ? kPanelLineRules : kNameRules);
    setInputMode(true);
    openKeyboard();
    ui("name_text1").show(!isPanelLine);
    ui("name_text2").show(isPanelLine);
}

void VLUiSceneCartoonInputPopup::confirm() {
    if (TextAdvance* label = target_ ? target_.get()->getTextAdvance() : nullptr) label->setMaySplitWords(true);
    // The input is read before the pop, which closes the popup that holds it.
    target_.text(getInputText());
    uiManager().popScene();
}
