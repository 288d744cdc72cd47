/*
 * Keeps a count for each kind of player action and turns the counts into unlocked achievements and
 * leaderboard scores on Google Play. Adding to a count saves it but neither tests a goal nor sends
 * a score, so callers follow up with the matching check call. Nothing reaches the service while
 * the player is signed out.
 */
#include "progress/social_achievement_progress.h"

#include "core/settings.h"
#include "model/saturate.h"
#include "platform/google_play_manager.h"
#include "progress/rule_hooks.h"

namespace {

void submitScore(const std::string& leaderboardId, std::int64_t score) {
    // While signed out the score is dropped, not queued; a later check sends the total of that
    // moment.
    if (GooglePlayManager::isAuth())
        GooglePlayManager::SubmitHighScore(leaderboardId, static_cast<std::uint64_t>(score));
}

}  // namespace

void SocialAchievementProgress::initalize() {
    // Buy and Quest get no flag, because no check compares them with a goal; their counts feed
    // leaderboards.
    achieved_ = {{SocialAchieve::Dig, false},
                 {SocialAchieve::Gift, false},
                 {SocialAchieve::Howling, false},
                 {SocialAchieve::Food, false},
                 {SocialAchieve::Fusion, false}};
}

void SocialAchievementProgress::clearList() {
    achieved_.clear();
    counts_.clear();
}

std::int64_t SocialAchievementProgress::getAchieveActionCount(SocialAchieve kind) const {
    return counts_.contains(kind) ? counts_.at(kind) : 0;
}

void SocialAchievementProgress::addAchieveAction(SocialAchieve kind, std::int64_t amount) {
    // A plain + could overflow, which is undefined for signed integers.
    setAchieveAction(kind, saturatedSum(getAchieveActionCount(kind), amount));
}

void SocialAchievementProgress::setAchieveAction(SocialAchieve kind, std::int64_t count) {
    counts_[kind] = count;
    RuleHooks::getInstance()->save(SaveDataType::SocialAchievement);
}

void SocialAchievementProgress::checkGoal(SocialAchieve kind, std::int64_t goal) {
    // An amount can jump past the goal, as from 999 to 1004 with a goal of 1000, so equality would
    // not do.
    if (getAchieveActionCount(kind) >= goal) completeAchievement(kind);
}

void SocialAchievementProgress::completeAchievement(SocialAchieve kind) {
    // After clearList a kind has no entry and counts as not reached; at() alone would throw then.
    if (achieved_.contains(kind) && achieved_.at(kind)) return;
    const auto& ids = settings().achievementIds;
    // The enum value is the index into the configured ids, so both must keep the same order. With
    // five ids, Buy (5) is out of range and unlocks nothing.
    if (const auto index = static_cast<std::size_t>(kind); GooglePlayManager::isAuth() && index < ids.size()) {
        setAchievement(kind, true);
        GooglePlayManager::UnlockAchievement(ids[index]);
    }
    RuleHooks::getInstance()->save(SaveDataType::SocialAchievement);
}

void SocialAchievementProgress::checkLeaderBoardFusion() const {
    submitScore(settings().fusionLeaderboardId, getAchieveActionCount(SocialAchieve::Fusion));
}

void SocialAchievementProgress::checkLeaderBoardFood() const {
    submitScore(settings().foodLeaderboardId, getAchieveActionCount(SocialAchieve::Food));
}

void SocialAchievementProgress::checkLeaderBoardBuy() const {
    submitScore(settings().buyLeaderboardId, getAchieveActionCount(SocialAchieve::Buy));
}

void SocialAchievementProgress::checkLeaderBoardQuest() const {
    submitScore(settings().questLeaderboardId, getAchieveActionCount(SocialAchieve::Quest));
}
