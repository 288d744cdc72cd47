#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Our own game services, with the interface that GooglePlayManager expects. There is one local player, whose
// sign-in, achievements and scores are a file of the writable directory; nothing leaves the machine.
// Every callback runs once, on a later frame of the main thread.
namespace gpg {

class PlayerRecord;

enum class AuthOperation { SIGN_IN = 1, SIGN_OUT = 2 };
enum class AuthStatus { VALID = 1, ERROR_NOT_AUTHORIZED = -3 };
enum class ResponseStatus { VALID = 1, ERROR_NOT_AUTHORIZED = -3 };
enum class UIStatus { VALID = 1 };

/// Told when the player has closed the screen.
using UICallback = std::function<void(UIStatus)>;

struct Achievement {
    std::string id;
    std::int64_t steps = 0;
    bool unlocked = false;
};

class AchievementManager {
public:
    struct FetchAllResponse {
        ResponseStatus status;
        std::vector<Achievement> data;
    };

    explicit AchievementManager(std::shared_ptr<PlayerRecord> record) : record_(std::move(record)) {}

    void Increment(const std::string& id, std::uint32_t steps) const;
    void Unlock(const std::string& id) const;
    /// The achievements that the settings name.
    FetchAllResponse FetchAllBlocking(std::chrono::milliseconds timeout) const;
    void FetchAll(std::function<void(const FetchAllResponse&)> callback) const;
    void ShowAllUI(UICallback callback) const;

private:
    std::shared_ptr<PlayerRecord> record_;
};

class LeaderboardManager {
public:
    explicit LeaderboardManager(std::shared_ptr<PlayerRecord> record) : record_(std::move(record)) {}

    /// Keeps the best.
    void SubmitScore(const std::string& id, std::uint64_t score) const;
    void ShowUI(const std::string& id, UICallback callback) const;
    /// The leaderboards that the settings name.
    void ShowAllUI(UICallback callback) const;

private:
    void show(const std::vector<std::string>& ids, UICallback callback) const;

    std::shared_ptr<PlayerRecord> record_;
};

class PlayerManager {
public:
    struct FetchSelfResponse {
        ResponseStatus status;
        std::string id;
    };

    explicit PlayerManager(std::shared_ptr<PlayerRecord> record) : record_(std::move(record)) {}

    void FetchSelf(std::function<void(const FetchSelfResponse&)> callback) const;

private:
    std::shared_ptr<PlayerRecord> record_;
};

/// Where a phone's services would show their screens. Ours use the engine's view, and never touch the activity.
struct AndroidPlatformConfiguration {
    const void* activity = nullptr;
};

/// The activity's events, of which local services need none.
struct AndroidSupport {
    static void OnActivityCreated(void* /*environment*/, void* /*activity*/, void* /*savedState*/) {}
    static void OnActivityResult(void* /*environment*/, void* /*activity*/, int /*requestCode*/, int /*resultCode*/,
                                 void* /*intent*/) {}
};

class GameServices {
public:
    using AuthStartedCallback = std::function<void(AuthOperation)>;
    using AuthFinishedCallback = std::function<void(AuthOperation, AuthStatus)>;

    /// Signs the player in on the next frame, unless they have signed out.
    GameServices(const AndroidPlatformConfiguration& configuration, AuthStartedCallback onStarted,
                 AuthFinishedCallback onFinished);

    bool IsAuthorized() const;
    void StartAuthorizationUI() const;
    void SignOut() const;

    AchievementManager Achievements() const;
    LeaderboardManager Leaderboards() const;
    PlayerManager Players() const;

private:
    struct Session;

    /// Runs the step on a later frame, unless these services have gone by then.
    void later(std::function<void(Session&)> step) const;

    std::shared_ptr<Session> session_;
};

}  // namespace gpg
