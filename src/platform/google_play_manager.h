#pragma once

#include <cstdint>
#include <string>

#include "platform/sdk/games_sdk.h"

/// Sign-in, achievements and leaderboards. Until the services exist and the player has signed in, requests only log.
class GooglePlayManager {
public:
    GooglePlayManager() = delete;

    /// What the host calls when its activity has been created: InitServices with the two callbacks below.
    static void onActivityCreated(const gpg::AndroidPlatformConfiguration& configuration);
    /// Creates the services, the first time only.
    static void InitServices(const gpg::AndroidPlatformConfiguration& configuration,
                             gpg::GameServices::AuthStartedCallback started,
                             gpg::GameServices::AuthFinishedCallback finished);
    static void onAuthActionStartedCallback(gpg::AuthOperation /*operation*/) {}
    /// Fetches the player's id after a valid sign-in.
    static void onAuthActionFinishedCallback(gpg::AuthOperation operation, gpg::AuthStatus status);

    /// Null before InitServices.
    static gpg::GameServices* GetGameServices();
    static bool isAuth();

    // These take effect on a later frame.
    static void BeginUserInitiatedSignIn();
    static void SignOut();
    static void startGooglePlayLogin() { BeginUserInitiatedSignIn(); }
    static void startGooglePlayLogout() { SignOut(); }

    static void IncrementAchievement(const std::string& achievementId, std::uint32_t steps);
    static void UnlockAchievement(const std::string& achievementId);
    static void SubmitHighScore(const std::string& leaderboardId, std::uint64_t score);

    static void ShowAchievements(gpg::UICallback callback);
    static void ShowLeaderboards(gpg::UICallback callback);
    static void ShowLeaderboard(const std::string& leaderboardId, gpg::UICallback callback);

    /// Empty while the player is not signed in.
    static std::string getPlayerId();
    static void setPlayerId(const std::string& id);
};
