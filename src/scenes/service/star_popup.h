#pragma once

#include <string>

#include "ui/ui_scene.h"

/// One star of the collection, with its dogs. Its opener calls `setPopup` right after the push.
class VLUiSceneStar : public VLUiScene {
public:
    static constexpr char kKeycode[] = "scene_star_info_popup";

    bool initialize() override;
    /// A key that the star table lacks leaves the card blank.
    void setPopup(const std::string& starKey);

private:
    void drawDogs(int starCode);
    void share(const std::string& starKey);
};
