/*
 * Shows two web pages in one of two modes. For consent, taps on the boxes flip the flags in
 * `checks_`, the flags decide how the centre button looks, and `confirm` tests them again before
 * it records the acceptance. For reading, the boxes and labels are hidden and the button merely
 * closes the popup.
 */
#include "scenes/service/terms_popup.h"

#include <algorithm>
#include <functional>

#include "core/settings.h"
#include "data/text_loader.h"
#include "progress/game_config_progress.h"
#include "save/save_sync.h"
#include "scenes/service/web_page.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

bool VLUiSceneTermsPopup::initialize() {
    showWebPage(*this, ui("name_view1"), settings().termsUrl);
    showWebPage(*this, ui("name_view2"), settings().privacyUrl);
    return true;
}

void VLUiSceneTermsPopup::setTitleView() {
    setButtonBase();
    redrawCheckButton();
}

void VLUiSceneTermsPopup::setOptionView() {
    for (int page = 0; page < kPageCount; ++page) {
        for (const char* stem : {"name_text", "name_check_box", "name_check"}) pageObject(stem, page).hide();
    }
    const UiRef button = ui("name_button_center").onTap([] { uiManager().popScene(); });
    button["name_button_off"].hide();
    button["name_text_on"].textKey("Confirm");
}

UiRef VLUiSceneTermsPopup::pageObject(const char* stem, int page) const {
    return ui(stem + std::to_string(page + 1));
}

void VLUiSceneTermsPopup::setButtonBase() {
    ui("name_button_center").onTap([this] { confirm(); });
    for (int page = 0; page < kPageCount; ++page) {
        pageObject("name_check_box", page).onTap([this, page] { toggleCheck(page); });
    }
}

void VLUiSceneTermsPopup::redrawCheckButton() {
    // The "off" object is only a sign. The tap stays bound, so a tap that comes too early still
    // reaches `confirm` and is answered with a message.
    ui("name_button_center/name_button_off").show(!isAllChecked());
}

void VLUiSceneTermsPopup::toggleCheck(int page) {
    checks_[page] = !checks_[page];
    pageObject("name_check", page).show(checks_[page]);
    redrawCheckButton();
}

bool VLUiSceneTermsPopup::isAllChecked() const {
    // A box that was never tapped counts as unticked, because `checks_` starts out all false.
    return std::ranges::all_of(checks_, std::identity{});
}

void VLUiSceneTermsPopup::confirm() {
    if (!isAllChecked()) {
        UiHelper::runTextReaction(ui("name_effect_parent2"), textOf("TermsCheckMsg"), engine::kWhite);
        return;
    }
    // Set before the save is asked for, or the save could miss it.
    GameConfigProgress::getInstance()->setTerms(true);
    ::save(SaveDataType::Terms);
    uiManager().popScene();
}
