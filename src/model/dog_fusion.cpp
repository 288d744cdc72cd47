/*
 * Merges two field dogs of one keycode into a higher kind and finds pairs that can merge. A merge
 * looks up the next kind, may go one kind further by luck, adds one dog or twins between the
 * parents, and then removes the parents. Its steps read the dog lists and the collection book,
 * which later steps change, so their order matters. The pair searches first group the field by
 * level.
 */
#include <map>
#include <vector>

#include "core/random.h"
#include "data/dog_loader.h"
#include "data/upgrade_loader.h"
#include "model/dog_collection.h"
#include "model/dog_manager.h"
#include "model/saturate.h"
#include "progress/gaevolution_progress.h"
#include "progress/game_config_progress.h"
#include "progress/quest_progress.h"
#include "progress/rule_hooks.h"
#include "progress/social_achievement_progress.h"
#include "progress/upgrade_progress.h"

namespace {

// Offsets along x from the parents' midpoint: around 100, the twins stand at 110 and 80.
constexpr float kFirstTwinOffsetPoints = 10;
constexpr float kSecondTwinOffsetPoints = -20;

std::int64_t skillValue(DogPassiveSkill skill) {
    return GaevolutionProgress::getInstance()->checkEquipDogSkill(skill);
}

/// The upgrade's share is cut to whole percent before the skill's is added: 0.29 gives 28.
int levelSkipPercent() {
    const int upgradeLevel = UpgradeProgress::getInstance()->getLevel(UpgradeType::crossgod);
    const double upgradeRate = UpgradeLoader::getInstance()->getValue(UpgradeType::crossgod, upgradeLevel);
    const auto fromUpgrade = static_cast<float>(saturatedCast<int>(upgradeRate * 100.0));
    // The skill counts hundredths of a percent, so 250 adds 2.5; with 28 from the upgrade, the sum
    // of 30.5 is cut to 30.
    const float fromSkill = static_cast<float>(skillValue(DogPassiveSkill::LevelSkipChance)) * 0.01f;
    return saturatedCast<int>(fromUpgrade + fromSkill);
}

/// The kind above `next` if the merge is lucky. Luck never carries the player past the best dog they have.
std::shared_ptr<DogBundle> rollLevelSkip(const DogBundle& next, int topLevel) {
    const int roll = vell_util::getRandomInt(1, 100);
    // With a best dog of level 7, a merge into level 6 may skip on to 7, but a merge into level 7
    // may not.
    const bool maySkip = next.getLevel() < topLevel && GameConfigProgress::getInstance()->getCrossGod();
    if (!maySkip || roll > levelSkipPercent()) return nullptr;
    return DogLoader::getInstance()->getNextDogBundle(next.getKeycode());
}

bool rollTwin() {
    const std::int64_t chance = skillValue(DogPassiveSkill::TwinChance);
    // The chance is in ten-thousandths: 250 wins on rolls 1 to 250, which is 2.5 percent.
    return chance != 0 && vell_util::getRandomInt(1, 10000) <= chance;
}

float wholeMidpoint(double a, double b) {
    return static_cast<float>(saturatedCast<int>((a + b) * 0.5));
}

void addOffspring(DogManager& dogs, const std::string& keycode, const Dog& first, const Dog& second) {
    const float x = wholeMidpoint(first.getPosX(), second.getPosX());
    const float y = wholeMidpoint(first.getPosY(), second.getPosY());
    if (rollTwin()) {
        dogs.addDog(keycode, {x + kFirstTwinOffsetPoints, y});
        dogs.addDog(keycode, {x + kSecondTwinOffsetPoints, y});
    } else {
        dogs.addDog(keycode, {x, y});
    }
}

// Only the exact level counts: with a quest for level 5, a merge that skips from 5 to 6 adds
// nothing. Twins count as one merge.
void countForQuest(const DogBundle& result) {
    auto* quests = QuestProgress::getInstance();
    if (quests->getCurrentQuest().level == result.getLevel()) quests->addQuestValue(QuestType::mergeToLevel, 1);
}

void countForAchievements() {
    auto* achievements = SocialAchievementProgress::getInstance();
    achievements->addAchieveAction(SocialAchieve::Fusion, 1);
    achievements->checkFusion();
    achievements->checkLeaderBoardFusion();
    RuleHooks::getInstance()->save(SaveDataType::SocialAchievement);
}

/// Dogs that the table does not know are left out.
std::map<int, std::vector<DogId>> idsByLevel(const DogList& dogs) {
    // Levels come out in rising order, and so do the ids within a level, because the dogs are
    // walked by key.
    std::map<int, std::vector<DogId>> ids;
    for (const auto& [id, dog] : dogs) {
        if (const int level = getDogLevel(dog->getKeycode()); level > 0) ids[level].push_back(id);
    }
    return ids;
}

}  // namespace

bool DogManager::fusionDog(DogCardPresenter* scene, DogId firstId, DogId secondId) {
    const auto first = findDog(firstId);
    const auto second = findDog(secondId);
    // The same id given twice finds the same dog, which the pointer comparison refuses.
    if (!first || !second || first == second || first->getKeycode() != second->getKeycode()) return false;
    const auto next = DogLoader::getInstance()->getNextDogBundle(first->getKeycode());
    if (!next) return false;

    const auto skippedTo = rollLevelSkip(*next, getMaxLevel());
    const DogBundle& result = skippedTo ? *skippedTo : *next;
    // This must be asked before the offspring are added: addDog enters their kind in the
    // collection book, and it would no longer count as new.
    if (scene && !DogCollection::getInstance()->isCollectDog(result.getKeycode())) scene->createInfoPopup(result, true);

    // The parents leave last, so that the new dog cannot take an id that the scene still has a picture for.
    addOffspring(*this, result.getKeycode(), *first, *second);
    countForQuest(result);
    removeDog(firstId);
    removeDog(secondId);
    countForAchievements();
    return skippedTo != nullptr;
}

void DogManager::getAutoFusionDog(DogId& firstId, DogId& secondId) const {
    firstId = secondId = 0;
    for (const auto& [level, ids] : idsByLevel(dogList_)) {
        if (ids.size() < 2 || level == getMaxLevelInBundle()) continue;
        // If level 1 holds id 4 and level 2 holds ids 3, 9 and 12, the answer is 3 and 9.
        firstId = ids[0];
        secondId = ids[1];
        return;
    }
}

bool DogManager::isTwoCountDog(int level) const {
    // A level without dogs gets an empty entry in the temporary map and so answers false. The top
    // level counts here, unlike in getAutoFusionDog.
    return idsByLevel(dogList_)[level].size() >= 2;
}
