#pragma once

#include "ui/ui_scene.h"

/// Base of the guides: the pages "name_guide_1" onward, one at a time, with a counter and two buttons to turn them.
/// The forward button of the last page closes the guide.
class PagedGuide : public VLUiScene {
public:
    /// Only applies the burn-in option: a guide calls `openPages` when it is ready.
    bool initialize() override;

protected:
    /// Shows the first of so many pages.
    void openPages(int pageCount);
    /// Shows that page alone, with nothing but a button to close the guide.
    void openSinglePage(int page);
    UiRef pageObject(int page) const;

private:
    void turnTo(int page);
    void invisibleGuide();
    void drawPageText();
    void setButtons();

    int page_ = 1;
    int pageCount_ = 0;
};
