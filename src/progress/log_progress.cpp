#include "progress/log_progress.h"

#include <algorithm>

#include "data/upgrade_loader.h"
#include "model/dog_manager.h"
#include "model/game_money.h"
#include "progress/common_progress.h"
#include "progress/rule_hooks.h"
#include "progress/upgrade_progress.h"

namespace {

constexpr float kPauseAfterReplySeconds = 1;

void pushLogGroupBaseData(Json& group) {
    auto* wallet = GameMoneyController::getInstance();
    group.set("ClientVersion", RuleHooks::getInstance()->clientVersionName());
    group.set("UserAccountID", RuleHooks::getInstance()->userId());
    group.set("PlayTime", CommonProgress::getInstance()->getPlayTime());
    group.set("HaveBone", wallet->getCurrentValue(money::kBones));
    group.set("HaveShit", wallet->getCurrentValue(money::kPoop));
    group.set("TotalUseBone", wallet->getCurrentValue(money::kBonesSpent));
    group.set("TotalUseShit", wallet->getCurrentValue(money::kPoopSpent));
    group.set("MaxDogLevel", DogManager::getInstance()->getMaxLevel());
}

/// The event's own member, then the level of every upgrade but the two video items.
Json withUpgradeLevels(const std::string& key, const std::string& value) {
    Json data = Json::object({{key, value}});
    for (const auto& [keycode, info] : UpgradeLoader::getInstance()->getUpgradeInfoBundles()) {
        if (info->Type <= UpgradeType::aditem2) continue;
        data.set("Upgrade_" + keycode, UpgradeProgress::getInstance()->getLevel(info->Type));
    }
    return data;
}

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
    const std::string text = "Source:" + source + ",Result:" + result + ",showAd:" + (showAd ? "true" : "false");
    addAction("CopyMachine", withUpgradeLevels("CopyMachine", text));
}

void LogProgress::addAction(const std::string& type, Json data) {
    Json group;
    Json list;
    startLogGroupInput(group, list);
    Json& entry = list.push(Json::object());
    addActionLogBaseData(entry, type);
    entry.set("Data", std::move(data));
    endLogGroupInput(std::move(group), std::move(list));
}

void LogProgress::startLogGroupInput(Json& group, Json& list) {
    group = Json::object();
    pushLogGroupBaseData(group);
    list = Json::array();
}

void LogProgress::addActionLogBaseData(Json& entry, const std::string& type) {
    entry.set("Category", "action");
    entry.set("Type", type);
}

void LogProgress::endLogGroupInput(Json group, Json list) {
    group.set("List", std::move(list));
    // The server takes an array of groups, and gets them one at a time.
    sendQueue_.emplace_back(Json::array()).push(std::move(group));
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
    if (hooks.userId() == 0 || sendQueue_.empty() || sending_) return;
    if (sendTimerSeconds_ > 0) {
        sendTimerSeconds_ = std::max(0.0f, sendTimerSeconds_ - dt);
        return;
    }
    sending_ = true;
    hooks.sendClientLog(sendQueue_.front().toString(), [](bool accepted) { getInstance()->onReply(accepted); });
}

void LogProgress::onReply(bool accepted) {
    sending_ = false;
    sendTimerSeconds_ = kPauseAfterReplySeconds;
    if (accepted && !sendQueue_.empty()) sendQueue_.pop_front();
}
