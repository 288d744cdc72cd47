/*
 * Shows the hotel's present capacity with the gain and price of the next extension, and sells it.
 * A purchase passes through the wallet check, the upgrade, the payment and a save before the hotel
 * scene is redrawn and the popup closes.
 */
#include "scenes/hotel/extend_popup.h"

#include "data/hotel_upgrade_loader.h"
#include "data/text_loader.h"
#include "model/game_money.h"
#include "progress/hotel_progress.h"
#include "progress/log_progress.h"
#include "save/save_sync.h"
#include "scenes/hotel/hotel_scene.h"
#include "scenes/shared/burn_in.h"
#include "scenes/shared/feedback.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

bool VLUiSceneHotelExtendPopup::initialize() {
    applyBurnInOption(*this);
    setPopup();
    return true;
}

void VLUiSceneHotelExtendPopup::setParent(VLUiSceneHotel* hotel) {
    hotel_ = hotel;
}

void VLUiSceneHotelExtendPopup::setPopup() {
    const auto* progress = HotelProgress::getInstance();
    const auto* table = HotelUpgradeLoader::getInstance();
    ui("name_current_value").number(progress->getMaxHotelDog());
    ui("name_button_left").onTap([] { uiManager().popScene(); });

    const auto current = table->getHotelUpgradeBundle(progress->getMaxHotelDogLevel());
    const auto next = current ? table->getNextHotelUpgradeBundle(current->getKeycode()) : nullptr;
    // At the last level the right button gets no handler; the left one is already set, so the
    // popup can still be closed.
    if (!next) return;
    // The gain, not the new total: from 20 to 30 places it shows 10.
    ui("name_extend_value").number(next->getUpgradeValue() - current->getUpgradeValue());
    ui("name_shit_value").number(next->getCostValue());
    ui("name_button_right").onTap([this, next] { extend(next->getCostType(), next->getCostValue()); });
}

void VLUiSceneHotelExtendPopup::extend(const std::string& moneyId, std::int64_t price) {
    auto* wallet = GameMoneyController::getInstance();
    if (!wallet->checkGameMoneyUse(moneyId, price)) {
        UiHelper::runTextReactionTopEffect(textOf("EpisodeBuyRequireShitMsg"), kRefusalColor);
        return;
    }
    // Upgrading comes before paying, so a refused upgrade costs nothing.
    if (!HotelProgress::getInstance()->upgradeMaxHotelDog()) return;
    wallet->useGameMoney(moneyId, price);
    LogProgress::getInstance()->addMoneyUseLog("HotelExtend", moneyId, price);
    // Saved after both changes, so that the new capacity and the reduced money are stored
    // together.
    saveAll();
    // The reference is weak and is set only after initialize, so it can be empty; the purchase
    // stands without it.
    if (hotel_) {
        hotel_->redrawTopMoney();
        hotel_->createExtendButton();
        hotel_->runMsg(textOf("Hotel_ExtendRun_Msg"));
    }
    uiManager().popScene();
}
