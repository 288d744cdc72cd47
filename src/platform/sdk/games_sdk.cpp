/*
 * Plays the part of an online game service for one local player. GameServices owns a Session,
 * whose PlayerRecord is shared with the managers that it hands out. The managers read and change
 * that record at once, but callbacks are put off through engine::runOnMainThread. Signing in and
 * out are steps queued on the Session, and the screens are record sheets filled with rows.
 */
#include "platform/sdk/games_sdk.h"

#include <algorithm>
#include <limits>

#include "core/settings.h"
#include "core/text.h"
#include "engine/main_thread.h"
#include "platform/pending_request.h"
#include "platform/sdk/player_record.h"
#include "platform/sdk/record_sheet.h"

namespace gpg {
namespace {

constexpr char kLocalPlayerId[] = "local-player";

/// With no service to name them, ids serve as titles: "dogs_merged" shows as "Dogs merged".
std::string titleOf(const std::string& id) {
    return vell_util::toProperCase(vell_util::replaceString(id, "_", " "));
}

// The status only labels a response: the data is filled in for a signed-out player too.
ResponseStatus statusOf(PlayerRecord& record) {
    return record.isSignedIn() ? ResponseStatus::VALID : ResponseStatus::ERROR_NOT_AUTHORIZED;
}

template <typename Callback, typename Response>
void answerLater(Callback callback, Response response) {
    // Captures copies, so neither the caller nor the manager needs to exist when the answer is
    // delivered.
    engine::runOnMainThread([callback, response] { callIfSet(callback, response); });
}

void showSheet(const std::string& title, const std::vector<RecordSheet::Row>& rows, UICallback callback) {
    // Goes through answerLater, so the callback does not run inside the sheet's own closing.
    const auto onClosed = [callback = std::move(callback)] { answerLater(callback, UIStatus::VALID); };
    engine::make<RecordSheet>(title, rows, onClosed)->present();
}

}  // namespace

void AchievementManager::Increment(const std::string& id, std::uint32_t steps) const {
    // setSteps takes the new total, not the difference: 3 recorded steps and 2 more store 5.
    record_->setSteps(id, record_->steps(id) + steps);
}

void AchievementManager::Unlock(const std::string& id) const {
    record_->unlock(id);
}

// The record is at hand, so nothing is waited for and the timeout has no use. Progress under an id
// that the settings do not name is left out.
AchievementManager::FetchAllResponse AchievementManager::FetchAllBlocking(std::chrono::milliseconds /*timeout*/) const {
    FetchAllResponse response{statusOf(*record_)};
    for (const std::string& id : settings().achievementIds) {
        response.data.push_back({id, record_->steps(id), record_->isUnlocked(id)});
    }
    return response;
}

void AchievementManager::FetchAll(std::function<void(const FetchAllResponse&)> callback) const {
    // The record is read now and only the delivery waits, so a change made in between does not
    // show in the response.
    answerLater(std::move(callback), FetchAllBlocking({}));
}

void AchievementManager::ShowAllUI(UICallback callback) const {
    std::vector<RecordSheet::Row> rows;
    for (const Achievement& achievement : FetchAllBlocking({}).data) {
        rows.push_back({titleOf(achievement.id), achievement.unlocked ? "Done!" : "Not yet", achievement.unlocked});
    }
    showSheet("Achievements", rows, std::move(callback));
}

void LeaderboardManager::SubmitScore(const std::string& id, std::uint64_t score) const {
    constexpr std::uint64_t kHighest = std::numeric_limits<std::int64_t>::max();
    // The cap comes before the cast: 2^63 would turn negative as a signed number, and is stored as
    // 2^63 - 1 instead. Then the better score stays: after 500, a submitted 300 leaves 500.
    record_->setScore(id, std::max(record_->score(id), static_cast<std::int64_t>(std::min(score, kHighest))));
}

void LeaderboardManager::ShowUI(const std::string& id, UICallback callback) const {
    show({id}, std::move(callback));
}

void LeaderboardManager::ShowAllUI(UICallback callback) const {
    const Settings& ids = settings();
    show({ids.fusionLeaderboardId, ids.foodLeaderboardId, ids.buyLeaderboardId, ids.questLeaderboardId},
         std::move(callback));
}

void LeaderboardManager::show(const std::vector<std::string>& ids, UICallback callback) const {
    std::vector<RecordSheet::Row> rows;
    for (const std::string& id : ids) {
        const std::int64_t score = record_->score(id);
        // The last field marks a score above zero, as it marks an unlocked achievement in the
        // other sheet.
        rows.push_back({titleOf(id), std::to_string(score), score > 0});
    }
    showSheet("Your best scores", rows, std::move(callback));
}

void PlayerManager::FetchSelf(std::function<void(const FetchSelfResponse&)> callback) const {
    answerLater(std::move(callback), FetchSelfResponse{statusOf(*record_), kLocalPlayerId});
}

// What the queued steps work on. The managers share the record but not the Session, so they can go
// on using it after the GameServices has gone.
struct GameServices::Session {
    AuthStartedCallback onStarted;
    AuthFinishedCallback onFinished;
    std::shared_ptr<PlayerRecord> record = std::make_shared<PlayerRecord>();
    bool isAuthorized = false;

    // The state changes between the two callbacks, so onFinished already sees the new
    // IsAuthorized(). A sign-out ends with ERROR_NOT_AUTHORIZED, which here is its normal outcome.
    // The record remembers the choice for the constructor of later services.
    void run(AuthOperation operation) {
        callIfSet(onStarted, operation);
        isAuthorized = operation == AuthOperation::SIGN_IN;
        record->setSignedIn(isAuthorized);
        callIfSet(onFinished, operation, isAuthorized ? AuthStatus::VALID : AuthStatus::ERROR_NOT_AUTHORIZED);
    }
};

GameServices::GameServices(const AndroidPlatformConfiguration& /*configuration*/, AuthStartedCallback onStarted,
                           AuthFinishedCallback onFinished)
    : session_(std::make_shared<Session>(Session{std::move(onStarted), std::move(onFinished)})) {
    // Queued, so that the callbacks do not run before the caller has its object. Until then
    // IsAuthorized() is false, even for a player whose record says signed in.
    later([](Session& session) {
        if (session.record->isSignedIn()) session.run(AuthOperation::SIGN_IN);
    });
}

bool GameServices::IsAuthorized() const {
    return session_->isAuthorized;
}

void GameServices::StartAuthorizationUI() const {
    later([](Session& session) { session.run(AuthOperation::SIGN_IN); });
}

void GameServices::SignOut() const {
    later([](Session& session) { session.run(AuthOperation::SIGN_OUT); });
}

AchievementManager GameServices::Achievements() const {
    return AchievementManager(session_->record);
}

LeaderboardManager GameServices::Leaderboards() const {
    return LeaderboardManager(session_->record);
}

PlayerManager GameServices::Players() const {
    return PlayerManager(session_->record);
}

void GameServices::later(std::function<void(Session&)> step) const {
    // The weak pointer lets a step lapse once the services are gone. While a step runs, the locked
    // one keeps the Session alive, even if a callback destroys the GameServices.
    engine::runOnMainThread([weakSession = std::weak_ptr(session_), step = std::move(step)] {
        if (const auto session = weakSession.lock()) step(*session);
    });
}

}  // namespace gpg
