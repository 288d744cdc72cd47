// A stroll's result, its boxes, and the costume shop's draw.

#include "scenes/stroll/stroll_reward.h"

#include "core/random.h"
#include "data/dig_loader.h"
#include "model/dog_manager.h"
#include "model/game_money.h"
#include "model/saturate.h"
#include "progress/costume_progress.h"
#include "progress/gaevolution_progress.h"
#include "progress/log_progress.h"
#include "progress/quest_progress.h"
#include "save/save_sync.h"
#include "scenes/shared/burn_in.h"
#include "scenes/shared/coupon_foot.h"
#include "scenes/stroll/costume_looks.h"
#include "ui/ui_manager.h"

using vell_util::getRandomInt;

namespace {

// What a box holds goes by one roll from 0 up.
constexpr int kLastFootPrintRoll = 44;
// Counting both ends, the rolls 0 to 99 give 45 chances of foot prints, 31 of poop and 24 of
// pieces. With no piece to be had the roll stops at 75, which leaves 45 to 31.
constexpr int kLastPoopRoll = 75;
constexpr int kLastPieceRoll = 99;

constexpr int kMostBoxPoop = 5;
constexpr int kMostBoxPieces = 3;

void giveMoney(UiRef page, const char* moneyId, std::int64_t amount) {
    GameMoneyController::getInstance()->addGameMoney(moneyId, amount);
    LogProgress::getInstance()->addMoneyGetLogIfPoop("Stroll", moneyId, amount);
    const UiRef reward = page["name_reward_money"].show();
    reward["name_costume_icon"].picture(GameMoneyController::getGameMoneyImagePath(moneyId));
    reward["name_costume_value"].amount(amount);
}

// Pieces are held as a currency of the costume's own cost type. They are added before the check
// for a finished piece, which would otherwise run ahead of the gain.
void givePieces(UiRef page, const CostumeData& costume, int count) {
    GameMoneyController::getInstance()->addGameMoney(costume.getCostType(), count);
    CostumeProgress::getInstance()->checkPieceDone(costume.getType(), costume.getLevel());
    const UiRef reward = page["name_reward_costume"].show();
    reward["name_costume_icon"].picture(costumePieceIcon(costume.getType()));
    reward["name_costume_text1"].text(costumeSetName(costume.getType()));
    reward["name_costume_text2"].text(costumePieceName(costume.getLevel()));
}

std::int64_t drawBoxFootPrints(int dogLevel) {
    const auto dig = DigLoader::getInstance()->getDigBundle(dogLevel);
    // With no dig data for the level the box pays 0 foot prints.
    if (!dig) return 0;
    const int least = saturatedCast<int>(static_cast<double>(dig->getBoneMin()));
    // Pays between the least amount and twice that: a least of 50 gives 50 to 100. The sum is made
    // in 64 bits, as two large ints could overflow.
    return std::int64_t{least} + getRandomInt(0, least);
}

void openBox(UiRef page, CostumeType set) {
    CostumeProgress* costumes = CostumeProgress::getInstance();
    const int dogLevel = DogManager::getInstance()->getMaxLevel();
    const int roll =
        getRandomInt(0, costumes->getCanRewardCostumeCount(set, dogLevel) ? kLastPieceRoll : kLastPoopRoll);
    const auto costume = costumes->getRandCostumePiece(set, dogLevel);

    // Both tests are needed, since the costume may be empty even after a high roll. Such a roll
    // fails the upper bound of the poop branch as well and ends in foot prints.
    if (roll > kLastPoopRoll && costume) {
        givePieces(page, *costume, getRandomInt(1, kMostBoxPieces));
    } else if (roll > kLastFootPrintRoll && roll <= kLastPoopRoll) {
        giveMoney(page, money::kPoop, getRandomInt(1, kMostBoxPoop));
    } else {
        giveMoney(page, money::kFootPrints, drawBoxFootPrints(dogLevel));
    }
}

void bindBothButtons(UiRef page, const std::function<void()>& command) {
    page["name_close_button"].onTap(command);
    page["name_button"].onTap(command);
}

}  // namespace

bool VLUiSceneStrollReward::initialize() {
    applyBurnInOption(*this);
    return true;
}

// The type and the stroll are set before the page is shown. The stroll is held weakly, so the
// popup does not keep it alive.
UiRef VLUiSceneStrollReward::openPage(ResultType type, VLUiSceneStroll* stroll, const char* parentName) {
    setType(type);
    scene_ = stroll;
    return ui(parentName).show();
}

void VLUiSceneStrollReward::setResultPopup(VLUiSceneStroll* stroll, std::int64_t footPrints, std::int64_t boxes) {
    const UiRef page = openPage(ResultType::StrollResult, stroll, "name_result_parent");
    page["name_foot_value"].amount(footPrints);
    page["name_box_value"].number(boxes);
    // Closing the result opens the first box, or ends the stroll at once if there are none.
    leadToNextBox(page, boxes);
    bindCouponFoot(page["name_foot"], "coupon29");
}

// The count of boxes left does not include the one being opened here. The stroll must not be null,
// as its stage is read.
void VLUiSceneStrollReward::setRewardBoxPopup(VLUiSceneStroll* stroll, std::int64_t boxesLeft) {
    QuestProgress::getInstance()->addQuestValue(QuestType::openStrollBox, 1);
    GaevolutionProgress::getInstance()->addUDogOpenCondition(UnlockCounter::StrollBoxOpened, 1);
    const UiRef page = openPage(ResultType::Box, stroll, "name_reward_parent");
    // Stages and costume sets share their numbers, so a box found at stage 2 draws from set 2.
    openBox(page, static_cast<CostumeType>(stroll->getStage()));
    // Comes after the box is opened, so that the top row shows the balance with the gain.
    stroll->redrawTopMoney();
    leadToNextBox(page, boxesLeft);
}

void VLUiSceneStrollReward::setCostumeShopBuyPopup() {
    const UiRef page = openPage(ResultType::ShopDraw, nullptr, "name_reward_parent");
    // If no piece can be drawn the page still opens and can be closed, but nothing is granted or
    // saved.
    if (const auto costume = CostumeProgress::getInstance()->getAnyRandCostumePiece()) {
        givePieces(page, *costume, 1);
        saveAll();
    }
    bindBothButtons(page, [] { uiManager().popScene(); });
}

// Two boxes run like this: the result passes 2, the first box is set up with 1 left, the second
// with 0, and closing that one ends the stroll.
void VLUiSceneStrollReward::leadToNextBox(UiRef page, std::int64_t boxesLeft) {
    bindBothButtons(page, [this, boxesLeft] {
        // Popped before the next popup is pushed, so the chain never piles up.
        uiManager().popScene();
        // A shop draw has no stroll, and a stroll that is gone empties the weak reference; either
        // way the chain stops.
        if (!scene_) return;
        if (boxesLeft < 1) {
            scene_->endStroll();
            scene_->redrawTopMoney();
        } else if (auto* next = pushScene<VLUiSceneStrollReward>()) {
            next->setRewardBoxPopup(scene_.get(), boxesLeft - 1);
        }
    });
}
