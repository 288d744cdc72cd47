/*
 * Charges the gift skill and pays out its poop when the full button is tapped. updateShitCreate
 * fills the gauge frame by frame and picks the button's face, and a tap leads to openGift. From
 * then until the reaction calls finish, giftShitActive blocks both charging and a second gift. The
 * counters are saved at once, the money in finish.
 */
#include "model/game_money.h"
#include "model/money_ids.h"
#include "progress/gaevolution_progress.h"
#include "progress/log_progress.h"
#include "progress/mission_progress.h"
#include "progress/quest_progress.h"
#include "progress/social_achievement_progress.h"
#include "save/save_sync.h"
#include "scenes/play/play_scene.h"
#include "ui/ui_helper.h"

namespace {

constexpr int kPoopInGift = 1;

void countGift() {
    MissionProgress::getInstance()->addMissionValue(MissionType::giftsled, 1);
    QuestProgress::getInstance()->addQuestValue(QuestType::openGift, 1);
    GaevolutionProgress::getInstance()->addUDogOpenCondition(UnlockCounter::GiftBoxOpened, 1);
    SocialAchievementProgress::getInstance()->addAchieveAction(SocialAchieve::Gift, 1);
    SocialAchievementProgress::getInstance()->checkGiftShit();
    ::save(SaveDataType::Quest);
    ::save(SaveDataType::Mission);
    ::save(SaveDataType::SocialAchievement);
}

}  // namespace

void VLUiSceneBase::updateShitCreate(float dt) {
    const SkillSlot& gift = skills_.gift;
    if (giftShitActive || !gift.isOwned()) return;
    const bool isFull = gift.charge(skill1Gauge, dt);
    gift.show(isFull ? SkillSlot::Face::On : SkillSlot::Face::Off);
    // giftGaugeFilling still holds the last frame's state here, so the announcement comes once, on
    // the frame that turns full.
    if (isFull && giftGaugeFilling) gift.announce();
    giftGaugeFilling = !isFull;
}

void VLUiSceneBase::drawSkill1Button() {
    skills_.gift.on.onTap([this] {
        skills_.gift.flash();
        if (!giftShitActive && skills_.gift.isCharged()) openGift();
    });
}

void VLUiSceneBase::openGift() {
    const auto finish = [this](bool) {
        giftShitActive = false;
        ::save(SaveDataType::GameMoney);
        ::save(SaveDataType::Upgrade);
        ::save(SaveDataType::Mission);
    };
    // Set before the reaction starts, because finish clears it: in the other order a finish that
    // ran at once would leave the gift blocked.
    giftShitActive = true;
    skills_.gift.show(SkillSlot::Face::Active);
    UiHelper::runGiftShitActiveUiReaction(finish, effectParent, skills_.gift.active, skills_.gift.off);
    GameMoneyController::getInstance()->addGameMoney(money::kPoop, kPoopInGift);
    LogProgress::getInstance()->addMoneyGetLog("GiftBox", money::kPoop, kPoopInGift);
    redrawTopMoney();
    countGift();
}
