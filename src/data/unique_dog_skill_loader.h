#pragma once

#include "core/singleton.h"
#include "data/bundle.h"

#define UNIQUE_DOG_SKILL_FIELDS(FIELD, MEMBER)                                                                    \
    FIELD(std::string, Keycode, "keycode")                                                                        \
    FIELD(std::string, SkillName, "skill_name")                                                                   \
    FIELD(std::string, Description, "description")                                                                \
    FIELD(std::string, Value, "value", TextForm::OrInteger) /* basic: the money id paid; passive: the strength */ \
    FIELD(std::string, Icon, "icon")                                                                              \
    FIELD(std::string, SkillInfo, "skill_info") /* caption of the buff on the field */

/// A unique dog's basic skill (it pays when touched) or passive skill (it works while the dog is out).
class UniqueDogSkillBundle : public Bundle {
    RECORD_FIELDS(UNIQUE_DOG_SKILL_FIELDS)
};

/// The skills of the unique dogs. A lookup that misses answers null.
class UniqueDogSkillLoader : public Singleton<UniqueDogSkillLoader> {
public:
    UniqueDogSkillLoader();

    void loadUniqueDogSkillData();
    void parseUniqueDogSkillData(const Json& rows);

    const RowsByPosition<UniqueDogSkillBundle>& getBundles() const { return skills_; }
    std::shared_ptr<UniqueDogSkillBundle> getBundle(const std::string& keycode) const;
    /// The caption before the amount that a basic skill pays; empty for a money that no skill can pay.
    static std::string getGameMoneyRewardSkillText(const std::string& moneyId);

private:
    RowsByPosition<UniqueDogSkillBundle> skills_;
};
