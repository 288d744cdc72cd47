#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "core/json.h"
#include "core/singleton.h"

/// Tells the server what the player does. Nothing here is saved: what is unsent when the game ends is lost.
class LogProgress : public Singleton<LogProgress> {
public:
    /// The most action logs that wait for the server. Beyond it the oldest waiting one is dropped, with a line in the
    /// log when the drops begin and one with their number when the server takes a log again.
    // A busy player makes an action log every half minute at most (a visit to the yard, a video, a copy, a new dog),
    // so six hours of play a day for a week without the server come to about 5,000. The server takes one log a reply
    // and a second passes after each, so 10,000 take near three hours of play to send; more could hardly be sent at
    // all. Each waits as about 2.8 KB, 28 MB for them all.
    static constexpr std::size_t kMostQueuedLogs = 10'000;

    LogProgress() { initCurrentLogArray(); }

    /// An action log carries a snapshot of the player, and waits in a queue until the server has accepted it.
    void addLogByLogIn(const std::string& dateTime);
    void addLogByAdsView(const std::string& adName);
    void addLogByNewDogOpen(const std::string& keycode);
    void addLogByCoupon(const std::string& keycode);
    void addLogBySNS(const std::string& share);
    void addLogByCopyMachine(const std::string& source, const std::string& result, bool showAd);

    /// A money log goes out at once and is never repeated.
    void addMoneyUseLog(const std::string& reason, const std::string& moneyId, std::int64_t amount);
    void addMoneyGetLog(const std::string& reason, const std::string& moneyId, std::int64_t amount);

    /// The same for the many callers that report poop only, the one money that the server audits.
    void addMoneyUseLogIfPoop(const std::string& reason, const std::string& moneyId, std::int64_t amount);
    void addMoneyGetLogIfPoop(const std::string& reason, const std::string& moneyId, std::int64_t amount);

    /// Once each logic step: sends the oldest action log, one at a time, pausing after every reply.
    void updateLog(float dt);

    /// The building blocks of an action log: start a group, push entries onto its list, and end it to queue it.
    static void startLogGroupInput(Json& group, Json& list);
    static void pushLogGroupBaseData(Json& group);
    static void addActionLogBaseData(Json& entry, const std::string& type);
    void endLogGroupInput(Json group, Json list);

    /// Fill the objects and arrays of a group.
    static void addCurrentLogMemberByString(const std::string& key, const std::string& text, Json& object);
    static void addCurrentLogMemberByInt64(const std::string& key, std::int64_t number, Json& object);
    static void addCurrentLogMemberByValue(const std::string& key, Json value, Json& object);
    static void addCurrentLogMemberWithArray(Json value, Json& array);

    /// The current log is the array of groups that will make up the next upload. Queueing it starts a new one.
    void initCurrentLogArray() { currentLog_ = Json::array(); }
    void addCurrentLogBySendQueue();

private:
    static Json withUpgradeLevels(const std::string& key, const std::string& text);
    void addAction(const std::string& type, Json data);
    void onReply(bool accepted);
    void dropOldestWaitingLog();

    Json currentLog_;
    std::deque<Json> sendQueue_;
    bool sending_ = false;
    float sendTimerSeconds_ = 0;
    /// Since the server last took one.
    std::size_t droppedLogs_ = 0;
};
