#pragma once

#include <cstdint>
#include <map>

#include "core/singleton.h"

enum class SocialAchieve { Dig, Gift, Howling, Food, Fusion, Buy, Quest };

/// Counts the player's actions for the game service's achievements and leaderboards.
class SocialAchievementProgress : public Singleton<SocialAchievementProgress> {
public:
    SocialAchievementProgress() { initalize(); }

    /// Marks the five achievements as not reached; the counts stay.
    void initalize();
    void clearList();

    const std::map<SocialAchieve, bool>& getAchieveList() const { return achieved_; }
    const std::map<SocialAchieve, std::int64_t>& getAchieveValueList() const { return counts_; }

    std::int64_t getAchieveActionCount(SocialAchieve kind) const;

    /// Both save the record.
    void addAchieveAction(SocialAchieve kind, std::int64_t amount);
    void setAchieveAction(SocialAchieve kind, std::int64_t count);

    void setAchievement(SocialAchieve kind, bool achieved) { achieved_[kind] = achieved; }

    /// Unlocks and saves. While the player is signed out the flag stays off, so the next check tries again.
    void completeAchievement(SocialAchieve kind);

    void checkDig() { checkGoal(SocialAchieve::Dig, kRareActionGoal); }
    void checkGiftShit() { checkGoal(SocialAchieve::Gift, kRareActionGoal); }
    void checkHowling() { checkGoal(SocialAchieve::Howling, kRareActionGoal); }
    void checkFood() { checkGoal(SocialAchieve::Food, kCommonActionGoal); }
    void checkFusion() { checkGoal(SocialAchieve::Fusion, kCommonActionGoal); }

    void checkLeaderBoardFusion() const;
    void checkLeaderBoardFood() const;
    void checkLeaderBoardBuy() const;
    void checkLeaderBoardQuest() const;

private:
    static constexpr std::int64_t kRareActionGoal = 1000;
    static constexpr std::int64_t kCommonActionGoal = 10'000'000;

    void checkGoal(SocialAchieve kind, std::int64_t goal);

    std::map<SocialAchieve, bool> achieved_;
    std::map<SocialAchieve, std::int64_t> counts_;
};
