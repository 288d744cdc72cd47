#pragma once

#include <functional>
#include <string>

#include "ui/ui_scene.h"

/// Points the player to a feature at the moment it becomes useful. The yard calls one set-up right after the push.
class VLUiSceneContentInfoPopup : public VLUiScene {
public:
    static constexpr char kKeycode[] = "scene_contentinfo_popup";

    bool initialize() override;

    /// Invites the player to the hotel, whose copy machine stands idle.
    void setCopyMachineMovePopup(VLUiScene* yard);
    /// Offers the video that advances the active quest.
    void setQuestMovePopup(VLUiScene* yard);

private:
    /// `topic` ends the keys of the texts.
    void fill(const std::string& topic, std::function<void()> accept);
};
