/*
 * Decides what a dig brings and pays it out. DigFind::draw picks one of three currencies with the
 * figures for the level that DogCollection reports. takeAmount or drawVideoAmount then turns the
 * find into an amount with the skills included, and payDig books an amount and counts the dig.
 */
#include "scenes/popups/dig_find.h"

#include <array>

#include "core/random.h"
#include "data/dig_loader.h"
#include "model/dog_collection.h"
#include "model/game_money.h"
#include "model/saturate.h"
#include "progress/gaevolution_progress.h"
#include "progress/log_progress.h"
#include "progress/mission_progress.h"
#include "progress/quest_progress.h"
#include "progress/social_achievement_progress.h"
#include "scenes/shared/skill_effects.h"

namespace {

constexpr double kVideoFactor = 3;

/// All zeroes for a level that the table lacks.
DigBundle currentDigRecord() {
    const int level = DogCollection::getInstance()->getMaxCollectDogLevel();
    const auto record = DigLoader::getInstance()->getDigBundle(level);
    return record ? *record : DigBundle();
}

std::int64_t withMoneySkill(const std::string& moneyId, std::int64_t amount) {
    // Bones gain a share of the amount, poop a fixed number and other money nothing: a share of 20
    // makes 200 bones 220, and a skill of 2 makes 3 poop 5.
    if (moneyId == money::kBones) return saturatedSum(amount, skillShareOf(amount, DogPassiveSkill::DigBones));
    if (moneyId == money::kPoop) return saturatedSum(amount, equippedSkill(DogPassiveSkill::DigPoop));
    return amount;
}

std::array<DigFind, 3> possibleFinds() {
    const DigBundle record = currentDigRecord();
    return {
        DigFind{money::kBones, record.getBoneMin(), record.getBoneMax()},
        DigFind{money::kPoop, record.getShitMin(), record.getShitMax()},
        DigFind{money::kTins, record.getTinMin(), record.getTinMax()},
    };
}

}  // namespace

DigFind DigFind::draw() {
    const std::array finds = possibleFinds();
    return finds[vell_util::getRandomInt(0, finds.size() - 1)];
}

void DigFind::renewVideoBound() {
    // Only the bound follows the current level; digValue stays as drawn. A money id outside the
    // three finds keeps its old bound.
    for (const DigFind& possible : possibleFinds()) {
        if (possible.digMoneyId == digMoneyId) videoBound = possible.videoBound;
    }
}

std::int64_t DigFind::takeAmount() const {
    return withMoneySkill(digMoneyId, digValue);
}

std::int64_t DigFind::drawVideoAmount() const {
    const std::int64_t base = saturatedSum(digValue, skillShareOf(digValue, DogPassiveSkill::DigAdReward));
    // With a digValue of 100 and a skill share of 10 the lower limit is 3 * 110 = 330. The casts
    // saturate because the draw works in int. The money skill comes on top, so the result can
    // exceed videoBound.
    const int drawn = vell_util::getRandomInt(saturatedCast<int>(kVideoFactor * base), saturatedCast<int>(videoBound));
    return withMoneySkill(digMoneyId, drawn);
}

// Adds no skills, so they have to be in the amount already, as takeAmount and drawVideoAmount see
// to. Each call counts one dig for the quest, the unlock, the mission and the achievement, so call
// it once per dig.
void payDig(const std::string& moneyId, std::int64_t amount) {
    QuestProgress::getInstance()->addQuestValue(QuestType::dig, 1);
    GaevolutionProgress::getInstance()->addUDogOpenCondition(UnlockCounter::DigFinished, 1);
    GameMoneyController::getInstance()->addGameMoney(moneyId, amount);
    LogProgress::getInstance()->addMoneyGetLogIfPoop("Dig", moneyId, amount);
    MissionProgress::getInstance()->addMissionValue(MissionType::digging, 1);
    SocialAchievementProgress::getInstance()->addAchieveAction(SocialAchieve::Dig, 1);
    SocialAchievementProgress::getInstance()->checkDig();
}
