/*
 * Shows a random number and stays until the player has typed it. `setPopup` draws the number, and
 * the button and Enter both lead to the comparison in input mode; a miss shows the failure text
 * and leaves the same number in place.
 */
#include "scenes/service/macro_popup.h"

#include "core/random.h"
#include "ui/ui_manager.h"

namespace {

constexpr int kLowestCode = 100;
constexpr int kHighestCode = 999;
constexpr float kShortestDelay = 3;
constexpr float kLongestDelay = 9;

}  // namespace

bool VLUiSceneMacro::initialize() {
    ui("name_button_right").onTap([this] { pressButton(); });
    return CodePrompt::initialize();
}

void VLUiSceneMacro::setPopup(bool input, const std::string& /*key*/) {
    setInputMode(input);
    expectedCode_ = std::to_string(vell_util::getRandomInt(kLowestCode, kHighestCode));
    ui("name_title1").show(input);
    ui("name_text1").show(input).text(expectedCode_);
    ui("name_button_right").show()["name_text"].textKey("MacroEnter");
}

void VLUiSceneMacro::pressButton() {
    if (isInputMode()) return submitInput();
    uiManager().popScene();
}

void VLUiSceneMacro::enterMacroCode(const std::string& text) {
    // Compared as text, not as a number: for 345, an entry of "0345" does not match.
    const bool matches = text == expectedCode_;
    ui("name_fail_text").show(!matches);
    if (!matches) return;
    refresh();
    uiManager().popScene();
}

void MacroPopupController::initialize() {
    delay_ = vell_util::getRandomFloat(kShortestDelay, kLongestDelay);
}
