// The costume room's panel: one dog in one look, and what the player can do about it.

#include "data/dog_loader.h"
#include "model/game_money.h"
#include "progress/costume_progress.h"
#include "progress/log_progress.h"
#include "save/save_sync.h"
#include "scenes/shared/coupon_foot.h"
#include "scenes/stroll/costume_looks.h"
#include "scenes/stroll/costume_room.h"
#include "scenes/stroll/stroll_common.h"
#include "ui/ui_helper.h"

namespace {

constexpr engine::Color3B kSilhouetteColor{25, 25, 25};
// These exclude one another: `drawDogCostume` hides all four and then shows one at most.
constexpr const char* kStates[] = {"name_state_equip", "name_state_have", "name_state_collect", "name_state_money"};

CostumeProgress& costumes() {
    return *CostumeProgress::getInstance();
}

}  // namespace

// Redraws the whole panel from the progress, so `equip` and `buy` end with it instead of changing
// single objects.
void VLUiSceneCostume::drawDogCostume() {
    showFootPrint();
    banners_.hide();
    panel_.show();
    panel_["name_set_name"].text(costumeSetName(shownSet()));
    for (const char* state : kStates) panel_[state].hide();
    // Comes before `drawDog` and the questions below, so that they already see whatever it
    // changes.
    costumes().checkPieceDone(shownSet(), selectLevel);
    drawDog();

    const std::string moneyId = costumes().getCostType(shownSet(), selectLevel);
    const std::int64_t cost = costumes().getCostValue(shownSet(), selectLevel);
    // The order decides: equipped goes before open, and both before the cost, so a look that the
    // player has is not offered again. Poop and foot prints buy at once. Another id is taken for
    // that of a piece, with the cost as the number needed, and for `money::kNone` no state is
    // shown.
    if (costumes().getIsEquip(shownSet(), selectLevel)) {
        panel_["name_state_equip"].show();
    } else if (costumes().getIsOpen(shownSet(), selectLevel)) {
        panel_["name_state_have"].show()["name_equip_button"].onTap([this] { equip(); });
    } else if (moneyId == money::kPoop || moneyId == money::kFootPrints) {
        drawOffer(moneyId, cost);
    } else if (moneyId != money::kNone) {
        drawPieces(moneyId, cost);
    }
}

void VLUiSceneCostume::drawDog() {
    const auto record = DogLoader::getInstance()->getDogBundle(selectLevel);
    // Without a record there is no key code to build the path from, so both pictures stay as they
    // are.
    if (!record) return;
    const std::string picture = UiHelper::getCostumeFolder(shownSet()) + record->getKeycode() + "a";
    const bool isOwned =
        costumes().getIsEquip(shownSet(), selectLevel) || costumes().getIsOpen(shownSet(), selectLevel);
    // Two objects get the same picture, and one of them shows: this one in its own colours when
    // the look is owned, the other as a dark silhouette when it is not.
    panel_["name_dog_image"].picture(picture).show(isOwned);
    panel_["name_dog_image_off"].picture(picture).color(kSilhouetteColor).show(!isOwned);
}

void VLUiSceneCostume::drawOffer(const std::string& moneyId, std::int64_t price) {
    const UiRef state = panel_["name_state_money"].show();
    state["name_money_icon"].picture(GameMoneyController::getGameMoneyImagePath(moneyId));
    state["name_price"].amount(price);
    // Captures the price by value, so the player is charged exactly what the panel showed.
    state["name_costume_buy_button"].onTap([this, moneyId, price] { buy(moneyId, price); });
}

void VLUiSceneCostume::drawPieces(const std::string& pieceId, std::int64_t needed) {
    const std::int64_t held = GameMoneyController::getInstance()->getCurrentValue(pieceId);
    const UiRef state = panel_["name_state_collect"].show();
    state["name_item_icon"].picture(costumePieceIcon(shownSet()));
    state["name_text_1"].text(costumeSetName(shownSet()) + " " + costumePieceName(selectLevel));
    // With 3 pieces held and 10 needed, the text ends in "3/10".
    state["name_text_2"].text(textOf("CostumeHaveCount_Colon") + " " + std::to_string(held) + "/" +
                              std::to_string(needed));
}

void VLUiSceneCostume::showFootPrint() {
    const UiRef foot = ui("name_foot");
    bindCouponFoot(foot, "kwplmi03");
    // Hidden after the binding, so that this has the last word on whether the foot shows.
    if (selectLevel != 1 || shownSet() != CostumeType::plain) foot.hide();
}

// `drawDogCostume` offers this only for a look that is open and not yet equipped, so nothing is
// tested here.
void VLUiSceneCostume::equip() {
    costumes().equipCostume(shownSet(), selectLevel);
    tell("CostumeEquipMsg");
    saveAll();
    drawDogCostume();
}

void VLUiSceneCostume::buy(const std::string& moneyId, std::int64_t price) {
    // Both the test and the payment: a refusal returns before the log, the look or the save is
    // touched.
    if (!GameMoneyController::getInstance()->useGameMoney(moneyId, price)) {
        // The key ends in the money's id, so each money that `drawOffer` sells for needs a text of
        // its own.
        tell("CostumeMoneyMsg_" + moneyId);
        return;
    }
    LogProgress::getInstance()->addMoneyUseLogIfPoop("Costume", moneyId, price);
    redrawStrollMoney();
    // Opened before `saveAll`, so one save holds the payment and the look together. Saved in
    // between, the payment could be kept without the look.
    costumes().openCostume(shownSet(), selectLevel);
    saveAll();
    tell("CostumeBuyMsg");
    drawDogCostume();
}

void VLUiSceneCostume::tell(const std::string& textKey) {
    UiHelper::runTextReaction(ui("name_effect_parent2"), textOf(textKey), kStrollMessageColor);
}
