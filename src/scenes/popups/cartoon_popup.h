#pragma once

#include <array>
#include <string>

#include "platform/social.h"
#include "ui/ui_scene.h"

/// The finished cartoon's file in the writable directory.
inline constexpr char CARTOONFILE[] = "cartoon.png";

/// The cartoon maker. The player picks a cartoon, writes its texts, and gets a picture of it to save or share.
class VLUiSceneCartoon : public VLUiScene {
public:
    static constexpr char kKeycode[] = "scene_cartoon_popup";

    bool initialize() override;

    /// Each shares the finished picture. A success closes the maker, and counts even when that is closed already.
    void runWeiboShare();
    void runTwitterShare();
    void runFacebookShare();

private:
    static constexpr int kPanelCount = 4;

    // cartoon_popup.cpp: from the menu to the picture.
    void initMainMenu();
    void initInputMenu();
    void bindEntry(const std::string& buttonName, UiRef label, bool isPanelLine);
    void openInputPopup(VLUiObject* label, bool isPanelLine);
    bool isEveryTextWritten() const;
    void finish();
    void showCaptureView(bool shown);
    void onCaptured(bool succeeded);
    void drawScreenshot();

    // cartoon_popup_sharing.cpp
    void createSaveButton();
    void createShareButton();
    void startWeiboShare();
    void onFacebookFailure(FacebookSharePhotoResult result) const;
    void notify(const char* textKey) const;

    UiRef effectParent_;
    UiRef menuParent_;
    UiRef inputParent_;
    UiRef finishParent_;        ///< The title and the author as the picture shows them.
    UiRef finishButtonParent_;  ///< The result page.
    UiRef currentToon_;
    UiRef title_;
    UiRef writer_;
    std::array<UiRef, kPanelCount> lines_;
};
