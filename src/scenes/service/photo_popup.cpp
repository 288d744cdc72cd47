/*
 * Presents the latest capture and offers to save it to the album or to go on to the share board.
 * Picture and board are linked only by the fixed file name, so nothing is handed over between
 * them. The small popup at the end just shows the amount that its opener sets after the push.
 */
#include "scenes/service/photo_popup.h"

#include "data/text_loader.h"
#include "engine/director.h"
#include "engine/files.h"
#include "nodes/sprite_advance.h"
#include "platform/platform.h"
#include "scenes/service/share_board.h"
#include "scenes/shared/burn_in.h"
#include "scenes/shared/feedback.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

namespace {

constexpr float kShareOfScreenHeight = 0.55f;

}  // namespace

bool VLUiScenePhotoPopup::initialize() {
    applyBurnInOption(*this);
    drawScreenshot();
    createCancelButton();
    createSaveButton();
    createShareButton();
    return true;
}

void VLUiScenePhotoPopup::drawScreenshot() {
    VLUiObject* frame = ui("name_screenshot");
    if (!frame) return;
    // Every capture has the same name, so the cache may still hold the one before.
    const std::string path = engine::getWritablePath() + kScreenshotFile;
    engine::director().textures().remove(path);
    SpriteAdvance* picture = SpriteAdvance::create(path);
    if (!picture) return;
    // Scales by height alone and keeps the proportions: a capture as tall as the view gets 0.55,
    // one twice as tall 0.275.
    picture->setScale(engine::kViewSize.height / picture->getContentSize().height * kShareOfScreenHeight);
    frame->addChild(picture);
}

void VLUiScenePhotoPopup::createCancelButton() {
    ui("name_cancel_button").onTap([] { uiManager().popScene(); });
}

void VLUiScenePhotoPopup::createSaveButton() {
    // Saving may report back after the popup has closed, hence the guard around a callback that
    // uses `this`.
    const auto report = guarded([this](bool saved) {
        const char* key = saved ? "Photo_ScreenshotSaved" : "Photo_ScreenshotFailed";
        UiHelper::runTextReaction(ui("name_effect_parent2"), textOf(key), kNoticeColor);
    });
    ui("name_save_button").onTap([report] { saveFileToAlbum(kScreenshotFile, kScreenshotAlbum, report); });
}

void VLUiScenePhotoPopup::createShareButton() {
    ui("name_share_button").onTap([] { pushScene<VLUiSceneMaskKingPopup>(); });
}

bool VLUiScenePhotoRewardPopup::initialize() {
    applyBurnInOption(*this);
    return true;
}

void VLUiScenePhotoRewardPopup::setRewardValue(int amount) {
    ui("name_reward_text").number(amount);
}
