/*
 * Turns player events into JSON logs and hands them to the server hook one by one. Each action
 * becomes an entry in a group that also holds a snapshot of the player; the group is wrapped in an
 * array and put at the back of a queue. `updateLog` sends the front, and `onReply` removes it if
 * it was accepted or leaves it to be sent again. `sending_` links the two and also tells the
 * queue's limit which log must stay. Money logs bypass the queue and go straight to their hook.
 */
#include "progress/log_progress.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/log.h"
#include "data/upgrade_loader.h"
#include "model/dog_manager.h"
#include "model/game_money.h"
#include "progress/common_progress.h"
#include "progress/rule_hooks.h"
#include "progress/upgrade_progress.h"

namespace {

using vell_util::printAndroidLog;

constexpr float kPauseAfterReplySeconds = 1;

}  // namespace

void LogProgress::addLogByLogIn(const std::string& dateTime) {
    addAction("LogIn", Json::object({{"DateTime", dateTime}}));
}

void LogProgress::addLogByAdsView(const std::string& adName) {
    addAction("AdsView", withUpgradeLevels("AdsView", adName));
}

void LogProgress::addLogByNewDogOpen(const std::string& keycode) {
    addAction("NewDogOpen", withUpgradeLevels("NewDogKeycode", keycode));
}

void LogProgress::addLogByCoupon(const std::string& keycode) {
    addAction("Coupon", withUpgradeLevels("Coupon", keycode));
}

void LogProgress::addLogBySNS(const std::string& share) {
    addAction("SNS_Category", withUpgradeLevels("SNS_Category", share));
}

void LogProgress::addLogByCopyMachine(const std::string& source, const std::string& result, bool showAd) {
    // A copy with a video might read "Source:dog01,Result:dog02,showAd:true".
    const std::string text = "Source:" + source + ",Result:" + result + ",showAd:" + (showAd ? "true" : "false");
    addAction("CopyMachine", withUpgradeLevels("CopyMachine", text));
}

/// The event's own member, then the level of every upgrade but the two video items.
Json LogProgress::withUpgradeLevels(const std::string& key, const std::string& text) {
    Json data = Json::object({{key, text}});
    for (const auto& [keycode, info] : UpgradeLoader::getInstance()->getUpgradeInfoBundles()) {
        // This relies on the order of `UpgradeType`: whatever is declared up to `aditem2` is left
        // out, so a new type placed before it would not be logged.
        if (info->Type <= UpgradeType::aditem2) continue;
        addCurrentLogMemberByInt64("Upgrade_" + keycode, UpgradeProgress::getInstance()->getLevel(info->Type), data);
    }
    return data;
}

// Builds one upload with a single group and a single entry, shaped as [{snapshot, "List":
// [{"Category", "Type", "Data"}]}].
void LogProgress::addAction(const std::string& type, Json data) {
    Json group;
    Json list;
    startLogGroupInput(group, list);
    Json entry = Json::object();
    addActionLogBaseData(entry, type);
    addCurrentLogMemberByValue("Data", std::move(data), entry);
    addCurrentLogMemberWithArray(std::move(entry), list);
    endLogGroupInput(std::move(group), std::move(list));
}

void LogProgress::startLogGroupInput(Json& group, Json& list) {
    group = Json::object();
    pushLogGroupBaseData(group);
    list = Json::array();
}

// The values are read when the event is logged, not when it is sent, so a log that waits still
// shows the player as of the event.
void LogProgress::pushLogGroupBaseData(Json& group) {
    auto* wallet = GameMoneyController::getInstance();
    addCurrentLogMemberByString("ClientVersion", RuleHooks::getInstance()->clientVersionName(), group);
    addCurrentLogMemberByInt64("UserAccountID", RuleHooks::getInstance()->userId(), group);
    addCurrentLogMemberByInt64("PlayTime", CommonProgress::getInstance()->getPlayTime(), group);
    addCurrentLogMemberByInt64("HaveBone", wallet->getCurrentValue(money::kBones), group);
    addCurrentLogMemberByInt64("HaveShit", wallet->getCurrentValue(money::kPoop), group);
    addCurrentLogMemberByInt64("TotalUseBone", wallet->getCurrentValue(money::kBonesSpent), group);
    addCurrentLogMemberByInt64("TotalUseShit", wallet->getCurrentValue(money::kPoopSpent), group);
    addCurrentLogMemberByInt64("MaxDogLevel", DogManager::getInstance()->getMaxLevel(), group);
}

