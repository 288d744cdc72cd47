/*
 * Wraps the Google Play games services in static calls that share one PlayState, which holds the
 * services and the player's id. InitServices creates the services and binds wrappers around the
 * two authorisation callbacks; a finished sign-in then leads to fetching the player and the
 * achievements. Achievement and leaderboard requests reach the SDK only while isAuth holds, so
 * InitServices and a sign-in must come first.
 */
#include "platform/google_play_manager.h"

#include "core/singleton.h"
#include "engine/format.h"
#include "engine/log.h"
#include "platform/pending_request.h"

using gpg::AuthOperation;
using gpg::AuthStatus;

namespace {

// One second, the longest that the blocking fetch may hold up its thread.
constexpr std::chrono::milliseconds kFetchTimeout{1000};
constexpr std::size_t kSeparatorLength = 55;

struct PlayState : Singleton<PlayState> {
    std::unique_ptr<gpg::GameServices> game_services_;
    bool is_auth_in_progress_ = false;
    // Outlives a sign-out, so read it through getPlayerId, which checks the sign-in.
    std::string _playerId;
};

PlayState& state() {
    return *PlayState::getInstance();
}

// Dereferences without a test, so a caller must first know that the services exist, by isAuth or
// by testing the pointer.
gpg::GameServices& services() {
    return *state().game_services_;
}

void logLine(std::string_view text) {
    engine::writeLog("Zevodavuve", text);
}

/// Whether a request may go ahead. Either way the log says so, in the request's own words.
bool permits(std::string_view accepted, std::string_view refused) {
    // Asked once, so that the line logged and the answer returned cannot disagree.
    const bool isAuthorized = GooglePlayManager::isAuth();
    logLine(isAuthorized ? accepted : refused);
    return isAuthorized;
}

void fetchAchievements() {
    const std::string separator(kSeparatorLength, '-');
    logLine("Fetching all blocking");
    services().Achievements().FetchAllBlocking(kFetchTimeout);
    logLine(separator);
    logLine("Fetching all nonblocking");
    // The response comes to the lambda later, so the separator below can be logged before the
    // status is.
    services().Achievements().FetchAll([](const gpg::AchievementManager::FetchAllResponse& response) {
        logLine(engine::format("Achievement response status: %d", static_cast<int>(response.status)));
    });
    logLine(separator);
}

void startAuthAction(const gpg::GameServices::AuthStartedCallback& started, AuthOperation operation) {
    logLine("OnAuthActionStarted");
    state().is_auth_in_progress_ = true;
    callIfSet(started, operation);
}

void finishAuthAction(const gpg::GameServices::AuthFinishedCallback& finished, AuthOperation operation,
                      AuthStatus status) {
    // Picks the word for the log, "Sign in" or "Sign out"; the status is logged as its number.
    const bool isSignIn = operation == AuthOperation::SIGN_IN;
    logLine(engine::format("Sign %s finished with a result of %d", isSignIn ? "in" : "out", static_cast<int>(status)));
    state().is_auth_in_progress_ = false;
    if (finished) {
        logLine("call finished_callback");
        finished(operation, status);
    }
    // Comes after the callback, so the player has been asked for before the blocking fetch holds
    // up this thread.
    if (isSignIn) fetchAchievements();
}

void takePlayerId(const gpg::PlayerManager::FetchSelfResponse& response) {
    logLine("FetchSelf end");
    // A failed fetch leaves the stored id as it was.
    if (response.status != gpg::ResponseStatus::VALID) return;
    logLine("SUCCESS ALL GOOGLE PLAY");
    // setPlayerId checks the sign-in again, so an id that arrives after a sign-out is stored as
    // empty.
    GooglePlayManager::setPlayerId(response.id);
}

}  // namespace

void GooglePlayManager::onActivityCreated(const gpg::AndroidPlatformConfiguration& configuration) {
    InitServices(configuration, onAuthActionStartedCallback, onAuthActionFinishedCallback);
}

