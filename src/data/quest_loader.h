#pragma once

#include "core/singleton.h"
#include "data/bundle.h"

#define QUEST_DATA_FIELDS(FIELD, MEMBER)                                                      \
    FIELD(std::string, Keycode, "keycode")                                                    \
    FIELD(int, QuestLevel, "quest_active_dog_limit") /* offered from this top dog level on */ \
    FIELD(std::string, IconPath, "icon")                                                      \
    FIELD(int, Rate, "drop_chance") /* weight in the draw */                                  \
    FIELD(std::string, Title, "title")                                                        \
    FIELD(std::string, Text, "description")                                                   \
    FIELD(std::string, RewardText, "description_end")                                         \
    FIELD(long long, QuestCount, "quest_count")                                               \
    FIELD(std::string, RewardType, "reward_type")                                             \
    FIELD(long long, RewardCount, "reward_count")                                             \
    MEMBER(QuestType, Type, "quest_type")                                                     \
    FIELD(long long, AdEffect, "ad_decrease_count") /* progress that one video adds */

/// A quest that the game can offer.
class QuestDataBundle : public Bundle {
    RECORD_FIELDS(QUEST_DATA_FIELDS)
};

/// The quest table. A lookup that misses answers null.
class QuestLoader : public Singleton<QuestLoader> {
public:
    QuestLoader();

    void loadQuestData();
    void parseQuestData(const Json& rows);

    const RowsByKeycode<QuestDataBundle>& getQuestDataBundles() const { return quests_; }
    const QuestDataBundle* getQuestDataBundle(const std::string& keycode) const;
    const QuestDataBundle* getQuestDataBundle(QuestType type, int level) const;
    /// The count that finishes that quest; 0 when there is no such quest.
    long long getQuestCount(QuestType type, int level) const;
    static std::optional<QuestType> getTypeToString(std::string_view name);

private:
    RowsByKeycode<QuestDataBundle> quests_;
};