void LogProgress::addActionLogBaseData(Json& entry, const std::string& type) {
    addCurrentLogMemberByString("Category", "action", entry);
    addCurrentLogMemberByString("Type", type, entry);
}

void LogProgress::endLogGroupInput(Json group, Json list) {
    // The list has to enter the group before the group is moved into the current log.
    addCurrentLogMemberByValue("List", std::move(list), group);
    addCurrentLogMemberWithArray(std::move(group), currentLog_);
    addCurrentLogBySendQueue();
}

void LogProgress::addCurrentLogBySendQueue() {
    sendQueue_.push_back(std::move(currentLog_));
    // The array has just been moved from, so it is made anew before another group is pushed onto
    // it.
    initCurrentLogArray();
    // Each call adds one log, so dropping one is enough to return to the limit.
    if (sendQueue_.size() > kMostQueuedLogs) dropOldestWaitingLog();
}

// While a send is under way the front is on its way, and its reply removes the front, so the next one goes instead.
void LogProgress::dropOldestWaitingLog() {
    static_assert(kMostQueuedLogs >= 2, "the one on its way and the newest are both kept");
    // With logs A, B and C queued and A being sent, B is erased; with no send under way, A is.
    sendQueue_.erase(sending_ ? std::next(sendQueue_.begin()) : sendQueue_.begin());
    // Only the first drop of a run writes a line, so a long time without the server does not flood
    // the log.
    if (droppedLogs_++ == 0) {
        printAndroidLog("LogProgress: " + std::to_string(kMostQueuedLogs) +
                        " action logs wait for the server; the oldest are dropped until it takes one");
    }
}

void LogProgress::addCurrentLogMemberByString(const std::string& key, const std::string& text, Json& object) {
    object.set(key, text);
}

void LogProgress::addCurrentLogMemberByInt64(const std::string& key, std::int64_t number, Json& object) {
    object.set(key, number);
}

void LogProgress::addCurrentLogMemberByValue(const std::string& key, Json value, Json& object) {
    object.set(key, std::move(value));
}

void LogProgress::addCurrentLogMemberWithArray(Json value, Json& array) {
    array.push(std::move(value));
}

void LogProgress::addMoneyUseLog(const std::string& reason, const std::string& moneyId, std::int64_t amount) {
    RuleHooks::getInstance()->sendMoneyLog(reason, true, moneyId, amount);
}

void LogProgress::addMoneyGetLog(const std::string& reason, const std::string& moneyId, std::int64_t amount) {
    RuleHooks::getInstance()->sendMoneyLog(reason, false, moneyId, amount);
}

void LogProgress::addMoneyUseLogIfPoop(const std::string& reason, const std::string& moneyId, std::int64_t amount) {
    if (moneyId == money::kPoop) addMoneyUseLog(reason, moneyId, amount);
}

void LogProgress::addMoneyGetLogIfPoop(const std::string& reason, const std::string& moneyId, std::int64_t amount) {
    if (moneyId == money::kPoop) addMoneyGetLog(reason, moneyId, amount);
}

void LogProgress::updateLog(float dt) {
    const RuleHooks& hooks = *RuleHooks::getInstance();
    // Without an account nothing is sent, and the logs stay queued. `sending_` holds back a second
    // send until the reply to the first.
    if (hooks.userId() == 0 || sendQueue_.empty() || sending_) return;
    if (sendTimerSeconds_ > 0) {
        sendTimerSeconds_ = std::max(0.0f, sendTimerSeconds_ - dt);
        // The step that brings the timer to 0 returns as well, so the send comes on a later step.
        return;
    }
    // Set before the call, because the hook may reply at once, as the default one does. Set
    // afterwards, it would overwrite the reply's false and no log would be sent again.
    sending_ = true;
    hooks.sendClientLog(sendQueue_.front().toString(), [](bool accepted) { getInstance()->onReply(accepted); });
}

void LogProgress::onReply(bool accepted) {
    sending_ = false;
    sendTimerSeconds_ = kPauseAfterReplySeconds;
    // A refused log stays at the front and is sent again after the pause.
    if (!accepted) return;
    // The front is still the log that was sent, since new logs join at the back and
    // `dropOldestWaitingLog` spares the front during a send.
    if (!sendQueue_.empty()) sendQueue_.pop_front();
    if (droppedLogs_ > 0) {
        printAndroidLog("LogProgress: the server takes action logs again; " +
                        std::to_string(std::exchange(droppedLogs_, 0)) + " were dropped");
    }
}