void GooglePlayManager::InitServices(const gpg::AndroidPlatformConfiguration& configuration,
                                     gpg::GameServices::AuthStartedCallback started,
                                     gpg::GameServices::AuthFinishedCallback finished) {
    logLine("Initializing Services!!!");
    // A second call keeps the first services and ignores its own configuration and callbacks.
    if (!state().game_services_) {
        logLine("Uninitialized services, so creating");
        // bind_front fixes the caller's callback as the first argument of each wrapper. The SDK
        // supplies the rest: the operation, and for a finish the status too.
        state().game_services_ =
            std::make_unique<gpg::GameServices>(configuration, std::bind_front(startAuthAction, std::move(started)),
                                                std::bind_front(finishAuthAction, std::move(finished)));
    }
    logLine("Initializing Services end");
}

void GooglePlayManager::onAuthActionFinishedCallback(AuthOperation operation, AuthStatus status) {
    if (operation != AuthOperation::SIGN_IN) return;
    logLine("gpg::AuthOperation::SIGN_IN");
    if (status != AuthStatus::VALID || !state().game_services_) return;
    logLine("start get player");
    // The id arrives through takePlayerId, so isAuth can be true before getPlayerId has the new
    // id.
    services().Players().FetchSelf(takePlayerId);
}

gpg::GameServices* GooglePlayManager::GetGameServices() {
    logLine("call GetGameServices");
    // The pointer is only lent; PlayState keeps the ownership.
    return state().game_services_.get();
}

bool GooglePlayManager::isAuth() {
    // The pointer is tested first because services() would dereference null. False therefore means
    // either no services or no sign-in.
    return state().game_services_ && services().IsAuthorized();
}

void GooglePlayManager::BeginUserInitiatedSignIn() {
    logLine("call BeginUserInitiatedSignIn");
    // A signed-in player gets a log line only, and before InitServices nothing is opened at all.
    if (isAuth()) {
        logLine("isAuthorized !");
    } else if (state().game_services_) {
        logLine("StartAuthorizationUI");
        services().StartAuthorizationUI();
    }
}

void GooglePlayManager::SignOut() {
    logLine("call SignOut");
    if (!isAuth()) return;
    logLine("SignOut");
    services().SignOut();
}

// A refused request is dropped, not queued, so the caller must repeat it after a sign-in.
void GooglePlayManager::IncrementAchievement(const std::string& achievementId, std::uint32_t steps) {
    if (permits("IncrementAchievement", "IncrementAchievement: NOT AUTH")) {
        services().Achievements().Increment(achievementId, steps);
    }
}

void GooglePlayManager::UnlockAchievement(const std::string& achievementId) {
    if (permits("UnlockAchievement", "UnlockAchievement: NOT AUTH")) services().Achievements().Unlock(achievementId);
}

void GooglePlayManager::SubmitHighScore(const std::string& leaderboardId, std::uint64_t score) {
    logLine("call SubmitHighScore");
    // Does not go through permits: a refused score leaves just the line above in the log.
    if (!isAuth()) return;
    logLine("High score submitted");
    services().Leaderboards().SubmitScore(leaderboardId, score);
}

// When the request is refused the callback is not called, so a caller must not wait for it. The
// two leaderboard screens below keep the same rule.
void GooglePlayManager::ShowAchievements(gpg::UICallback callback) {
    logLine("call Show achievement");
    if (permits("Show achievement", "ShowAchievements: game_services_->IsAuthorized() false")) {
        services().Achievements().ShowAllUI(std::move(callback));
    }
}

void GooglePlayManager::ShowLeaderboards(gpg::UICallback callback) {
    if (permits("ShowLeaderboards", "ShowLeaderboards: game_services_->IsAuthorized() false")) {
        services().Leaderboards().ShowAllUI(std::move(callback));
    }
}

void GooglePlayManager::ShowLeaderboard(const std::string& leaderboardId, gpg::UICallback callback) {
    if (permits("ShowLeaderboard", "ShowLeaderboard: game_services_->IsAuthorized() false")) {
        services().Leaderboards().ShowUI(leaderboardId, std::move(callback));
    }
}

std::string GooglePlayManager::getPlayerId() {
    return isAuth() ? state()._playerId : std::string();
}

void GooglePlayManager::setPlayerId(const std::string& id) {
    // A call while signed out clears the id, whatever is passed.
    state()._playerId = isAuth() ? id : std::string();
}
