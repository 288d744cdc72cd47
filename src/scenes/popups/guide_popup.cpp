/*
 * Opens either the whole guide, which is marked as seen and saved before its pages are shown, or
 * one page alone; the foot leads to a coupon only in the whole guide, and the first-play page
 * hides it.
 */
#include "scenes/popups/guide_popup.h"

#include "progress/game_config_progress.h"
#include "save/save_store.h"
#include "scenes/shared/coupon_foot.h"

namespace {

constexpr int kPageCount = 3;
constexpr int kFirstPlayPage = 2;
constexpr int kFusionPage = 4;

}  // namespace

void VLUiSceneGuide::setDefaultGuide() {
    GameConfigProgress::getInstance()->setGuide(true);
    ::save(SaveDataType::Configuration);
    openPages(kPageCount);
    bindCouponFoot(ui("name_foot"), "coupon02");
}

void VLUiSceneGuide::setFusionGuide() {
    openSinglePage(kFusionPage);
}

void VLUiSceneGuide::setFirstGuide() {
    ui("name_foot").hide();
    ui("name_page_cover").show();
    openSinglePage(kFirstPlayPage);
}
