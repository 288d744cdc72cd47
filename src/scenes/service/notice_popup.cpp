/*
 * Shows the notice page in a web view and binds the buttons around it. `setNoticeBase` loads the
 * page and does the binding; the update button is left to a separate call by the opener.
 */
#include "scenes/service/notice_popup.h"

#include "core/settings.h"
#include "progress/common_progress.h"
#include "scenes/service/web_page.h"
#include "scenes/shared/burn_in.h"
#include "ui/content_common.h"
#include "ui/ui_manager.h"

namespace {

/// The field shows the notice again only on another calendar day.
void closeForToday() {
    CommonProgress::getInstance()->setNoticeTime(vell_util::DateTime());
    uiManager().popScene();
}

}  // namespace

bool VLUiSceneNoticePopup::initialize() {
    applyBurnInOption(*this);
    return true;
}

void VLUiSceneNoticePopup::setNoticeBase() {
    redrawUrlImage(settings().noticeUrl);
    setButtonBase();
    createRefreshButton();
}

void VLUiSceneNoticePopup::redrawUrlImage(const std::string& url) {
    // Only a weak reference is kept here, so the refresh button has to test it at every tap.
    webView_ = showWebPage(*this, ui("name_view"), url);
}

void VLUiSceneNoticePopup::setButtonBase() {
    ui("name_button_left").onTap(closeForToday);
    ui("name_button_center").onTap([] { VLUiContentCommon::openURL(settings().secondNoticeUrl); });
    // These two close without recording the time, so unlike the left button they don't keep the
    // notice away for the rest of the day.
    for (const char* name : {"name_button_right", "name_close_button"}) ui(name).onTap([] { uiManager().popScene(); });
}

void VLUiSceneNoticePopup::createRefreshButton() {
    ui("name_refresh_button").onTap([this] {
        if (webView_) webView_->reload();
    });
}

void VLUiSceneNoticePopup::createUpdateButton() {
    ui("name_update_parent").show();
    ui("name_update_button").onTap([] { VLUiContentCommon::openURL(settings().publisherUrl); });
}
