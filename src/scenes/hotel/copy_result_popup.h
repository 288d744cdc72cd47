#pragma once

#include "ui/ui_scene.h"

/// Shows how a finished copy came out, and lets both dogs into the hotel. Closing it leaves them in the machine.
class VLUiSceneCopyResultPopup : public VLUiScene {
public:
    static constexpr char kKeycode[] = "scene_copy_result_popup";

    /// Rolls the result, unless an earlier opening has.
    bool initialize() override;

private:
    void drawStatus();
    void createCloseButton();
    void createAddButton();
    void takeDogs();
};
