#pragma once

#include <string>

#include "engine/web_view.h"
#include "ui/ui_scene.h"

/// The publisher's notice page. Its opener calls `setNoticeBase` right after the push.
class VLUiSceneNoticePopup : public VLUiScene {
public:
    static constexpr char kKeycode[] = "scene_notice_popup";

    bool initialize() override;
    void setNoticeBase();
    /// Adds a button that leads to the publisher's site, for a notice that announces a new version.
    void createUpdateButton();

private:
    void redrawUrlImage(const std::string& url);
    void setButtonBase();
    void createRefreshButton();

    engine::Weak<engine::WebView> webView_;
};
