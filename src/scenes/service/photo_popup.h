#pragma once

#include "ui/ui_scene.h"

/// The field's capture, in the writable directory, and the album that keeps its copies.
inline constexpr char kScreenshotFile[] = "screenshot.png";
inline constexpr char kScreenshotAlbum[] = "Halvorine";

/// Shows the picture that the field has just captured, to be saved or shared.
class VLUiScenePhotoPopup : public VLUiScene {
public:
    static constexpr char kKeycode[] = "scene_photo_popup";

    bool initialize() override;

private:
    void drawScreenshot();
    void createCancelButton();
    void createSaveButton();
    void createShareButton();
};

/// Tells what a share has paid. The layout's own buttons close it.
class VLUiScenePhotoRewardPopup : public VLUiScene {
public:
    static constexpr char kKeycode[] = "scene_photo_reward_result";

    bool initialize() override;
    void setRewardValue(int amount);
};
