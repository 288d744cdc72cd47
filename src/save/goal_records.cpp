/*
 * Carries missions, the current quest and the story's episodes between their progress singletons
 * and the save. Missions are set one at a time over those already held, the quest is taken if its
 * four members fit, and episodes are reset before the saved ones are opened again. Types are
 * stored as plain numbers and gauges as whole values.
 */
#include "progress/episode_progress.h"
#include "progress/mission_progress.h"
#include "progress/quest_progress.h"
#include "save/record_values.h"
#include "save/records.h"

namespace {

/// The quest is restored whole or not at all.
bool holdsWholeQuest(const Json& parent) {
    // When one of the four is missing or of another type, the current quest stays, while the flag,
    // the times and the total are still loaded.
    return parent["QuestKeycode"].isString() && parent["QuestType"].isInt() && parent["QuestLevel"].isInt() &&
           parent["CurrentValue"].isInt64();
}

UserQuestData readQuest(const Json& parent) {
    return {.keycode = parent["QuestKeycode"].asString(),
            .type = QuestType{parent["QuestType"].asInt()},
            .level = parent["QuestLevel"].asInt(),
            .gauge = {.value = parent["CurrentValue"].asDouble()}};
}

}  // namespace

void MissionSaveData::loadByParent(const Json& parent) {
    // A missing array yields no objects, so the missions that a save lacks keep their level and
    // value.
    for (const Json& saved : objectsOf(parent["array"])) {
        const MissionType type{saved["Type"].asInt()};
        MissionProgress::getInstance()->setMission(type, saved["Level"].asInt(), saved["Value"].asInt64());
    }
}

void MissionSaveData::saveByParent(Json& parent) const {
    Json& array = parent.set("array", Json::array());
    for (const auto& [type, mission] : MissionProgress::getInstance()->getList()) {
        // The type is saved as its number, so renumbering the enumerators would give existing
        // saves another meaning.
        array.push(Json::object(
            {{"Type", static_cast<int>(type)}, {"Level", mission->level}, {"Value", mission->gauge.wholeValue()}}));
    }
}

void QuestSaveData::loadByParent(const Json& parent) {
    auto* quests = QuestProgress::getInstance();
    // The flag comes first, so that a quest which has left the table takes it along when it is given up.
    quests->setQuestActive(parent["QuestActive"].asBool(quests->getQuestActive()));
    if (holdsWholeQuest(parent)) quests->setQuestBySaveData(readQuest(parent));
    // From here each member stands alone: one that is missing or of the wrong type leaves the
    // current value.
    quests->setQuestCoolTime(realOr(parent["QuestCoolTime"], quests->getQuestCoolTime()));
    quests->setQuestAdCoolTime(realOr(parent["AdCoolTime"], quests->getQuestAdCoolTime()));
    quests->setAdView(parent["QuestAdView"].asBool(quests->getAdView()));
    quests->setTotalClearQuest(intOr(parent["TotalClearQuest"], quests->getTotalClearQuest()));
}

void QuestSaveData::saveByParent(Json& parent) const {
    const auto* quests = QuestProgress::getInstance();
    // Written whether or not the quest is active, so that a load finds the four members
    // holdsWholeQuest asks for.
    const UserQuestData& quest = quests->getCurrentQuest();
    parent.set("QuestKeycode", quest.keycode);
    parent.set("QuestType", static_cast<int>(quest.type));
    parent.set("QuestLevel", quest.level);
    parent.set("CurrentValue", quest.gauge.wholeValue());
    parent.set("QuestActive", quests->getQuestActive());
    parent.set("QuestCoolTime", quests->getQuestCoolTime());
    parent.set("AdCoolTime", quests->getQuestAdCoolTime());
    parent.set("QuestAdView", quests->getAdView());
    parent.set("TotalClearQuest", quests->getTotalClearQuest());
}

void EpisodeSaveData::initialize() {
    // Despite its name this is a moment, the last viewing in Unix seconds, not a duration. Zero is
    // 1970, so no wait is running.
    EpisodeProgress::getInstance()->setAdCoolTimeSecond(0);
}

void EpisodeSaveData::loadByParent(const Json& parent) {
    auto* episodes = EpisodeProgress::getInstance();
    // Comes before the test of the array: a record without one still resets the progress, and its
    // video time is not read.
    episodes->initalize();
    if (!parent["array"].isArray()) return;
    for (const Json& saved : objectsWithText(parent["array"], "Keycode")) {
        // The save lists closed parts too, so being listed does not mean being open.
        if (saved["IsOpen"].asBool()) episodes->addEpisode(saved["Keycode"].asString());
    }
    // Without an integer here, the time stays as the reset above left it.
    if (const Json& adTime = parent["AdCoolTimeSecond"]; adTime.isInt64()) {
        episodes->setAdCoolTimeSecond(videoTimeToLoad(adTime.asInt64(), EpisodeProgress::kAdCoolTimeSeconds));
    }
}

void EpisodeSaveData::saveByParent(Json& parent) const {
    const auto* episodes = EpisodeProgress::getInstance();
    Json& array = parent.set("array", Json::array());
    for (const EpisodeData& part : episodes->getList()) {
        array.push(Json::object({{"Keycode", part.keycode}, {"IsOpen", part.isOpen}}));
    }
    parent.set("AdCoolTimeSecond", videoTimeToSave(episodes->getAdCoolTimeSecond()));
}
