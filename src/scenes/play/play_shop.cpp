/*
 * Fills the shop list from the product data, with the start kit above the ordinary packs while it
 * is still on sale. The purchase record picks which of two row sets is used, and the other is
 * hidden. Each pack then takes the next row and shows the block that matches its reward, while the
 * kit has a parent of its own and takes no row.
 */
#include "data/in_app_loader.h"
#include "data/text_loader.h"
#include "model/money_ids.h"
#include "progress/common_progress.h"
#include "scenes/play/play_scene.h"
#include "scenes/shared/coupon_foot.h"
#include "ui/ui_helper.h"

namespace {

// There is no payment service, so the button has a price and no command.
void createInAppPurchaseButton(const InAppBundle& product, UiRef row) {
    row["name_button/name_price"].amount(product.getCost());
}

// Anything other than bones or foot prints falls through to the last block, so a new kind of money
// would appear there.
const char* blockFor(const std::string& moneyId) {
    if (moneyId == money::kBones) return "name_bone_parent";
    return moneyId == money::kFootPrints ? "name_foot_parent" : "name_shit_parent";
}

void drawInAppGroup(const InAppBundle& product, UiRef row) {
    // Only the matching block is shown; the row's other blocks are not touched.
    const UiRef block = row[blockFor(product.getReward())].show();
    block["name_name"].text(product.getName());
    block["name_icon"].picture(product.getIcon());
    block["name_text_1"].text(UiHelper::changeNumber(product.getRewardValue()) + " " + textOf("EA"));
    block["name_text_2"].text(product.getText());
    createInAppPurchaseButton(product, row);
}

}  // namespace

// The list has two sets of rows: one starts below the start kit, the other in its place once it is bought.
void VLUiSceneBase::redrawInAppList() {
    const auto& products = InAppLoader::getInstance()->getInAppBundles();
    // One product is taken to be the kit, so 7 products give 6 rows. The cast comes before the
    // subtraction because an unsigned 0 minus 1 would wrap; as an int it is -1, which is raised to
    // 0.
    const int packCount = std::max(static_cast<int>(products.size()) - 1, 0);
    const bool isKitOnSale = !CommonProgress::getInstance()->getStarterPackageBuy();
    auto rows = makeRows("name_inapp_scrollview", "name_inapp_form", packCount);
    auto spareRows = makeRows("name_inapp_scrollview", "name_inapp_form2", packCount);
    // After the swap, rows is the set to fill and spareRows the set to hide, whichever form they
    // came from.
    if (!isKitOnSale) std::swap(rows, spareRows);
    for (const UiRef& row : spareRows) row.hide();

    // The kit is hidden first and shown again only if it is found in the data and still on sale.
    ui("name_startkit_parent").hide();
    auto row = rows.begin();
    for (const auto& [keycode, product] : products) {
        if (product->getType() == "startkit") {
            if (isKitOnSale) drawInAppStartKit(*product);
        } else if (row != rows.end()) {
            drawInAppGroup(*product, *row++);
        }
    }
    // The refresh comes after the rows and the kit have been shown or hidden, so that it sees the
    // final content.
    if (VLUiObject* list = ui("name_inapp_scrollview")) list->refreshScrollview(false);
    bindCouponFoot(ui("name_inapp_foot"), "coupon19");
}

void VLUiSceneBase::drawInAppStartKit(const InAppBundle& product) {
    createInAppPurchaseButton(product, ui("name_startkit_parent").show());
}
