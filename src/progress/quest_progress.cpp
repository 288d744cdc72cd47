/*
 * Draws the player's quest at random by weight, restores it from a save and counts events toward
 * it. `setQuest` only offers a quest: until `QuestActive` is also set, `addQuestValue` ignores
 * events and the quest cannot be complete. Giving up clears both the quest and that flag, which
 * makes room for the next draw.
 */
#include "progress/quest_progress.h"

#include <algorithm>
#include <vector>

#include "core/random.h"
#include "data/quest_loader.h"
#include "model/dog_manager.h"

namespace {

/// Null when no quest is offered at that level.
const QuestDataBundle* drawQuest(int topLevel) {
    std::vector<const QuestDataBundle*> candidates;
    int totalRate = 0;
    for (const auto& [keycode, quest] : QuestLoader::getInstance()->getQuestDataBundles()) {
        if (quest->getQuestLevel() > topLevel) continue;
        candidates.push_back(quest.get());
        totalRate += quest->getRate();
    }

    // The draw includes 0, which gives the first candidate one chance more than its rate.
    int draw = vell_util::getRandomInt(0, totalRate);
    // Each candidate takes its rate off the draw, and the one that brings it to 0 or below wins.
    // With rates 3 and 2, draws 0 to 3 choose the first and 4 to 5 the second.
    for (const QuestDataBundle* quest : candidates) {
        draw -= quest->getRate();
        if (draw <= 0) return quest;
    }
    return nullptr;
}

}  // namespace

void QuestProgress::initalize() {
    giveUpQuest();
    setAdView(false);
    setTotalClearQuest(0);
    setQuestCoolTime(0);
    setQuestAdCoolTime(0);
}

void QuestProgress::setQuest() {
    if (!getCurrentQuest().keycode.empty()) return;
    const QuestDataBundle* quest = drawQuest(DogManager::getInstance()->getMaxLevel());
    if (!quest) return;
    setCurrentQuest({.keycode = quest->getKeycode(),
                     .type = quest->Type,
                     .level = quest->getQuestLevel(),
                     .gauge = {.maxValue = static_cast<double>(quest->getQuestCount())}});
    setAdView(false);
}

void QuestProgress::setQuestBySaveData(const UserQuestData& quest) {
    setCurrentQuest(quest);
    if (quest.keycode.empty()) return;
    if (const QuestDataBundle* row = QuestLoader::getInstance()->getQuestDataBundle(quest.keycode)) {
        // The goal comes from the table and not from the save, so a changed quest count applies to
        // a quest already under way.
        CurrentQuest_.gauge.maxValue = static_cast<double>(row->getQuestCount());
    } else {
        giveUpQuest();
    }
}

void QuestProgress::addQuestValue(QuestType type, std::int64_t amount) {
    ProgressGauge& gauge = CurrentQuest_.gauge;
    if (!isRunning() || type != getCurrentQuest().type || gauge.isFull()) return;
    // Capping at the goal means that 8 of 10 plus 5 ends at 10.
    gauge.value = std::min(gauge.value + static_cast<double>(amount), gauge.maxValue);
}

bool QuestProgress::checkCurrentQuestComplete() const {
    return isRunning() && getCurrentQuest().gauge.isFull();
}

void QuestProgress::giveUpQuest() {
    setCurrentQuest({});
    setQuestActive(false);
}

void QuestProgress::addTotalClearQuest() {
    setTotalClearQuest(saturatedSum(getTotalClearQuest(), 1));
}
