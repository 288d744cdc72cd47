#pragma once

#include "core/singleton.h"
#include "data/bundle.h"

#define UNIQUE_DOG_SKILL_LEVEL_UP_FIELDS(FIELD, MEMBER)                    \
    FIELD(std::string, Keycode, "keycode")                                 \
    FIELD(std::string, SkillType, "skill_type") /* keycode of the skill */ \
    FIELD(int, SkillLevel, "skill_level")                                  \
    FIELD(int, RewardCount, "reward_count") /* paid for each touch */      \
    FIELD(std::string, CostType, "cost_type")                              \
    FIELD(int, CostCount, "cost_count")

/// One level of a basic skill, with the price of reaching it. Levels start at 1.
class UniqueDogSkillLevelUpBundle : public Bundle {
    RECORD_FIELDS(UNIQUE_DOG_SKILL_LEVEL_UP_FIELDS)
};

/// The levels of the basic skills. A lookup that misses answers null.
class UniqueDogSkillLevelUpLoader : public Singleton<UniqueDogSkillLevelUpLoader> {
public:
    UniqueDogSkillLevelUpLoader();

    void loadUniqueDogSkillLevelUpData();
    void parseUniqueDogSkillLevelUpData(const Json& rows);

    const RowsByPosition<UniqueDogSkillLevelUpBundle>& getBundles() const { return levels_; }
    std::shared_ptr<UniqueDogSkillLevelUpBundle> getBundle(const std::string& keycode) const;
    std::shared_ptr<UniqueDogSkillLevelUpBundle> getBundle(const std::string& skillType, int level) const;

private:
    RowsByPosition<UniqueDogSkillLevelUpBundle> levels_;
};
