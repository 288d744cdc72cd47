/*
 * Moves waiting times on by one step of dt seconds. Stroll and quest times count down towards 0,
 * while ad items charge upwards to their cool time. The values stay with their singletons, and
 * GaevolutionProgress advances its own.
 */
#include "progress/cool_times.h"

#include "progress/common_progress.h"
#include "progress/gaevolution_progress.h"
#include "progress/quest_progress.h"
#include "progress/upgrade_progress.h"

namespace {

/// A time that crosses 0 is negative for one step, and then 0.
float countedDown(float seconds, float dt) {
    return seconds > 0 ? seconds - dt : 0;
}

// Type is deduced from the argument, so one body serves both sets of upgrades, each with its own
// kAdItems.
template <typename Type>
void chargeAdItems(UpgradeLevels<Type>& upgrades, float dt) {
    for (const Type item : UpgradeLevels<Type>::kAdItems) {
        // A charged item is no longer advanced, so it passes the cool time by less than one step.
        if (upgrades.getDt(item) < kAdItemCoolTimeSeconds) upgrades.addDt(item, dt);
    }
}

}  // namespace

void advanceCoolTimes(float dt) {
    auto* common = CommonProgress::getInstance();
    common->setStrollCoolTime(countedDown(common->getStrollCoolTime(), dt));
    common->setAutoStrollCoolTime(countedDown(common->getAutoStrollCoolTime(), dt));

    chargeAdItems(*UpgradeProgress::getInstance(), dt);
    chargeAdItems(*StrollUpgradeProgress::getInstance(), dt);

    auto* quests = QuestProgress::getInstance();
    quests->setQuestCoolTime(countedDown(quests->getQuestCoolTime(), dt));
    quests->setQuestAdCoolTime(countedDown(quests->getQuestAdCoolTime(), dt));

    GaevolutionProgress::getInstance()->updateCoolTime(dt);
}
