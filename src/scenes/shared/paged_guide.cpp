/*
 * Runs a guide on pages that the layout already holds: turning hides them all, shows one, and
 * redraws the counter and the buttons. `turnTo` is the path for this, both for `openPages` and for
 * the buttons, so `page_`, the counter and the buttons stay in step. `openSinglePage` goes round
 * it and leaves `page_` and `pageCount_` alone.
 */
#include "scenes/shared/paged_guide.h"

#include "scenes/shared/burn_in.h"
#include "ui/ui_manager.h"

namespace {

std::string pageName(int page) {
    return "name_guide_" + std::to_string(page);
}

}  // namespace

bool PagedGuide::initialize() {
    applyBurnInOption(*this);
    return true;
}

void PagedGuide::openPages(int pageCount) {
    pageCount_ = pageCount;
    turnTo(1);
}

void PagedGuide::openSinglePage(int page) {
    invisibleGuide();
    pageObject(page).show();
    ui("name_page").hide();
    ui("name_button_left").hide();

    const UiRef close = ui("name_button_right").show().onTap([] { uiManager().popScene(); });
    close.get()->setPositionX(0);
    close["name_text"].textKey("Close");
}

UiRef PagedGuide::pageObject(int page) const {
    return ui(pageName(page));
}

void PagedGuide::turnTo(int page) {
    page_ = page;
    invisibleGuide();
    pageObject(page_).show();
    drawPageText();
    setButtons();
}

// Counts up from 1 until a name is missing, so the pages must be numbered without a gap: with 1, 2
// and 4, page 4 would stay as it was.
void PagedGuide::invisibleGuide() {
    for (int page = 1; VLUiObject* object = getUiObjectByName(pageName(page)); ++page) object->setVisible(false);
}

void PagedGuide::drawPageText() {
    ui("name_page").text(std::to_string(page_) + "/" + std::to_string(pageCount_));
}

void PagedGuide::setButtons() {
    // Hidden on page 1, where the command would ask for page 0.
    const UiRef previous = ui("name_button_left").show(page_ != 1).onTap([this] { turnTo(page_ - 1); });
    previous["name_text"].textKey("Prev");

    const UiRef next = ui("name_button_right").show();
    if (page_ == pageCount_) {
        next.onTap([] { uiManager().popScene(); })["name_text"].textKey("Close");
    } else {
        next.onTap([this] { turnTo(page_ + 1); })["name_text"].textKey("Next");
    }
}
