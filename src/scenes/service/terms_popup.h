#pragma once

#include <array>

#include "ui/ui_scene.h"

/// The terms of service and the privacy policy. Its opener chooses one of the two views right after the push, and
/// only the centre button closes it.
class VLUiSceneTermsPopup : public VLUiScene {
public:
    static constexpr char kKeycode[] = "scene_terms_popup";

    bool initialize() override;

    /// For consent: the button accepts the terms, once the box of each page is ticked.
    void setTitleView();
    /// For reading only.
    void setOptionView();

private:
    static constexpr int kPageCount = 2;

    /// The object whose name is the stem and the page's number; pages count from 0 here and from 1 in the layout.
    UiRef pageObject(const char* stem, int page) const;
    void setButtonBase();
    void redrawCheckButton();
    void toggleCheck(int page);
    bool isAllChecked() const;
    void confirm();

    std::array<bool, kPageCount> checks_{};
};
