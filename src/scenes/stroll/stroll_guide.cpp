/*
 * Opens a guide of seven pages, notes in the saved configuration that it has been seen, and puts a
 * coupon foot on one page.
 */
#include "scenes/stroll/stroll_guide.h"

#include "progress/game_config_progress.h"
#include "save/save_sync.h"
#include "scenes/shared/coupon_foot.h"

namespace {

constexpr int kPageCount = 7;
constexpr int kCouponPage = 2;

}  // namespace

bool VLUiSceneStrollGuide::initialize() {
    PagedGuide::initialize();
    // Set before the save, not when the guide closes.
    GameConfigProgress::getInstance()->setStrollGuide(true);
    ::save(SaveDataType::Configuration);
    openPages(kPageCount);
    createFootPrintButton();
    return true;
}

void VLUiSceneStrollGuide::createFootPrintButton() {
    bindCouponFoot(pageObject(kCouponPage)["name_foot"], "coupon26");
}
