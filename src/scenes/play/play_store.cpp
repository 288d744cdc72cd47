/*
 * Fills the store list and carries out a purchase. redrawStoreList hands a row to drawStoreGroup
 * for each kind on sale; that works out the current price and binds it to the row's button, and a
 * tap takes the price on to buyDog. The buy count kept by DogCollection closes the circle: buyDog
 * raises it, and the next drawing works it into the price.
 */
#include <algorithm>

#include "data/dog_loader.h"
#include "data/text_loader.h"
#include "model/dog_collection.h"
#include "model/game_money.h"
#include "model/money_ids.h"
#include "progress/social_achievement_progress.h"
#include "save/save_sync.h"
#include "scenes/play/play_scene.h"
#include "scenes/shared/coupon_foot.h"
#include "scenes/shared/dog_names.h"
#include "scenes/shared/feedback.h"
#include "ui/ui_helper.h"

namespace {

/// The newest kinds can only be bred.
constexpr int kKindsNotForSale = 6;

// An empty collection puts nothing on sale, and any other at least one kind: a size of 4 gives
// max(-2, 1) = 1, a size of 10 gives 4.
int countKindsOnSale() {
    const int met = static_cast<int>(DogCollection::getInstance()->getDogCollection().size());
    return met == 0 ? 0 : std::max(met - kKindsNotForSale, 1);
}

}  // namespace

void VLUiSceneBase::redrawStoreList() {
    const auto rows = makeRows("name_store_scrollview", "name_store_group", countKindsOnSale());
    auto row = rows.begin();
    for (const auto& [keycode, dog] : DogLoader::getInstance()->getDogBundles()) {
        if (row != rows.end()) drawStoreGroup(*dog, *row++);
    }
}

void VLUiSceneBase::drawStoreGroup(const DogBundle& dog, UiRef row) {
    const std::string& keycode = dog.getKeycode();
    const int bought = DogCollection::getInstance()->getStoreBuyCount(keycode);
    // Each earlier purchase of the kind adds the same step: cost 100, step 20 and 3 bought make
    // 160.
    const std::int64_t price = dog.getCost() + dog.getAddCost() * bought;
    const bool canAfford = GameMoneyController::getInstance()->checkGameMoneyUse(money::kBones, price);
    // This changes the look only. The button stays bound, and buyDog turns down a tap that the
    // player can't pay for.
    row["name_bg_bone"].show(canAfford);
    row["name_bg_disable"].show(!canAfford);
    row["name_icon"].picture("icon/ui_icon_" + keycode);
    row["name_text_1"].text(numberedNameOf(dog));
    row["name_text_2"].text("<d_color_black>" + textOf("BuyCount") + " : <d_color_red>" + std::to_string(bought));
    row["name_button/name_price"].amount(price);
    row["name_button"].onTap([this, keycode, price] { buyDog(keycode, price); });
    if (keycode == "dog22") bindCouponFoot(row["name_foot"], "coupon03");
}

void VLUiSceneBase::buyDog(const std::string& keycode, std::int64_t price) {
    // Checked before the payment, so a full field costs nothing.
    if (isFieldFull()) {
        UiHelper::runTextReaction(getEffectParent2(), textOf("StoreBuyFailMsg"), kRefusalColor);
        return;
    }
    if (!GameMoneyController::getInstance()->useGameMoneyWithTotal(money::kBones, price)) return;
    DogManager::getInstance()->addDog(keycode, randomFieldPoint());
    DogCollection::getInstance()->addStoreCount(keycode);
    UiHelper::runTextReaction(getEffectParent2(), textOf("StoreBuyMsg"), kSuccessColor);
    redrawDogAll();
    redrawTopMoney();
    redrawFoodValue();
    sound::play(sound::kPurchase);

    SocialAchievementProgress::getInstance()->addAchieveAction(SocialAchieve::Buy, 1);
    SocialAchievementProgress::getInstance()->checkLeaderBoardBuy();
    ::save(SaveDataType::Dog);
    ::save(SaveDataType::DogCollection);
    ::save(SaveDataType::GameMoney);
    ::save(SaveDataType::SocialAchievement);
    // The drawn rows still hold the old price in their tap handlers, so they have to be drawn
    // again.
    setRefreshStoreGroup(true);
}
