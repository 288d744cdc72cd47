#pragma once

#include "scenes/shared/text_prompt.h"

/// Where the player types one text of a cartoon. It always starts empty, with the keyboard open.
class VLUiSceneCartoonInputPopup : public TextPrompt {
public:
    static constexpr char kKeycode[] = "scene_cartoon_input_popup";

    bool initialize() override;

    /// Call it right after the push, with the label that gets the text. A panel's line may be twice as long as a
    /// title or an author's name.
    void setTextObjectParent(VLUiObject* target, bool isPanelLine);

private:
    void submitInput() override { confirm(); }
    void confirm();

    UiRef target_;
};
